#pragma once
// The update check: reads the version file on the update server, asks the
// user when a newer version is there, and hands the download over to the
// main window. Runs on a background thread; its questions go through the
// Prompter it is given (the desktop program's brings them onto the GUI
// thread).
#include "system/Version.h"

#include <functional>

namespace krevol {

class Prompter;
struct UpdateServer;

enum class CheckMode { Automatic, Manual };

struct UpdateHandOver
{
    std::function<bool()> changed; // the main window's changed flag
    // Shows the update form on the main thread (enables AktualizacjaTimer).
    std::function<void(const ProgramVersion &program, const ProgramVersion &server)> showUpdateForm;
};

void vFunSprawdzAktualizacje(CheckMode mode, const UpdateServer &server, Prompter &prompter,
                             const UpdateHandOver &handOver, const ProgramVersion &program = ProgramVersion());

// One update form at a time: a check claims it before handing over, and the
// form releases it when it closes. A second check that finds it claimed
// hands nothing over.
bool claimUpdateForm();
void releaseUpdateForm();

} // namespace krevol
