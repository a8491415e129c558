// "Wyrównanie drukarki" as a user drives it: from the print dialog's new
// button and from the menu, printing the sheet to a PDF, typing what was
// measured, seeing the old and new preset and storing the new one.
#include "MainWindow.h"
#include "ModalDriver.h"
#include "PdfInk.h"
#include "ShownCaption.h"
#include "TestEnvironment.h"
#include "print/AlignmentDialog.h"
#include "print/PrintDialog.h"
#include "system/Settings.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QtTest>

using namespace krevol;
using namespace krevol::test;

namespace {

// Standard A4 measured on a printer that moves everything 3 mm right and 2 mm up.
const QStringList kShifted = {"28.3", "18.3", "187.7", "18.3", "28.3", "274.7", "187.7", "274.7"};

// Fills the eight measurement fields of one printed side, where side is 0 for page 1 and 1 for
// page 2. values.value(i) gives an empty string past the end of the list, so a shorter list clears
// the fields it does not reach.
void type(TFWyrownanie &dialog, int side, const QStringList &values)
{
    for (int i = 0; i < 8; ++i)
        dialog.measureEdits[side][i]->setText(values.value(i));
}

// Keeps the labels' array order, so the result can be compared in one step with a preset's eight
// numbers written as a QStringList.
QStringList shown(const std::array<QLabel *, 8> &labels)
{
    QStringList texts;
    for (const QLabel *label : labels)
        texts << label->text();
    return texts;
}

} // namespace

// Each test gets a fresh TestEnvironment with its own working folder and preset file, so a preset
// stored by one test never reaches the next.
class AlignmentDialogTest : public QObject
{
    Q_OBJECT
    std::unique_ptr<TestEnvironment> env;

    // marginesy.set in the working folder is both where the dialog reads presets from and where
    // Zapisz appends to, so tests read it back to see what was stored.
    QString presetFile() const { return env->workingPath("marginesy.set"); }

private slots:
    // Set once before any dialog exists, so every printer lookup in these tests is sent to port 1
    // on the local host and never to a machine's own CUPS server.
    void initTestCase() { qputenv("CUPS_SERVER", "127.0.0.1:1"); }

    void init()
    {
        env = std::make_unique<TestEnvironment>();
        env->prepareWorkingFolder();
        // Each preset line holds eight numbers after its bracketed name. The first four are for
        // side 1 and the last four for side 2, as the expected new values below bear out.
        writeLines(presetFile(), {"<Standard A4>5,205,0,297,5,205,0,297", "<Drukarka laserowa>6,204,2,295,6,204,2,295"});
    }
    void cleanup() { env.reset(); }

    void theButtonTakesTheBottomRowsFreePlace()
    {
        TFDrukuj print;
        QCOMPARE(shownCaption(print.ArkuszButton->text()), QStringLiteral("Arkusz wyrównania…"));
        // The sheet button spans x 208 to 401, inside the gap between Pomoc, which ends at 97, and
        // Drukuj, which starts at 424. The loop then checks that no other direct child overlaps
        // it, and a failure names the overlapping widget.
        QCOMPARE(print.ArkuszButton->geometry(), QRect(208, 248, 193, 25));
        QCOMPARE(print.PomocButton->geometry(), QRect(8, 248, 89, 25));
        QCOMPARE(print.DrukujButton->geometry(), QRect(424, 248, 75, 25));
        for (QWidget *other : print.findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
            if (other != print.ArkuszButton)
                QVERIFY2(!other->geometry().intersects(print.ArkuszButton->geometry()), qPrintable(other->objectName()));
    }

    void measuredValuesGiveANewPresetThatIsStored()
    {
        TFWyrownanie dialog;
        // An empty first argument leaves the printer choice to the dialog. The second argument
        // picks the preset whose numbers appear as the old values.
        dialog.prepare(QString(), QStringLiteral("Standard A4"), false);
        QCOMPARE(shown(dialog.oldValues), (QStringList{"5", "205", "0", "297", "5", "205", "0", "297"}));
        type(dialog, 0, kShifted);
        // Each figure here is 3 mm left of and 2 mm below its side-1 counterpart (28.3 against
        // 25.3, 18.3 against 20.3). Side 2's half of the result stays 5,205,0,297, the stored
        // values.
        type(dialog, 1, {"25,3", "20,3", "184,7", "20,3", "25,3", "276,7", "184,7", "276,7"});
        dialog.ObliczButton->click();
        // No prompt at all is expected. On failure, the messages that were shown are joined with
        // '|' into the failure text.
        QVERIFY2(env->prompter.calls().isEmpty(), qPrintable(env->prompter.messageTexts().join('|')));
        // Side 1 moved 3 mm right and 2 mm up, so the left and right margins drop by 3 (5 to 2,
        // 205 to 202) and the top and bottom rise by 2 (0 to 2, 297 to 299).
        QCOMPARE(shown(dialog.newValues), (QStringList{"2", "202", "2", "299", "5", "205", "0", "297"}));
        QCOMPARE(dialog.NazwaEdit->text(), QStringLiteral("Standard A4 wyrównane"));
        QVERIFY(dialog.ZapiszButton->isEnabled());
        dialog.ZapiszButton->click();
        // Zapisz appends the new preset as the file's last line and makes it the current choice
        // stored under kMargins.
        QCOMPARE(readLines(presetFile()).last(), QStringLiteral("<Standard A4 wyrównane>2,202,2,299,5,205,0,297"));
        QCOMPARE(strFunWczytajDanaZPlikuUstawien(settings::kMargins), QStringLiteral("Standard A4 wyrównane"));
        QCOMPARE(dialog.savedName(), QStringLiteral("Standard A4 wyrównane"));
    }

    // Typed as a user types them, moving from field to field with the mouse:
    // a decimal comma or point reads the same in any language of the system,
    // and the field shows a comma.
    void aDecimalCommaOrPointReadsTheSameInAnyLanguage_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QChar>("separator");
        for (const QLocale::Language language : {QLocale::English, QLocale::Polish, QLocale::German})
            for (const QChar separator : {QChar(','), QChar('.')})
                QTest::addRow("%s, \"%c\"", qPrintable(QLocale::languageToString(language)), separator.toLatin1())
                    << QLocale(language) << separator;
    }

