/*
 * Records drawing as a list of PaintEvent values instead of pixels. PaintSpy is a paint device
 * whose metrics come from the given size and dpi. Its SpyEngine tracks the pen, font, transform
 * and clip from each state update, then appends events for the drawn primitives with positions
 * mapped to device coordinates. Integer overloads convert to their floating-point forms, and
 * paths, polygons and ellipses are folded back into lines, rectangles and points where their shape
 * allows. The query helpers filter the recorded events, and hasInk checks a rendered image for
 * dark pixels.
 */
#include "PaintSpy.h"

#include <QPainter>
#include <QPainterPath>
#include <QTextItem>

namespace krevol::test {
namespace {

class SpyEngine : public QPaintEngine
{
public:
    // Claiming every feature keeps QPainter from substituting its own emulation, so primitives
    // reach these overrides.
    explicit SpyEngine(PaintSpy &spy) : QPaintEngine(AllFeatures), m_spy(spy) {}

    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    Type type() const override { return User; }

    void updateState(const QPaintEngineState &state) override
    {
        const QPaintEngine::DirtyFlags flags = state.state();
        if (flags & DirtyPen)
            m_pen = state.pen();
        if (flags & DirtyFont)
            m_font = state.font();
        if (flags & DirtyTransform)
            m_transform = state.transform();
        if (flags & DirtyClipEnabled)
            m_clipped = state.isClipEnabled();
        // The clip is stored in device coordinates using the transform current at this update;
        // when both change together, the transform above is taken first.
        if (flags & DirtyClipRegion) {
            m_clip = m_transform.mapRect(QRectF(state.clipRegion().boundingRect()));
            m_clipped = state.clipOperation() != Qt::NoClip;
        }
        if (flags & DirtyClipPath) {
            m_clip = m_transform.map(state.clipPath()).boundingRect();
            m_clipped = state.clipOperation() != Qt::NoClip;
        }
    }

    void drawTextItem(const QPointF &p, const QTextItem &item) override
    {
        PaintEvent e = event(PaintEvent::Kind::Text);
        e.text = item.text();
        e.origin = m_transform.map(p);
        e.font = item.font();
        // Advance and pen width use the horizontal scale m11, and the font enlargement uses the
        // vertical scale m22; e.g. a text 100 units wide under a 2× transform reports advance 200
        // and scale 2.
        e.advance = m_transform.m11() * item.width();
        e.scale = m_transform.m22();
        m_spy.events << e;
    }

    void drawLines(const QLineF *lines, int count) override
    {
        for (int i = 0; i < count; ++i) {
            PaintEvent e = event(PaintEvent::Kind::Line);
            e.line = m_transform.map(lines[i]);
            m_spy.events << e;
        }
    }
    void drawLines(const QLine *lines, int count) override
    {
        for (int i = 0; i < count; ++i) {
            const QLineF line(lines[i]);
            drawLines(&line, 1);
        }
    }
    void drawRects(const QRectF *rects, int count) override
    {
        for (int i = 0; i < count; ++i) {
            PaintEvent e = event(PaintEvent::Kind::Rect);
            e.rect = m_transform.mapRect(rects[i]);
            m_spy.events << e;
        }
    }
    void drawRects(const QRect *rects, int count) override
    {
        for (int i = 0; i < count; ++i) {
            const QRectF rect(rects[i]);
            drawRects(&rect, 1);
        }
    }
    void drawPoints(const QPointF *points, int count) override
    {
        // A batch of floating-point points becomes one event holding all of them; the integer
        // overload below makes one event per point instead.
        PaintEvent e = event(PaintEvent::Kind::Points);
        for (int i = 0; i < count; ++i)
            e.points << m_transform.map(points[i]);
        m_spy.events << e;
    }
    void drawPoints(const QPoint *points, int count) override
    {
        for (int i = 0; i < count; ++i) {
            const QPointF point(points[i]);
            drawPoints(&point, 1);
        }
    }
    // A replayed picture hands lines, rectangles and wide points over as
    // paths, polygons and ellipses; they are recorded as what they were drawn as.
    void drawPath(const QPainterPath &path) override
    {
        // A move followed by a single line-to is recorded as one straight line.
        if (path.elementCount() == 2 && path.elementAt(0).isMoveTo() && path.elementAt(1).isLineTo()) {
            const QLineF line(path.elementAt(0), path.elementAt(1));
            drawLines(&line, 1);
            return;
        }
        if (isRectangle(path)) {
            const QRectF rect = path.boundingRect();
            drawRects(&rect, 1);
            return;
        }
        PaintEvent e = event(PaintEvent::Kind::Path);
        // Any other path keeps only its device-space bounding box.
        e.rect = m_transform.map(path).boundingRect();
        m_spy.events << e;
    }
    void drawEllipse(const QRectF &r) override
    {
        // An ellipse is recorded as a single point at its centre, so wide points replayed as
        // ellipses come back as points.
        const QPointF centre = r.center();
        drawPoints(&centre, 1);
    }
    void drawEllipse(const QRect &r) override { drawEllipse(QRectF(r)); }
    void drawPolygon(const QPointF *points, int count, PolygonDrawMode) override
    {
        QPainterPath path;
        // Going through a path lets a four-cornered polygon be recognised as a rectangle.
        path.addPolygon(QPolygonF(QList<QPointF>(points, points + count)));
        drawPath(path);
    }
    void drawPixmap(const QRectF &r, const QPixmap &pixmap, const QRectF &) override { image(r, pixmap.size()); }
    void drawImage(const QRectF &r, const QImage &picture, const QRectF &, Qt::ImageConversionFlags) override
    {
        image(r, picture.size());
    }

private:
    static bool isRectangle(const QPainterPath &path)
    {
        // Four elements, or five when the path returns to its start; each element must share an x
        // with the box's left or right edge and a y with its top or bottom edge, i.e. sit on a
        // corner.
        if (path.elementCount() != 4 && path.elementCount() != 5)
            return false;
        const QRectF box = path.boundingRect();
        for (int i = 0; i < path.elementCount(); ++i) {
            const QPointF p = path.elementAt(i);
            if ((p.x() != box.left() && p.x() != box.right()) || (p.y() != box.top() && p.y() != box.bottom()))
                return false;
        }
        return true;
    }

