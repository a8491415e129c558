// Times what the user waits for after "Zastosuj" in the calibration editor:
// from the click to the main window's preview repainted with the item moved
// (the record written, the certificate drawn again with the sample texts and
// the red frame, the preview image shown and painted). Median of 50 clicks,
// each moving the item one unit.
#include "BenchWorkingFolder.h"
#include "MainWindow.h"
#include "calibration/CalibrationEditor.h"
#include "system/HeadlessPlatform.h"
#include "system/Runtime.h"
#include "system/StartupLists.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

using namespace krevol;

int main(int argc, char *argv[])
{
    useOffscreenPlatformWithoutDisplay();
    QApplication app(argc, argv);
    QTemporaryDir dir;
    if (!prepareBenchWorkingFolder(dir))
        return 1;

    TFGlowna window;
    window.resize(1280, 1024);
    window.show();
    TFKalibracja *editor = window.calibrationEditor();
    editor->FormShow();
    editor->show();
    QApplication::processEvents();

    std::vector<double> ms;
    for (int click = 0; click < 50; ++click) {
        editor->X1Edit->setText(QString::number(editor->X1Edit->text().toInt() + (click % 2 ? -1 : 1)));
        QElapsedTimer timer;
        timer.start();
        editor->SaveButton->click();
        window.repaint(); // painted now, not on the next turn of the event loop
        ms.push_back(timer.nsecsElapsed() / 1e6);
        QApplication::processEvents();
    }
    std::sort(ms.begin(), ms.end());
    std::printf("Zastosuj to repainted preview: median %.1f ms, fastest %.1f ms, slowest %.1f ms (%zu clicks)\n",
                ms[ms.size() / 2], ms.front(), ms.back(), ms.size());
    editor->hide();
    return 0;
}
