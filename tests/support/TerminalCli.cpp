/*
 * Runs the installed command-line tool with a pseudo-terminal as its standard input. start() opens
 * the terminal pair, hands the tool the other side by its device name and keeps the side that
 * type() writes to. waitForError() collects stderr into m_err as it comes; finish() adds the rest,
 * strips QStandardPaths warnings and returns the exit code with both outputs.
 */
#include "TerminalCli.h"

#include "TestEnvironment.h"

#include <QElapsedTimer>
#include <QRegularExpression>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <pty.h>
#include <unistd.h>

namespace krevol::test {

TerminalCli::TerminalCli(const TestEnvironment &env, const QStringList &arguments) : m_arguments(arguments)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), env.userDataFolder());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    m_process.setProcessEnvironment(environment);
    // With stderr as the read channel, waitForReadyRead wakes when error output arrives.
    m_process.setReadChannel(QProcess::StandardError);
}

TerminalCli::~TerminalCli()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished();
    }
    if (m_terminal >= 0)
        ::close(m_terminal);
}

bool TerminalCli::start(QString &problem)
{
    int user = -1;
    char name[256] = {};
    if (::openpty(&m_terminal, &user, name, nullptr, nullptr) != 0) {
        problem = QStringLiteral("no pseudo-terminal: ") + QString::fromLocal8Bit(strerror(errno));
        return false;
    }
    // The tool opens the terminal by its device name, so the test's own descriptor for that side
    // is closed once the tool has started.
    m_process.setStandardInputFile(QString::fromLocal8Bit(name));
    m_process.start(installedCliPath(), m_arguments);
    ::close(user); // the tool has its own
    if (!m_process.waitForStarted()) {
        problem = m_process.errorString();
        return false;
    }
    return true;
}

bool TerminalCli::waitForError(const QString &text)
{
    QElapsedTimer waited;
    waited.start();
    // Polls in 200 ms steps and gives up when the tool has ended or after 60 s.
    while (!m_err.contains(text)) {
        if (m_process.state() == QProcess::NotRunning || waited.elapsed() > 60000)
            return false;
        m_process.waitForReadyRead(200);
        m_err += QString::fromUtf8(m_process.readAllStandardError());
    }
    return true;
}

void TerminalCli::type(const QByteArray &keys)
{
    (void)::write(m_terminal, keys.constData(), size_t(keys.size()));
}

// Signals the process directly, as Ctrl+C at a real terminal would.
void TerminalCli::interrupt()
{
    ::kill(pid_t(m_process.processId()), SIGINT);
}

CliRun TerminalCli::finish()
{
    // When the tool runs longer than a minute, the result is a default-constructed CliRun.
    if (!m_process.waitForFinished(60000))
        return {};
    m_err += QString::fromUtf8(m_process.readAllStandardError());
    m_err.remove(QRegularExpression(QStringLiteral("QStandardPaths: [^\n]*\n")));
    // A crash gives exit code -1; m_err holds everything read so far plus the rest.
    return {m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -1,
            QString::fromUtf8(m_process.readAllStandardOutput()), m_err};
}

} // namespace krevol::test
