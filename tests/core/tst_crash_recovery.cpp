// Unsaved work after a crash: the working copy left behind is kept at the
// next start and offered back; a clean exit or a copy the data file already
// holds is never offered.
#include "ModelFixtures.h"
#include "Session.h"
#include "TestEnvironment.h"
#include "datafile/CrashRecovery.h"
#include "datafile/DataFile.h"
#include "datafile/StudentBlock.h"
#include "system/Folders.h"

#include <QtTest>

using namespace krevol;
using namespace krevol::test;

// Each test gets a fresh environment with a prepared working folder in init and drops it in
// cleanup, so files one test leaves behind never reach the next.
class CrashRecoveryTest : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<TestEnvironment> env;
    QString dataFile() const { return env->root() + QStringLiteral("/klasa.kbrp"); }

    // A session that opened the data file, stored a second student and crashed.
    void leaveUnsavedWork()
    {
        Session session;
        storeStudent(session, QStringLiteral("Kowalski"), QStringLiteral("Jan"));
        // Copying the working copy while it holds one student makes the data file a saved state
        // from which the working copy will later differ.
        QVERIFY(QFile::copy(session.workingCopyPath(), dataFile()));
        QVERIFY(bFunOtworzPlikSwiadectw(session, dataFile()));
        // This second student exists only in the working copy, which is the unsaved work; the
        // function then returns without saving.
        storeStudent(session, QStringLiteral("Nowak"), QStringLiteral("Anna"));
    }
    QString question(const QString &path) const
    {
        // The expected question word for word, with the data file's path, or "nowy" for work that
        // has no file.
        return "Program nie został poprawnie zamknięty. Znaleziono niezapisane zmiany w pliku:\n" + path
            + "\nCzy chcesz je przywrócić ?";
    }

