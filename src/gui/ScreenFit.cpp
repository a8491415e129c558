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
    if (window->minimumWidth() == window->maximumWidth())
        window->setFixedWidth(width);
    else
        window->setMinimumWidth(std::min(window->minimumWidth(), width));
    if (window->minimumHeight() == window->maximumHeight())
        window->setFixedHeight(height);
    else
        window->setMinimumHeight(std::min(window->minimumHeight(), height));
    window->resize(width, height);
    const int left = std::clamp(window->x() + frame.left(), area.left(), area.right() + 1 - width);
    const int top = std::clamp(window->y() + frame.top(), area.top(), area.bottom() + 1 - height);
    window->move(left - frame.left(), top - frame.top());
}

} // namespace krevol
