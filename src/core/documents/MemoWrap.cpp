#include "MemoWrap.h"

#include "system/Fonts.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QTextLayout>

namespace krevol {
namespace {

constexpr int kFrame = 2;
constexpr int kTextMargin = 4;

} // namespace

int memoLineWidth(int memoWidth)
{
    return memoWidth - 2 * (kFrame + kTextMargin);
}

QStringList wrapMemoLine(const QString &line, int memoWidth)
{
    // Without a font system (a tool with no graphics) a line stays as stored.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return {line};
    static const QFont font = formFont();
    static const QFontMetricsF metrics(font);
    const qreal width = memoLineWidth(memoWidth);
    // Most lines are shorter than the memo: no layout is needed for them.
    if (line.isEmpty() || metrics.horizontalAdvance(line) <= width)
        return {line};
    QTextLayout layout(line, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    QStringList lines;
    for (QTextLine shown = layout.createLine(); shown.isValid(); shown = layout.createLine()) {
        shown.setLineWidth(width);
        lines << line.mid(shown.textStart(), shown.textLength());
    }
    layout.endLayout();
    return lines.isEmpty() ? QStringList{line} : lines;
}

QString memoCutLogEntry(const QString &itemName, int lineLimit, const QStringList &cutLines)
{
    return QStringLiteral("Pole %1 mieści najwyżej %2 wierszy; pominięto tekst: \"%3\"")
        .arg(itemName)
        .arg(lineLimit)
        .arg(cutLines.join(QStringLiteral("\" \"")));
}

} // namespace krevol
