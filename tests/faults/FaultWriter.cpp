// Runs one write path of the fault table in a prepared folder, as its own
// process, so the fault library can be preloaded into it and may kill it.
// Exit code 0: the write reported success; 1: it reported a failure. A row
// that runs the command-line tool becomes that tool, whose exit code is the same.
#include "ScriptedPrompter.h"
#include "Session.h"
#include "WritePaths.h"
#include "system/Runtime.h"

#include <QCoreApplication>

using namespace krevol;
using namespace krevol::test;

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    bool number = false;
    const int index = arguments.size() == 3 ? arguments.at(2).toInt(&number) : -1;
    if (!number || index < 0 || index >= writePaths().size()) {
        fprintf(stderr, "usage: krevol-fault-writer ROOT PATH-INDEX\n");
        return 2;
    }
    const QString root = arguments.at(1);
    if (!writePaths().at(index).command.isEmpty()) {
        execRowCommand(writePaths().at(index), root);
        perror("krevol-fault-writer: the command-line tool cannot be started");
        return 2;
    }
    ScriptedPrompter prompter;
    runtime::setPrompter(&prompter);
    enterFaultFixture(root);
    Session session;
    return writePaths().at(index).run(session, prompter, root) ? 0 : 1;
}
