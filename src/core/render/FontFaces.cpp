#include "FontFaces.h"

#include "CalibrationRecord.h"
#include "CanvasText.h"
#include "TextFit.h"
#include "system/Fonts.h"

#include <QFontMetricsF>

namespace krevol {
namespace {

// More fonts or texts than these and the store is emptied between renders.
constexpr qsizetype kMostFaces = 256;
constexpr qsizetype kMostTextsPerFace = 4096;
// A line up to this long is measured whole; a longer one in pieces of this
// length (a kerning pair across a cut is left out: a fraction of a unit), so
// that no single measurement overflows the font machinery's 32-bit widths.
constexpr qsizetype kMeasuredWhole = 4096;
// A line longer than this is wider than any box on a page, whatever its
// font: it is not measured at all.
constexpr qsizetype kMeasuredAtMost = 64 * 1024;

// A carriage return takes no room.
QString unbroken(QStringView piece)
{
    QString text = piece.toString();
    text.remove(QLatin1Char('\r'));
    return text;
}

} // namespace

size_t qHash(const FontKey &key, size_t seed)
{
    const int styles = (key.bold ? 1 : 0) | (key.italic ? 2 : 0) | (key.underline ? 4 : 0) | (key.strikeout ? 8 : 0);
    return qHashMulti(seed, key.family, key.pixelSize, styles);
}

FontKey recordFontKey(const CalibrationRecord &record)
{
    return {record.fontName, canvas_text::pointsToPageUnits(canvas_text::clampedPoints(record.fontSize)),
            record.bold != 0, record.italic != 0, record.underline != 0, record.strikeout != 0};
}

FontKey initialCanvasFontKey()
{
    return {QStringLiteral("MS Sans Serif"), 11}; // 8 points at 96 per inch
}

QFont fontFor(const FontKey &key)
{
    // The records name fonts by their Windows names; the substitutions map
    // them to the installed metric-compatible faces.
    static const bool fontsMapped = (installFontSubstitutions(), true);
    Q_UNUSED(fontsMapped);
    QFont font(key.family);
    font.setBold(key.bold);
    font.setItalic(key.italic);
    font.setUnderline(key.underline);
    font.setStrikeOut(key.strikeout);
    // Pixel sizes keep page units at 96 per inch whatever the screen's dpi.
    font.setPixelSize(key.pixelSize);
    return font;
}

FontFace::FontFace(const FontKey &key) : m_font(fontFor(key)), m_metrics(m_font)
{
    m_ascent = m_metrics.ascent();
    m_baseline = QFontMetricsF(m_font).ascent();
    m_lineHeight = m_metrics.ascent() + m_metrics.descent();
}

int FontFace::advance(const QString &line)
{
    const auto known = m_advances.constFind(line);
    if (known != m_advances.constEnd())
        return *known;
    if (m_advances.size() >= kMostTextsPerFace)
        m_advances.clear();
    const int width = m_metrics.horizontalAdvance(line);
    m_advances.insert(line, width);
    return width;
}

int FontFace::lineWidth(QStringView line)
{
    if (line.size() > kMeasuredAtMost)
        return kWiderThanAnyBox;
    if (line.size() <= kMeasuredWhole)
        return advance(unbroken(line));
    qint64 width = 0;
    for (qsizetype from = 0; from < line.size() && width <= canvas_text::kCoordinateLimit; from += kMeasuredWhole)
        width += m_metrics.horizontalAdvance(unbroken(line.mid(from, kMeasuredWhole)));
    return int(std::min<qint64>(width, kWiderThanAnyBox));
}

int FontFace::textWidth(const QString &text)
{
    if (text.size() <= kMeasuredWhole && !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')))
        return advance(text);
    int widest = 0;
    qsizetype start = 0;
    while (start <= text.size() && widest < kWiderThanAnyBox) {
        qsizetype end = text.indexOf(QLatin1Char('\n'), start);
        if (end < 0)
            end = text.size();
        widest = std::max(widest, lineWidth(QStringView(text).mid(start, end - start)));
        start = end + 1;
    }
    return widest;
}

const FontFace::Dot &FontFace::dot()
{
    if (!m_dot) {
        const QRectF ink = QFontMetricsF(m_font).tightBoundingRect(QStringLiteral("."));
        m_dot = std::make_unique<Dot>();
        if (!ink.isEmpty()) {
            m_dot->diameter = (ink.width() + ink.height()) / 2.0;
            m_dot->centre = QPointF(ink.center().x(), m_ascent + ink.center().y());
        } else {
            m_dot->centre = QPointF(1.0, m_ascent - 1.0);
        }
    }
    return *m_dot;
}

FontFace &FontFaces::face(const FontKey &key)
{
    const auto known = m_faces.constFind(key);
    if (known != m_faces.constEnd())
        return **known;
    return *m_faces.insert(key, std::make_shared<FontFace>(key)).value();
}

void FontFaces::trim()
{
    if (m_faces.size() > kMostFaces)
        m_faces.clear();
}

} // namespace krevol
