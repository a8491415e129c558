#include "CrashRecovery.h"

#include "DataFile.h"
#include "Session.h"
#include "StudentStore.h"
#include "system/Cp1250.h"
#include "system/FileOps.h"
#include "system/Folders.h"
#include "system/ProgramLog.h"
#include "system/RegularFile.h"
#include "system/Runtime.h"
#include "system/TextFile.h"

#include <QCryptographicHash>

namespace krevol {
namespace {

// The name note is one path; anything longer is no note of ours.
constexpr qint64 kMostSourceNoteBytes = 64 * 1024;

// Set when the start could not move the working copy aside: the work is
// then offered from where it is.
bool workLeftInWorkingCopy = false;

QStringList noteLines(const QString &path)
{
    QByteArray bytes;
    if (!readRegularFile(path, bytes, Links::Refuse, kMostSourceNoteBytes))
        return {};
    QStringList lines;
    for (QByteArray line : bytes.split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        lines << cp1250::decode(line);
    }
    return lines;
}

QString readSource(const QString &path)
{
    const QStringList lines = noteLines(path);
    return lines.isEmpty() ? QString() : lines.first();
}

QString fingerprint(const QByteArray &bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

// The data file the recovery file's work belongs to. The note names it on
// its first line and, on its second, the fingerprint of the work it was
// written for: a note left from an older recovery file (a start cut short
// between the two renames) names no file, and the work is offered unnamed.
QString recoverySourceFor(const QByteArray &work)
{
    const QStringList lines = noteLines(workingFile(kRecoverySourceName));
    if (lines.isEmpty())
        return QString();
    if (lines.size() < 2 || lines.at(1).isEmpty())
        return lines.first(); // a note an older version wrote with its recovery file
    return lines.at(1) == fingerprint(work) ? lines.first() : QString();
}

void discardRecovery()
{
    removeFile(workingFile(kRecoveryFileName));
    removeFile(workingFile(kRecoverySourceName));
}

bool holdsNothingUnsaved(const QByteArray &work, const QString &original)
{
    if (work.isEmpty())
        return true;
    QByteArray saved;
    return !original.isEmpty() && fileExists(original) && readRegularFile(original, saved) && saved == work;
}

MessageAnswer askToRestore(const QString &original)
{
    return runtime::prompter().message(
        QStringLiteral("Program nie został poprawnie zamknięty. Znaleziono niezapisane zmiany w pliku:\n")
            + (original.isEmpty() ? kNewDataFileName : original) + QStringLiteral("\nCzy chcesz je przywrócić ?"),
        QStringLiteral("Przywracanie zmian"), MessageIcon::Question, MessageButtons::YesNo);
}

// The start could not move the work aside: it is opened where it is, the
// working copy, under the file the working copy was noted to hold.
bool offerWorkLeftInPlace(Session &session)
{
    const QString original = rememberedWorkingCopySource();
    const MessageAnswer answer = askToRestore(original);
    workLeftInWorkingCopy = false;
    if (answer != MessageAnswer::Yes) {
        bFunSkasujKopieRobocza();
        return false;
    }
    StudentStore(session).bFunWczytajListeUczniow();
    session.dataFilePath = original;
    session.changed = true;
    return true;
}

// The work stays in the working copy, to be offered from there.
bool leaveWorkInPlace(const QString &failedFile, int code)
{
    vFunZapiszLog(QStringLiteral("Nie można zachować niezapisanych zmian w pliku ") + failedFile
                  + QStringLiteral("\nKod błędu: ") + QString::number(code)
                  + QStringLiteral("\nZmiany pozostają w kopii roboczej."));
    workLeftInWorkingCopy = true;
    return false;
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

bool keepWorkingCopyForRecovery()
{
    workLeftInWorkingCopy = false;
    const QString workingCopy = strFunSciezkaKopiiRoboczej();
    const QString source = workingFile(kWorkingCopySourceName);
    if (!fileExists(workingCopy)) {
        removeFile(source);
        return true;
    }
    QByteArray work;
    if (const RegularFileResult read = readRegularFile(workingCopy, work, Links::Refuse); !read) {
        // Work that cannot be read now may be readable later: it stays (a
        // link or a FIFO in its place is no work of this program's).
        vFunZapiszLog(QStringLiteral("Nie można odczytać kopii roboczej pozostawionej przez program: ") + workingCopy
                      + QStringLiteral("\nKod błędu: ") + QString::number(read.code));
        workLeftInWorkingCopy = read.problem.isEmpty();
        return false;
    }
    const QString original = readSource(source);
    if (holdsNothingUnsaved(work, original)) {
        bFunSkasujKopieRobocza();
        removeFile(source);
        return true;
    }
    // The note of the file the work belongs to goes first, with the work's
    // fingerprint: until the work itself is in place it pairs with nothing,
    // and the older work is offered unnamed (only its name is lost).
    const QString recovery = workingFile(kRecoveryFileName);
    const QString recoverySource = workingFile(kRecoverySourceName);
    QByteArray note;
    if (!cp1250::encode(original, note))
        note.clear();
    note += "\r\n" + fingerprint(work).toLatin1() + "\r\n";
    if (const FileResult noted = writeFileAtomically(recoverySource, note); !noted)
        return leaveWorkInPlace(recoverySource, noted.code);
    // The newest work replaces an older recovery file a start left
    // unanswered, in one rename, once it is on the disk.
    const FileResult moved = replaceFileDurably(workingCopy, recovery);
    if (!moved && fileExists(workingCopy))
        return leaveWorkInPlace(recovery, moved.code);
    removeFile(source);
    return moved.ok;
}

bool offerRecoveredWork(Session &session)
{
    if (workLeftInWorkingCopy && fileExists(strFunSciezkaKopiiRoboczej()))
        return offerWorkLeftInPlace(session);
    const QString recovery = workingFile(kRecoveryFileName);
    if (!fileExists(recovery))
        return false;
    QByteArray work;
    readRegularFile(recovery, work, Links::Refuse);
    const QString original = recoverySourceFor(work);
    if (askToRestore(original) != MessageAnswer::Yes) {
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
