#pragma once
// Ends the test at once, failed, when a call that must return at once hangs
// (a FIFO opened for reading waits for a writer forever), instead of
// holding the whole suite until its time-out.
namespace krevol::test {

class HangGuard
{
public:
    // Gives the guarded code `seconds`; `what` is named on stderr when it hangs.
    HangGuard(int seconds, const char *what);
    ~HangGuard();
    HangGuard(const HangGuard &) = delete;
    HangGuard &operator=(const HangGuard &) = delete;
};

} // namespace krevol::test
