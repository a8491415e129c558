/*
 * Arms a SIGALRM timer whose handler writes the guarded call's name to stderr with write() and
 * ends the process with _exit(3); the destructor cancels the timer and restores the default
 * action.
 */
#include "HangGuard.h"

#include <csignal>
#include <cstring>
#include <unistd.h>

namespace krevol::test {
namespace {

char hungCall[256];

void failHung(int)
{
    const char head[] = "FAIL! hung for good: ";
    (void)!::write(STDERR_FILENO, head, sizeof head - 1);
    (void)!::write(STDERR_FILENO, hungCall, std::strlen(hungCall));
    (void)!::write(STDERR_FILENO, "\n", 1);
    ::_exit(3);
}

} // namespace

HangGuard::HangGuard(int seconds, const char *what)
{
    std::strncpy(hungCall, what, sizeof hungCall - 1);
    std::signal(SIGALRM, failHung);
    ::alarm(unsigned(seconds));
}

HangGuard::~HangGuard()
{
    ::alarm(0);
    std::signal(SIGALRM, SIG_DFL);
}

} // namespace krevol::test
