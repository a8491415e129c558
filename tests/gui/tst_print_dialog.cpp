// The print dialog as a user drives it: its controls, the preset list and
// file, the nudge buttons, printing to a PDF file, and the main window's
// print command. No printing system is reachable here, so the printer list
// holds only the PDF entry; real printers are tested on a private server.
#include "DialogPrompter.h"
#include "FilledDocuments.h"
#include "MainWindow.h"
#include "OffscreenScreen.h"
#include "ModalDriver.h"
#include "PdfInk.h"
#include "ShownCaption.h"
#include "TestEnvironment.h"
#include "datafile/StudentBlock.h"
#include "print/ClassListDialog.h"
#include "print/PrintDialog.h"
#include "print/PrintJob.h"
#include "print/PrintProgressDialog.h"
#include "system/Runtime.h"
#include "system/Settings.h"

#include <QCheckBox>
#include <QAbstractItemView>
#include <QComboBox>
#include <QGroupBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>
#include <functional>

using namespace krevol;
using namespace krevol::test;

namespace {

// Flattens the dialog's eight margin texts into a QStringList so QCOMPARE can check them. Page 1's
// four values come first. In each page's four, horizontal nudges move the first pair and vertical
// nudges the second, as editingAPresetMovesItToTheEnd shows: 5,205,0,297 becomes 6,206,0,297.
QStringList editTexts(const TFDrukuj &dialog)
{
    const MarginTexts texts = dialog.marginTexts();
    return QStringList(texts.begin(), texts.end());
}

} // namespace

// init gives every test a fresh environment, preset file, document set and dialog. cleanup
// destroys them in reverse order, so the dialog never outlives the documents handed to it by
// setDocuments.
class PrintDialogTest : public QObject
{
    Q_OBJECT
    std::unique_ptr<TestEnvironment> env;
    // Built from a list with one empty string; printingToAPdfFile shows that what it holds prints
    // as two pages.
    std::unique_ptr<FilledDocuments> pages;
    std::unique_ptr<TFDrukuj> dialog;

    // The working copy of the presets. init writes three into it, while the program folder keeps
    // the shipped copy that ResetButton restores.
    QString presetFile() const { return env->workingPath("marginesy.set"); }
    // Waiting for exposure makes clicks, geometry checks and modal lookups act on a window that is
    // really on screen.
    void show()
    {
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    }

private slots:
    // Set once for the whole run, before any dialog queries printers when it is shown.
    void initTestCase()
    {
        // No printing system: the list must come back empty, and at once.
        qputenv("CUPS_SERVER", "127.0.0.1:1");
    }

    void init()
    {
        env = std::make_unique<TestEnvironment>();
        env->prepareWorkingFolder();
        // Each line is "<name>" followed by eight comma-separated integers. Standard A4 comes
        // first, which is what the dialog falls back to for an unknown name.
        writeLines(presetFile(), {"<Standard A4>5,205,0,297,5,205,0,297", "<Drukarka laserowa>6,204,2,295,6,204,2,295",
                                  "<Drukarka atramentowa>8,202,3,292,8,202,3,292"});
        pages = std::make_unique<FilledDocuments>(QStringList{QString()});
        dialog = std::make_unique<TFDrukuj>();
        // This caption becomes the suggested PDF file name, with slashes turned into hyphens (see
        // printingToAPdfFile).
        dialog->setDocuments(pages.get(), "Nowak Anna - MEN-I/19/2 świadectwo kl. 1");
    }

    void cleanup()
    {
        dialog.reset();
        pages.reset();
        env.reset();
    }

