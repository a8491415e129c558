#include "DataFile.h"

#include "BackupCopies.h"
#include "CrashRecovery.h"
#include "DataFileLock.h"
#include "Session.h"
#include "StudentStore.h"
#include "system/ErrorReport.h"
#include "system/FileOps.h"
#include "system/RegularFile.h"
#include "system/Runtime.h"

#include <QFile>
#include <QFileInfo>

namespace krevol {
namespace {

QString codeLine(int code)
{
    return QStringLiteral("\nKod błędu: ") + QString::number(code);
}

const QString kNotLoaded = QStringLiteral("\nDane świadectw nie zostały wczytane.");
const QString kNotSaved = QStringLiteral("\n\nDane nie zostały zapisane.");
// Where the folder took no side file the data file was written in place: a
// failure may have cut it short, but the working copy still holds it all.
QString inPlaceNote(bool inPlace)
{
    return inPlace ? QStringLiteral("\nPlik był zapisywany bezpośrednio (katalog nie pozwala utworzyć pliku obok),"
                                    " więc mógł zostać zapisany tylko częściowo.\n"
                                    "Dane są całe w kopii roboczej: zapisz je ponownie lub w innym miejscu (\"Zapisz jako\").")
                   : QString();
}

const QString kReadOnlyWarning = QStringLiteral("\nJeśli plik ma atrybut \"tylko do odczytu\"\nzapis danych nie będzie możliwy.");

// Before writing over an existing data file its read-only mark is taken away;
// when that fails the user is warned and the save goes on.
void clearAttributesBeforeSave(const QString &function, const QString &path)
{
    int code = 0;
    if (!bFunUsunAtrybutyPliku(path, &code))
        reportWarning(QStringLiteral("Funkcja: ") + function + QStringLiteral("()\n\n")
                          + QStringLiteral("Błąd podczas próby sprawdzenia atrybutów pliku\n") + path + kReadOnlyWarning
                          + QStringLiteral("\nKod błędu: ") + QString::number(code),
                      QStringLiteral("Atrybuty"));
}

QString withDefaultSuffix(const QString &path)
{
    return QFileInfo(path).suffix().isEmpty() ? path + QLatin1Char('.') + kDataFileSuffix : path;
}

} // namespace

bool bFunUsunAtrybutyPliku(const QString &path, int *code)
{
    const FileResult cleared = clearReadOnly(path);
    if (code)
        *code = cleared.code;
    return cleared.ok;
}

bool bFunOtworzPlikSwiadectw(Session &session, const QString &path)
{
    // A FIFO, a device or a folder chosen in place of a data file is refused
    // before anything is touched: reading it would never end or mean nothing.
    QFile probe;
    if (const RegularFileResult opened = openRegularFile(probe, path); !opened.problem.isEmpty()) {
        reportError(opened.problem + kNotLoaded);
        return false;
    }
    probe.close();
    const QString workingCopy = session.workingCopyPath();
    // The note of the file the working copy held goes first: a crash while
    // the copy is replaced never offers one file's content under another's name.
    const bool ownWorkingCopy = workingCopy == strFunSciezkaKopiiRoboczej();
    if (ownWorkingCopy)
        rememberWorkingCopySource(QString());
    if (fileExists(workingCopy)) {
        bFunUsunAtrybutyPliku(workingCopy);
        const FileResult removed = removeFile(workingCopy);
        if (!removed) {
            reportError(QStringLiteral("Błąd kasowania pliku\n") + workingCopy + codeLine(removed.code) + kNotLoaded);
            return false;
        }
    }
    const FileResult copied = copyFileAtomically(path, workingCopy);
    if (!copied) {
        reportError(QStringLiteral("Błąd kopiowania pliku\nz :") + path + QStringLiteral("\ndo :") + workingCopy
                    + codeLine(copied.code) + kNotLoaded);
        return false;
    }
    // A file with a line longer than the store reads is not opened: its
    // student list would end at that line, and no part of it may be cut.
    if (const int tooLong = firstLineTooLong(workingCopy)) {
        reportError(lineTooLongText(tooLong, path) + kNotLoaded);
        return false;
    }
    int code = 0;
    if (!bFunUsunAtrybutyPliku(path, &code))
        reportWarning(QStringLiteral("Uwaga\nJeśli plik posiada atrybut \"tylko do odczytu\" zapis danych nie będzie możliwy.")
                          + QStringLiteral("\nKod: ") + QString::number(code),
                      QStringLiteral("Uwaga"));
    if (!bFunUsunAtrybutyPliku(workingCopy, &code))
        reportError(QStringLiteral("Błąd podczas próby sprawdzenia atrybutów pliku.\n") + workingCopy
                    + QStringLiteral("\nJeśli plik posiada atrybut \"tylko do odczytu\" zapis danych nie będzie możliwy.")
                    + codeLine(code));
    if (ownWorkingCopy)
        rememberWorkingCopySource(path);
    StudentStore(session).bFunWczytajListeUczniow();
    return true;
}

bool bFunZapiszIstniejacyPlikSwiadectw(Session &session)
{
    const QString path = session.dataFilePath;
    if (session.readOnly) {
        // Another program has the file open: its work is not overwritten.
        const MessageAnswer answer = runtime::prompter().message(
            QStringLiteral("Plik ") + path + QStringLiteral(" jest otwarty tylko do odczytu, bo używa go inny użytkownik.\n")
                + QStringLiteral("Czy zapisać dane w innym pliku (\"Zapisz jako\") ?"),
            QStringLiteral("Zapisz"), MessageIcon::Question, MessageButtons::YesNo);
        return answer == MessageAnswer::Yes && vFunZapiszNowyPlikSwiadectw(session);
    }
    const QString workingCopy = session.workingCopyPath();
    clearAttributesBeforeSave(QStringLiteral("bFunZapiszIstniejacyPlikSwiadectw"), path);
    // Written beside the file and renamed over it: a failure leaves the old file whole.
    bool inPlace = false;
    const FileResult copied =
        replaceKeepingBackup(path, [&] { return copyFileAtomically(workingCopy, path, &inPlace); });
    if (copied)
        return true;
    reportError(QStringLiteral("Funkcja: vFunZapiszIstniejacyPlikSwiadectw()\n\n") + QStringLiteral("Błąd kopiowania pliku z\n")
                + workingCopy + QStringLiteral("\ndo:\n") + path + codeLine(copied.code) + kNotSaved + inPlaceNote(inPlace));
    return false;
}

bool vFunZapiszNowyPlikSwiadectw(Session &session)
{
    const std::optional<QString> chosen =
        runtime::prompter().saveFileName(kDataFileFilter, kNewDataFileName, kDataFileSuffix);
    if (!chosen || chosen->isEmpty())
        return false;
    const QString path = withDefaultSuffix(*chosen);
    const bool exists = fileExists(path);
    if (exists) {
        const MessageAnswer answer = runtime::prompter().message(
            QStringLiteral("Wybrany plik już istnieje.\nCzy chcesz zastąpić istniejący plik ?"), QStringLiteral("Zapisz"),
            MessageIcon::Question, MessageButtons::YesNo);
        if (answer != MessageAnswer::Yes)
            return false;
        if (const QString inUse = fileInUseText(path); !inUse.isEmpty()) {
            reportWarning(inUse + QStringLiteral("\nNie można go zastąpić."), QStringLiteral("Zapisz"));
            return false;
        }
        clearAttributesBeforeSave(QStringLiteral("vFunZapiszNowyPlikSwiadectw"), path);
    }
    const QString workingCopy = session.workingCopyPath();
    bool inPlace = false;
    const FileResult copied =
        replaceKeepingBackup(path, [&] { return copyFileAtomically(workingCopy, path, &inPlace); });
    if (copied) {
        session.dataFilePath = path;
        session.readOnly = false;
        if (workingCopy == strFunSciezkaKopiiRoboczej())
            rememberWorkingCopySource(path);
        return true;
    }
    reportWarning(QStringLiteral("Funkcja: vFunZapiszNowyPlikSwiadectw()\n\n") + QStringLiteral("Błąd podczas próby kopiowania pliku\nz\n")
                      + workingCopy + QStringLiteral("\ndo\n") + path + codeLine(copied.code) + kNotSaved
                      + inPlaceNote(inPlace),
                  QStringLiteral("Atrybuty"));
    return false;
}

} // namespace krevol