    void aDecimalCommaOrPointReadsTheSameInAnyLanguage()
    {
        QFETCH(QLocale, locale);
        QFETCH(QChar, separator);
        // The default locale is restored right after the clicks and before any QCOMPARE. A failing
        // QCOMPARE returns from the test at once and would otherwise leave later tests in the
        // wrong language.
        const QLocale before;
        QLocale::setDefault(locale);
        TFWyrownanie dialog;
        dialog.prepare(QString(), QStringLiteral("Standard A4"), false);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        for (int i = 0; i < 8; ++i) {
            QLineEdit *edit = dialog.measureEdits[0][i];
            // Each field gets a mouse click rather than a Tab, so every field receives focus the
            // way the header comment describes.
            QTest::mouseClick(edit, Qt::LeftButton);
            QTest::keyClicks(edit, QString(kShifted[i]).replace('.', separator));
        }
        QTest::mouseClick(dialog.ObliczButton, Qt::LeftButton);
        QLocale::setDefault(before);
        for (int i = 0; i < 8; ++i)
            QCOMPARE(dialog.measureEdits[0][i]->text(), QString(kShifted[i]).replace('.', ','));
        QVERIFY2(env->prompter.calls().isEmpty(), qPrintable(env->prompter.messageTexts().join('|')));
        // Side 2 is left empty here, and both halves come out 2,202,2,299: the empty side takes
        // side 1's correction.
        QCOMPARE(shown(dialog.newValues), (QStringList{"2", "202", "2", "299", "2", "202", "2", "299"}));
    }

