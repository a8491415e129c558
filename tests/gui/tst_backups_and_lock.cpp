// The main window's safety nets: the lock of the open file with its
// read-only mode, and "Przywróć kopię zapasową…".
#include "BackupDialog.h"
#include "MainWindowTestBase.h"
#include "MainWindow.h"
#include "ModalDriver.h"
#include "ModelFixtures.h"
#include "TestEnvironment.h"
#include "datafile/BackupCopies.h"
#include "datafile/DataFileLock.h"
#include "datafile/StudentBlock.h"

#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>

using namespace krevol;
using namespace krevol::test;

// The base class provides window and env. openMainWindow and closeMainWindow give every test its
// own main window, temporary folder and prompter.
class BackupsAndLockTest : public MainWindowTestBase
{
    Q_OBJECT
private:
    QString classFile;
    QString lockFile;

    // The open-file dialog is answered by queuing the path with the prompter before the toolbar
    // click asks for it.
    void open(const QString &path)
    {
        env->prompter.answerText(path);
        window->OtworzPlikToolButtonClick();
    }

private slots:
    void init()
    {
        QVERIFY(openMainWindow());
        classFile = env->root() + QStringLiteral("/klasa 3a.kbrp");
        // The lock lives beside the data file, named ".~lock." plus the file name plus "#".
        lockFile = env->root() + QStringLiteral("/.~lock.klasa 3a.kbrp#");
        writeLines(classFile, {block::headerLine("Lis Ewa"), block::kEndLine});
        // The prompter is cleared so that calls() indexes count only this test's own prompts.
        env->prompter.clear();
    }
    void cleanup()
    {
        closeMainWindow();
    }

    void theOpenFileIsLockedUntilItCloses()
    {
        open(classFile);
        QCOMPARE(window->statusText(), classFile);
        const std::optional<LockOwner> holder = parseLockLine(readBytes(lockFile));
        // The lock file's single line must parse and name this program as its holder.
        QVERIFY(holder && holder->sameProgram(LockOwner::thisProgram()));
        // Starting a new file releases the lock of the open one.
        window->NowyPlikToolButtonClick();
        QVERIFY(!QFile::exists(lockFile));

        // Opening from the command line takes the lock again, just like the file dialog does.
        window->openFromCommandLine(classFile);
        QVERIFY(QFile::exists(lockFile));
        const QString other = env->root() + QStringLiteral("/inna.kbrp");
        QVERIFY(QFile::copy(classFile, other));
        open(other); // opening another file lets go of the first
        QVERIFY(!QFile::exists(lockFile));
        // Asking before closing is turned back on and Yes is queued, so the close runs through the
        // program's own closing path. After it, the second file's lock must be gone too.
        env->prompter.answer(MessageAnswer::Yes);
        window->session().closeWithoutAsking = false;
        window->show();
        QVERIFY(window->close());
        QVERIFY(!QFile::exists(env->root() + QStringLiteral("/.~lock.inna.kbrp#")));
    }

    void aFileInUseOpensReadOnlyOrNotAtAll()
    {
        // A lock line for another user, host and process is written first, as if the file were
        // open on another computer.
        const QByteArray theirs = lockLine({"anna", "pracownia-3", 77, QDateTime(QDate(2015, 6, 21), QTime(8, 5, 9))});
        writeBytes(lockFile, theirs);
        const QByteArray before = readBytes(classFile);
        env->prompter.answer(MessageAnswer::No);
        open(classFile);
        // Answering No to the "Plik w użyciu" question leaves no file open and an empty tree.
        QCOMPARE(window->statusText(), QString()); // No opens nothing
        QCOMPARE(window->TreeView->topLevelItemCount(), 0);
        // Index 0 is the open-file dialog's prompt; the in-use question comes second.
        QCOMPARE(env->prompter.calls().at(1).caption, QStringLiteral("Plik w użyciu")); // after the file dialog

        env->prompter.answer(MessageAnswer::Yes);
        open(classFile);
        QCOMPARE(window->statusText(), classFile);
        // Answering Yes opens the file read-only, and the other party's lock stays in place.
        QVERIFY(window->session().readOnly);
        QCOMPARE(topLevelTexts(), QStringList{"Lis Ewa"});
        storeStudent(window->session(), QStringLiteral("Kos"), QStringLiteral("Piotr"));
        window->session().changed = true;
        env->prompter.clear();
        env->prompter.answer(MessageAnswer::No);
        // Saving a read-only file with changes gives one message. Answering No keeps the changes
        // in memory and leaves the file's bytes as they were.
        window->Zapisz1Click();
        QCOMPARE(env->prompter.messageTexts().size(), 1);
        QVERIFY(env->prompter.messageTexts().first().contains("tylko do odczytu"));
        QVERIFY(window->session().changed);
        QCOMPARE(readBytes(classFile), before);

        // "Zapisz jako" takes the work to a file of its own, locked by us.
        const QString own = env->root() + QStringLiteral("/moja.kbrp");
        // Yes followed by a path saves under a new name. That file gets this program's lock, while
        // the other party's lock and the original file stay as they were.
        env->prompter.answer(MessageAnswer::Yes);
        env->prompter.answerText(own);
        window->Zapisz1Click();
        QCOMPARE(window->statusText(), own);
        QVERIFY(!window->session().readOnly);
        QVERIFY(!window->session().changed);
        QVERIFY(QFile::exists(env->root() + QStringLiteral("/.~lock.moja.kbrp#")));
        QCOMPARE(readBytes(lockFile), theirs);
        QCOMPARE(readBytes(classFile), before);
    }

