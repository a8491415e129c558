#pragma once
// Alt + a letter for every button, check box and labelled field of a window,
// so a dialog is worked from the keyboard.
class QWidget;

namespace krevol {

// Underlines one letter of each caption in the window's tab order: the first
// letter of a word where it is still free, else another letter of the
// caption. Only the letters a to z are taken (Alt with a Polish letter is no
// key on a Polish keyboard); a caption with no free letter stays as it is, and
// one that has an accelerator keeps it. The shown text does not change.
// `taken` holds letters the window's other keys already use.
void giveAccelerators(QWidget *window, const char *taken = "");

} // namespace krevol
