// The desktop program: prepares the working folder, opens a data file named on
// the command line and runs the main window.
#include "ApplicationSetup.h"
#include "DialogPrompter.h"
#include "MainWindow.h"
#include "system/InstanceLock.h"
#include "system/Runtime.h"
#include "system/Version.h"
#include "usage/CommandLineUsage.h"
#include "usage/HelpRequest.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QScreen>
#include <QStringList>

#include <exception>

using namespace krevol;

int main(int argc, char *argv[])
{
    // Help and version are answered on the terminal before any window, so
    // they need no display.
    if (const int answered = answerHelpRequest(windowProgramUsage(), commandLineArguments(argc, argv)); answered >= 0)
        return answered;
    QApplication app(argc, argv);
    // Qt has taken its own options by now: what starts with "-" and names no
    // file is an option this program does not know.
    const QStringList arguments = QApplication::arguments().mid(1);
    if (!arguments.isEmpty() && arguments[0].startsWith(QLatin1Char('-'))
        && !QFileInfo::exists(arguments.join(QLatin1Char(' '))))
        return printUsageError(windowProgramUsage(), QString(), QStringLiteral("nieznana opcja ") + arguments[0]);
    prepareApplication(app);

    DialogPrompter prompter;
    runtime::setPrompter(&prompter);

    try {
        TFGlowna window;
        prompter.setParentWidget(&window);
        runtime::setQuitRequestHandler([&window] {
            window.session().closeWithoutAsking = true;
            QMetaObject::invokeMethod(&window, &QWidget::close, Qt::QueuedConnection);
        });
        // A second start must leave the first one's working copy alone.
        InstanceLock lock;
        if (!lock.acquire()) {
            prompter.message(kAlreadyRunningText, kApplicationTitle, MessageIcon::Warning, MessageButtons::Ok);
            return 1;
        }
        if (!window.vFunInicjalizujProgram())
            return 1;
        // The whole tail of the command line is one path: a path with blanks
        // arrives unquoted from the desktop's "open with".
        // Work recovered after a crash comes first; it is not replaced by a file
        // named on the command line.
        if (!window.offerCrashRecovery())
            window.openFromCommandLine(arguments.join(QLatin1Char(' ')));
        // Without a window manager "maximised" means nothing: take the screen's size first.
        if (const QScreen *screen = QGuiApplication::primaryScreen())
            window.setGeometry(screen->availableGeometry());
        window.showMaximized();
        const int result = QApplication::exec();
        runtime::setPrompter(nullptr);
        return result;
    } catch (const std::exception &error) {
        QMessageBox::critical(nullptr, kApplicationTitle, QString::fromLocal8Bit(error.what()));
        return 1;
    }
}
