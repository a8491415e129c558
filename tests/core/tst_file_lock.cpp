// The lock beside an open data file: who has it open, the question to a
// second program, read-only work, and locks that crashed programs left.
#include "CliRunner.h"
#include "ModelFixtures.h"
#include "OrdinaryUser.h"
#include "Session.h"
#include "TestEnvironment.h"
#include "datafile/DataFile.h"
#include "datafile/DataFileLock.h"

#include "system/ProcessIdentity.h"

#include <QProcess>
#include <QSysInfo>
#include <QtTest>

#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <sys/stat.h>

using namespace krevol;
using namespace krevol::test;

namespace {

LockOwner owner(const QString &user, const QString &host, qint64 pid)
{
    // The fixed time matches "(od 2015.06.21 08:05:09)" in the question. With only four fields,
    // the lock has no program, boot id or start ticks; the rows of openingALockedFile treat it as
    // an older version's lock.
    return {user, host, pid, QDateTime(QDate(2015, 6, 21), QTime(8, 5, 9))};
}

qint64 pidOfEndedProcess()
{
    // `true` ends at once; after waitForFinished its number names no running process unless the
    // system has reused it.
    QProcess process;
    process.start(QStringLiteral("true"), {});
    process.waitForStarted();
    const qint64 pid = process.processId();
    process.waitForFinished();
    return pid;
}

// A lock as this version writes it, of a program that runs now on this
// computer (this test, under another user's name).
LockOwner liveProgram(const QString &user)
{
    // Pid, host, program, boot id and start ticks stay this test's own, so the lock checks as a
    // live program; only user and since change.
    LockOwner live = LockOwner::thisProgram();
    live.user = user;
    live.since = QDateTime(QDate(2015, 6, 21), QTime(8, 5, 9));
    return live;
}

// A process that runs for the rest of the test: `sleep`, or a copy of it
// under another name (the name the system shows for the process).
class Sleeper
{
public:
    explicit Sleeper(const QString &name = QString())
    {
        // With no name, the program is `sleep` itself.
        QString program = QStringLiteral("sleep");
        if (!name.isEmpty()) {
            // A copy of /bin/sleep in the temporary folder makes the system report the copy's name
            // for the process, as initTestCase checks.
            program = m_folder.path() + QLatin1Char('/') + name;
            QFile::copy(QStringLiteral("/bin/sleep"), program);
            // The copy must be executable for QProcess to start it.
            QFile::setPermissions(program, QFile::ReadOwner | QFile::ExeOwner);
        }
        // Running for 300 seconds keeps the pid alive through all tests; the destructor kills it.
        m_process.start(program, {QStringLiteral("300")});
        m_process.waitForStarted();
    }
    ~Sleeper()
    {
        m_process.kill();
        m_process.waitForFinished();
    }
    qint64 pid() const { return m_process.processId(); }

private:
    QTemporaryDir m_folder;
    QProcess m_process;
};

// The part a second program plays in the race: it takes the lock when told
// ("go" on its input), tells how that ended, and holds the lock until its
// input ends.
int takeLockWhenTold(const QString &dataFile)
{
    std::string line;
    // "ready" tells the parent the process is up, so it can start every program before any races.
    std::cout << "ready" << std::endl;
    // If input ends before "go", the process exits with 1 and takes no lock.
    if (!std::getline(std::cin, line))
        return 1;
    DataFileLock lock;
    const DataFileLock::Attempt attempt = lock.take(dataFile);
    // Any outcome other than the three named ones is reported as "unreadable".
    const char *outcome = attempt.outcome == DataFileLock::Outcome::Taken       ? "taken"
        : attempt.outcome == DataFileLock::Outcome::HeldByOther                  ? "held"
        : attempt.outcome == DataFileLock::Outcome::NotLocked                    ? "not locked"
                                                                                 : "unreadable";
    std::cout << outcome << std::endl;
    // The process holds the lock until the parent closes its input. On return the lock goes out of
    // scope, and the race test expects the lock file gone after.
    while (std::getline(std::cin, line)) {
    }
    return 0;
}

} // namespace

