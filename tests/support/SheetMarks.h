#pragma once
// Reading a printed alignment sheet as a user with a ruler would: the
// centre of a crosshair found on the sheet's raster, and a simulated printer
// that shifts and scales what it prints.
#include <QImage>
#include <QPointF>
#include <optional>

namespace krevol::test {

// The centre of the crosshair within `windowMm` of `nearMm` (millimetres from
// the sheet's top left corner): the row and the column of that square that
// hold the most ink. nullopt when the square holds no long line.
std::optional<QPointF> crosshairCentreMm(const QImage &gray, int dpi, QPointF nearMm, double windowMm = 8.0);

// The sheet as a printer would put it on paper that moves every point to
// scale * point + shift (millimetres).
QImage simulatedPrinter(const QImage &gray, int dpi, double scale, QPointF shiftMm);

} // namespace krevol::test
