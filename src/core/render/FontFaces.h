#pragma once
// The fonts a render draws with, each made once per distinct family, size
// and style and then reused, with the widths of the texts measured in it:
// a class printed in one job sets the same labels in the same fonts on every
// page, and measures each of them once. Sizes are in page units (pixels at
// 96 per inch), so the metrics are the page's whatever the target's
// resolution.
#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QPointF>
#include <QString>
#include <memory>

namespace krevol {

struct CalibrationRecord;

struct FontKey
{
    QString family;
    int pixelSize = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeout = false;

    bool operator==(const FontKey &) const = default;
};
size_t qHash(const FontKey &key, size_t seed = 0);

// The font a record's text is drawn in: its family, its size in points (held
// between 1 and 1000) and its four styles.
FontKey recordFontKey(const CalibrationRecord &record);
// The font a page's canvas starts with, before any record sets one.
FontKey initialCanvasFontKey();
QFont fontFor(const FontKey &key);

class FontFace
{
public:
    explicit FontFace(const FontKey &key);

    const QFont &font() const { return m_font; }
    // The ascent in whole units, as the line height counts it.
    int ascent() const { return m_ascent; }
    // Where a line's baseline lies below the top of its box: the font's exact
    // ascent, as a line laid out in a box puts it (a fraction of a unit above
    // the whole-unit ascent, depending on the font and size).
    qreal baseline() const { return m_baseline; }
    // Ascent plus descent.
    int lineHeight() const { return m_lineHeight; }
    // The advance of one line of text; measured once per text.
    int advance(const QString &line);
    // The width of the text's widest line (carriage returns dropped, line
    // feeds breaking it), at most kWiderThanAnyBox however long the text.
    int textWidth(const QString &text);

    // A dot of a dotted line: the ink of the font's full stop, its diameter
    // and its centre from the top left corner of the character's cell.
    struct Dot
    {
        double diameter = 2.0;
        QPointF centre;
    };
    const Dot &dot();

private:
    // One line's width, a long line measured in pieces, a very long one not at all.
    int lineWidth(QStringView line);

    QFont m_font;
    QFontMetrics m_metrics;
    int m_ascent = 0;
    qreal m_baseline = 0;
    int m_lineHeight = 0;
    QHash<QString, int> m_advances;
    std::unique_ptr<Dot> m_dot;
};

class FontFaces
{
public:
    FontFace &face(const FontKey &key);
    // Between renders: a store grown past its bound (a calibration file full
    // of different fonts, many texts) starts again empty.
    void trim();

private:
    QHash<FontKey, std::shared_ptr<FontFace>> m_faces;
};

} // namespace krevol
