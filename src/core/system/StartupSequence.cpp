/*
 * Runs the program's start in a fixed order. The start-up list comes first; if it fails or a quit
 * is requested, the start ends through closeWithoutAsking. Then come the update list, the file
 * association, the window's hooks, the reset of the settings update flag and the crash-recovery
 * copy.
 */
#include "StartupSequence.h"

#include "datafile/CrashRecovery.h"

#include "FileAssociation.h"
#include "Folders.h"
#include "Runtime.h"
#include "Settings.h"
#include "StartupLists.h"

namespace krevol {
namespace {

// A hook the window leaves empty is skipped.
void call(const std::function<void()> &hook)
{
    if (hook)
        hook();
}

} // namespace

bool vFunInicjalizujProgram(const StartupHooks &hooks)
{
    if (!bFunSprawdzPlikiKatalogi() || runtime::quitRequested()) {
        call(hooks.closeWithoutAsking);
        return false;
    }
    vFunSprawdzZmanePlikowKatalogow();
    vFunUstawSkojarzeniePlikow();
    call(hooks.setCaption);
    if (strFunWczytajDanaZPlikuUstawien(settings::kUpdate) == settings::kTrue)
        bFunZapiszDanaDoPlikuUstawien(settings::kUpdate, settings::kFalse);
    call(hooks.clearWindowFlags);
    call(hooks.setTreeMenuState);
    // A working copy left by a crash is kept to be offered back (offerRecoveredWork).
    keepWorkingCopyForRecovery();
    call(hooks.startUpdateCheck);
    if (hooks.setCrossOutBox)
        hooks.setCrossOutBox(settingIsTrue(settings::kCrossOutEmpty));
    return true;
}

} // namespace krevol
