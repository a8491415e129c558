#pragma once
// The update check: reads the version file on the update server, asks the
// user when a newer version is there, and hands the download over to the
// main window. Runs on a background thread; its questions go through the
// Prompter it is given (the desktop program's brings them onto the GUI
// thread).
#include "system/Version.h"

#include <QString>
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
    // Told the answer in a few words as soon as the server has given it (or
    // failed to), before any question is asked: the window's status bar.
    std::function<void(const QString &answer)> answered;
};

inline const QString kUpdateCheckFailed = QStringLiteral("Brak połączenia z serwerem aktualizacji");
inline const QString kNoNewerVersion = QStringLiteral("Brak nowej wersji do pobrania");
inline const QString kNewerVersionAvailable = QStringLiteral("Dostępna nowa wersja ");

void vFunSprawdzAktualizacje(CheckMode mode, const UpdateServer &server, Prompter &prompter,
                             const UpdateHandOver &handOver, const ProgramVersion &program = ProgramVersion());

// One update form at a time: a check claims it before handing over, and the
// form releases it when it closes. A second check that finds it claimed
// hands nothing over.
bool claimUpdateForm();
void releaseUpdateForm();

} // namespace krevol
