#pragma once
// Keeps a window within the free part of its screen (without the desktop's
// panels): a window larger than that shrinks to it, its contents scrolling
// inside, and one reaching past an edge moves back onto it. A school office's
// smallest screen is 1024 x 768.
class QWidget;

namespace krevol {

void keepOnScreen(QWidget *window);

} // namespace krevol
