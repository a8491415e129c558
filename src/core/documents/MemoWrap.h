#pragma once
// How a memo that wraps its text (the practical classes page) divides a line
// into the lines it shows: at the memo's width, in the forms' font, breaking
// at a word boundary or, for a word longer than the width, anywhere. The
// editor's memo wraps at the same width, so what the document holds and what
// the window shows are the same lines.
#include <QString>
#include <QStringList>

namespace krevol {

// The width a memo `memoWidth` pixels wide gives its lines: less its frame
// (2 pixels a side) and the margin of its text (4 pixels a side).
int memoLineWidth(int memoWidth);

// `line` as the lines such a memo shows it; an empty line stays one line.
// Without a graphical application (no fonts to measure) the line is kept whole.
QStringList wrapMemoLine(const QString &line, int memoWidth);

// The program log's note of the lines a memo could not hold.
QString memoCutLogEntry(const QString &itemName, int lineLimit, const QStringList &cutLines);

} // namespace krevol
