// The main window's file commands: new, open, save, save as, the command-line
// open, and the end of the program.
#include "MainWindow.h"

#include "BackupDialog.h"
#include "datafile/BackupCopies.h"

#include "datafile/CrashRecovery.h"
#include "datafile/DataFile.h"
#include "datafile/StudentStore.h"
#include "documents/DocumentDefinition.h"
#include "system/FileOps.h"
#include "system/Folders.h"
#include "system/Runtime.h"

#include <QTreeWidget>

namespace krevol {

void TFGlowna::openFromCommandLine(const QString &tail)
{
    if (tail.size() <= 5)
        return;
    if (!fileExists(tail) || !openDataFile(tail, lockForOpening(m_fileLock, tail)))
        setStatusPath(QString());
}

bool TFGlowna::openDataFile(const QString &path, OpenMode mode)
{
    if (mode == OpenMode::Cancelled)
        return false;
    if (!bFunOtworzPlikSwiadectw(m_session, path)) {
        m_fileLock.release();
        m_session.readOnly = false;
        return false;
    }
    m_session.readOnly = mode == OpenMode::ReadOnly;
    setStatusPath(path);
    return true;
}

void TFGlowna::lockSavedFile()
{
    const QString path = m_session.dataFilePath;
    if (m_session.readOnly || path.isEmpty() || m_fileLock.dataFile() == path)
        return;
    if (m_fileLock.take(path).outcome != DataFileLock::Outcome::Taken)
        m_fileLock.release();
}

bool TFGlowna::offerCrashRecovery()
{
    if (!offerRecoveredWork(m_session))
        return false;
    setStatusPath(m_session.dataFilePath);
    // The recovered work belongs to its file: locked where it can be, and
    // read-only while another program has the file open.
    if (!m_session.dataFilePath.isEmpty()) {
        const DataFileLock::Attempt attempt = m_fileLock.take(m_session.dataFilePath);
        m_session.readOnly = attempt.outcome == DataFileLock::Outcome::HeldByOther
            || attempt.outcome == DataFileLock::Outcome::Unreadable;
    }
    return true;
}

void TFGlowna::NowyPlikToolButtonClick()
{
    if (m_session.changed) {
        const MessageAnswer answer = runtime::prompter().message(
            QStringLiteral("Czy chcesz zapisać zmiany ?"), QStringLiteral("Edycja"), MessageIcon::Question, MessageButtons::YesNo);
        if (answer == MessageAnswer::Yes) {
            const bool saved = fileExists(m_session.dataFilePath) ? bFunZapiszIstniejacyPlikSwiadectw(m_session)
                                                                  : vFunZapiszNowyPlikSwiadectw(m_session);
            setStatusPath(m_session.dataFilePath);
            lockSavedFile();
            if (!saved)
                return; // the open file stays
        }
    }
    vFunNowyPlik();
}

void TFGlowna::vFunNowyPlik()
{
    setStatusPath(QString());
    m_fileLock.release();
    m_session.readOnly = false;
    bFunSkasujKopieRobocza();
    forgetStudentList();
    m_session.clearForms({QStringLiteral("TFKlasa1"), QStringLiteral("TFKlasa2"), QStringLiteral("TFKoniec"),
                          QStringLiteral("TFDaneUcznia"), QStringLiteral("TFArkuszStr1"), QStringLiteral("TFArkuszStr1b"),
                          QStringLiteral("TFArkuszStr2"), QStringLiteral("TFArkuszStr2b"), QStringLiteral("TFArkuszStr3b"),
                          QStringLiteral("TFArkuszStr4b"), QStringLiteral("TFArkuszStr5b")});
    renderPreview(documentDefinition(0));
    previewShows(QString(), 0);
}

void TFGlowna::offerToSaveChanges()
{
    if (m_session.changed
        && runtime::prompter().message(QStringLiteral("Czy chcesz zapisać zmiany ?"), QString(), MessageIcon::None,
                                       MessageButtons::YesNo)
            == MessageAnswer::Yes)
        Zapisz1Click();
}

void TFGlowna::leaveEmptyUnnamedFile()
{
    // A failed open leaves an empty, unnamed file.
    setStatusPath(QString());
    bFunSkasujKopieRobocza();
    forgetStudentList();
}

void TFGlowna::forgetStudentList()
{
    // The working copy is gone: the list of students goes with it, so that
    // nothing (the tree, printing for the whole class) offers a student of
    // the file closed.
    m_session.setStudentKeys({});
}

void TFGlowna::OtworzPlikToolButtonClick()
{
    offerToSaveChanges();
    const std::optional<QString> path = runtime::prompter().openFileName(kDataFileFilter);
    if (!path || path->isEmpty())
        return;
    const OpenMode mode = lockForOpening(m_fileLock, *path);
    if (mode == OpenMode::Cancelled)
        return; // a file in use not opened: the open file stays as it was
    if (openDataFile(*path, mode))
        return;
    leaveEmptyUnnamedFile();
}

void TFGlowna::Zapisz1Click()
{
    const bool saved = fileExists(m_session.dataFilePath) ? bFunZapiszIstniejacyPlikSwiadectw(m_session)
                                                          : vFunZapiszNowyPlikSwiadectw(m_session);
    setStatusPath(m_session.dataFilePath);
    lockSavedFile();
    if (saved)
        m_session.changed = false;
}

void TFGlowna::Zapiszjako1Click()
{
    vFunZapiszNowyPlikSwiadectw(m_session);
    setStatusPath(m_session.dataFilePath);
    lockSavedFile();
}

void TFGlowna::Przywrockopie1Click()
{
    offerToSaveChanges();
    if (!m_backupDialog)
        m_backupDialog = new TFKopieZapasowe(this);
    m_backupDialog->showCopiesOf(m_session.dataFilePath);
    if (m_backupDialog->exec() != QDialog::Accepted || m_backupDialog->chosenCopy().isEmpty())
        return;
    const QString copy = m_backupDialog->chosenCopy();
    // The open file is closed either way: the copy comes in its place.
    m_fileLock.release();
    if (openBackupCopy(m_session, copy))
        setStatusPath(QString());
    else
        leaveEmptyUnnamedFile();
}

void TFGlowna::Koniec1Click()
{
    m_session.closeWithoutAsking = false;
    close();
}

} // namespace krevol
