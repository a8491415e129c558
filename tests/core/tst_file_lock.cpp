// The lock beside an open data file: who has it open, the question to a
// second program, read-only work, and locks that crashed programs left.
#include "CliRunner.h"
#include "ModelFixtures.h"
#include "OrdinaryUser.h"
#include "Session.h"
#include "TestEnvironment.h"
#include "datafile/DataFile.h"
#include "datafile/DataFileLock.h"

#include <QProcess>
#include <QSysInfo>
#include <QtTest>

#include <optional>
#include <sys/stat.h>

using namespace krevol;
using namespace krevol::test;

namespace {

LockOwner owner(const QString &user, const QString &host, qint64 pid)
{
    return {user, host, pid, QDateTime(QDate(2015, 6, 21), QTime(8, 5, 9))};
}

qint64 pidOfEndedProcess()
{
    QProcess process;
    process.start(QStringLiteral("true"), {});
    process.waitForStarted();
    const qint64 pid = process.processId();
    process.waitForFinished();
    return pid;
}

} // namespace

class FileLockTest : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<TestEnvironment> env;
    QString dataFile;
    QString lockFile;
    QByteArray dataBytes;

private slots:
    void init()
    {
        env = std::make_unique<TestEnvironment>();
        QDir().mkpath(env->workingFolder());
        Session session;
        storeStudent(session, QStringLiteral("Lis"), QStringLiteral("Ewa"));
        dataFile = env->root() + "/dane/klasa.kbrp";
        QDir().mkpath(env->root() + "/dane");
        QVERIFY(QFile::copy(session.workingCopyPath(), dataFile));
        dataBytes = readBytes(dataFile);
        lockFile = env->root() + "/dane/.~lock.klasa.kbrp#";
    }
    void cleanup() { env.reset(); }

    void theLockLineReadsBackOrNamesNoOne_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("user"); // "" when the bytes name no one
        QTest::addColumn<QString>("host");
        QTest::addColumn<qint64>("pid");
        QTest::newRow("a line") << QByteArray("anna,sekretariat,4242,2015-06-21 08:05:09\r\n") << "anna" << "sekretariat" << qint64(4242);
        QTest::newRow("a user name with commas") << QByteArray("Kos, Anna,pc-1,7,2015-06-21 08:05:09\r\n") << "Kos, Anna" << "pc-1" << qint64(7);
        QTest::newRow("Polish letters") << QByteArray("\xa3ucja,pc,7,2015-06-21 08:05:09") << "Łucja" << "pc" << qint64(7);
        QTest::newRow("empty") << QByteArray() << "" << "" << qint64(0);
        QTest::newRow("a blank line") << QByteArray("\r\n") << "" << "" << qint64(0);
        QTest::newRow("no host") << QByteArray("anna,,7,2015-06-21 08:05:09") << "" << "" << qint64(0);
        QTest::newRow("no number") << QByteArray("anna,pc,x7,2015-06-21 08:05:09") << "" << "" << qint64(0);
        QTest::newRow("no time") << QByteArray("anna,pc,7,wczoraj") << "" << "" << qint64(0);
        QTest::newRow("cut short") << QByteArray("anna,pc,7") << "" << "" << qint64(0);
        QTest::newRow("binary") << QByteArray("\0\xff,\0,\n\n", 8) << "" << "" << qint64(0);
    }

    void theLockLineReadsBackOrNamesNoOne()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, user);
        QFETCH(QString, host);
        QFETCH(qint64, pid);
        const std::optional<LockOwner> parsed = parseLockLine(bytes);
        QCOMPARE(parsed.has_value(), !user.isEmpty());
        if (!parsed)
            return;
        QCOMPARE(parsed->user, user);
        QCOMPARE(parsed->host, host);
        QCOMPARE(parsed->pid, pid);
        QCOMPARE(parsed->since, QDateTime(QDate(2015, 6, 21), QTime(8, 5, 9)));
        const std::optional<LockOwner> again = parseLockLine(lockLine(*parsed));
        QVERIFY(again && again->sameProgram(*parsed) && again->since == parsed->since);
    }

    void openingALockedFile_data()
    {
        const QString here = QSysInfo::machineHostName();
        const qint64 alive = QCoreApplication::applicationPid();
        QTest::addColumn<QByteArray>("lock"); // what lies beside the file ("" none)
        QTest::addColumn<int>("answer");      // to the question, when asked
        QTest::addColumn<bool>("asked");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("oursAfter");  // the lock names this program afterwards
        QTest::newRow("no lock") << QByteArray() << 0 << false << int(OpenMode::Normal) << true;
        QTest::newRow("another user here, yes") << lockLine(owner("anna", here, alive)) << int(MessageAnswer::Yes) << true
                                                << int(OpenMode::ReadOnly) << false;
        QTest::newRow("another user here, no") << lockLine(owner("anna", here, alive)) << int(MessageAnswer::No) << true
                                               << int(OpenMode::Cancelled) << false;
        QTest::newRow("another computer") << lockLine(owner("jan", "pracownia-3", 1)) << int(MessageAnswer::Yes) << true
                                          << int(OpenMode::ReadOnly) << false;
        QTest::newRow("a crashed program here") << lockLine(owner("anna", here, pidOfEndedProcess())) << 0 << false
                                                << int(OpenMode::Normal) << true;
        const LockOwner self = LockOwner::thisProgram();
        QTest::newRow("our own lock") << lockLine(owner(self.user, self.host, self.pid)) << 0 << false << int(OpenMode::Normal)
                                      << true;
        QTest::newRow("empty lock") << QByteArray("") << 0 << false << int(OpenMode::Normal) << true;
        QTest::newRow("damaged lock") << QByteArray("\x01\x02garbage") << 0 << false << int(OpenMode::Normal) << true;
    }

    void openingALockedFile()
    {
        QFETCH(QByteArray, lock);
        QFETCH(int, answer);
        QFETCH(bool, asked);
        QFETCH(int, mode);
        QFETCH(bool, oursAfter);
        if (QByteArray(QTest::currentDataTag()) != "no lock")
            writeBytes(lockFile, lock);
        if (asked)
            env->prompter.answer(MessageAnswer(answer));
        {
            DataFileLock ours;
            QCOMPARE(int(lockForOpening(ours, dataFile)), mode);
            QCOMPARE(env->prompter.calls().size(), asked ? 1 : 0);
            if (asked) {
                const PromptCall &question = env->prompter.calls().first();
                const std::optional<LockOwner> holder = parseLockLine(lock);
                QCOMPARE(question.text, "Plik jest otwarty przez użytkownika " + holder->user + " na komputerze " + holder->host
                                            + " (od 2015.06.21 08:05:09).\nCzy otworzyć go tylko do odczytu ?");
                QCOMPARE(question.caption, QStringLiteral("Plik w użyciu"));
                QCOMPARE(question.buttons, MessageButtons::YesNo);
            }
            const std::optional<LockOwner> holder = parseLockLine(readBytes(lockFile));
            QCOMPARE(holder && holder->sameProgram(LockOwner::thisProgram()), oursAfter);
            if (!oursAfter)
                QCOMPARE(readBytes(lockFile), lock); // another program's lock is left alone
            else
                QCOMPARE(readLines(lockFile).size(), 1); // one line with CR LF
        }
        // Closed: our lock goes, another program's stays.
        QCOMPARE(QFile::exists(lockFile), !oursAfter);
        QCOMPARE(readBytes(dataFile), dataBytes);
    }

    void aSecondProgramWorksReadOnly()
    {
        // Two programs of different users on one shared file.
        DataFileLock first(owner("anna", QSysInfo::machineHostName(), QCoreApplication::applicationPid()));
        QCOMPARE(first.take(dataFile).outcome, DataFileLock::Outcome::Taken);
        const QByteArray firstLock = readBytes(lockFile);
        Session second;
        DataFileLock secondLock;
        env->prompter.answer(MessageAnswer::Yes);
        QCOMPARE(lockForOpening(secondLock, dataFile), OpenMode::ReadOnly);
        QVERIFY(bFunOtworzPlikSwiadectw(second, dataFile));
        second.dataFilePath = dataFile;
        second.readOnly = true;
        storeStudent(second, QStringLiteral("Kos"), QStringLiteral("Piotr"));

        // "Zapisz" writes nothing there and offers "Zapisz jako"; No ends it.
        env->prompter.clear();
        env->prompter.answer(MessageAnswer::No);
        QVERIFY(!bFunZapiszIstniejacyPlikSwiadectw(second));
        QCOMPARE(env->prompter.calls().first().text,
                 "Plik " + dataFile + " jest otwarty tylko do odczytu, bo używa go inny użytkownik.\n"
                                      "Czy zapisać dane w innym pliku (\"Zapisz jako\") ?");
        QCOMPARE(readBytes(dataFile), dataBytes);

        // "Zapisz jako" over the file in use is refused as well.
        env->prompter.clear();
        env->prompter.answer(MessageAnswer::Yes);
        env->prompter.answerText(dataFile);
        env->prompter.answer(MessageAnswer::Yes);
        QVERIFY(!bFunZapiszIstniejacyPlikSwiadectw(second));
        QCOMPARE(env->prompter.messageTexts().last(),
                 QStringLiteral("Plik jest otwarty przez użytkownika anna na komputerze ") + QSysInfo::machineHostName()
                     + " (od " + QDateTime(env->clock.nowUtc()).toLocalTime().toString("yyyy.MM.dd HH:mm:ss")
                     + ").\nNie można go zastąpić.");
        QCOMPARE(readBytes(dataFile), dataBytes);

        // Under another name it is saved, and no longer read-only.
        env->prompter.clear();
        env->prompter.answer(MessageAnswer::Yes);
        env->prompter.answerText(env->root() + "/dane/kopia.kbrp");
        QVERIFY(bFunZapiszIstniejacyPlikSwiadectw(second));
        QVERIFY(!second.readOnly);
        QCOMPARE(second.dataFilePath, env->root() + "/dane/kopia.kbrp");
        QCOMPARE(headers(second.dataFilePath), (QStringList{"Lis Ewa", "Kos Piotr"}));
        QCOMPARE(readBytes(dataFile), dataBytes);
        QCOMPARE(readBytes(lockFile), firstLock);

        first.release();
        QVERIFY(!QFile::exists(lockFile));
    }

    void theLockFollowsTheOpenFile()
    {
        const QString other = env->root() + "/dane/inna.kbrp";
        QVERIFY(QFile::copy(dataFile, other));
        DataFileLock lock;
        QCOMPARE(lock.take(dataFile).outcome, DataFileLock::Outcome::Taken);
        QCOMPARE(lock.take(dataFile).outcome, DataFileLock::Outcome::Taken); // the same file again
        QVERIFY(QFile::exists(lockFile));
        QCOMPARE(lock.take(other).outcome, DataFileLock::Outcome::Taken);
        QVERIFY(!QFile::exists(lockFile));
        QVERIFY(QFile::exists(env->root() + "/dane/.~lock.inna.kbrp#"));
        // A lock another program took over since is not ours to remove.
        writeBytes(env->root() + "/dane/.~lock.inna.kbrp#", lockLine(owner("jan", "pracownia-3", 1)));
        lock.release();
        QVERIFY(QFile::exists(env->root() + "/dane/.~lock.inna.kbrp#"));
    }

    void aFolderThatTakesNoLockOpensWithout()
    {
        // A folder the user may read but not write (as root: run as an ordinary user).
        const bool asRoot = OrdinaryUser::canActAsAnotherOwner();
        const mode_t folderMode = asRoot ? 0755 : 0555;
        QVERIFY(::chmod(QFile::encodeName(env->root()).constData(), 0755) == 0);
        QVERIFY(::chmod(QFile::encodeName(env->root() + "/dane").constData(), folderMode) == 0);
        OpenMode mode = OpenMode::Cancelled;
        QString locked = QStringLiteral("?");
        {
            std::optional<OrdinaryUser> user;
            if (asRoot)
                user.emplace();
            DataFileLock lock;
            mode = lockForOpening(lock, dataFile);
            locked = lock.dataFile();
        }
        ::chmod(QFile::encodeName(env->root() + "/dane").constData(), 0755);
        QCOMPARE(mode, OpenMode::Normal);
        QVERIFY(env->prompter.calls().isEmpty());
        QVERIFY(!QFile::exists(lockFile));
        QCOMPARE(locked, QString());
    }

    void theCommandLineImportLeavesAFileInUseAlone()
    {
        DataFileLock first(owner("anna", QSysInfo::machineHostName(), QCoreApplication::applicationPid()));
        QCOMPARE(first.take(dataFile).outcome, DataFileLock::Outcome::Taken);
        writeBytes(env->root() + "/lista.csv", "Nazwisko;Imi\xc4\x99\r\nKos;Piotr\r\n");
        const CliRun run = runCli(*env, {"import", dataFile, env->root() + "/lista.csv"});
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains("Plik jest otwarty przez użytkownika anna"), qPrintable(run.err));
        QCOMPARE(readBytes(dataFile), dataBytes);
    }
};

QTEST_GUILESS_MAIN(FileLockTest)
#include "tst_file_lock.moc"