    void theNewestCopyIsListedFirstWhateverItsName()
    {
        // Copies a wrong clock once dated in the future, then a save now.
        writeBytes(env->workingPath("kopie/klasa 3a_2099-01-01_100000.kbrp"), readBytes(classFile));
        writeBytes(env->workingPath("kopie/klasa 3a_2099-01-01_100001.kbrp"), readBytes(classFile));
        open(classFile);
        storeStudent(window->session(), QStringLiteral("Kos"), QStringLiteral("Piotr"));
        // The save writes a backup copy stamped with the test clock's time.
        window->Zapisz1Click();
        QStringList rows;
        whenShown<TFKopieZapasowe>([&](TFKopieZapasowe *dialog) {
            for (int i = 0; i < dialog->ListaKopii->topLevelItemCount(); ++i)
                rows << dialog->ListaKopii->topLevelItem(i)->text(1);
            // The dialog selects the first row when it opens.
            QCOMPARE(dialog->ListaKopii->currentItem(), dialog->ListaKopii->topLevelItem(0));
            dialog->AnulujButton->click();
        });
        window->Przywrockopie1Click();
        const QString now = env->clock.nowUtc().toLocalTime().toString("yyyy.MM.dd HH:mm:ss");
        // The copy just made comes first, then the 2099 copies newest first. By their names alone,
        // the 2099 copies would sort ahead of the copy just made.
        QCOMPARE(rows, (QStringList{now, "2099.01.01 10:00:01", "2099.01.01 10:00:00"}));
    }

    void aBackupCopyOpensAsANewFile()
    {
        open(classFile);
        storeStudent(window->session(), QStringLiteral("Kos"), QStringLiteral("Piotr"));
        window->Zapisz1Click();
        // The clock is moved on 60 s, so the second save's copy gets a later time than the first.
        env->clock.set(env->clock.nowUtc().addSecs(60));
        storeStudent(window->session(), QStringLiteral("Zając"), QStringLiteral("Ola"));
        window->Zapisz1Click();
        const QList<BackupCopy> copies = backupCopiesOf(classFile);
        QCOMPARE(copies.size(), 2);
        // backupCopiesOf lists the newest copy first, so the last entry is the oldest, from the
        // first save.
        const QByteArray oldest = readBytes(copies.last().path);

        QStringList rows;
        whenShown<TFKopieZapasowe>([&](TFKopieZapasowe *dialog) {
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Przywróć kopię zapasową"));
            for (int i = 0; i < dialog->ListaKopii->topLevelItemCount(); ++i) {
                const QTreeWidgetItem *item = dialog->ListaKopii->topLevelItem(i);
                rows << item->text(0) + '|' + item->text(1) + '|' + item->text(3);
            }
            dialog->ListaKopii->setCurrentItem(dialog->ListaKopii->topLevelItem(1));
            dialog->OtworzButton->click();
        });
        window->Przywrockopie1Click();
        // Column 3 reads 2 for the newer copy and 1 for the older, whose opened content below
        // holds Lis Ewa alone.
        QCOMPARE(rows, (QStringList{"klasa 3a|" + copies.first().made.toString("yyyy.MM.dd HH:mm:ss") + "|2",
                                    "klasa 3a|" + copies.last().made.toString("yyyy.MM.dd HH:mm:ss") + "|1"}));
        // The copy opens as a new unnamed, changed document, so its data reaches a file only
        // through a later Save As.
        QCOMPARE(window->statusText(), QString());
        QVERIFY(window->session().changed);
        QCOMPARE(topLevelTexts(), QStringList{"Lis Ewa"});
        QVERIFY(!QFile::exists(lockFile)); // the file it replaced is closed
        // Opening a copy leaves the copy's file untouched.
        QCOMPARE(readBytes(copies.last().path), oldest);
    }
};

QTEST_MAIN(BackupsAndLockTest)
#include "tst_backups_and_lock.moc"
