// The calibration editor as a user drives it beside the main window: the two
// menu modes and the font-only mode, the highlighted item on the preview,
// moving and saving, restoring and the reports of a missing file.
#include "ApplicationSetup.h"
#include "MainWindow.h"
#include "MainWindowTestBase.h"
#include "render/DocumentPreview.h"
#include "ModalDriver.h"
#include "TestEnvironment.h"
#include "calibration/CalibrationEditor.h"
#include "documents/DocumentDefinition.h"
#include "render/CalibrationFile.h"
#include "calibration/PreviewItemDrag.h"
#include "scans/FormScans.h"

#include <QCheckBox>
#include <QFile>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>
#include <qtestspontaneevent.h>

using namespace krevol;
using namespace krevol::test;

namespace {

// The working-folder calibration of the first document type. Most tests read and compare this file
// on disk.
const QString kClassOne = QStringLiteral("kalibracja/kalibracja_kolbernia_przys_klasaI.set");
// The item that opens first in basic mode and is drawn on page 1. Many tests move it and read its
// record back.
const QString kName = QStringLiteral("ZMIENNA_ImieNazwisko_STR1_DATA_EDIT");

// Counts strongly red pixels (red above 200, green and blue below 60), which is how the tests
// detect the highlight drawn around the chosen item.
int redPixels(const QImage &image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            count += qRed(pixel) > 200 && qGreen(pixel) < 60 && qBlue(pixel) < 60;
        }
    return count;
}

// The mouse wheel turned one notch (120, positive away from the user) over
// the middle of `widget`, as the window system delivers it.
void wheelOver(QWidget *widget, int delta)
{
    // The wheel event is placed at the widget's centre, in both local and global coordinates.
    const QPointF at = QRectF(widget->rect()).center();
    QWheelEvent wheel(at, widget->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    // A spontaneous event takes Qt's path for real input. The program's handling of the wheel over
    // lists depends on that, and QCoreApplication::sendEvent would not mark it so.
    QSpontaneKeyEvent::setSpontaneous(&wheel); // delivered as the window system does: sendEvent would not
    // Delivering through notify lets application-wide event filters see the wheel before the
    // widget does.
    qApp->notify(widget, &wheel);
}

} // namespace

class CalibrationEditorTest : public MainWindowTestBase
{
    Q_OBJECT
private:
    // Points at the main window's own editor, set again in init for every new window.
    TFKalibracja *editor = nullptr;

    Session &session() { return window->session(); }
    // Scans the working calibration file for the line holding <name>. If several lines match, the
    // last one wins; if none match, a default-constructed record is returned.
    CalibrationRecord recordOnDisk(const QString &name)
    {
        CalibrationRecord record;
        for (const QString &line : readLines(env->workingPath(kClassOne)))
            if (line.contains(QLatin1Char('<') + name + QLatin1Char('>')))
                vFunWczytajRekordKalibracji(record, line);
        return record;
    }
    // The editor as the menu shows it, without waiting in its modal loop.
    void openBasic(bool advanced = false)
    {
        // The mode is set before FormShow, which fills the editor for that mode.
        editor->advancedFormatting = advanced;
        // FormShow is called directly instead of through the menu. The editor therefore shows
        // without entering a modal loop, and the test can drive it in straight-line code.
        editor->FormShow();
    }
    void choose(const QString &item)
    {
        // findText gives -1 for an unknown item, which leaves the list with no selection.
        editor->VariableComboBox->setCurrentIndex(editor->VariableComboBox->findText(item));
        // Setting the index in code does not run the program's change handler here, so the handler
        // is called by hand, as a user's choice would run it.
        editor->VariableComboBoxChange();
    }

private slots:
    // As the desktop program prepares itself (the wheel over lists included).
    void initTestCase() { prepareApplication(*qApp); }

    // Each test starts with a new main window and its editor, and with an empty prompter.
    void init()
    {
        QVERIFY(openMainWindow());
        editor = window->calibrationEditor();
        env->prompter.clear();
    }
    void cleanup()
    {
        closeMainWindow();
    }

    void theMenuOpensEitherModeWithSampleTexts_data()
    {
        QTest::addColumn<bool>("advanced");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("firstItem");
        QTest::addColumn<QString>("enabledGroups");
        // The last column shows which of the four group buttons are enabled, one digit each in
        // button order. Basic mode enables only groups 0 and 1.
        QTest::newRow("basic") << false << "Formatowanie podstawowe" << kName << "1100";
        // Advanced mode starts its list with a graphic item and enables all four group buttons.
        QTest::newRow("advanced") << true << "Formatowanie zaawansowane" << "GRAFIKA: ORZELEK" << "1111";
    }

