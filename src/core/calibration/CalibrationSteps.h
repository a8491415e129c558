#pragma once
// The calibration editor's move and size steps and how it reads its number
// fields. A step never takes a box edge off the page nor a font below 1
// point; a field that is not a whole number stops a command before anything
// is written.
#include <QSize>
#include <QString>
#include <QtGlobal>
#include <optional>

namespace krevol {

// The field's text as a whole number (blanks around it allowed, an optional
// sign, digits, 32 bits); std::nullopt for anything else ("12a", "", "1.5").
std::optional<qint32> wholeNumber(const QString &text);
// "Wartość w polu X1 nie jest liczbą całkowitą." for the field named `field`.
QString notWholeNumberMessage(const QString &field);

struct PlacementBox
{
    qint32 x1 = 0;
    qint32 y1 = 0;
    qint32 x2 = 0;
    qint32 y2 = 0;
    bool operator==(const PlacementBox &) const = default;
};

enum class BoxMove { Left, Right, Up, Down };

// Moves both edges of the box one page unit. A move that would put an edge
// outside the page (0 to the page's width or height) is refused: false, the
// box unchanged. A box already outside can still be moved back towards it.
bool moveBox(PlacementBox &box, BoxMove move, QSize page);

// Font size plus `delta` points; refused (false, size unchanged) below 1.
bool stepFontSize(qint32 &size, int delta);

} // namespace krevol