    // Tab goes through the marks of page 1 (A x, A y, B x, B y, …), then
    // those of page 2, as the values are read off the two sheets.
    void tabFollowsTheMarksOfOnePageThenTheOther()
    {
        TFWyrownanie dialog;
        dialog.prepare(QString(), QStringLiteral("Standard A4"), false);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        const QStringList sideTwo = {"25,3", "20,3", "184,7", "20,3", "25,3", "276,7", "184,7", "276,7"};
        QTest::mouseClick(dialog.measureEdits[0][0], Qt::LeftButton);
        // Sixteen values go in, side 1 then side 2, each followed by Tab. The sixteenth Tab must
        // land on Oblicz, not on another widget.
        for (const QString &value : kShifted + sideTwo) {
            QTest::keyClicks(QApplication::focusWidget(), value);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(QApplication::focusWidget(), dialog.ObliczButton);
        for (int i = 0; i < 8; ++i) {
            // Side-1 values were typed with decimal points, yet the fields show commas. The side-2
            // values were typed with commas and stay as typed.
            QCOMPARE(dialog.measureEdits[0][i]->text(), QString(kShifted[i]).replace('.', ','));
            QCOMPARE(dialog.measureEdits[1][i]->text(), sideTwo[i]);
        }
    }

    void contradictingMeasurementsAreSaid()
    {
        TFWyrownanie dialog;
        dialog.prepare(QString(), QStringLiteral("Standard A4"), false);
        QStringList wrong = kShifted;
        // Mark D's y moves from 274.7 to 277.0, which is 2.3 mm off. The expected message names
        // that 2,3 mm.
        wrong[7] = "277.0";
        type(dialog, 0, wrong);
        dialog.ObliczButton->click();
        // A contradiction gives exactly one message. Zapisz stays disabled, and every new value
        // shows a dash instead of a number.
        QCOMPARE(env->prompter.calls().size(), 1);
        QCOMPARE(env->prompter.calls().first().caption, QStringLiteral("Wyrównanie drukarki"));
        QVERIFY2(env->prompter.calls().first().text.startsWith("Pomiary strony 1: krzyżyk D w osi y leży 2,3 mm"),
                 qPrintable(env->prompter.calls().first().text));
        QVERIFY(!dialog.ZapiszButton->isEnabled());
        QCOMPARE(shown(dialog.newValues), QStringList(8, QStringLiteral("–")));
    }

    void theSheetPrintsToAPdf()
    {
        TFWyrownanie dialog;
        dialog.prepare(QString(), QStringLiteral("Drukarka laserowa"), false);
        // With no printer named, the PDF entry is chosen. The prompter's queued path then answers
        // the file question raised by DrukujArkuszButton.
        QCOMPARE(dialog.DrukarkaComboBox->currentText(), TFDrukuj::kPdfEntry);
        const QString pdf = env->root() + QStringLiteral("/arkusz.pdf");
        env->prompter.answerText(pdf);
        dialog.DrukujArkuszButton->click();
        // The sheet has two pages, one for each measured side.
        QCOMPARE(pdfPageCount(pdf), 2);
    }

    void thePrintDialogHandsOverItsChoicesAndShowsTheStoredPreset()
    {
        TFDrukuj print;
        print.setDocuments(nullptr, QStringLiteral("próba"));
        print.show();
        print.MarginesyComboBox->setCurrentText(QStringLiteral("Drukarka laserowa"));
        print.DuplexCheck->setChecked(true);
        bool seen = false;
        // The handler runs when ArkuszButton opens the alignment dialog modally. It checks that
        // the print dialog passed on its preset and duplex choice, then measures, saves and
        // accepts from inside the modal loop.
        whenShown<TFWyrownanie>([&](TFWyrownanie *dialog) {
            seen = dialog->MarginesyComboBox->currentText() == QStringLiteral("Drukarka laserowa")
                && dialog->DuplexCheck->isChecked();
            // Side 1 only: side 2 is corrected alike.
            type(*dialog, 0, {"27.1", "21.1", "184.9", "21.1", "27.1", "273.9", "184.9", "273.9"});
            // Only side 1 is typed here, yet the stored line shows both halves changed alike.
            dialog->ObliczButton->click();
            dialog->NazwaEdit->setText(QStringLiteral("Laser zmierzony"));
            dialog->ZapiszButton->click();
            dialog->accept();
        });
        print.ArkuszButton->click();
        QVERIFY(seen);
        QCOMPARE(print.MarginesyComboBox->currentText(), QStringLiteral("Laser zmierzony"));
        // From the laser preset 6,204,2,295, each margin moves by one: 5,203 left and right, 3,296
        // top and bottom. The print dialog's list then shows the new name.
        QCOMPARE(readLines(presetFile()).last(), QStringLiteral("<Laser zmierzony>5,203,3,296,5,203,3,296"));
    }

    void theSettingsMenuOpensIt()
    {
        TFGlowna window;
        QVERIFY(window.vFunInicjalizujProgram());
        // The menu entry is looked up by its object name, and its visible text is checked
        // separately.
        QAction *entry = window.findChild<QAction *>(QStringLiteral("Wyrownaniedrukarki1"));
        QVERIFY(entry);
        QCOMPARE(entry->text(), QStringLiteral("Wyrównanie drukarki…"));
        bool opened = false;
        whenShown<TFWyrownanie>([&](TFWyrownanie *dialog) {
            opened = dialog->windowTitle() == QStringLiteral("Wyrównanie drukarki")
                && dialog->MarginesyComboBox->currentText() == QStringLiteral("Standard A4");
        });
        // trigger() runs the entry as a menu click does. The handler above sees the dialog with
        // its title and with Standard A4 preselected.
        entry->trigger();
        QVERIFY(opened);
        window.session().closeWithoutAsking = true;
    }
};

QTEST_MAIN(AlignmentDialogTest)
#include "tst_alignment_dialog.moc"