    void theMenuOpensEitherModeWithSampleTexts()
    {
        QFETCH(bool, advanced);
        QFETCH(QString, caption);
        QFETCH(QString, firstItem);
        QFETCH(QString, enabledGroups);
        bool checked = false;
        whenShown<TFKalibracja>([&](TFKalibracja *shown) {
            QCOMPARE(shown->windowTitle(), caption);
            QVERIFY(shown->isVisible());
            // The editor is placed 5 pixels from the screen's free left edge.
            QCOMPARE(shown->x(), shown->screen()->availableGeometry().left() + 5);
            QCOMPARE(shown->documentType(), 0);
            QCOMPARE(shown->VariableComboBox->itemText(0), firstItem);
            QString groups;
            for (auto *button : {shown->ZastosujGrupa0Button, shown->ZastosujGrupa1Button, shown->ZastosujGrupa2Button,
                                 shown->ZastosujGrupa3Button})
                groups += button->isEnabled() ? '1' : '0';
            QCOMPARE(groups, enabledGroups);
            QVERIFY(shown->GroupBox1->isVisible());
            QVERIFY(!session().document(0).text(kName).isEmpty()); // the sample texts are in
            // The preview already frames the first item in red while the editor is shown.
            QVERIFY(redPixels(window->preview().image(0)) > 0);
            QTest::mouseClick(shown->CloseButton, Qt::LeftButton);
            checked = true;
        });
        // Both menu actions open the same editor modally, so the checks run in the handler while
        // it is shown.
        advanced ? window->Ustawieniaczcionki1Click() : window->Formatowaniewiadectwapodstawowe1Click();
        QVERIFY(checked);
        QVERIFY(!editor->isVisible());
        QVERIFY(!editor->isVisible());
        // Closing blanks the preview: no red frame is left behind.
        QCOMPARE(redPixels(window->preview().image(0)), 0); // the preview is blanked on closing
        QVERIFY(env->prompter.calls().isEmpty());
    }