private slots:
    void init()
    {
        env = std::make_unique<TestEnvironment>();
        env->prepareWorkingFolder();
    }
    void cleanup() { env.reset(); }

    void yesOpensTheRecoveredWorkAsChangedUnderItsFile()
    {
        leaveUnsavedWork();
        // Bytes of the working copy before keepWorkingCopyForRecovery moves it away, to compare
        // with what the next session restores.
        const QByteArray work = readBytes(env->workingPath("data_temp.tmp"));
        keepWorkingCopyForRecovery();
        QVERIFY(!QFile::exists(env->workingPath("data_temp.tmp")));
        env->prompter.answer(MessageAnswer::Yes);
        Session session;
        // Yes restores the work: the session reports the data file as its file, marks itself
        // changed and holds both students.
        QVERIFY(offerRecoveredWork(session));
        QCOMPARE(env->prompter.messageTexts(), QStringList{question(dataFile())});
        QCOMPARE(env->prompter.calls().first().buttons, MessageButtons::YesNo);
        QCOMPARE(session.dataFilePath, dataFile());
        QVERIFY(session.changed);
        QCOMPARE(session.studentKeys(), (QStringList{"Kowalski Jan", "Nowak Anna"}));
        // The restored working copy is byte for byte the one left behind.
        QCOMPARE(readBytes(session.workingCopyPath()), work);
        QCOMPARE(rememberedWorkingCopySource(), dataFile());
        // Once restored, the recovery file and its note are gone, so the offer is not repeated at
        // the following start.
        QVERIFY(!QFile::exists(env->workingPath(kRecoveryFileName)));
        QVERIFY(!QFile::exists(env->workingPath(kRecoverySourceName)));
    }

    void noDeletesTheRecoveredWork()
    {
        leaveUnsavedWork();
        keepWorkingCopyForRecovery();
        env->prompter.answer(MessageAnswer::No);
        Session session;
        // No discards the work: nothing is restored, and both the recovery file and the working
        // copy are deleted.
        QVERIFY(!offerRecoveredWork(session));
        QVERIFY(!session.changed);
        QVERIFY(!QFile::exists(env->workingPath(kRecoveryFileName)));
        QVERIFY(!QFile::exists(env->workingPath("data_temp.tmp")));
        // A second offer finds nothing and asks nothing, so the prompter saw one call in all.
        QVERIFY(!offerRecoveredWork(session)); // asked once
        QCOMPARE(env->prompter.calls().size(), 1);
    }

    void workOfANewUnnamedFileIsOfferedUnderTheNewName()
    {
        Session session;
        storeStudent(session, QStringLiteral("Lis"), QStringLiteral("Ewa"));
        keepWorkingCopyForRecovery();
        env->prompter.answer(MessageAnswer::Yes);
        Session next;
        QVERIFY(offerRecoveredWork(next));
        QCOMPARE(env->prompter.messageTexts(), QStringList{question("nowy")});
        // Work that had no file is restored with an empty file path.
        QCOMPARE(next.dataFilePath, QString());
        QCOMPARE(next.studentKeys(), QStringList{"Lis Ewa"});
    }

    void nothingIsOfferedWithoutUnsavedWork_data()
    {
        QTest::addColumn<QString>("state");
        QTest::newRow("clean exit: no working copy") << "none";
        QTest::newRow("working copy as saved") << "saved";
        QTest::newRow("empty working copy") << "empty";
    }

    void nothingIsOfferedWithoutUnsavedWork()
    {
        QFETCH(QString, state);
        // "saved" leaves the work and then saves it into the data file, so the working copy equals
        // the file; "empty" writes a zero-byte working copy; "none" writes nothing at all.
        if (state == QStringLiteral("saved")) {
            leaveUnsavedWork();
            Session session;
            session.dataFilePath = dataFile();
            QVERIFY(bFunZapiszIstniejacyPlikSwiadectw(session));
        } else if (state == QStringLiteral("empty")) {
            writeBytes(env->workingPath("data_temp.tmp"), QByteArray());
        }
        keepWorkingCopyForRecovery();
        Session session;
        // In none of the three states is the user asked, and both the working copy and the note of
        // its source file are removed.
        QVERIFY(!offerRecoveredWork(session));
        QVERIFY(env->prompter.calls().isEmpty());
        QVERIFY(!QFile::exists(env->workingPath("data_temp.tmp")));
        QVERIFY(!QFile::exists(env->workingPath(kWorkingCopySourceName)));
    }

    void workThatCannotBeMovedAsideIsOfferedWhereItIs()
    {
        // Something the rename cannot replace stands where the recovery file goes.
        leaveUnsavedWork();
        const QByteArray work = readBytes(env->workingPath("data_temp.tmp"));
        // Writing a file inside that path makes a folder stand where the recovery file should go.
        writeBytes(env->workingPath(kRecoveryFileName) + "/zajęte", "x");
        // keepWorkingCopyForRecovery then returns false, leaves the working copy in place
        // unchanged and writes a line to the log.
        QVERIFY(!keepWorkingCopyForRecovery());
        QCOMPARE(readBytes(env->workingPath("data_temp.tmp")), work);
        QVERIFY(readBytes(env->workingPath("logi.txt")).contains("Zmiany pozostaj\xb9 w kopii roboczej."));
        env->prompter.answer(MessageAnswer::Yes);
        Session session;
        // The next start still offers the work, read from the working copy where it stands.
        QVERIFY(offerRecoveredWork(session));
        QCOMPARE(env->prompter.messageTexts(), QStringList{question(dataFile())});
        QCOMPARE(session.dataFilePath, dataFile());
        QVERIFY(session.changed);
        QCOMPARE(session.studentKeys(), (QStringList{"Kowalski Jan", "Nowak Anna"}));
        QCOMPARE(readBytes(session.workingCopyPath()), work);
    }

    void workOfferedUnderANoteOfOtherWorkIsUnnamed()
    {
        // A start cut short: the note names a file, but was written for other work.
        leaveUnsavedWork();
        QVERIFY(keepWorkingCopyForRecovery());
        // The note has two lines, the first being the data file's path.
        const QStringList note = readLines(env->workingPath(kRecoverySourceName));
        QCOMPARE(note.size(), 2);
        QCOMPARE(note.first(), dataFile());
        // Appending to the recovery file makes its bytes differ from those the note was written
        // for, so the file the note names no longer applies.
        writeBytes(env->workingPath(kRecoveryFileName), readBytes(env->workingPath(kRecoveryFileName)) + "inna praca\r\n");
        env->prompter.answer(MessageAnswer::Yes);
        Session session;
        QVERIFY(offerRecoveredWork(session));
        QCOMPARE(env->prompter.messageTexts(), QStringList{question("nowy")});
        // The work is then offered and restored as unnamed.
        QCOMPARE(session.dataFilePath, QString());
    }

    void aFailedOpenForgetsWhichFileTheWorkingCopyHeld()
    {
        leaveUnsavedWork();
        Session session;
        // Opening a file the test never writes fails, and the source remembered for the working
        // copy is cleared.
        QVERIFY(!bFunOtworzPlikSwiadectw(session, env->root() + QStringLiteral("/brak.kbrp")));
        QCOMPARE(rememberedWorkingCopySource(), QString());
    }

    void saveAsRemembersTheNewFile()
    {
        leaveUnsavedWork();
        Session session;
        // Queues the new path as the prompter's text answer for the file name that
        // vFunZapiszNowyPlikSwiadectw asks for.
        env->prompter.answerText(env->root() + QStringLiteral("/inna.kbrp"));
        QVERIFY(vFunZapiszNowyPlikSwiadectw(session));
        QCOMPARE(rememberedWorkingCopySource(), env->root() + QStringLiteral("/inna.kbrp"));
        // Deleting the working copy also deletes the note of its source file.
        QVERIFY(bFunSkasujKopieRobocza());
        QVERIFY(!QFile::exists(env->workingPath(kWorkingCopySourceName)));
    }
};

QTEST_GUILESS_MAIN(CrashRecoveryTest)
#include "tst_crash_recovery.moc"
