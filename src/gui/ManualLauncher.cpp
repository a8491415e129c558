/*
 * Opens a manual page through the desktop, and turns each failure into a message and a false
 * result.
 */
#include "ManualLauncher.h"

#include "system/FileOps.h"
#include "system/ProgramLog.h"
#include "system/Prompter.h"
#include "system/Runtime.h"
#include "system/UserManual.h"

#include <QDesktopServices>
#include <QDir>
#include <QUrl>

namespace krevol {

bool openManualPage(const QString &page)
{
    // The native-separator path is only shown in the messages; the existence check and the file
    // URL both use the path exactly as manualPagePath gives it.
    const QString path = QDir::toNativeSeparators(manualPagePath(page));
    if (!fileExists(manualPagePath(page))) {
        const QString text = QStringLiteral("Brak instrukcji obsługi w folderze programu:\n") + path;
        // A missing manual is also written to the program log; a browser that fails to open the
        // page is only reported to the user.
        vFunZapiszLog(text);
        runtime::prompter().message(text, kManualCaption, MessageIcon::Warning, MessageButtons::Ok);
        return false;
    }
    if (QDesktopServices::openUrl(QUrl::fromLocalFile(manualPagePath(page))))
        return true;
    runtime::prompter().message(QStringLiteral("Nie udało się otworzyć instrukcji obsługi w przeglądarce.\n"
                                               "Instrukcja jest w pliku:\n")
                                    + path + QStringLiteral("\nOtwórz ten plik w przeglądarce internetowej."),
                                kManualCaption, MessageIcon::Information, MessageButtons::Ok);
    return false;
}

} // namespace krevol