class FileLockTest : public QObject
{
    Q_OBJECT
private:
    // The environment is rebuilt for every test function in init() and dropped in cleanup().
    std::unique_ptr<TestEnvironment> env;
    QString dataFile;
    QString lockFile;
    QByteArray dataBytes;
    std::unique_ptr<Sleeper> m_otherProgram;  // a process that is not one of these programs
    std::unique_ptr<Sleeper> m_olderVersion;  // one the system names as this program

private slots:
    // The sleepers outlive every test function so data functions can put their pids into lock
    // lines.
    void initTestCase()
    {
        m_otherProgram = std::make_unique<Sleeper>();
        m_olderVersion = std::make_unique<Sleeper>(QStringLiteral("krevol-przys"));
        QVERIFY(m_otherProgram->pid() > 0 && m_olderVersion->pid() > 0);
        // The row about an older version still running relies on the system naming this process
        // krevol-przys.
        QCOMPARE(process::name(m_olderVersion->pid()), QStringLiteral("krevol-przys"));
    }
    void cleanupTestCase()
    {
        m_otherProgram.reset();
        m_olderVersion.reset();
    }

    void init()
    {
        env = std::make_unique<TestEnvironment>();
        QDir().mkpath(env->workingFolder());
        Session session;
        // The file holds one student, "Lis Ewa", which the save-as test finds again in the copy.
        storeStudent(session, QStringLiteral("Lis"), QStringLiteral("Ewa"));
        dataFile = env->root() + "/dane/klasa.kbrp";
        QDir().mkpath(env->root() + "/dane");
        QVERIFY(QFile::copy(session.workingCopyPath(), dataFile));
        // A snapshot taken before each test, so tests can prove the data file was not written.
        dataBytes = readBytes(dataFile);
        // The lock lies beside the data file as ".~lock." plus the file name plus "#".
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
        // The last three fields are host, number and time, so commas before them stay in the user
        // name.
        QTest::newRow("a user name with commas") << QByteArray("Kos, Anna,pc-1,7,2015-06-21 08:05:09\r\n") << "Kos, Anna" << "pc-1" << qint64(7);
        QTest::newRow("Polish letters") << QByteArray("\xa3ucja,pc,7,2015-06-21 08:05:09") << "Łucja" << "pc" << qint64(7);
        // Each of the following rows must name no owner.
        QTest::newRow("empty") << QByteArray() << "" << "" << qint64(0);
        QTest::newRow("a blank line") << QByteArray("\r\n") << "" << "" << qint64(0);
        // An empty host or a pid that is not a number makes the whole line fail.
        QTest::newRow("no host") << QByteArray("anna,,7,2015-06-21 08:05:09") << "" << "" << qint64(0);
        QTest::newRow("no number") << QByteArray("anna,pc,x7,2015-06-21 08:05:09") << "" << "" << qint64(0);
        QTest::newRow("no time") << QByteArray("anna,pc,7,wczoraj") << "" << "" << qint64(0);
        QTest::newRow("cut short") << QByteArray("anna,pc,7") << "" << "" << qint64(0);
        QTest::newRow("binary") << QByteArray("\0\xff,\0,\n\n", 8) << "" << "" << qint64(0);
        // A second line with program, boot id and start ticks is read as well.
        QTest::newRow("with the program's line") << QByteArray("anna,pc,7,2015-06-21 08:05:09\r\nkrevol-przys,b0-07,4711\r\n")
                                                 << "anna" << "pc" << qint64(7);
        // An unreadable second line is ignored; the first line still names the owner.
        QTest::newRow("a program's line that does not read") << QByteArray("anna,pc,7,2015-06-21 08:05:09\r\nx,y\r\n")
                                                             << "anna" << "pc" << qint64(7);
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
        // Writing the parsed owner back and reading it again must keep the program, the start time
        // and the start ticks.
        const std::optional<LockOwner> again = parseLockLine(lockLine(*parsed));
        QVERIFY(again && again->sameProgram(*parsed) && again->since == parsed->since);
        QCOMPARE(again->program, parsed->program);
        QCOMPARE(again->startTicks, parsed->startTicks);
        if (QByteArray(QTest::currentDataTag()) == "with the program's line") {
            QCOMPARE(parsed->program, QStringLiteral("krevol-przys"));
            QCOMPARE(parsed->bootId, QStringLiteral("b0-07"));
            QCOMPARE(parsed->startTicks, qint64(4711));
        }
    }

