/*
 * Turns clicks, drags and keys on the main window's two preview images into edits of the
 * calibration editor's chosen item. While active, it filters the images' events. A left press
 * converts the pixel into page units through the session's placed page rectangle, picks the item
 * there and has the editor select it. Mouse moves shift a copy of the item's box by the screen
 * offset, show it in the editor's fields and draw a dashed red frame on a copy of the preview
 * image. Release saves only if the box moved; Shift+arrow moves 10 units and saves at once.
 * ScrollHold keeps the session's scroll-hold flag set around each select, save and undo.
 */
#include "PreviewItemDrag.h"

#include "Session.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

namespace krevol {
namespace {

// Shift + an arrow key moves the item this many page units.
constexpr int kKeyStep = 10;

// The preview stays still while the user points at it.
class ScrollHold
{
public:
    // Raises the flag for the object's lifetime and restores the earlier value afterwards. A
    // nested hold therefore leaves an outer hold's `true` in place.
    explicit ScrollHold(Session &session) : m_session(session), m_was(session.previewScrollHeld)
    {
        session.previewScrollHeld = true;
    }
    ~ScrollHold() { m_session.previewScrollHeld = m_was; }

private:
    Session &m_session;
    bool m_was;
};

} // namespace

PreviewItemDrag::PreviewItemDrag(Session &session, std::array<QLabel *, 2> images, Editor editor, QObject *parent)
    : QObject(parent), m_session(session), m_images(images), m_editor(std::move(editor))
{
}

void PreviewItemDrag::setActive(bool active)
{
    // An unchanged state returns early, so the filter is never installed or removed twice.
    if (active == m_active)
        return;
    m_active = active;
    // Any drag under way is dropped.
    m_page = -1;
    for (QLabel *image : m_images) {
        if (active) {
            image->installEventFilter(this);
            // Click focus lets an image receive the Shift+arrow and undo keys once it has been
            // clicked.
            image->setFocusPolicy(Qt::ClickFocus);
            image->setCursor(Qt::PointingHandCursor);
        } else {
            image->removeEventFilter(this);
            image->setFocusPolicy(Qt::NoFocus);
            image->unsetCursor();
        }
    }
}

int PreviewItemDrag::pageOf(QObject *watched) const
{
    for (int page = 0; page < int(m_images.size()); ++page)
        if (m_images[page] == watched)
            return page;
    return -1;
}

// Scales the offset from the placed page's corner by page units per pixel. With the page placed at
// x 20, 400 pixels wide and 2100 units wide, pixel x 120 gives (120−20)·2100/400 = 525. An empty
// rectangle or page size gives (−1, −1).
QPointF PreviewItemDrag::pageUnitsAt(int page, QPointF pixel) const
{
    const QRectF placed = m_session.previewPageRects.at(page);
    const QSize units = m_editor.pageSize();
    if (placed.isEmpty() || units.isEmpty())
        return QPointF(-1, -1);
    return QPointF((pixel.x() - placed.x()) * units.width() / placed.width(),
                   (pixel.y() - placed.y()) * units.height() / placed.height());
}

bool PreviewItemDrag::eventFilter(QObject *watched, QEvent *event)
{
    // Objects other than the two images get the default handling.
    const int page = pageOf(watched);
    if (page < 0)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton)
            break;
        m_images[page]->setFocus(Qt::MouseFocusReason);
        press(page, mouse->position(), mouse->globalPosition());
        return true;
    }
    case QEvent::MouseMove:
        if (m_page >= 0) {
            move(static_cast<QMouseEvent *>(event)->globalPosition());
            return true;
        }
        break;
    case QEvent::MouseButtonRelease:
        if (m_page >= 0 && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
            release();
            return true;
        }
        break;
    case QEvent::KeyPress: {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->matches(QKeySequence::Undo)) {
            // While a drag is under way the key is still consumed, but nothing is undone.
            if (m_page < 0) {
                const ScrollHold still(m_session); // the item taken back is where the user looks
                m_editor.undo();
            }
            return true;
        }
        // Arrow keys without Shift go on to the image's default handling.
        if (!(key->modifiers() & Qt::ShiftModifier))
            break;
        switch (key->key()) {
        // step returns false when the item cannot be moved, so the key is then passed on.
        case Qt::Key_Left: return step(-kKeyStep, 0);
        case Qt::Key_Right: return step(kKeyStep, 0);
        case Qt::Key_Up: return step(0, -kKeyStep);
        case Qt::Key_Down: return step(0, kKeyStep);
        default: break;
        }
        break;
    }
    default: break;
    }
    return QObject::eventFilter(watched, event);
}

