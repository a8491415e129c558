#pragma once
// Keeps a window within the free part of its screen (without the desktop's
// panels): a window larger than that shrinks to it, its contents scrolling
// inside, and one reaching past an edge moves back onto it. A school office's
// smallest screen is 1024 x 768.
#include <QRect>

class QWidget;

namespace krevol {

void keepOnScreen(QWidget *window);
// `placed` moved the least way into `area`; one larger than the area keeps
// its top left corner in it.
QRect movedWithin(QRect placed, const QRect &area);

} // namespace krevol
