#pragma once
// The mouse wheel over a combo box or a spin box that the user has not put
// the focus in scrolls the window around it, as it does over the rest of the
// form: a user who scrolls a long form must not change a value that passes
// under the pointer. Once the field has the focus (clicked or tabbed into),
// the wheel changes its value as usual. Installed once for the whole program.
class QApplication;

namespace krevol {

void installWheelGuard(QApplication &app);

} // namespace krevol
