#pragma once
// A paint device that records what is drawn on it, in device coordinates:
// texts with their baseline origin and font, lines, rectangles, points,
// images and paths, each with the pen and the clip in force. A renderer draws
// pages onto it to show what it drew.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QLineF>
#include <QList>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPointF>
#include <QRectF>

#include <QString>
#include <memory>

namespace krevol::test {

struct PaintEvent
{
    enum class Kind { Text, Line, Rect, Points, Image, Path };
    Kind kind = Kind::Text;
    QString text;         // Text
    QPointF origin;       // Text: the baseline's left end
    QFont font;           // Text
    double advance = 0;   // Text: its width in device units
    double scale = 1;     // Text: how much the font is enlarged on the device
    QLineF line;          // Line
    QRectF rect;          // Rect, Image, Path (bounding rectangle)
    QSize imageSize;      // Image: the picture's own size
    QList<QPointF> points;
    QColor pen;
    double penWidth = 0;  // device units
    bool clipped = false;
    QRectF clip;          // device coordinates, when clipped

    double textRight() const { return origin.x() + advance; }
};

class PaintSpy : public QPaintDevice
{
public:
    explicit PaintSpy(QSize size = QSize(885, 1314), int dpi = 96);
    ~PaintSpy() override;

    QPaintEngine *paintEngine() const override;
    QList<PaintEvent> events;

    QList<PaintEvent> of(PaintEvent::Kind kind) const;
    QStringList texts() const;
    // The text events whose text is exactly `text`.
    QList<PaintEvent> textsEqual(const QString &text) const;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    QSize m_size;
    int m_dpi;
    std::unique_ptr<QPaintEngine> m_engine;
};

// True when the image has a pixel darker than `threshold` (grey level) inside `area`.
bool hasInk(const QImage &image, const QRect &area, int threshold = 160);

} // namespace krevol::test
