#include "FontFaces.h"

#include "CalibrationRecord.h"
#include "CanvasText.h"
#include "system/Fonts.h"

#include <QFontMetricsF>

namespace krevol {
namespace {

// More fonts or texts than these and the store is emptied between renders.
constexpr qsizetype kMostFaces = 256;
constexpr qsizetype kMostTextsPerFace = 4096;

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

int FontFace::textWidth(const QString &text)
{
    if (!text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')))
        return advance(text);
    QString unbroken = text;
    unbroken.remove(QLatin1Char('\r'));
    int widest = 0;
    for (const QString &line : unbroken.split(QLatin1Char('\n')))
        widest = std::max(widest, advance(line));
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
