/*
 * Handles two-sided documents on printers that do not print both sides themselves. readSideOptions
 * and readSide turn --side and --reverse-second-pages into the job's sides and second-page order.
 * prepareTurnOver runs when turnsSheetsOver says the sheets must be turned. It either refuses with
 * exit code 2 when standard input is no terminal, or gives the job waitForEnter as its pause
 * between sides. waitForEnter prompts on stderr and waits for a newline on standard input, with
 * InterruptCatcher making Ctrl+C end only the wait.
 */
#include "PrintSides.h"

#include "DocumentArguments.h"
#include "print/PrintTarget.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <poll.h>
#include <unistd.h>

namespace krevol {
namespace {

// The SIGINT handler sets this flag and inputReady reads it; the sig_atomic_t type makes the write
// from the handler well defined.
volatile std::sig_atomic_t interrupted = 0;

void noteInterrupt(int)
{
    interrupted = 1;
}

// Ctrl+C while waiting ends the wait, not the program: the first job has
// been sent and the command still says that the second one was not.
class InterruptCatcher
{
public:
    InterruptCatcher()
    {
        // The flag is cleared so that an interrupt from an earlier wait does not end this one at
        // once.
        interrupted = 0;
        sigset_t blocked;
        sigemptyset(&blocked);
        sigaddset(&blocked, SIGINT);
        // Blocked outside the wait itself, so that none slips in before it.
        sigprocmask(SIG_BLOCK, &blocked, &m_mask);
        struct sigaction action {};
        action.sa_handler = noteInterrupt;
        sigemptyset(&action.sa_mask);
        // The previous handler and mask are kept so the destructor can restore them.
        sigaction(SIGINT, &action, &m_action);
        // The wait mask is the caller's mask with SIGINT removed, so SIGINT is delivered only
        // while ppoll sleeps. This closes the gap between testing interrupted and starting the
        // wait.
        m_waitMask = m_mask;
        sigdelset(&m_waitMask, SIGINT);
    }
    ~InterruptCatcher()
    {
        // The old handler is restored before the mask, so a SIGINT still pending goes to that
        // handler rather than to noteInterrupt.
        sigaction(SIGINT, &m_action, nullptr);
        sigprocmask(SIG_SETMASK, &m_mask, nullptr);
    }
    // Waits until standard input can be read or Ctrl+C is pressed.
    bool inputReady()
    {
        while (!interrupted) {
            pollfd input{STDIN_FILENO, POLLIN, 0};
            // A null timeout waits with no limit, and ppoll swaps m_waitMask in only for the
            // duration of the wait.
            if (ppoll(&input, 1, nullptr, &m_waitMask) > 0)
                return true;
            // EINTR means a signal cut the wait short, and the loop then tests interrupted again;
            // any other error ends the wait as no input.
            if (errno != EINTR)
                return false;
        }
        return false;
    }

private:
    sigset_t m_mask;
    sigset_t m_waitMask;
    struct sigaction m_action {};
};

// Prints the message and waits for Enter: false at the end of the input or
// on Ctrl+C.
bool waitForEnter(const QString &message)
{
    // On a terminal, the carriage return and erase-line escape clear the current line first;
    // simplified() keeps the message on one line.
    std::fprintf(stderr, "%s%s\n%s\n", isatty(STDERR_FILENO) ? "\r\033[K" : "",
                 message.simplified().toUtf8().constData(),
                 QStringLiteral("Naciśnij Enter, aby wydrukować drugie strony (Ctrl+D albo Ctrl+C: bez nich).")
                     .toUtf8()
                     .constData());
    std::fflush(stderr);
    bool enter = false;
    {
        InterruptCatcher catcher;
        char c = 0;
        while (!enter && catcher.inputReady()) {
            // Reading one byte at a time stops at the first newline and leaves later input unread.
            const ssize_t got = ::read(STDIN_FILENO, &c, 1);
            if (got < 0 && errno == EINTR)
                continue;
            // A result of 0 means end of input (Ctrl+D); any other failure also ends the wait
            // without Enter.
            if (got != 1)
                break;
            // Other characters are consumed and ignored until a newline arrives.
            enter = c == '\n';
        }
    }
    if (!enter)
        std::fprintf(stderr, "%s\n", QStringLiteral("Drugie strony nie zostały wydrukowane.").toUtf8().constData());
    return enter;
}

} // namespace

QString readSideOptions(const DocumentArguments &arguments, int pageCount, PrintRequest &job)
{
    if (arguments.flags.contains(kReverseSecondPages))
        job.secondPages = SecondPagesOrder::Reversed;
    if (!arguments.values.contains(kSideOption))
        return QString();
    return readSide(arguments.values.value(kSideOption), pageCount, QString::number(arguments.document), job);
}

QString readSide(const QString &side, int pageCount, const QString &document, PrintRequest &job)
{
    // Only the exact texts 1 and 2 are accepted; for example, 01 is rejected.
    if (side != QLatin1String("1") && side != QLatin1String("2"))
        return QStringLiteral("--side przyjmuje 1 albo 2");
    if (job.duplex)
        return QStringLiteral("--side drukuje jedną stronę kartek: nie łączy się z --duplex");
    // For example, --side 2 on a one-page document is refused, and the message names the document
    // the caller passed.
    if (side == QLatin1String("2") && pageCount < 2)
        return QStringLiteral("--side 2: dokument %1 ma jedną stronę").arg(document);
    job.sides = side == QLatin1String("1") ? PrintSides::FirstOnly : PrintSides::SecondOnly;
    return QString();
}

int prepareTurnOver(const PrintTarget &target, int pageCount, PrintRequest &job)
{
    // When turnsSheetsOver says no turning is needed, the job is left unchanged.
    if (!turnsSheetsOver(target, job, pageCount))
        return 0;
    if (!isatty(STDIN_FILENO)) {
        // When --duplex was given but the sheets still need turning, the message first names the
        // printer that cannot print both sides.
        const QString printer = job.duplex ? QStringLiteral("Drukarka ") + target.name()
                + QStringLiteral(" nie drukuje dwustronnie. ")
                                           : QString();
        return fail(printer
                        + QStringLiteral("Drugie strony drukuje się osobno, po odwróceniu kartek, a polecenie może na "
                                         "to czekać tylko przy terminalu.\nPodaj --duplex (drukarka dwustronna) albo "
                                         "drukuj dwoma poleceniami: --side 1, a po odwróceniu kartek --side 2."),
                    2);
    }
    job.waitForTurnOver = waitForEnter;
    return 0;
}

} // namespace krevol
