// The fault table: every write path run as a child process with the fault
// library preloaded, each of its file calls failed in turn with a full disk,
// a short write or a kill. The target must come out byte for byte as the old
// or the new file, and no student may be lost. The table goes to the output.
#include "FaultSweep.h"
#include "TestEnvironment.h"

#include <QProcess>
#include <QtTest>

using namespace krevol;
using namespace krevol::test;

namespace {

FaultRun runChild(const WritePath &path, const QString &root, int failAt, const QString &kind)
{
    const QString log = root + QStringLiteral(".calls");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(KREVOL_FAULTS_LIBRARY));
    environment.insert(QStringLiteral("KREVOL_FAULT_FOLDER"), root);
    environment.insert(QStringLiteral("KREVOL_FAULT_AT"), QString::number(failAt));
    environment.insert(QStringLiteral("KREVOL_FAULT_KIND"), kind);
    environment.insert(QStringLiteral("KREVOL_FAULT_LOG"), log);
    // Under the address sanitizer the preloaded library comes before its runtime.
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
                       environment.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":verify_asan_link_order=0"));
    QProcess child;
    child.setProcessEnvironment(environment);
    child.start(QStringLiteral(KREVOL_FAULT_WRITER),
                {root, QString::number(&path - writePaths().constData())});
    child.waitForFinished(30000);
    FaultRun run;
    run.killed = child.exitStatus() == QProcess::CrashExit;
    run.reportedOk = !run.killed && child.exitCode() == 0;
    if (!run.killed && child.exitCode() > 1)
        qWarning("%s", child.readAllStandardError().constData());
    QFile calls(log);
    if (calls.open(QIODevice::ReadOnly))
        for (const QByteArray &line : calls.readAll().split('\n'))
            if (!line.isEmpty())
                run.calls << QString::fromLocal8Bit(line);
    calls.remove();
    return run;
}

} // namespace

class FaultTableTest : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<TestEnvironment> env;
    QStringList table;

private slots:
    void initTestCase()
    {
        env = std::make_unique<TestEnvironment>();
        prepareFaultFixture(env->root() + QStringLiteral("/fixture"));
        table << faultTableHeader() << QStringLiteral("|---|---|---|---|---|---|---|");
    }
    void cleanupTestCase()
    {
        qInfo("\n%s", qPrintable(table.join(QLatin1Char('\n'))));
        env.reset();
    }

    void everyWritePathSurvivesEveryFault_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < writePaths().size(); ++i)
            QTest::newRow(qPrintable(writePaths().at(i).name)) << i;
    }

    void everyWritePathSurvivesEveryFault()
    {
        QFETCH(int, index);
        const FaultRow row = sweepWritePath(writePaths().at(index), env->root() + QStringLiteral("/fixture"),
                                            env->root(),
                                            {QStringLiteral("enospc"), QStringLiteral("short"), QStringLiteral("kill")},
                                            runChild);
        table << faultTableLine(row);
        QVERIFY2(row.problems.isEmpty(), qPrintable(row.problems.join(QLatin1Char('\n'))));
        QCOMPARE(row.half + row.missing + row.studentsLost, 0);
    }
};

QTEST_GUILESS_MAIN(FaultTableTest)
#include "tst_fault_table.moc"
