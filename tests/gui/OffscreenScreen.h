#pragma once
// A test's screen of a chosen size: the offscreen platform is given one
// screen of that many pixels (its whole area free for windows), with window
// frames or without them as on a desktop with no window manager, before the
// application starts. Used through KREVOL_TEST_MAIN_ON_SCREEN in place of
// QTEST_MAIN.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSize>
#include <QTemporaryFile>
#include <QtTest>

namespace krevol::test {

// False when the platform's configuration could not be written.
inline bool useOffscreenScreen(QSize size, bool windowFrames)
{
    // The platform reads the file when the application starts: it stays for the process's life.
    static QTemporaryFile config(QDir::tempPath() + QStringLiteral("/krevol-screen-XXXXXX.json"));
    if (!config.open())
        return false;
    config.write(QStringLiteral(R"({"windowFrameMargins": %3, "screens": [{"name": "screen", "x": 0, "y": 0,)"
                                R"( "width": %1, "height": %2, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1.0}]})")
                     .arg(size.width())
                     .arg(size.height())
                     .arg(windowFrames ? QStringLiteral("true") : QStringLiteral("false"))
                     .toUtf8());
    if (!config.flush())
        return false;
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config.fileName()));
    return true;
}

} // namespace krevol::test

#define KREVOL_TEST_MAIN_ON_SCREEN(TestObject, width, height, windowFrames)                                                          \
    int main(int argc, char **argv)                                                                                    \
    {                                                                                                                  \
        if (!krevol::test::useOffscreenScreen(QSize(width, height), windowFrames))                                                   \
            return 1;                                                                                                  \
        QApplication app(argc, argv);                                                                                  \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                                       \
        TestObject test;                                                                                               \
        return QTest::qExec(&test, argc, argv);                                                                        \
    }