    PaintEvent event(PaintEvent::Kind kind) const
    {
        PaintEvent e;
        e.kind = kind;
        e.pen = m_pen.color();
        e.penWidth = m_pen.widthF() * m_transform.m11();
        e.clipped = m_clipped;
        e.clip = m_clip;
        return e;
    }
    void image(const QRectF &r, QSize size)
    {
        PaintEvent e = event(PaintEvent::Kind::Image);
        e.rect = m_transform.mapRect(r);
        e.imageSize = size;
        m_spy.events << e;
    }

    PaintSpy &m_spy;
    QPen m_pen;
    QFont m_font;
    QTransform m_transform;
    bool m_clipped = false;
    QRectF m_clip;
};

} // namespace

PaintSpy::PaintSpy(QSize size, int dpi) : m_size(size), m_dpi(dpi), m_engine(std::make_unique<SpyEngine>(*this)) {}

PaintSpy::~PaintSpy() = default;

QPaintEngine *PaintSpy::paintEngine() const
{
    return m_engine.get();
}

int PaintSpy::metric(PaintDeviceMetric metric) const
{
    switch (metric) {
    case PdmWidth: return m_size.width();
    case PdmHeight: return m_size.height();
    // Millimetres follow from pixels and dpi: the default 885 px at 96 dpi gives 885 × 25.4 / 96 ≈
    // 234 mm, and 1314 px gives ≈ 348 mm.
    case PdmWidthMM: return qRound(m_size.width() * 25.4 / m_dpi);
    case PdmHeightMM: return qRound(m_size.height() * 25.4 / m_dpi);
    case PdmDpiX: case PdmDpiY: case PdmPhysicalDpiX: case PdmPhysicalDpiY: return m_dpi;
    case PdmDevicePixelRatio: return 1;
    case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
    case PdmDepth: return 32;
    case PdmNumColors: return 0;
    default: return 0;
    }
}

QList<PaintEvent> PaintSpy::of(PaintEvent::Kind kind) const
{
    QList<PaintEvent> result;
    for (const PaintEvent &e : events)
        if (e.kind == kind)
            result << e;
    return result;
}

QStringList PaintSpy::texts() const
{
    QStringList result;
    for (const PaintEvent &e : of(PaintEvent::Kind::Text))
        result << e.text;
    return result;
}

QList<PaintEvent> PaintSpy::textsEqual(const QString &text) const
{
    QList<PaintEvent> result;
    for (const PaintEvent &e : of(PaintEvent::Kind::Text))
        if (e.text == text)
            result << e;
    return result;
}

bool hasInk(const QImage &image, const QRect &area, int threshold)
{
    // Only the part of `area` inside the image is scanned, so an area wholly outside it yields
    // false.
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (qGray(image.pixel(x, y)) < threshold)
                return true;
    return false;
}

} // namespace krevol::test
