/*
 * Captures real program windows into PNG files in the folder given to ShotTaker, counting each
 * file written. Every capture first lets the event loop run through settle so layouts and deferred
 * painting finish; modal() and later() find their window with a 50 ms timer that fires inside the
 * window's own event loop, and menuOver paints a popup menu onto its window's picture.
 */
#include "ShotTaker.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QTimer>
#include <cstdio>

namespace krevol::tools {

void settle(int milliseconds)
{
    QElapsedTimer waited;
    waited.start();
    // Events are processed for at most 20 ms at a time until the time has passed, so a call lasts
    // at least the requested time.
    while (waited.elapsed() < milliseconds)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
}

void ShotTaker::save(QWidget *widget, const QString &name)
{
    settle();
    const QString path = m_folder + QLatin1Char('/') + name + QStringLiteral(".png");
    if (!widget->grab().save(path, "PNG")) {
        std::fprintf(stderr, "take_manual_shots: cannot write %s\n", qPrintable(path));
        return;
    }
    ++m_count;
    std::printf("%s\n", qPrintable(path));
    std::fflush(stdout);
}

bool ShotTaker::modal(const QString &name, const std::function<void()> &open,
                      const std::function<void(QWidget *)> &prepare, const std::function<void(QWidget *)> &close)
{
    bool taken = false;
    QTimer watcher;
    // A modal dialog, or a window that runs its own loop beside the main
    // window (the calibration editor), once it is on the screen.
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        QWidget *shown = QApplication::activeModalWidget();
        for (QWidget *window : QApplication::topLevelWidgets())
            if (!shown && window->isVisible() && qobject_cast<QDialog *>(window))
                shown = window;
        // save() runs settle(), which processes events and can fire this timer again; taken, set
        // before any work, makes those later firings return.
        if (!shown || taken)
            return;
        watcher.stop();
        taken = true;
        QApplication::setActiveWindow(shown);
        if (prepare)
            prepare(shown);
        save(shown, name);
        if (close)
            close(shown);
        else if (auto *dialog = qobject_cast<QDialog *>(shown))
            dialog->reject();
    });
    watcher.start(50);
    // open() blocks while the modal window runs its loop; if it returns with no window seen,
    // nothing is taken and false is returned.
    open();
    watcher.stop();
    if (!taken)
        std::fprintf(stderr, "take_manual_shots: no window for %s\n", qPrintable(name));
    return taken;
}

void ShotTaker::later(const QString &name, const char *className)
{
    // Created on the heap so it outlives this call; deleteLater removes it once its window is
    // taken.
    auto *watcher = new QTimer;
    QObject::connect(watcher, &QTimer::timeout, [this, watcher, name, className] {
        QWidget *shown = QApplication::activeModalWidget();
        if (!shown || !shown->inherits(className))
            return;
        watcher->stop();
        watcher->deleteLater();
        QApplication::setActiveWindow(shown);
        save(shown, name);
        if (auto *dialog = qobject_cast<QDialog *>(shown))
            dialog->reject();
    });
    watcher->start(50);
}

void ShotTaker::menuOver(QWidget *window, QMenu *menu, const QString &name)
{
    auto *bar = window->findChild<QMenuBar *>();
    const QRect title = bar->actionGeometry(menu->menuAction());
    menu->popup(bar->mapToGlobal(title.bottomLeft()));
    settle();
    QPixmap picture = window->grab();
    {
        QPainter painter(&picture);
        // window->grab() leaves out the popup, a separate top-level window, so the menu's own
        // picture is painted at the title's bottom-left mapped into window coordinates.
        painter.drawPixmap(bar->mapTo(window, title.bottomLeft()), menu->grab());
    }
    menu->hide();
    const QString path = m_folder + QLatin1Char('/') + name + QStringLiteral(".png");
    if (picture.save(path, "PNG")) {
        ++m_count;
        std::printf("%s\n", qPrintable(path));
    }
}

} // namespace krevol::tools
