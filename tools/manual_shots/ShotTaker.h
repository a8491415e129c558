#pragma once
// Takes the manual's pictures of the program's real windows: a window as it
// shows itself, a modal dialog or message box from inside its own event
// loop, a menu over its window.
#include <QString>
#include <functional>

class QMenu;
class QWidget;

namespace krevol::tools {

class ShotTaker
{
public:
    explicit ShotTaker(QString folder) : m_folder(std::move(folder)) {}

    // Saves the widget (a window with all its children) as NAME.png.
    void save(QWidget *widget, const QString &name);
    // Runs `open`, which shows a modal window; once the window is up,
    // `prepare` fills it, the picture is taken and the window is closed with
    // `close` (by default rejected). Returns false when no window came.
    bool modal(const QString &name, const std::function<void()> &open,
               const std::function<void(QWidget *)> &prepare = {},
               const std::function<void(QWidget *)> &close = {});
    // The next modal window of class `className` that comes up (after a
    // window closed with modal() leads on to it) is taken as NAME.png and
    // rejected.
    void later(const QString &name, const char *className);
    // The window with `menu` opened under its title in the menu bar.
    void menuOver(QWidget *window, QMenu *menu, const QString &name);
    // The pictures written so far.
    int count() const { return m_count; }

private:
    QString m_folder;
    int m_count = 0;
};

// Lets the event loop run for a while (layouts, pictures, deferred work).
void settle(int milliseconds = 150);

} // namespace krevol::tools
