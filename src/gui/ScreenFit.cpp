/*
 * Fits a window into its screen's available area. frameOf gives the desktop frame around the
 * window's client area. keepOnScreen shrinks the client size to the available area less that
 * frame, lowers or fixes the size limits so the smaller size holds, then uses movedWithin to shift
 * the client rectangle into the area. Finally it moves the window so its frame follows.
 */
#include "ScreenFit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace krevol {
namespace {

// The desktop's frame around a window not shown yet is not known: a usual
// title bar and border are assumed.
const QMargins kAssumedFrame(4, 30, 4, 4);

// Once the window is shown, the frame margins come from the difference between frameGeometry and
// geometry. Before that, or when the two rectangles are equal, the assumed margins are used
// instead.
QMargins frameOf(const QWidget *window)
{
    const QRect inner = window->geometry();
    const QRect outer = window->frameGeometry();
    if (!window->isVisible() || outer == inner)
        return kAssumedFrame;
    return QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                    outer.bottom() - inner.bottom());
}

} // namespace

void keepOnScreen(QWidget *window)
{
    // With no screen of its own and no primary screen, the window is left as it is.
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QMargins frame = frameOf(window);
    const QRect area = screen->availableGeometry().marginsRemoved(frame);
    if (area.isEmpty())
        return;
    // A fixed size stays fixed, only smaller.
    const int width = std::min(window->width(), area.width());
    const int height = std::min(window->height(), area.height());
    // Equal minimum and maximum mean a fixed width, which is set to the new width. Otherwise only
    // the minimum is lowered, so the resize below can shrink the window.
    if (window->minimumWidth() == window->maximumWidth())
        window->setFixedWidth(width);
    else
        window->setMinimumWidth(std::min(window->minimumWidth(), width));
    if (window->minimumHeight() == window->maximumHeight())
        window->setFixedHeight(height);
    else
        window->setMinimumHeight(std::min(window->minimumHeight(), height));
    window->resize(width, height);
    // The client rectangle is rebuilt from the window's position plus the frame's left and top,
    // and is placed within the area without the frame.
    const QRect inner = movedWithin(QRect(window->x() + frame.left(), window->y() + frame.top(), width, height), area);
    window->move(inner.left() - frame.left(), inner.top() - frame.top());
}

QRect movedWithin(QRect placed, const QRect &area)
{
    // For an area from 0 to 1023, a box 300 wide at left 900 may start at most at 1024 - 300 =
    // 724, so it moves to 724. When the box is wider than the area, std::max makes the upper bound
    // the area's left edge, so the box is pinned there.
    placed.moveLeft(std::clamp(placed.left(), area.left(), std::max(area.left(), area.right() + 1 - placed.width())));
    placed.moveTop(std::clamp(placed.top(), area.top(), std::max(area.top(), area.bottom() + 1 - placed.height())));
    return placed;
}

} // namespace krevol
