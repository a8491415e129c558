#pragma once
// What the desktop program sets on its application object before the first
// window: its name, Qt's own Polish texts, the font substitutions and the
// wheel that scrolls forms rather than changing their lists.
#include <QString>

class QApplication;

namespace krevol {

// The application's name is set, its display name is not: the platform would
// append it to every window and message box caption, and the captions are
// the program's own texts (the desktop entry names the program).
void prepareApplication(QApplication &app);

// Loads Qt's Polish translations (buttons and file dialogs) from Qt's
// translations folder; false when they are not installed.
bool installQtPolishTranslations(QApplication &app);

} // namespace krevol