    // One row per control: its object name, the caption a user sees, and its place (and size where
    // the size is fixed).
    void controlsStandWhereTheyBelong_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QRect>("geometry"); // an empty size: only the place is checked
        // Labels and check boxes carry an empty size, because their width follows the text and the
        // font. Only their top-left corner is compared.
        QTest::newRow("printer label") << "Label1" << "Nazwa drukarki:" << QRect(3, 10, 0, 0);
        QTest::newRow("printers") << "DrukarkiComboBox" << "" << QRect(3, 24, 198, 21);
        QTest::newRow("duplex") << "DuplexCheck" << "Drukuj w trybie duplex" << QRect(3, 48, 0, 0);
        QTest::newRow("preset label") << "Label3" << "Ustawienia wydruku" << QRect(5, 86, 0, 0);
        QTest::newRow("presets") << "MarginesyComboBox" << "" << QRect(5, 104, 198, 21);
        QTest::newRow("save as new") << "ZapiszButton" << "Zapisz jako nowe ustawienia" << QRect(8, 128, 193, 25);
        QTest::newRow("save edits") << "BitBtn1" << "Zapisz edycje ustawień" << QRect(8, 157, 193, 25);
        QTest::newRow("delete") << "BitBtn2" << "Usuń ustawienia" << QRect(8, 186, 193, 25);
        QTest::newRow("reset") << "ResetButton" << "Przywróć oryginalne ustawienia" << QRect(8, 216, 193, 25);
        QTest::newRow("help") << "PomocButton" << "Pomoc" << QRect(8, 248, 89, 25);
        QTest::newRow("print") << "DrukujButton" << "Drukuj" << QRect(424, 248, 75, 25);
        QTest::newRow("cancel") << "AnulujButton" << "Anuluj" << QRect(504, 248, 75, 25);
        QTest::newRow("page 1 position") << "GroupBox1" << " Pozycjonowanie wydruku str 1 " << QRect(208, 8, 193, 137);
        QTest::newRow("page 2 position") << "GroupBox3" << " Pozycjonowanie wydruku str 2 " << QRect(408, 8, 193, 137);
        QTest::newRow("page 1 size") << "GroupBox2" << " Szerokość / wysokość wydruku str 1" << QRect(208, 152, 193, 89);
        QTest::newRow("page 2 size") << "GroupBox4" << " Szerokość / wysokość wydruku str 2" << QRect(408, 152, 193, 89);
        QTest::newRow("page 1 top") << "Strona1GornyEdit" << "0" << QRect(66, 18, 57, 21);
        QTest::newRow("page 1 left") << "Strona1LewyEdit" << "0" << QRect(11, 63, 50, 21);
        QTest::newRow("page 2 right") << "Strona2PrawyEdit" << "0" << QRect(134, 63, 48, 21);
        QTest::newRow("page 2 bottom") << "Strona2DolnyEdit" << "0" << QRect(68, 108, 57, 21);
        QTest::newRow("page 1 up") << "SpeedButton1" << "" << QRect(85, 40, 23, 22);
        QTest::newRow("page 2 right") << "SpeedButton8" << "" << QRect(109, 63, 23, 22);
        QTest::newRow("page 2 taller") << "SpeedButton16" << "+" << QRect(95, 48, 23, 22);
        // The caption is the Unicode minus sign, not an ASCII hyphen.
        QTest::newRow("page 2 shorter") << "SpeedButton15" << "\u2212" << QRect(126, 48, 23, 22);
    }

    void controlsStandWhereTheyBelong()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QRect, geometry);
        QCOMPARE(dialog->windowTitle(), QString("Drukowanie"));
        // The dialog keeps one fixed size, so every place in the table above is relative to the
        // same 608 × 284 client area.
        QCOMPARE(dialog->size(), QSize(608, 284));
        auto *widget = dialog->findChild<QWidget *>(name);
        QVERIFY2(widget, qPrintable(name));
        if (geometry.isEmpty())
            QCOMPARE(widget->pos(), geometry.topLeft());
        else
            QCOMPARE(widget->geometry(), geometry);
        // The shown text is read according to the widget's kind. Combo boxes match none of the
        // branches and keep an empty text, which is what their rows expect.
        QString text;
        if (auto *label = qobject_cast<QLabel *>(widget))
            text = shownCaption(label->text());
        else if (auto *button = qobject_cast<QAbstractButton *>(widget))
            text = shownCaption(button->text());
        else if (auto *box = qobject_cast<QGroupBox *>(widget))
            text = box->title();
        else if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
            text = edit->text();
            // Margin edits only display values. They change through the nudge buttons and presets,
            // never by typing.
            QVERIFY(edit->isReadOnly() && !edit->isEnabled());
        }
        QCOMPARE(text, caption);
    }

    // The remembered preset name is stored under settings::kMargins before the dialog is shown,
    // because showing it is what loads the preset.
    void showingListsPrintersAndLoadsTheRememberedPreset_data()
    {
        QTest::addColumn<QString>("remembered");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QStringList>("values");
        QTest::newRow("remembered") << "Drukarka laserowa" << "Drukarka laserowa"
                                    << QStringList{"6", "204", "2", "295", "6", "204", "2", "295"};
        // For a name the file lacks, the first preset is chosen and its values are loaded.
        QTest::newRow("a name the file lacks: the first") << "Stara" << "Standard A4"
                                                          << QStringList{"5", "205", "0", "297", "5", "205", "0", "297"};
    }

    void showingListsPrintersAndLoadsTheRememberedPreset()
    {
        QFETCH(QString, remembered);
        QFETCH(QString, shown);
        QFETCH(QStringList, values);
        bFunZapiszDanaDoPlikuUstawien(settings::kMargins, remembered);
        show();
        // With no printing system only the PDF entry remains, so the count is 1.
        QCOMPARE(dialog->DrukarkiComboBox->count(), 1);
        QCOMPARE(dialog->DrukarkiComboBox->currentText(), TFDrukuj::kPdfEntry);
        QCOMPARE(dialog->MarginesyComboBox->currentText(), shown);
        QCOMPARE(dialog->MarginesyComboBox->count(), 3);
        QCOMPARE(editTexts(*dialog), values);
        // The shown name is written back to the settings, so a stale name is replaced by the
        // preset actually loaded.
        QCOMPARE(strFunWczytajDanaZPlikuUstawien(settings::kMargins), shown);
        QVERIFY(env->prompter.calls().isEmpty());
    }

    // Minimised and restored, the dialog is as the user left it: a nudged,
    // unsaved margin stays. The next opening reads the presets again.
    void minimisingAndRestoringKeepsNudgedMargins()
    {
        show();
        // Nudges page 1 right by one, which turns 5,205 into 6,206. Nothing is saved.
        QTest::mouseClick(dialog->findChild<QToolButton *>("SpeedButton4"), Qt::LeftButton);
        const QStringList nudged = editTexts(*dialog);
        QCOMPARE(nudged.mid(0, 2), QStringList({"6", "206"}));
        dialog->showMinimized();
        dialog->showNormal();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        QCOMPARE(editTexts(*dialog), nudged);
        // Rejecting and showing again reloads the preset from the file, so the unsaved nudge is
        // lost: 5,205 returns.
        dialog->reject();
        show();
        QCOMPARE(editTexts(*dialog).mid(0, 2), QStringList({"5", "205"}));
    }

    void savingANewPreset_data()
    {
        QTest::addColumn<QString>("name");
        // Rows give the name typed, the file's last line afterwards, its line count and the
        // messages expected.
        QTest::addColumn<QString>("lastLine"); // of the file afterwards
        QTest::addColumn<int>("lineCount");
        QTest::addColumn<QStringList>("messages");
        const QString unchanged = "<Drukarka atramentowa>8,202,3,292,8,202,3,292";
        QTest::newRow("a new name") << "Sala 12" << "<Sala 12>5,205,0,297,5,205,0,297" << 4 << QStringList{};
        QTest::newRow("an existing name: nothing saved, nothing said")
            << "Drukarka laserowa" << unchanged << 3 << QStringList{};
        QTest::newRow("an emptied name") << "" << "<>5,205,0,297,5,205,0,297" << 4 << QStringList{};
        // ">" and "," delimit the name and the values in a preset line. A name holding either is
        // refused with a message and the file keeps its 3 lines.
        QTest::newRow("a name that cannot be read back")
            << "Sala, 12" << unchanged << 3 << QStringList{"Nazwa ustawień nie może zawierać znaków \">\" ani \",\"."};
    }

    void savingANewPreset()
    {
        QFETCH(QString, name);
        QFETCH(QString, lastLine);
        QFETCH(int, lineCount);
        QFETCH(QStringList, messages);
        show();
        // The typed name is queued before the click. The name question is recorded as the first
        // prompt call.
        env->prompter.answerText(name);
        dialog->ZapiszButton->click();
        QCOMPARE(env->prompter.calls().first().caption, QString("Nowe ustawienia"));
        QCOMPARE(env->prompter.calls().first().text, QString("Nazwa"));
        QCOMPARE(env->prompter.messageTexts(), messages);
        // A new name appends one line holding the current values, Standard A4's, giving 4 lines. A
        // duplicate name adds nothing.
        QCOMPARE(readLines(presetFile()).size(), lineCount);
        QCOMPARE(readLines(presetFile()).last(), lastLine);
        QCOMPARE(dialog->MarginesyComboBox->count(), lineCount); // the list is read again
    }

    // The question for the new preset's name is wide enough for its whole
    // caption in the title bar, which was cut to "Nowe …wienia".
    void theNameQuestionShowsItsWholeCaption()
    {
        show();
        const QStringList before = readLines(presetFile());
        // A real DialogPrompter shows an actual QInputDialog, so the width of its window can be
        // measured.
        DialogPrompter asking;
        runtime::setPrompter(&asking);
        int width = 0;
        int needed = 0;
        // The callback runs while the modal question is open. It records the width and the title's
        // advance plus a fixed 140, and expects the preset name suggested as "marginesy".
        whenShown<QInputDialog>([&](QInputDialog *question) {
            QCOMPARE(question->windowTitle(), QStringLiteral("Nowe ustawienia"));
            QCOMPARE(question->textValue(), QStringLiteral("marginesy"));
            width = question->width();
            needed = question->fontMetrics().horizontalAdvance(question->windowTitle()) + 140;
        });
        dialog->ZapiszButton->click();
        // Restored before any check that could return early, so the runtime never keeps pointing
        // at the local prompter after it is destroyed.
        runtime::setPrompter(&env->prompter);
        QVERIFY2(width >= needed, qPrintable(QStringLiteral("%1 < %2").arg(width).arg(needed)));
        QCOMPARE(readLines(presetFile()), before); // cancelled: nothing stored
    }

    // The turn-over message of a one-sided printer opens over the window the
    // user prints from, whether the print dialog or the class's progress
    // window is in front, never in a corner of the screen.
    void theTurnOverMessageOpensOverThePrintingWindow_data()
    {
        QTest::addColumn<bool>("classProgress");
        QTest::newRow("one document") << false;
        QTest::newRow("a class, its progress shown") << true;
    }

    void theTurnOverMessageOpensOverThePrintingWindow()
    {
        QFETCH(bool, classProgress);
        // A plain window at a known place stands for the main window. Only its placement matters
        // here.
        QWidget mainWindow;
        mainWindow.setGeometry(300, 250, 460, 380);
        mainWindow.show();
        QVERIFY(QTest::qWaitForWindowExposed(&mainWindow));
        TFDrukuj printing(&mainWindow);
        printing.setDocuments(pages.get(), "Nowak Anna - MEN-I/19/2 świadectwo kl. 1");
        // open() shows the print dialog window-modal without blocking, so the test can go on while
        // it is up.
        printing.open();
        QVERIFY(QTest::qWaitForWindowExposed(&printing));
        std::optional<PrintProgressDialog> progress;
        if (classProgress) {
            // The progress window is parented to the print dialog. step() makes it appear, and
            // QTRY_VERIFY waits until it is visible.
            progress.emplace(&printing);
            progress->step(1, 2, "Nowak Anna");
            QTRY_VERIFY(progress->isVisible());
        }
        // Whichever modal window is active, print dialog or progress window, is where the message
        // must appear.
        QWidget *front = QApplication::activeModalWidget();
        QVERIFY(front);
        DialogPrompter asking;
        // The prompter is given the main window as parent, yet the check below expects the active
        // modal window. The modal window in front takes precedence.
        asking.setParentWidget(&mainWindow);
        QRect box;
        QWidget *boxParent = nullptr;
        whenShown<QMessageBox>([&](QMessageBox *message) {
            box = message->frameGeometry();
            boxParent = message->parentWidget();
        });
        asking.message(kTurnOverMessage, kTurnOverCaption, MessageIcon::Warning, MessageButtons::Ok);
        QCOMPARE(boxParent, front);
        const QRect over = front->frameGeometry();
        // Centres may differ by at most 4 pixels in Manhattan distance, which allows for rounding
        // when the box is centred.
        QVERIFY2((box.center() - over.center()).manhattanLength() <= 4,
                 qPrintable(QStringLiteral("%1,%2 over %3,%4").arg(box.center().x()).arg(box.center().y())
                                .arg(over.center().x()).arg(over.center().y())));
    }

    void editingAPresetMovesItToTheEnd()
    {
        show();
        QCOMPARE(dialog->MarginesyComboBox->currentText(), QString("Standard A4"));
        // Page 1 right: 5,205 becomes 6,206. Page 2 down: 0,297 becomes 1,298.
        dialog->speedButtons[3]->click(); // page 1 right
        dialog->speedButtons[6]->click(); // page 2 down
        // Saving edits removes the preset's old line and appends the new one. That moves the
        // second preset up to the first line and keeps the count at 3.
        dialog->BitBtn1->click();
        const QStringList lines = readLines(presetFile());
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines.last(), QString("<Standard A4>6,206,0,297,5,205,1,298"));
        QVERIFY(lines.first().startsWith("<Drukarka laserowa>"));
        QVERIFY(env->prompter.calls().isEmpty());
    }

    void deletingAndRestoringPresets()
    {
        show();
        // Index 1 follows file order, so it is the second preset.
        dialog->MarginesyComboBox->setCurrentIndex(1);
        dialog->BitBtn2->click();
        QCOMPARE(dialog->MarginesyComboBox->count(), 2);
        QVERIFY(!readLines(presetFile()).join('\n').contains("<Drukarka laserowa>"));
        // Deleting first keeps a backup copy beside the preset file.
        QVERIFY(QFile::exists(env->workingPath("marginesy.bak")));
        dialog->ResetButton->click();
        // Reset copies the shipped file byte for byte and rereads the list, so the list's count
        // matches the restored file.
        QCOMPARE(readBytes(presetFile()), readBytes(env->programPath("marginesy.set")));
        QCOMPARE(dialog->MarginesyComboBox->count(), readLines(presetFile()).size());
    }

    void aHandEditedValueStopsPrintingAndSaving()
    {
        // The last value, page 2's bottom, is not an integer.
        writeLines(presetFile(), {"<Zepsute>5,205,0,297,5,205,0,29x7"});
        show();
        // The bad value is shown as it stands in the file.
        QCOMPARE(dialog->marginEdits[1][3]->text(), QString("29x7"));
        const QString problem = "Ustawienia marginesów \"Zepsute\" są nieprawidłowe:\n\"29x7\" nie jest liczbą całkowitą.";
        dialog->BitBtn1->click();
        dialog->DrukujButton->click();
        // The nudge changes page 2's top from 0 to 1 first, then stops at the bad bottom. That is
        // why the top reads "1" below.
        dialog->speedButtons[6]->click(); // page 2 down: top moves, then the bad bottom stops it
        // Saving edits, printing and nudging each report the same problem once, so three messages
        // in all.
        QCOMPARE(env->prompter.messageTexts(), (QStringList{problem, problem, problem}));
        QCOMPARE(dialog->marginEdits[1][2]->text(), QString("1"));
        // The file is left exactly as written, and the dialog stays open.
        QCOMPARE(readLines(presetFile()), QStringList{"<Zepsute>5,205,0,297,5,205,0,29x7"});
        QVERIFY(dialog->isVisible());
    }

    void printingToAPdfFile()
    {
        show();
        // Unchecking duplex does not reduce the file to one page.
        dialog->DuplexCheck->setChecked(false); // the file gets both pages whatever the box says
        const QString path = env->root() + "/wydruk.pdf";
        env->prompter.answerText(path);
        dialog->DrukujButton->click();
        const PromptCall asked = env->prompter.calls().first();
        QCOMPARE(asked.kind, PromptCall::Kind::SaveFile);
        // The filter uses the "description|pattern" form the prompter expects.
        QCOMPARE(asked.filter, QString("Plik PDF|*.pdf"));
        QCOMPARE(asked.initialName, QString("Nowak Anna - MEN-I-19-2 świadectwo kl. 1.pdf"));
        // A single prompt call means the only question was the file name. No turn-over message was
        // shown for a PDF.
        QCOMPARE(env->prompter.calls().size(), 1); // no turn-over message
        QCOMPARE(pdfPageCount(path), 2);
        QString problem;
        const QRectF ink = pdfInkBoxMm(path, 1, problem, 300);
        // Page 1's ink, measured in millimetres, must sit within 0.2 mm of the Standard A4 values:
        // left edge 5, right edge 205, bottom 297.
        QVERIFY2(qAbs(ink.left() - 5) < 0.2 && qAbs(ink.right() - 205) < 0.2 && qAbs(ink.bottom() - 297) < 0.2,
                 qPrintable(problem));
        QVERIFY(!dialog->isVisible());
    }

    void cancellingTheFileDialogPrintsNothing()
    {
        show();
        // A nullopt answer is the user cancelling the file dialog. The print dialog stays open and
        // no PDF appears.
        env->prompter.answerText(std::nullopt);
        dialog->DrukujButton->click();
        QVERIFY(dialog->isVisible());
        QVERIFY(QDir(env->root()).entryList({"*.pdf"}).isEmpty());
    }

    void theDuplexBoxCarriesOverBetweenShowings()
    {
        show();
        // The box's state survives cancelling and showing again.
        dialog->DuplexCheck->setChecked(true);
        dialog->AnulujButton->click();
        QVERIFY(!dialog->isVisible());
        show();
        QVERIFY(dialog->DuplexCheck->isChecked());
    }

    void theMainWindowPrintsTheSelectedDocument_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("pageCount");
        // Page 5 of the grade sheet is the one landscape document among these rows.
        QTest::addColumn<bool>("portrait");
        QTest::newRow("a certificate") << "MEN-I/19/2 świadectwo kl. 2" << 2 << true;
        QTest::newRow("a grade sheet page") << "MEN-I/41b/2 arkusz ocen str. 3" << 1 << true;
        QTest::newRow("the landscape page") << "MEN-I/41b/2 arkusz ocen str. 5" << 1 << false;
    }

    void theMainWindowPrintsTheSelectedDocument()
    {
        QFETCH(QString, caption);
        QFETCH(int, pageCount);
        QFETCH(bool, portrait);
        const QString classFile = env->root() + "/klasa.kbrp";
        // A class file holding one student block, opened as if given on the command line.
        writeLines(classFile, {block::headerLine("Lis Ewa"), block::kEndLine});
        TFGlowna window;
        QVERIFY(window.vFunInicjalizujProgram());
        window.openFromCommandLine(classFile);
        QTreeWidgetItem *student = window.TreeView->topLevelItem(0);
        // Selects the tree child whose caption matches the row, without clicking.
        for (int i = 0; i < student->childCount(); ++i)
            if (student->child(i)->text(0) == caption)
                window.TreeView->setCurrentItem(student->child(i));
        bool shown = false;
        // The callback runs while the print dialog is open. It checks the page count and
        // orientation the main window passed on for the selected document.
        whenShown<TFDrukuj>([&](TFDrukuj *printDialog) {
            shown = true;
            QCOMPARE(printDialog->pageCount(), pageCount);
            QCOMPARE(printDialog->portrait(), portrait);
        });
        window.DrukujToolButtonClick();
        QVERIFY(shown);
        // Lets the window be destroyed without asking about saving.
        window.session().closeWithoutAsking = true;
    }

    // Page 5 of the grade sheet is printed with a landscape preset; a
    // certificate afterwards comes up with the portrait one, a landscape
    // preset is refused for it before anything is written, and page 5 keeps
    // its own.
    void eachOrientationComesUpWithItsOwnPreset()
    {
        // Starts from the shipped presets, so "A4 poziomo" is available. "Drukarka laserowa" is
        // remembered as the portrait choice.
        writeLines(presetFile(), readLines(env->programPath("marginesy.set")));
        bFunZapiszDanaDoPlikuUstawien(settings::kMargins, "Drukarka laserowa");
        const QString classFile = env->root() + "/klasa.kbrp";
        writeLines(classFile, {block::headerLine("Lis Ewa"), block::kEndLine});
        TFGlowna window;
        QVERIFY(window.vFunInicjalizujProgram());
        window.openFromCommandLine(classFile);
        // The window is shown because this test selects documents with real mouse clicks on the
        // tree.
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Selects a document by clicking its tree row, then opens the print dialog from the tool
        // bar button. The given callback acts on the open dialog.
        const auto printDocument = [&](const QString &caption, const std::function<void(TFDrukuj *)> &user) {
            QTreeWidgetItem *student = window.TreeView->topLevelItem(0);
            window.TreeView->expandItem(student);
            for (int i = 0; i < student->childCount(); ++i) {
                if (student->child(i)->text(0) != caption)
                    continue;
                window.TreeView->scrollToItem(student->child(i));
                // The item is scrolled into view first, because visualItemRect is only usable for
                // a row on screen.
                QTest::mouseClick(window.TreeView->viewport(), Qt::LeftButton, {},
                                  window.TreeView->visualItemRect(student->child(i)).center());
            }
            QCOMPARE(window.TreeView->currentItem()->text(0), caption);
            bool shown = false;
            whenShown<TFDrukuj>([&](TFDrukuj *print) {
                shown = true;
                user(print);
            });
            QTest::mouseClick(window.findChild<QToolButton *>("DrukujToolButton"), Qt::LeftButton);
            QVERIFY(shown);
        };
        // A click on the preset in the open list.
        const auto choose = [](TFDrukuj *print, const QString &preset) {
            QComboBox *list = print->MarginesyComboBox;
            QTest::mouseClick(list, Qt::LeftButton);
            QAbstractItemView *view = list->view();
            QTRY_VERIFY(view->isVisible());
            // A release this soon after the list opened would be taken for the end of the opening click.
            QTest::qWait(QApplication::doubleClickInterval() + 50);
            // The preset's row is found by its text, so the test does not depend on where it
            // stands in the list.
            const QModelIndex item = view->model()->index(list->findText(preset), 0);
            view->scrollTo(item);
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(item).center());
            QTRY_VERIFY(!view->isVisible());
            QCOMPARE(list->currentText(), preset);
        };
        const QString page5 = "MEN-I/41b/2 arkusz ocen str. 5";
        const QString certificate = "MEN-I/19/2 świadectwo kl. 1";
        const QString sheetPdf = env->root() + "/arkusz.pdf";
        const QString certificatePdf = env->root() + "/swiadectwo.pdf";
        QStringList shown;

        printDocument(page5, [&](TFDrukuj *print) {
            shown << print->MarginesyComboBox->currentText();
            // A landscape preset is accepted for page 5: one page is printed, and no message is
            // shown.
            choose(print, "A4 poziomo");
            env->prompter.answerText(sheetPdf);
            QTest::mouseClick(print->DrukujButton, Qt::LeftButton);
            QVERIFY(!print->isVisible());
        });
        QCOMPARE(pdfPageCount(sheetPdf), 1);
        QVERIFY(env->prompter.messageTexts().isEmpty());

        printDocument(certificate, [&](TFDrukuj *print) {
            shown << print->MarginesyComboBox->currentText();
            choose(print, "A4 poziomo");
            env->prompter.answerText(certificatePdf);
            QTest::mouseClick(print->DrukujButton, Qt::LeftButton);
            // The refusal comes before any file is written. The dialog stays open for another
            // choice, and cancelling closes it.
            QVERIFY(print->isVisible()); // the user chooses another preset
            QTest::mouseClick(print->AnulujButton, Qt::LeftButton);
        });
        // The message gives the print size the chosen preset would give on page 1, width × height.
        QCOMPARE(env->prompter.messageTexts(),
                 QStringList{"Ustawienia marginesów \"A4 poziomo\" są dla strony poziomej, a drukowana strona jest "
                             "pionowa:\nna stronie 1 wydruk ma 297 × 200 mm (szerokość × wysokość).\nWybierz "
                             "ustawienia dla strony pionowej."});
        QVERIFY(!QFile::exists(certificatePdf));

        printDocument(certificate, [&](TFDrukuj *print) { shown << print->MarginesyComboBox->currentText(); });
        printDocument(page5, [&](TFDrukuj *print) { shown << print->MarginesyComboBox->currentText(); });
        // Page 5 comes up with the landscape preset both times. The certificate shows the portrait
        // one both times, even after "A4 poziomo" was chosen for it and refused.
        QCOMPARE(shown, (QStringList{"A4 poziomo", "Drukarka laserowa", "Drukarka laserowa", "A4 poziomo"}));
        // The portrait preset stays under the key the settings file has always
        // had; the refused choice was not remembered.
        QCOMPARE(strFunWczytajDanaZPlikuUstawien(settings::kMargins), QString("Drukarka laserowa"));
        // The landscape choice is remembered under its own key, which is why page 5 gets it back.
        QCOMPARE(strFunWczytajDanaZPlikuUstawien(settings::kLandscapeMargins), QString("A4 poziomo"));
        window.session().closeWithoutAsking = true;
    }

    void theMainWindowPrintsTheTickedStudentsOfTheClass()
    {
        const QString classFile = env->root() + "/klasa.kbrp";
        // Three students, written in a different order from the alphabetical one the list shows.
        writeLines(classFile, {block::headerLine("Lis Ewa"), block::kEndLine, block::headerLine("Adamek Jan"),
                               block::kEndLine, block::headerLine("Nowak Anna"), block::kEndLine});
        TFGlowna window;
        QVERIFY(window.vFunInicjalizujProgram());
        window.openFromCommandLine(classFile);
        const QString pdf = env->root() + "/klasa.pdf";
        bool listed = false;
        bool printed = false;
        whenShown<TFDrukujKlase>([&](TFDrukujKlase *students) {
            listed = true;
            // Every student starts ticked, listed in alphabetical order.
            QCOMPARE(students->checkedStudents(), QStringList({"Adamek Jan", "Lis Ewa", "Nowak Anna"}));
            students->OdznaczButton->click();
            // With none ticked, Dalej is disabled, so an empty class cannot be printed.
            QVERIFY(!students->DalejButton->isEnabled());
            students->ZaznaczButton->click();
            // Unticks the second student in the sorted list, leaving two.
            students->UczniowieList->item(1)->setCheckState(Qt::Unchecked);
            // Registered before Dalej is clicked, because that click opens the print dialog while
            // the student list is still up.
            whenShown<TFDrukuj>([&](TFDrukuj *print) {
                printed = true;
                QVERIFY(print->KolejnoscComboBox->isVisible());
                QVERIFY(print->TylkoDaneCheck->isVisible());
                // Index 1 of the order box is stored as "ODWROTNA" under settings::kBatchOrder.
                print->KolejnoscComboBox->setCurrentIndex(1);
                env->prompter.answerText(pdf);
                print->DrukujButton->click();
            });
            students->DalejButton->click();
        });
        window.DrukujKlaseClick();
        QVERIFY(listed);
        QVERIFY(printed);
        // Two ticked students with two certificate pages each give 4 pages in one file.
        QCOMPARE(pdfPageCount(pdf), 4);
        QCOMPARE(strFunWczytajDanaZPlikuUstawien(settings::kBatchOrder), QString("ODWROTNA"));
        window.session().closeWithoutAsking = true;
    }
};

// A desktop without a window manager, as on a plain X server: no window has
// a frame, and none is placed for the program.
KREVOL_TEST_MAIN_ON_SCREEN(PrintDialogTest, 1024, 768, false)
#include "tst_print_dialog.moc"
