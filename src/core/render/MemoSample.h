#pragma once
// A long paragraph of ordinary Polish prose, as a teacher writes it into a
// memo of a certificate or grade sheet. The default calibration sizes each
// memo's printed lines so that this text, wrapped as the editor wraps it,
// prints whole; the tests check it.
#include <QString>

namespace krevol {

QString memoSampleProse();

// The largest size, up to `largestPoints`, at which a line the editor fills
// (a memo `editorWidth` pixels wide, wrapping in the forms' font) prints whole
// in a box `boxWidth` page units wide in `fontName`: measured on the sample
// prose and on a run of small letters, with a little room to spare.
int memoLinePoints(const QString &fontName, int largestPoints, int editorWidth, int boxWidth);

} // namespace krevol
