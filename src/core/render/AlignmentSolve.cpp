/*
 * Turns the eight numbers measured on each side of an alignment sheet into a corrected margin
 * preset. measurementsFromTexts parses the numbers and checks their ranges. sideErrorFromMarks
 * compares them with the places expectedMarkPlaces predicts and fits a scale and shift per axis
 * from two marks, checked by the other two. presetFromMarks inverts those errors on each page's
 * edges and passes the result through the same parsing and checks as a typed preset. Each refusal
 * returns nullopt with one message that names the side.
 */
#include "AlignmentSolve.h"

#include <cmath>

namespace krevol {

namespace {

// A printer that scales by more than this is not measured right (or is broken).
constexpr double kLargestScaleError = 0.1;
// The A4 sheet in millimetres, the open bounds for each measured value.
constexpr double kSheetWidthMm = 210.0;
constexpr double kSheetHeightMm = 297.0;

QString millimetres(double value)
{
    // One decimal with a decimal comma: 12.34 becomes "12,3".
    return QString::number(value, 'f', 1).replace(QLatin1Char('.'), QLatin1Char(','));
}

QString sidePrefix(int side)
{
    // Sides count from 0, messages from 1: side 0 gives "Pomiary strony 1: ".
    return QStringLiteral("Pomiary strony %1: ").arg(side + 1);
}

// The axis error from marks i and j (their intended and measured places on
// that axis); marks k and l must then agree with it.
std::optional<AxisError> fitAxis(const std::array<double, 4> &intended, const std::array<double, 4> &measured,
                                 int i, int j, const QString &axisName, int side, QString &problem)
{
    // A line through two points. With intended 20 and 190 and measured 22 and 193.7, the scale is
    // 171.7 / 170 = 1.01 and the shift is 22 − 1.01 · 20 = 1.8.
    const double span = intended[j] - intended[i];
    AxisError error;
    error.scale = (measured[j] - measured[i]) / span;
    error.shift = measured[i] - error.scale * intended[i];
    // A scale more than 10% from 1 is refused before the other marks are checked; the message
    // gives the measured and intended distances.
    if (std::abs(error.scale - 1.0) > kLargestScaleError) {
        problem = sidePrefix(side)
            + QStringLiteral("odległość krzyżyków %1 i %2 w osi %3 wynosi %4 mm, a powinna około %5 mm.\n"
                             "Sprawdź, czy wartości wpisano przy właściwych krzyżykach.")
                  .arg(alignmentMarks()[i].label)
                  .arg(alignmentMarks()[j].label)
                  .arg(axisName, millimetres(measured[j] - measured[i]), millimetres(span));
        return std::nullopt;
    }
    // Every mark not used for the fit must land within kAlignmentCheckMm of the fitted line; the
    // first one outside it ends the call.
    for (int k = 0; k < kAlignmentMarkCount; ++k) {
        if (k == i || k == j)
            continue;
        const double predicted = error.scale * intended[k] + error.shift;
        const double off = std::abs(predicted - measured[k]);
        if (off > kAlignmentCheckMm) {
            problem = sidePrefix(side)
                + QStringLiteral("krzyżyk %1 w osi %2 leży %3 mm od miejsca wynikającego z krzyżyków %4 i %5 "
                                 "(dopuszczalne %6 mm).\nPomiary przeczą sobie: zmierz ten arkusz jeszcze raz.")
                      .arg(alignmentMarks()[k].label)
                      .arg(axisName, millimetres(off))
                      .arg(alignmentMarks()[i].label)
                      .arg(alignmentMarks()[j].label)
                      .arg(millimetres(kAlignmentCheckMm));
            return std::nullopt;
        }
    }
    return error;
}

// The whole millimetre the printer must be told so that `wanted` comes out.
int correctedEdge(int wanted, const AxisError &error)
{
    // Inverts actual = scale · intended + shift. Wanting 15 with scale 1.01 and shift 1.8 gives
    // (15 − 1.8) / 1.01 ≈ 13.07, which rounds to 13.
    return int(std::lround((wanted - error.shift) / error.scale));
}

PageMargins correctedPage(const PageMargins &page, const SideError &error)
{
    // Left and right go through the x error, top and bottom through the y error, each value as the
    // page holds it.
    return {correctedEdge(page.left, error.x), correctedEdge(page.right, error.x), correctedEdge(page.top, error.y),
            correctedEdge(page.bottom, error.y)};
}

} // namespace

std::optional<MarkMeasurements> measurementsFromTexts(const QStringList &texts, int side, QString &problem)
{
    // Exactly eight texts are needed, in the order Ax, Ay, Bx, By, Cx, Cy, Dx, Dy.
    if (texts.size() != 2 * kAlignmentMarkCount) {
        problem = sidePrefix(side) + QStringLiteral("potrzeba ośmiu liczb (x i y krzyżyków A, B, C, D), podano %1.")
                                         .arg(texts.size());
        return std::nullopt;
    }
    MarkMeasurements marks;
    for (int i = 0; i < texts.size(); ++i) {
        bool ok = false;
        QString text = texts[i].trimmed();
        // A comma becomes a point before parsing, so "12,5" and "12.5" both read as 12.5.
        const double value = text.replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
        const bool horizontal = i % 2 == 0;
        // Even indices are x and odd ones y; index 5 is mark C, giving "Cy".
        const QString name = QStringLiteral("%1%2").arg(alignmentMarks()[i / 2].label).arg(horizontal ? 'x' : 'y');
        // The first value that fails to parse, or parses to infinity or NaN, ends the call; the
        // message quotes the trimmed text.
        if (!ok || !std::isfinite(value)) {
            problem = sidePrefix(side) + name + QStringLiteral(" = \"") + texts[i].trimmed()
                + QStringLiteral("\" nie jest liczbą milimetrów.");
            return std::nullopt;
        }
        const double limit = horizontal ? kSheetWidthMm : kSheetHeightMm;
        // The bounds are strict: 0 and 210 (or 297) themselves are refused.
        if (value <= 0.0 || value >= limit) {
            problem = sidePrefix(side) + name + QStringLiteral(" = %1 mm leży poza kartką A4 (od 0 do %2 mm).")
                                               .arg(millimetres(value))
                                               .arg(int(limit));
            return std::nullopt;
        }
        (horizontal ? marks[i / 2].rx() : marks[i / 2].ry()) = value;
    }
    return marks;
}

std::optional<SideError> sideErrorFromMarks(const MarginPreset &printed, int side, const MarkMeasurements &measured,
                                            QString &problem)
{
    // Predicted places in the same millimetres from the sheet's edges as the measurements.
    const std::array<QPointF, kAlignmentMarkCount> intended = expectedMarkPlaces(printed, side);
    std::array<double, 4> ix, iy, mx, my;
    for (int i = 0; i < kAlignmentMarkCount; ++i) {
        ix[i] = intended[i].x();
        iy[i] = intended[i].y();
        mx[i] = measured[i].x();
        my[i] = measured[i].y();
    }
    // Across: A and B; down: A and C. C and D, B and D check them.
    const std::optional<AxisError> x = fitAxis(ix, mx, 0, 1, QStringLiteral("x"), side, problem);
    if (!x)
        return std::nullopt;
    const std::optional<AxisError> y = fitAxis(iy, my, 0, 2, QStringLiteral("y"), side, problem);
    if (!y)
        return std::nullopt;
    return SideError{*x, *y};
}

std::optional<MarginPreset> presetFromMarks(const MarginPreset &printed, const QString &name,
                                            const MarkMeasurements &side1,
                                            const std::optional<MarkMeasurements> &side2, QString &problem)
{
    const std::optional<SideError> first = sideErrorFromMarks(printed, 0, side1, problem);
    if (!first)
        return std::nullopt;
    // With no side-2 measurements, page 2 is corrected by side 1's error.
    std::optional<SideError> second = first;
    if (side2) {
        second = sideErrorFromMarks(printed, 1, *side2, problem);
        if (!second)
            return std::nullopt;
    }
    MarginPreset corrected;
    // Page 0 takes side 1's error and page 1 takes side 2's (or side 1's again).
    corrected.pages = {correctedPage(printed.pages[0], *first), correctedPage(printed.pages[1], *second)};
    // The result must itself be a preset the alignment sheet's job accepts.
    std::optional<MarginPreset> result = marginPresetFromTexts(name, marginTextsOf(corrected), problem);
    if (result)
        problem = presetProblemForPages(*result, {0, 1}, std::nullopt);
    if (!problem.isEmpty())
        return std::nullopt;
    return result;
}

MarginTexts marginTextsOf(const MarginPreset &preset)
{
    MarginTexts texts;
    // Texts 0–3 are page 1's left, right, top and bottom and 4–7 are page 2's; i = 6 is page 2's
    // top.
    for (int i = 0; i < 8; ++i) {
        const PageMargins &page = preset.pages[i / 4];
        const int values[] = {page.left, page.right, page.top, page.bottom};
        texts[i] = QString::number(values[i % 4]);
    }
    return texts;
}

} // namespace krevol
