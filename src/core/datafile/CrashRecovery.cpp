#include "CrashRecovery.h"

#include "DataFile.h"
#include "Session.h"
#include "system/FileOps.h"
#include "system/Folders.h"
#include "system/Runtime.h"
#include "system/TextFile.h"

#include <QFile>

namespace krevol {
namespace {

QString readSource(const QString &path)
{
    TextLineReader reader(path);
    return reader.open() ? reader.readLine() : QString();
}

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void discardRecovery()
{
    removeFile(workingFile(kRecoveryFileName));
    removeFile(workingFile(kRecoverySourceName));
}

} // namespace

void rememberWorkingCopySource(const QString &dataFile)
{
    TextLineWriter writer(workingFile(kWorkingCopySourceName));
    // A path the code page cannot hold is not remembered: the work can still
    // be recovered, only without its file's name.
    if (writer.open() && !writer.writeLine(dataFile))
        writer.writeLine(QString());
}

QString rememberedWorkingCopySource()
{
    return readSource(workingFile(kWorkingCopySourceName));
}

void keepWorkingCopyForRecovery()
{
    const QString workingCopy = strFunSciezkaKopiiRoboczej();
    const QString source = workingFile(kWorkingCopySourceName);
    if (!fileExists(workingCopy)) {
        removeFile(source);
        return;
    }
    const QString original = readSource(source);
    const QByteArray work = bytesOf(workingCopy);
    // Nothing unsaved: an empty working copy, or one the data file holds as it is.
    if (work.isEmpty() || (!original.isEmpty() && fileExists(original) && bytesOf(original) == work)) {
        bFunSkasujKopieRobocza();
        removeFile(source);
        return;
    }
    // The newest work replaces an older recovery file a start left unanswered.
    discardRecovery();
    if (!renameFile(workingCopy, workingFile(kRecoveryFileName))) {
        bFunSkasujKopieRobocza();
        return;
    }
    if (fileExists(source))
        renameFile(source, workingFile(kRecoverySourceName));
}

bool offerRecoveredWork(Session &session)
{
    const QString recovery = workingFile(kRecoveryFileName);
    if (!fileExists(recovery))
        return false;
    const QString original = readSource(workingFile(kRecoverySourceName));
    const QString shown = original.isEmpty() ? kNewDataFileName : original;
    const MessageAnswer answer = runtime::prompter().message(
        QStringLiteral("Program nie został poprawnie zamknięty. Znaleziono niezapisane zmiany w pliku:\n") + shown
            + QStringLiteral("\nCzy chcesz je przywrócić ?"),
        QStringLiteral("Przywracanie zmian"), MessageIcon::Question, MessageButtons::YesNo);
    if (answer != MessageAnswer::Yes) {
        discardRecovery();
        return false;
    }
    // A recovery file that cannot be opened stays for the next start.
    if (!bFunOtworzPlikSwiadectw(session, recovery))
        return false;
    session.dataFilePath = original;
    session.changed = true;
    rememberWorkingCopySource(original);
    discardRecovery();
    return true;
}

} // namespace krevol
