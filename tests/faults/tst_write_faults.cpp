// Every writer of lasting data failed at each of its file calls, inside this
// process (the fault library is linked in): the target is always the old or
// the new file whole, and the write tells the truth about which.
#include "FaultInjection.h"
#include "FaultSweep.h"
#include "Session.h"
#include "TestEnvironment.h"
#include "datafile/StudentStore.h"
#include "ModelFixtures.h"
#include "system/Runtime.h"

#include <QtTest>

using namespace krevol;
using namespace krevol::test;

namespace {

// Runs one write path in this process with the fault library set to fail call failAt with the
// given kind, and returns whether the path reported success together with every file call the
// library recorded. Any kind other than "short", including an empty one, is given the full-disk
// code.
FaultRun runHere(const WritePath &path, const QString &root, int failAt, const QString &kind)
{
    // A single prompter serves every run and is cleared each time, so answers scripted for one run
    // do not carry into the next.
    static ScriptedPrompter prompter;
    prompter.clear();
    runtime::setPrompter(&prompter);
    enterFaultFixture(root);
    Session session;
    const int kindCode = kind == QStringLiteral("short") ? KREVOL_FAULT_SHORT : KREVOL_FAULT_ENOSPC;
    // The library is configured only after the session is built, so the session's own opening runs
    // before the fault folder is set.
    krevol_faults_configure(QFile::encodeName(root).constData(), failAt, kindCode);
    FaultRun run;
    run.reportedOk = path.run(session, prompter, root);
    // The recorded calls are read by index until the library returns null.
    for (int i = 0; const char *call = krevol_faults_call(i); ++i)
        run.calls << QString::fromLocal8Bit(call);
    // Handing the library a null folder here means file calls after this run are not failed.
    krevol_faults_configure(nullptr, 0, KREVOL_FAULT_ENOSPC);
    return run;
}

} // namespace

class WriteFaultsTest : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<TestEnvironment> env;
    QString fixture() const { return env->root() + QStringLiteral("/fixture"); }

private slots:
    void init()
    {
        env = std::make_unique<TestEnvironment>();
        prepareFaultFixture(fixture());
    }
    void cleanup()
    {
        krevol_faults_configure(nullptr, 0, KREVOL_FAULT_ENOSPC);
        env.reset();
    }

    void everyFailedCallLeavesTheOldOrTheNewFile_data()
    {
        QTest::addColumn<QString>("path");
        // A row that runs the command-line tool is failed in its own process
        // (the fault table); here the writers run in this one.
        for (const WritePath &path : writePaths())
            if (path.command.isEmpty())
                QTest::newRow(qPrintable(path.name)) << path.name;
    }

    void everyFailedCallLeavesTheOldOrTheNewFile()
    {
        QFETCH(QString, path);
        const FaultRow row = sweepWritePath(*writePathNamed(path), fixture(), env->root(),
                                            {QStringLiteral("enospc"), QStringLiteral("short")}, runHere);
        QVERIFY2(row.problems.isEmpty(), qPrintable(row.problems.join(QLatin1Char('\n'))));
        QVERIFY(row.faults > 0);
    }

    // A dry run finds the append's first write, and then exactly that write is cut short. The
    // working copy must keep its old bytes, and a later append must still succeed, leaving the
    // three fixture students and the new one in that order.
    void anAppendThatFoundTheDiskFullLeavesRoomForTheNextStudent()
    {
        const QString root = env->root() + QStringLiteral("/append");
        copyFolder(fixture(), root);
        const FaultRun dry = runHere(*writePathNamed(QStringLiteral("dopisanie ucznia")), root, 0, QString());
        // Calls are counted from 1. With recorded calls "open …" then "write …", find_if stops at
        // index 1, so firstWrite is 2. If no write is recorded, it becomes the call count plus
        // one.
        const int firstWrite = 1 + int(std::find_if(dry.calls.begin(), dry.calls.end(), [](const QString &call) {
                                           return call.startsWith(QStringLiteral("write "));
                                       }) - dry.calls.begin());
        QDir(root).removeRecursively();
        copyFolder(fixture(), root);
        enterFaultFixture(root);
        Session session;
        const QByteArray before = readBytes(session.workingCopyPath());
        krevol_faults_configure(QFile::encodeName(root).constData(), firstWrite, KREVOL_FAULT_SHORT);
        setStudent(session.student(), QStringLiteral("Zając"), QStringLiteral("Ewa"));
        QVERIFY(!StudentStore(session).bFunDopiszUcznia(session.student().currentKey));
        krevol_faults_configure(nullptr, 0, KREVOL_FAULT_ENOSPC);
        // A failed append must report false and leave the file byte for byte as it was.
        QCOMPARE(readBytes(session.workingCopyPath()), before);
        storeStudent(session, QStringLiteral("Lis"), QStringLiteral("Adam"));
        QCOMPARE(studentKeysIn(readBytes(session.workingCopyPath())),
                 (QStringList{"Kowalski Jan", "Nowak Anna", "Wiśniewska Ola", "Lis Adam"}));
    }
};

QTEST_GUILESS_MAIN(WriteFaultsTest)
#include "tst_write_faults.moc"
