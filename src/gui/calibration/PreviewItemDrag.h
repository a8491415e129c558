#pragma once
// The calibration editor's hold on the main window's preview: a click on an
// item's box selects that item in the editor (the topmost box under the
// mouse), a drag moves it (the editor's X1, X2 and Y1, Y2 following live,
// the moved box outlined on the preview), the release saves it as
// "Zastosuj" does; Shift + an arrow key moves it 10 units and saves; Ctrl+Z
// takes the last save back, as "Cofnij" does.
// The item moves exactly as far as the mouse moved on the screen, and the
// preview does not scroll under the mouse while it is pressed or released.
#include "calibration/CalibrationHitTest.h"

#include <QObject>
#include <QPointF>
#include <array>
#include <functional>
#include <optional>

class QLabel;

namespace krevol {

class Session;

class PreviewItemDrag : public QObject
{
    Q_OBJECT
public:
    // What the drag asks of the editor.
    struct Editor
    {
        std::function<QList<ItemBox>()> boxes;         // the listed items of the shown document type
        std::function<QSize()> pageSize;                // its page, in page units
        std::function<void(const QString &)> select;    // selects the entry and shows its record
        std::function<std::optional<PlacementBox>()> box; // the box in the edits; nullopt after telling why
        std::function<void(const PlacementBox &)> showBox; // writes the box into the edits
        std::function<void()> save;                     // "Zastosuj"
        std::function<bool()> canMove;                  // false where the position is not edited
        std::function<void()> undo;                     // "Cofnij"
    };

    PreviewItemDrag(Session &session, std::array<QLabel *, 2> images, Editor editor, QObject *parent = nullptr);

    // Takes hold of the preview images while the editor is open, lets go after.
    void setActive(bool active);
    bool isDragging() const { return m_page >= 0 && m_moved; }

    // The point of a preview image (its pixels) in page units of that page.
    QPointF pageUnitsAt(int page, QPointF pixel) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int pageOf(QObject *watched) const;
    // `pixel` on the preview image, `screen` the same point on the screen.
    void press(int page, QPointF pixel, QPointF screen);
    void move(QPointF screen);
    void release();
    bool step(int dx, int dy);
    // The preview image of the page with the moved box outlined on it.
    void outline(const PlacementBox &box);

    Session &m_session;
    std::array<QLabel *, 2> m_images;
    Editor m_editor;
    bool m_active = false;
    int m_page = -1;       // the page a drag started on; -1 when none
    QPointF m_start;       // where it started on the screen
    PlacementBox m_startBox;
    PlacementBox m_box;
    bool m_moved = false;
};

} // namespace krevol
