#pragma once
// The command-line tool run with a terminal for its standard input: a
// pseudo-terminal that the test types into as a user at the keyboard would,
// while the tool's output is read as it comes.
#include "CliRunner.h"

#include <QProcess>
#include <QStringList>

namespace krevol::test {

class TestEnvironment;

class TerminalCli
{
public:
    TerminalCli(const TestEnvironment &env, const QStringList &arguments);
    ~TerminalCli();

    // Starts the tool; false and the reason when no terminal can be made.
    bool start(QString &problem);
    // Waits until the tool has written `text` to stderr; false when it ended
    // or took a minute without.
    bool waitForError(const QString &text);
    // Keys typed at the terminal ("\n" for Enter, "\x04" for Ctrl+D).
    void type(const QByteArray &keys);
    // Ctrl+C.
    void interrupt();
    // Waits for the tool to end.
    CliRun finish();

private:
    QProcess m_process;
    QStringList m_arguments;
    QString m_err;
    int m_terminal = -1; // the side the test types into
};

} // namespace krevol::test
