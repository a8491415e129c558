/*
 * Starts the tool as a child process with the test's data folder as XDG_DATA_HOME and an offscreen
 * Qt platform, then returns its exit code, stdout and stderr.
 */
#include "CliRunner.h"

#include "TestEnvironment.h"

#include <QProcess>
#include <QRegularExpression>

namespace krevol::test {

QString installedCliPath()
{
    return QStringLiteral(KREVOL_PROGRAM_DIR "/krevol-przys-cli");
}

CliRun runCli(const TestEnvironment &env, const QStringList &arguments, const QString &tool, int timeoutMs)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), env.userDataFolder());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(environment);
    process.start(tool, arguments);
    // On time-out the child is killed and reaped, and the default CliRun (exit code -1, empty
    // output) comes back.
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    QString err = QString::fromUtf8(process.readAllStandardError());
    // Drops every whole stderr line that starts with "QStandardPaths: " so tests see only the
    // tool's own messages.
    err.remove(QRegularExpression(QStringLiteral("QStandardPaths: [^\n]*\n")));
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()), err};
}

} // namespace krevol::test