    void choosingAnItemFramesItOnItsPage_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("page");
        QTest::newRow("page 1 item") << kName << 0;
        // An item whose name marks the second page frames it on tab index 1. The data argument is
        // the expected page index.
        QTest::newRow("STR2 item") << "ZMIENNA_Zachowanie_STR2_DATA_MEMO01" << 1;
    }

    void choosingAnItemFramesItOnItsPage()
    {
        QFETCH(QString, item);
        QFETCH(int, page);
        openBasic();
        choose(item);
        QCOMPARE(window->PageControl->currentIndex(), page);
        QVERIFY(redPixels(window->preview().image(page)) > 0);
        // Only the chosen item's page is framed: 1 - page is the other of the two pages.
        QCOMPARE(redPixels(window->preview().image(1 - page)), 0);
        const CalibrationRecord record = recordOnDisk(item);
        // The edits show the record exactly as it is read from disk, and the alignment list's
        // index is the record's alignment number.
        QCOMPARE(editor->X1Edit->text(), QString::number(record.x1));
        QCOMPARE(editor->Y2Edit->text(), QString::number(record.y2));
        QCOMPARE(editor->FontSizeEdit->text(), QString::number(record.fontSize));
        QCOMPARE(editor->FontsNameComboBox->currentText(), record.fontName);
        QCOMPARE(editor->AdjustmentComboBox->currentIndex(), record.alignment);
    }

    void aFieldThatIsNotAWholeNumberWritesNothing_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("named");
        // Each row names the edit that gets a bad value, the button that tries to use it, and the
        // field name that the message must quote.
        QTest::newRow("X1 on Zastosuj") << "X1Edit" << "SaveButton" << "X1";
        QTest::newRow("Y2 on Zastosuj") << "Y2Edit" << "SaveButton" << "Y2";
        QTest::newRow("X1 on a move button") << "X1Edit" << "RightSpeedButton" << "X1";
        QTest::newRow("the font size on a group button") << "FontSizeEdit" << "ZastosujGrupa0Button"
                                                         << "Rozmiar czcionki";
    }

    void aFieldThatIsNotAWholeNumberWritesNothing()
    {
        QFETCH(QString, edit);
        QFETCH(QString, button);
        QFETCH(QString, named);
        openBasic();
        const QByteArray before = readBytes(env->workingPath(kClassOne));
        // "12a" starts with digits, so a reader that accepts leading digits would take it. The
        // message below shows the editor rejects the whole text.
        editor->findChild<QLineEdit *>(edit)->setText("12a");
        QTest::mouseClick(editor->findChild<QAbstractButton *>(button), Qt::LeftButton);
        // Only the message: no question, no exception box, nothing written.
        QCOMPARE(env->prompter.messageTexts(), QStringList{"Wartość w polu " + named + " nie jest liczbą całkowitą."});
        // Nothing is written: the file stays byte for byte as it was.
        QCOMPARE(readBytes(env->workingPath(kClassOne)), before);
        // The bad text stays in its edit for the user to correct.
        QCOMPARE(editor->findChild<QLineEdit *>(edit)->text(), QStringLiteral("12a"));
    }

    void threeRightArrowsInX1SaveThreeTimes()
    {
        openBasic();
        const int x1 = recordOnDisk(kName).x1;
        const int x2 = recordOnDisk(kName).x2;
        const int y2 = recordOnDisk(kName).y2;
        for (int press = 1; press <= 3; ++press) {
            // Right arrow in X1 moves the item one unit right and writes at once. x1 and x2 both
            // grow by one, keeping the width, and X1 shows the new value.
            QTest::keyClick(editor->X1Edit, Qt::Key_Right);
            QCOMPARE(recordOnDisk(kName).x1, x1 + press);
            QCOMPARE(recordOnDisk(kName).x2, x2 + press);
            QCOMPARE(editor->X1Edit->text(), QString::number(x1 + press));
        }
        // Down arrow moves the item one unit down, which raises y2 by one.
        QTest::keyClick(editor->X1Edit, Qt::Key_Down);
        QCOMPARE(recordOnDisk(kName).y2, y2 + 1);
        QCOMPARE(editor->Y2Edit->text(), QString::number(y2 + 1));
        QVERIFY(env->prompter.calls().isEmpty());
    }

    void zastosujWritesTheFontAndTheButtonsStopAtOnePoint()
    {
        openBasic();
        editor->FontSizeEdit->setText("2");
        // Starting from 2, three presses stop at 1 instead of going below it.
        for (int i = 0; i < 3; ++i)
            QTest::mouseClick(editor->DownFontSizeSpeedButton, Qt::LeftButton);
        // The size never drops below 1 point.
        QCOMPARE(editor->FontSizeEdit->text(), QStringLiteral("1"));
        editor->FontsNameComboBox->setCurrentText("Arial");
        editor->AdjustmentComboBox->setCurrentIndex(2);
        editor->KursywaCheckBox->setChecked(true);
        editor->PogrubienieCheckBox->setChecked(false);
        QTest::mouseClick(editor->SaveButton, Qt::LeftButton);
        const CalibrationRecord record = recordOnDisk(kName);
        QCOMPARE(record.fontSize, 1);
        QCOMPARE(record.fontName, QStringLiteral("Arial"));
        QCOMPARE(record.alignment, 2);
        QCOMPARE(record.italic, 1);
        QCOMPARE(record.bold, 0);
        // A comma in the font name is refused, because a record line separates its fields with
        // commas.
        editor->FontsNameComboBox->setCurrentText("Times, New");
        QTest::mouseClick(editor->SaveButton, Qt::LeftButton);
        QCOMPARE(env->prompter.messageTexts(), QStringList{"Nazwa czcionki nie może zawierać przecinka."});
        QCOMPARE(recordOnDisk(kName).fontName, QStringLiteral("Arial"));
    }

    void restoringAnsweredYesBringsTheDefaultBackAndSelectsTheFourthItem()
    {
        openBasic();
        // One left arrow writes a change, so the working file differs from the program's shipped
        // file.
        QTest::keyClick(editor->X1Edit, Qt::Key_Left);
        QVERIFY(readBytes(env->workingPath(kClassOne)) != readBytes(env->programPath(kClassOne)));
        // Yes answers the "Reset" question that restoring asks.
        env->prompter.answer(MessageAnswer::Yes);
        QTest::mouseClick(editor->PrzywrocUstawieniaButton, Qt::LeftButton);
        // Restoring copies the program's file over the working one.
        QCOMPARE(readBytes(env->workingPath(kClassOne)), readBytes(env->programPath(kClassOne)));
        // After restoring, the fourth item (index 3) is selected.
        QCOMPARE(editor->VariableComboBox->currentIndex(), 3);
        // The preview frames the item now selected.
        QVERIFY(redPixels(window->preview().image(0)) + redPixels(window->preview().image(1)) > 0);
        QCOMPARE(env->prompter.calls().size(), 1);
        QCOMPARE(env->prompter.calls().first().caption, QStringLiteral("Reset"));
    }

    void aMissingFileGivesTwoReportsInOrder()
    {
        openBasic();
        // The file for document type 1 is removed from the working folder.
        QFile::remove(env->workingPath("kalibracja/kalibracja_kolbernia_przys_klasaII.set"));
        env->prompter.clear();
        editor->TypSwiadectwaComboBox->setCurrentIndex(editor->TypSwiadectwaComboBox->findData(1));
        // The type change runs two loaders, and each one reports the failed open in turn. The
        // messages arrive in the order listed, each quoting its function and the path.
        editor->TypSwiadectwaComboBoxChange();
        const QString path = calibrationFilePath(1);
        QCOMPARE(env->prompter.messageTexts(),
                 (QStringList{"Funckcja: vFunWczytajZmienneKalibracji()\n\nBłąd otwarcia pliku do odczytu\n" + path
                                  + "\nKod błędu: 2",
                              "Funkcja: VariableComboBoxChange()\n\nBłąd otwarcia pliku do odczytu\n" + path
                                  + "\nKod błędu: 2"}));
        // The item list stays empty when the file cannot be read.
        QCOMPARE(editor->VariableComboBox->count(), 0);
    }

    void aGroupApplyTurnsToThePageOfItsGroup()
    {
        openBasic();
        editor->FontSizeEdit->setText("9");
        env->prompter.answer(MessageAnswer::Yes);
        // The group button asks before writing, and the queued Yes answers that question.
        QTest::mouseClick(editor->ZastosujGrupa1Button, Qt::LeftButton);
        QCOMPARE(window->PageControl->currentIndex(), 1);
        // Group 1's apply writes the size into the page-2 item and turns the preview to page index
        // 1.
        QCOMPARE(recordOnDisk("ZMIENNA_Zachowanie_STR2_DATA_MEMO01").fontSize, 9);
        // The page-1 item keeps its own size.
        QVERIFY(recordOnDisk(kName).fontSize != 9);
    }

    void draggingAnItemOnThePreviewSavesTheMoveAlone_data()
    {
        QTest::addColumn<bool>("onScan");
        QTest::newRow("ordinary preview") << false;
        QTest::newRow("on a scan, shifted preset") << true;
    }

    void draggingAnItemOnThePreviewSavesTheMoveAlone()
    {
        QFETCH(bool, onScan);
        if (onScan) {
            // One preset with different margins on the two sides, and a white scan of the page.
            // The two together place the preview over a scan on a shifted page.
            writeLines(env->workingPath("marginesy.set"), {"<Przesuniete>17,196,9,291,12,201,6,289"});
            QDir().mkpath(env->workingPath(kScanFolder));
            QImage scan(827, 1169, QImage::Format_RGB32);
            scan.fill(Qt::white);
            QVERIFY(scan.save(env->workingPath(kScanFolder + "/klasa1_str1.png")));
            // The box turns on drawing over scans before the editor opens.
            window->PodgladNaSkanieCheckBox->click();
        }
        // The file is compared line by line, so only the dragged item's line may differ.
        const auto bytesOf = [&] {
            QFile file(env->workingPath(kClassOne));
            return file.open(QIODevice::ReadOnly) ? file.readAll().split('\n') : QList<QByteArray>();
        };
        const QList<QByteArray> before = bytesOf();
        const CalibrationRecord old = recordOnDisk(kName);
        bool checked = false;
        whenShown<TFKalibracja>([&](TFKalibracja *shown) {
            choose(QStringLiteral("ZMIENNA_Klasa_STR1_DATA_EDIT")); // another item first
            // The scan is read aside; the preview is drawn on it once it is read.
            QTRY_COMPARE(window->preview().pageRect(0).size().toSize() == QSize(883, 1314), !onScan);
            const QRectF placed = window->preview().pageRect(0);
            const auto pixel = [&](double x, double y) {
                // Scales record coordinates onto the drawn page by width/885 and height/1314. With
                // a page 883 wide, 12 units give qRound(12*883/885) = 12 pixels.
                return QPoint(int(placed.x() + x * placed.width() / 885), int(placed.y() + y * placed.height() / 1314));
            };
            const QPoint from = pixel((old.x1 + old.x2) / 2.0, (old.y1 + old.y2) / 2.0);
            // The move is 12 units right and 7 up, turned into pixels at this page's scale.
            const QPoint by(qRound(12 * placed.width() / 885), qRound(-7 * placed.height() / 1314));
            // The press lands in the middle of kName's box, which is not the item chosen a moment
            // earlier.
            QTest::mousePress(window->Image1, Qt::LeftButton, {}, from);
            QCOMPARE(shown->VariableComboBox->currentText(), kName); // the click selected it
            QTest::mouseMove(window->Image1, from + by);
            QVERIFY(shown->previewDrag()->isDragging());
            // The edits follow the mouse; nothing is written before the release.
            QCOMPARE(shown->X1Edit->text(), QString::number(old.x1 + 12));
            QCOMPARE(shown->Y2Edit->text(), QString::number(old.y2 - 7));
            // While dragging, the edits follow the mouse, but the file is still as it was.
            QCOMPARE(bytesOf(), before);
            QTest::mouseRelease(window->Image1, Qt::LeftButton, {}, from + by);
            QVERIFY(!shown->previewDrag()->isDragging());
            // While the editor is open, the main window's tree is disabled; only the preview
            // responds. The tree is enabled again after closing.
            QVERIFY(!window->TreeView->isEnabled()); // only the preview is live meanwhile
            QTest::mouseClick(shown->CloseButton, Qt::LeftButton);
            checked = true;
        });
        window->Formatowaniewiadectwapodstawowe1Click();
        QVERIFY(checked);
        QVERIFY(window->TreeView->isEnabled());

        const QList<QByteArray> after = bytesOf();
        QCOMPARE(after.size(), before.size());
        const QByteArray key = "<" + kName.toLatin1() + ">";
        int changed = 0;
        for (int i = 0; i < before.size(); ++i) {
            // Every line except kName's must be unchanged.
            if (!before[i].contains(key)) {
                QCOMPARE(after[i], before[i]);
                continue;
            }
            ++changed;
            const QByteArray oldNumbers = QString("%1,%2,%3,%4,").arg(old.x1).arg(old.y1).arg(old.x2).arg(old.y2).toLatin1();
            const QByteArray newNumbers =
                QString("%1,%2,%3,%4,").arg(old.x1 + 12).arg(old.y1 - 7).arg(old.x2 + 12).arg(old.y2 - 7).toLatin1();
            // In kName's line, only the leading four numbers change: x1 and x2 by 12, y1 and y2 by
            // -7. The font fields after them stay as they were.
            QCOMPARE(after[i], QByteArray(before[i]).replace(key + oldNumbers, key + newNumbers));
        }
        // Exactly one line holds the key and changed.
        QCOMPARE(changed, 1);
    }

    // On a 1024 x 768 screen, the preview scrolled by the user's wheel: a
    // press on an item that is not selected yet selects it without moving
    // the preview under the mouse, and the record moves by the mouse's way on
    // the screen alone. Ctrl+Z on the preview takes the save back.
    void aDragOnAnUnselectedItemMovesItByTheMouseAlone()
    {
        // The window is sized as on a 1024 by 768 screen and shown, so the preview really scrolls.
        window->setGeometry(QRect(0, 0, 1024, 768));
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        const QByteArray before = readBytes(env->workingPath(kClassOne));
        const CalibrationRecord old = recordOnDisk(kName);
        bool checked = false;
        whenShown<TFKalibracja>([&](TFKalibracja *shown) {
            // Choosing an item low on the page scrolls the preview there.
            choose(QStringLiteral("ZMIENNA_NrNaSwiadectwie_STR1_DATA_EDIT")); // low on the page: the preview scrolls there
            QScrollBar *scroll = window->ScrollBox1->verticalScrollBar();
            // Each notch turns the wheel up, until the bar is at 150 or less, the way a user would
            // scroll back up.
            while (scroll->value() > 150)
                wheelOver(window->ScrollBox1->viewport(), 120);
            const int scrolled = scroll->value();
            const QRectF placed = window->preview().pageRect(0);
            const QPoint from(int(placed.x() + (old.x1 + old.x2) / 2.0 * placed.width() / 885),
                              int(placed.y() + (old.y1 + old.y2) / 2.0 * placed.height() / 1314));
            // The press point must be in view, since a real click can only land on what is
            // visible.
            QVERIFY(window->ScrollBox1->viewport()->rect().contains(window->Image1->mapTo(window->ScrollBox1->viewport(), from)));
            // The screen position is kept, so the mouse's path is measured on the screen rather
            // than on an image that may have moved.
            const QPoint onScreen = window->Image1->mapToGlobal(from);
            QTest::mousePress(window->Image1, Qt::LeftButton, {}, from);
            QCOMPARE(shown->VariableComboBox->currentText(), kName);
            // The press selects kName without scrolling, since the item was already in view.
            QCOMPARE(scroll->value(), scrolled); // the item was in view: nothing scrolled
            // The mouse goes 12 pixels right and 10 down on the screen, wherever the image lies now.
            const QPoint to = window->Image1->mapFromGlobal(onScreen + QPoint(12, 10));
            // The target point is the image point under the same screen spot, plus 12 right and 10
            // down.
            QTest::mouseMove(window->Image1, to);
            QTest::mouseRelease(window->Image1, Qt::LeftButton, {}, to);
            QCOMPARE(scroll->value(), scrolled);
            // Only when KREVOL_SHOTS names a folder is a picture saved there.
            if (qEnvironmentVariableIsSet("KREVOL_SHOTS")) // a picture to look at
                window->grab().save(qEnvironmentVariable("KREVOL_SHOTS") + "/calibration-drag.png");
            const CalibrationRecord moved = recordOnDisk(kName);
            // The expected move converts the screen pixels back into units. At a width of 883,
            // qRound(12*885/883) = 12 units.
            const int dx = qRound(12 * 885 / placed.width());
            const int dy = qRound(10 * 1314 / placed.height());
            QCOMPARE(PlacementBox({moved.x1, moved.y1, moved.x2, moved.y2}),
                     PlacementBox({old.x1 + dx, old.y1 + dy, old.x2 + dx, old.y2 + dy}));
            // The saved move can be taken back, so Cofnij becomes enabled.
            QVERIFY(shown->CofnijButton->isEnabled());
            // Ctrl+Z on the preview undoes that save. The file returns to its earlier bytes, Y1
            // shows the old value, and the preview stays where it is.
            QTest::keyClick(window->Image1, Qt::Key_Z, Qt::ControlModifier);
            QCOMPARE(readBytes(env->workingPath(kClassOne)), before);
            QCOMPARE(shown->Y1Edit->text(), QString::number(old.y1));
            QCOMPARE(scroll->value(), scrolled);
            QVERIFY(!shown->CofnijButton->isEnabled());
            QTest::mouseClick(shown->CloseButton, Qt::LeftButton);
            checked = true;
        });
        window->Formatowaniewiadectwapodstawowe1Click();
        QVERIFY(checked);
        QVERIFY(env->prompter.calls().isEmpty());
    }

    // Nudging the selected item and saving it redraws the preview, which
    // stays where it is while the item is in view; another item still
    // brings the preview to it.
    void nudgingAnItemLeavesThePreviewWhereItIs()
    {
        window->setGeometry(QRect(0, 0, 1024, 768));
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        bool checked = false;
        whenShown<TFKalibracja>([&](TFKalibracja *shown) {
            choose(QStringLiteral("ZMIENNA_NrNaSwiadectwie_STR1_DATA_EDIT")); // low on the page: the preview scrolls there
            QScrollBar *scroll = window->ScrollBox1->verticalScrollBar();
            // The position reached by scrolling to the chosen item, which must be below the top.
            const int shownAt = scroll->value();
            QVERIFY(shownAt > 0);
            // Six rounds of five clicks move the item up and down, and after each round the scroll
            // bar must not have moved.
            for (QToolButton *button : {shown->DownSpeedButton, shown->DownSpeedButton, shown->UpSpeedButton,
                                        shown->DownSpeedButton, shown->DownSpeedButton, shown->DownSpeedButton}) {
                for (int i = 0; i < 5; ++i)
                    QTest::mouseClick(button, Qt::LeftButton);
                QCOMPARE(scroll->value(), shownAt);
            }
            QTest::mouseClick(shown->SaveButton, Qt::LeftButton);
            // Saving redraws the preview without scrolling it.
            QCOMPARE(scroll->value(), shownAt);
            choose(kName); // high on the page
            // An item high on the page still scrolls the preview up to it.
            QVERIFY(scroll->value() < shownAt);
            QTest::mouseClick(shown->CloseButton, Qt::LeftButton);
            checked = true;
        });
        window->Formatowaniewiadectwapodstawowe1Click();
        QVERIFY(checked);
    }

    // "Cofnij" takes back the editor's writes one by one, newest first: a
    // save, a group apply and a restore alike.
    void cofnijTakesBackEachWriteOfTheEditor_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("Zastosuj") << "SaveButton";
        QTest::newRow("a group apply") << "ZastosujGrupa0Button";
        QTest::newRow("Przywróć oryginalne ustawienia fomatowania") << "PrzywrocUstawieniaButton";
    }

    void cofnijTakesBackEachWriteOfTheEditor()
    {
        QFETCH(QString, button);
        openBasic();
        // Before any write, there is nothing to take back.
        QVERIFY(!editor->CofnijButton->isEnabled());
        const QByteArray original = readBytes(env->workingPath(kClassOne));
        const int x1 = recordOnDisk(kName).x1;
        QTest::mouseClick(editor->RightSpeedButton, Qt::LeftButton);
        // The first write, one unit right: saved is the state that the first Cofnij returns to.
        QTest::mouseClick(editor->SaveButton, Qt::LeftButton);
        const QByteArray saved = readBytes(env->workingPath(kClassOne));
        QVERIFY(saved != original);
        // A new size and one more unit right give the second write something to carry.
        editor->FontSizeEdit->setText("9");
        QTest::mouseClick(editor->RightSpeedButton, Qt::LeftButton);
        // Yes answers the question asked by the group and restore buttons.
        env->prompter.answer(MessageAnswer::Yes);
        QTest::mouseClick(editor->findChild<QPushButton *>(button), Qt::LeftButton);
        QVERIFY(readBytes(env->workingPath(kClassOne)) != saved);
        // Each Cofnij undoes one write, newest first: first back to saved, then to original. After
        // that, the button is disabled.
        QTest::mouseClick(editor->CofnijButton, Qt::LeftButton);
        QCOMPARE(readBytes(env->workingPath(kClassOne)), saved);
        QTest::mouseClick(editor->CofnijButton, Qt::LeftButton);
        QCOMPARE(readBytes(env->workingPath(kClassOne)), original);
        QVERIFY(!editor->CofnijButton->isEnabled());
        // The shown record follows the file.
        choose(kName);
        // Choosing the item again re-reads the file, so X1 shows the original value.
        QCOMPARE(editor->X1Edit->text(), QString::number(x1));
    }

    // On a screen too low for the whole editor, the wheel over a list the
    // user has not put the focus in scrolls the editor to its group buttons
    // and changes nothing; in the focused list it changes the choice as usual.
    void theWheelScrollsTheEditorPastItsLists()
    {
        bool checked = false;
        whenShown<TFKalibracja>([&](TFKalibracja *shown) {
            // A height of 433 is too low for the whole editor, so its scroll area can scroll.
            shown->setFixedHeight(433);
            QScrollBar *scroll = shown->findChild<QScrollArea *>("ScrollBox")->verticalScrollBar();
            QCOMPARE(scroll->value(), 0);
            shown->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(shown));
            // The focus sits on the close button, so no list has it.
            shown->CloseButton->setFocus();
            const QString item = shown->VariableComboBox->currentText();
            const QString font = shown->FontsNameComboBox->currentText();
            const int type = shown->TypSwiadectwaComboBox->currentIndex();
            // One notch down over each unfocused list should move the editor's scroll area only.
            for (QComboBox *list : {shown->TypSwiadectwaComboBox, shown->VariableComboBox, shown->FontsNameComboBox,
                                    shown->AdjustmentComboBox})
                wheelOver(list, -120);
            QVERIFY(scroll->value() > 0);
            QCOMPARE(shown->VariableComboBox->currentText(), item);
            QCOMPARE(shown->FontsNameComboBox->currentText(), font);
            QCOMPARE(shown->TypSwiadectwaComboBox->currentIndex(), type);
            // The wheel over a list does not give it focus.
            QCOMPARE(shown->focusWidget(), shown->CloseButton); // the wheel took no focus
            shown->VariableComboBox->setFocus(Qt::TabFocusReason);
            wheelOver(shown->VariableComboBox, -120);
            // In the focused list, one notch down moves the choice from the first item to the
            // second.
            QCOMPARE(shown->VariableComboBox->currentIndex(), 1);
            QTest::mouseClick(shown->CloseButton, Qt::LeftButton);
            checked = true;
        });
        window->Formatowaniewiadectwapodstawowe1Click();
        QVERIFY(checked);
    }

    // The fonts a calibration can use on the school's computers: the Windows
    // families the files name, not this machine's own.
    void theFontListOffersTheSchoolsFonts()
    {
        openBasic();
        QStringList offered;
        for (int i = 0; i < editor->FontsNameComboBox->count(); ++i)
            offered << editor->FontsNameComboBox->itemText(i);
        // The four families offered by default, in alphabetical order, whatever fonts this machine
        // has installed.
        QCOMPARE(offered, QStringList({"Arial", "Courier New", "MS Sans Serif", "Times New Roman"}));
        // A family a shipped file names is offered too.
        writeLines(env->programPath("kalibracja/kalibracja_kolbernia_przys_koniec.set"),
                   {"<ZMIENNA_Imie_STR1_DATA_EDIT>1,2,3,4,Verdana,12,0,0,0,0,0 STR1 ZMIENNA:"});
        // Opening again re-reads the shipped files, so a family named in one of them joins the
        // list.
        openBasic();
        QVERIFY(editor->FontsNameComboBox->findText("Verdana") >= 0);
        // A font of this machine that no file names is not offered.
        QCOMPARE(editor->FontsNameComboBox->findText("Liberation Serif"), -1);
    }

    void shiftArrowsOnThePreviewMoveTenUnits()
    {
        const CalibrationRecord old = recordOnDisk(kName);
        whenShown<TFKalibracja>([&](TFKalibracja *shown) {
            choose(kName);
            window->Image1->setFocus();
            // With Shift held, each arrow on the focused preview moves the item 10 units: right
            // adds 10 to x, up takes 10 from y.
            QTest::keyClick(window->Image1, Qt::Key_Right, Qt::ShiftModifier);
            QTest::keyClick(window->Image1, Qt::Key_Up, Qt::ShiftModifier);
            QTest::mouseClick(shown->CloseButton, Qt::LeftButton);
        });
        window->Formatowaniewiadectwapodstawowe1Click();
        const CalibrationRecord moved = recordOnDisk(kName);
        // The move is saved without Zastosuj, as the record read after closing shows.
        QCOMPARE(PlacementBox({moved.x1, moved.y1, moved.x2, moved.y2}),
                 PlacementBox({old.x1 + 10, old.y1 - 10, old.x2 + 10, old.y2 - 10}));
    }

    void theFontOnlyModeCarriesItsDocumentTypeOver()
    {
        // A first grade sheet page whose calibration file exists.
        writeLines(env->workingPath("kalibracja/kalibracja_kolbernia_przys_arkusz_str1.set"),
                   {"<ZMIENNA_Imie_DATA_EDIT>100,100,300,120,Times New Roman,12,0,0,0,0,0 STR1 ZMIENNA:"});
        // Stands in for the editor that asks for the font-only mode. It is hidden while the font
        // editor is shown and shown again afterwards.
        QWidget callingEditor;
        callingEditor.show();
        bool checked = false;
        whenShown<TFKalibracja>([&](TFKalibracja *shown) {
            QCOMPARE(shown->windowTitle(), QStringLiteral("Czcionka"));
            QVERIFY(shown->isVisible());
            QVERIFY(!shown->TypSwiadectwaComboBox->isVisible());
            QVERIFY(!shown->Label2->isVisible());
            QVERIFY(!shown->GroupBox1->isVisible());
            // The caller is hidden while the font-only editor is open.
            QVERIFY(!callingEditor.isVisible());
            QCOMPARE(shown->documentType(), 3);
            QCOMPARE(shown->VariableComboBox->currentText(), QStringLiteral("ZMIENNA_Imie_DATA_EDIT"));
            // In font-only mode, no sample texts are put into the student's document.
            QVERIFY(session().document(0).text(kName).isEmpty()); // the student's own data stays
            QTest::mouseClick(shown->CloseButton, Qt::LeftButton);
            checked = true;
        });
        // Opens the editor for document type 3 in its font-only form, with the type list, its
        // label and the group box hidden.
        editor->showFontOnly(3, &callingEditor);
        QVERIFY(checked);
        QVERIFY(callingEditor.isVisible());
        QVERIFY(!editor->isVisible());
        // After the font-only editor closes, fillSamples and hideCoordinates are set back for the
        // menu modes.
        QVERIFY(editor->fillSamples);
        QVERIFY(!editor->hideCoordinates);

        checked = false;
        whenShown<TFKalibracja>([&](TFKalibracja *shown) {
            // The menu opens the full editor, but on the document type chosen in font-only mode.
            QCOMPARE(shown->documentType(), 3);
            QVERIFY(shown->TypSwiadectwaComboBox->isVisible());
            QVERIFY(shown->GroupBox1->isVisible());
            checked = true;
        });
        window->Formatowaniewiadectwapodstawowe1Click();
        QVERIFY(checked);
    }
};

QTEST_MAIN(CalibrationEditorTest)
#include "tst_calibration_editor.moc"