    void anOlderVersionReadsTheFirstLineAsBefore()
    {
        // What every version reads: the first line, up to its line end.
        LockOwner owner = LockOwner::thisProgram();
        owner.since = QDateTime(QDate(2015, 6, 21), QTime(8, 5, 9));
        const QByteArray written = lockLine(owner);
        const QList<QByteArray> lines = written.split('\n');
        // Splitting "a\r\nb\r\n" at '\n' gives three parts, the last of them empty.
        QCOMPARE(lines.size(), 3); // two lines with CR LF
        // The first line is the whole four-field lock minus its final "\n", which is what an older
        // version reads.
        QCOMPARE(lines.at(0), lockLine({owner.user, owner.host, owner.pid, owner.since}).chopped(2) + "\r");
        // The second line holds program, boot id and start ticks, in Latin-1.
        QCOMPARE(lines.at(1), (owner.program + ',' + owner.bootId + ',' + QString::number(owner.startTicks)).toLatin1() + "\r");
        QVERIFY(owner.startTicks > 0);
        QVERIFY(!owner.bootId.isEmpty());
    }

    void openingALockedFile_data()
    {
        const QString here = QSysInfo::machineHostName();
        QTest::addColumn<QByteArray>("lock"); // what lies beside the file ("" none)
        QTest::addColumn<int>("answer");      // to the question, when asked
        QTest::addColumn<bool>("asked");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("oursAfter");  // the lock names this program afterwards
        // Without a lock the file opens normally and the new lock names this program.
        QTest::newRow("no lock") << QByteArray() << 0 << false << int(OpenMode::Normal) << true;
        // A live program of another user on this computer leads to a question: Yes opens
        // read-only, No cancels. Either way its lock stays.
        QTest::newRow("another user here, yes") << lockLine(liveProgram("anna")) << int(MessageAnswer::Yes) << true
                                                << int(OpenMode::ReadOnly) << false;
        QTest::newRow("another user here, no") << lockLine(liveProgram("anna")) << int(MessageAnswer::No) << true
                                               << int(OpenMode::Cancelled) << false;
        // The process number is given again to another process.
        LockOwner reused = liveProgram("anna");
        // Different start ticks under the same number mean another process, so the lock is stale
        // and taken over without asking.
        reused.startTicks += 1;
        QTest::newRow("a number given again to a later process") << lockLine(reused) << 0 << false
                                                                 << int(OpenMode::Normal) << true;
        LockOwner beforeRestart = liveProgram("anna");
        // A boot id different from the current one makes the lock stale.
        beforeRestart.bootId = QStringLiteral("00000000-0000-0000-0000-000000000000");
        QTest::newRow("written before the computer started again") << lockLine(beforeRestart) << 0 << false
                                                                   << int(OpenMode::Normal) << true;
        // A four-field lock whose number now runs a program with another name is stale.
        QTest::newRow("an older version's lock, the number now another program's")
            << lockLine(owner("anna", here, m_otherProgram->pid())) << 0 << false << int(OpenMode::Normal) << true;
        // A four-field lock whose number runs a process named krevol-przys is treated as live.
        QTest::newRow("an older version's lock, still running")
            << lockLine(owner("anna", here, m_olderVersion->pid())) << int(MessageAnswer::Yes) << true
            << int(OpenMode::ReadOnly) << false;
        // A lock from another host cannot be checked here, so the user is asked.
        QTest::newRow("another computer") << lockLine(owner("jan", "pracownia-3", 1)) << int(MessageAnswer::Yes) << true
                                          << int(OpenMode::ReadOnly) << false;
        QTest::newRow("a crashed program here") << lockLine(owner("anna", here, pidOfEndedProcess())) << 0 << false
                                                << int(OpenMode::Normal) << true;
        const LockOwner self = LockOwner::thisProgram();
        // A lock naming this process's user, host and number is taken back without a question.
        QTest::newRow("our own lock") << lockLine(owner(self.user, self.host, self.pid)) << 0 << false << int(OpenMode::Normal)
                                      << true;
        // An empty or unreadable lock is replaced without asking.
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
        // "no lock" writes no file at all, unlike "empty lock", which writes an empty one.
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
                // Which program holds it, where the lock tells.
                const QString program = holder->program.isEmpty()
                    ? QString()
                    : "\nProgram: " + holder->program + ", proces " + QString::number(holder->pid) + ".";
                QCOMPARE(question.text, "Plik jest otwarty przez użytkownika " + holder->user + " na komputerze " + holder->host
                                            + " (od 2015.06.21 08:05:09)." + program + "\nCzy otworzyć go tylko do odczytu ?");
                QCOMPARE(question.caption, QStringLiteral("Plik w użyciu"));
                QCOMPARE(question.buttons, MessageButtons::YesNo);
            }
            const std::optional<LockOwner> holder = parseLockLine(readBytes(lockFile));
            // sameProgram decides whether the lock now names this program.
            QCOMPARE(holder && holder->sameProgram(LockOwner::thisProgram()), oursAfter);
            if (!oursAfter)
                QCOMPARE(readBytes(lockFile), lock); // another program's lock is left alone
            else
                QCOMPARE(readLines(lockFile).size(), 2); // two lines with CR LF
        }
        // Closed: our lock goes, another program's stays.
        QCOMPARE(QFile::exists(lockFile), !oursAfter);
        QCOMPARE(readBytes(dataFile), dataBytes);
    }

    void aSecondProgramWorksReadOnly()
    {
        // Two programs of different users on one shared file.
        DataFileLock first(liveProgram("anna"));
        QCOMPARE(first.take(dataFile).outcome, DataFileLock::Outcome::Taken);
        const QByteArray firstLock = readBytes(lockFile);
        Session second;
        DataFileLock secondLock;
        env->prompter.answer(MessageAnswer::Yes);
        // The second program is asked, answers Yes, and opens the file read-only.
        QCOMPARE(lockForOpening(secondLock, dataFile), OpenMode::ReadOnly);
        QVERIFY(bFunOtworzPlikSwiadectw(second, dataFile));
        second.dataFilePath = dataFile;
        second.readOnly = true;
        storeStudent(second, QStringLiteral("Kos"), QStringLiteral("Piotr"));

        // "Zapisz" writes nothing there and offers "Zapisz jako"; No ends it.
        env->prompter.clear();
        env->prompter.answer(MessageAnswer::No);
        // The save is refused and offers "Zapisz jako"; the queued No declines it.
        QVERIFY(!bFunZapiszIstniejacyPlikSwiadectw(second));
        QCOMPARE(env->prompter.calls().first().text,
                 "Plik " + dataFile + " jest otwarty tylko do odczytu, bo używa go inny użytkownik.\n"
                                      "Czy zapisać dane w innym pliku (\"Zapisz jako\") ?");
        QCOMPARE(readBytes(dataFile), dataBytes);

        // "Zapisz jako" over the file in use is refused as well.
        env->prompter.clear();
        // Queued in order: Yes to the offer, the data file's own path as the new name, and Yes to
        // the question after it.
        env->prompter.answer(MessageAnswer::Yes);
        env->prompter.answerText(dataFile);
        env->prompter.answer(MessageAnswer::Yes);
        QVERIFY(!bFunZapiszIstniejacyPlikSwiadectw(second));
        // The refusal names the first program's lock, written by this process, so its pid is this
        // test's, and its time is the clock's now shown in local time.
        QCOMPARE(env->prompter.messageTexts().last(),
                 QStringLiteral("Plik jest otwarty przez użytkownika anna na komputerze ") + QSysInfo::machineHostName()
                     + " (od " + QDateTime(env->clock.nowUtc()).toLocalTime().toString("yyyy.MM.dd HH:mm:ss")
                     + ").\nProgram: " + LockOwner::thisProgram().program + ", proces "
                     + QString::number(QCoreApplication::applicationPid()) + ".\nNie można go zastąpić.");
        QCOMPARE(readBytes(dataFile), dataBytes);

        // Under another name it is saved, and no longer read-only.
        env->prompter.clear();
        env->prompter.answer(MessageAnswer::Yes);
        env->prompter.answerText(env->root() + "/dane/kopia.kbrp");
        QVERIFY(bFunZapiszIstniejacyPlikSwiadectw(second));
        // Saving under a new name clears readOnly and moves the session to the copy.
        QVERIFY(!second.readOnly);
        QCOMPARE(second.dataFilePath, env->root() + "/dane/kopia.kbrp");
        QCOMPARE(headers(second.dataFilePath), (QStringList{"Lis Ewa", "Kos Piotr"}));
        QCOMPARE(readBytes(dataFile), dataBytes);
        // The first program's file and lock are untouched by all three attempts.
        QCOMPARE(readBytes(lockFile), firstLock);

        // Releasing the first lock removes the file, since it is its own.
        first.release();
        QVERIFY(!QFile::exists(lockFile));
    }

    void theLockFollowsTheOpenFile()
    {
        const QString other = env->root() + "/dane/inna.kbrp";
        QVERIFY(QFile::copy(dataFile, other));
        DataFileLock lock;
        QCOMPARE(lock.take(dataFile).outcome, DataFileLock::Outcome::Taken);
        // Taking the same file again keeps one lock and reports Taken.
        QCOMPARE(lock.take(dataFile).outcome, DataFileLock::Outcome::Taken); // the same file again
        QVERIFY(QFile::exists(lockFile));
        // Taking another file releases the first lock before locking the second.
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
        // The root folder must stay enterable for the ordinary user.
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
        // With no lock taken, the lock names no data file.
        QCOMPARE(locked, QString());
    }

    void oneProgramTakesAStaleLockOverWhenManyTryAtOnce()
    {
        // Programs started at the same moment on a file whose lock a crash
        // left behind: each time exactly one holds it, the others are asked.
        // On a RAM disk where it can (no journal puts the programs' steps in
        // one order), each file call waiting a little at random.
        constexpr int kRounds = 40;
        constexpr int kPrograms = 4;
        // Created under /dev/shm where possible; if that fails, the data folder is used.
        QTemporaryDir ramDisk(QStringLiteral("/dev/shm/krevol-lock-XXXXXX"));
        const QString folder = ramDisk.isValid() ? ramDisk.path() : env->root() + QStringLiteral("/dane");
        const QString dataFile = folder + QStringLiteral("/klasa.kbrp");
        const QString lockFile = lockFilePathFor(dataFile);
        writeBytes(dataFile, dataBytes);
        for (int round = 0; round < kRounds; ++round) {
            // Each round starts with a fresh stale lock: this host's boot id but the number of an
            // ended process.
            LockOwner crashed = liveProgram("anna");
            crashed.pid = pidOfEndedProcess();
            writeBytes(lockFile, lockLine(crashed));
            std::vector<std::unique_ptr<QProcess>> programs;
            for (int i = 0; i < kPrograms; ++i) {
                auto program = std::make_unique<QProcess>();
#ifdef KREVOL_FAULTS_LIBRARY
                // When the fault library is built, it is preloaded into each program with the
                // folder and a 15 ms jitter. ASAN_OPTIONS gets verify_asan_link_order=0 appended,
                // which the preloading needs.
                QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
                environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(KREVOL_FAULTS_LIBRARY));
                environment.insert(QStringLiteral("KREVOL_FAULT_FOLDER"), QFileInfo(dataFile).absolutePath());
                environment.insert(QStringLiteral("KREVOL_FAULT_JITTER_MS"), QStringLiteral("15"));
                environment.insert(QStringLiteral("ASAN_OPTIONS"), environment.value(QStringLiteral("ASAN_OPTIONS"))
                                                                      + QStringLiteral(":verify_asan_link_order=0"));
                program->setProcessEnvironment(environment);
#endif
                // The same test binary runs with --take-lock, which main sends to
                // takeLockWhenTold.
                program->start(QCoreApplication::applicationFilePath(), {QStringLiteral("--take-lock"), dataFile});
                // Each program must report "ready" before the next starts, so all of them wait on
                // "go".
                QVERIFY(program->waitForReadyRead(30000));
                QCOMPARE(program->readLine().trimmed(), QByteArray("ready"));
                programs.push_back(std::move(program));
            }
            // "go" goes to every program in turn, as close together as the writes allow.
            for (auto &program : programs) {
                program->write("go\n");
                QVERIFY(program->waitForBytesWritten(30000));
            }
            QStringList outcomes;
            qint64 holderPid = 0;
            for (auto &program : programs) {
                // A line may arrive in pieces, so reading waits until a whole line is there.
                while (!program->canReadLine())
                    QVERIFY(program->waitForReadyRead(30000));
                const QString outcome = QString::fromLatin1(program->readLine().trimmed());
                outcomes << outcome;
                if (outcome == QLatin1String("taken"))
                    holderPid = program->processId();
            }
            // Exactly one program may take the lock; every other must find it held.
            QVERIFY2(outcomes.count(QStringLiteral("taken")) == 1 && outcomes.count(QStringLiteral("held")) == kPrograms - 1,
                     qPrintable(QStringLiteral("round %1: ").arg(round) + outcomes.join(QStringLiteral(", "))));
            const std::optional<LockOwner> holder = parseLockLine(readBytes(lockFile));
            // The lock file names the winner's pid.
            QVERIFY(holder && holder->pid == holderPid);
            for (auto &program : programs) {
                // Closing input ends each program's wait; the winner releases its lock on return.
                program->closeWriteChannel();
                QVERIFY(program->waitForFinished(30000));
            }
            QVERIFY(!QFile::exists(lockFile)); // the holder let go as it ended
        }
    }

    void theCommandLineImportLeavesAFileInUseAlone()
    {
        // The lock stands for another program holding the file.
        DataFileLock first(liveProgram("anna"));
        QCOMPARE(first.take(dataFile).outcome, DataFileLock::Outcome::Taken);
        writeBytes(env->root() + "/lista.csv", "Nazwisko;Imi\xc4\x99\r\nKos;Piotr\r\n");
        // The import exits with 1, names the holder on stderr, and leaves the data file byte for
        // byte as it was.
        const CliRun run = runCli(*env, {"import", dataFile, env->root() + "/lista.csv"});
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains("Plik jest otwarty przez użytkownika anna"), qPrintable(run.err));
        QCOMPARE(readBytes(dataFile), dataBytes);
    }
};

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Called with --take-lock and a path, the binary plays the racing program instead of running
    // the tests.
    if (argc == 3 && QByteArray(argv[1]) == "--take-lock")
        return takeLockWhenTold(QString::fromLocal8Bit(argv[2]));
    FileLockTest test;
    // This sets the source path that QTEST_MAIN would otherwise set for the test run.
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_file_lock.moc"