void PreviewItemDrag::press(int page, QPointF pixel, QPointF screen)
{
    // Cleared first, so a press on no item, or on an item that cannot move, leaves no drag under
    // way. Such an item is still selected.
    m_page = -1;
    const QPointF at = pageUnitsAt(page, pixel);
    const QString entry = itemAt(m_editor.boxes(), page, at);
    if (entry.isEmpty())
        return;
    {
        const ScrollHold still(m_session);
        m_editor.select(entry);
    }
    if (!m_editor.canMove())
        return;
    const std::optional<PlacementBox> box = m_editor.box();
    if (!box)
        return;
    m_page = page;
    m_start = screen;
    m_startBox = m_box = *box;
    m_moved = false;
    m_images[page]->setCursor(Qt::ClosedHandCursor);
}

void PreviewItemDrag::move(QPointF screen)
{
    // Measured on the screen, not on the image: whatever the preview's
    // scroll does meanwhile, the item follows the mouse alone.
    const QRectF placed = m_session.previewPageRects.at(m_page);
    const QSize units = m_editor.pageSize();
    if (placed.isEmpty() || units.isEmpty())
        return;
    const QPointF moved = screen - m_start;
    // The mouse offset from the press, converted to page units. 40 pixels on a page placed 400
    // pixels wide for 2100 units gives lround(40·2100/400) = 210.
    const int dx = int(std::lround(moved.x() * units.width() / placed.width()));
    const int dy = int(std::lround(moved.y() * units.height() / placed.height()));
    const PlacementBox box = draggedBox(m_startBox, dx, dy, m_editor.pageSize());
    // No change in units means no new frame and no field update.
    if (box == m_box)
        return;
    m_box = box;
    // Compared with the box at the press, so dragging back to the start and releasing saves
    // nothing.
    m_moved = m_box != m_startBox;
    m_editor.showBox(m_box);
    outline(m_box);
}

void PreviewItemDrag::release()
{
    // The page is kept before m_page is cleared, since the cursor reset still needs it.
    const int page = m_page;
    m_page = -1;
    m_images[page]->setCursor(Qt::PointingHandCursor);
    if (m_moved) {
        const ScrollHold still(m_session);
        m_editor.save(); // draws the preview again, the item in its new place
    }
    m_moved = false;
}

bool PreviewItemDrag::step(int dx, int dy)
{
    if (!m_editor.canMove())
        return false;
    const std::optional<PlacementBox> box = m_editor.box();
    // No box to move: the key is consumed and nothing is written.
    if (!box)
        return true;
    m_editor.showBox(draggedBox(*box, dx, dy, m_editor.pageSize()));
    // Each key press is one write of the calibration file.
    m_editor.save();
    return true;
}

void PreviewItemDrag::outline(const PlacementBox &box)
{
    const QRectF placed = m_session.previewPageRects.at(m_page);
    const QSize units = m_editor.pageSize();
    // Pixels per page unit, the inverse of the scale used by pageUnitsAt.
    const double sx = placed.width() / units.width();
    const double sy = placed.height() / units.height();
    // Drawn on a copy, so the session's stored preview image keeps no frame; the next save draws
    // the preview again.
    QImage shown = m_session.previewImages.at(m_page).copy();
    QPainter painter(&shown);
    QPen pen(QColor(255, 0, 0), 2, Qt::DashLine);
    painter.setPen(pen);
    // min and abs allow for a box whose second corner lies left of or above the first. The 64-bit
    // difference cannot overflow 32-bit coordinates.
    painter.drawRect(QRectF(placed.x() + std::min(box.x1, box.x2) * sx, placed.y() + std::min(box.y1, box.y2) * sy,
                            std::abs(qint64(box.x2) - box.x1) * sx, std::abs(qint64(box.y2) - box.y1) * sy));
    painter.end();
    m_images[m_page]->setPixmap(QPixmap::fromImage(shown));
}

} // namespace krevol
