// Texts wider than their printed boxes: which are found, how they are named
// to the user, the red outline on the preview (never on paper), and the
// command line's check of a whole class.
#include "CliRunner.h"
#include "ModelFixtures.h"
#include "PaintSpy.h"
#include "Session.h"
#include "TestEnvironment.h"
#include "datafile/StudentStore.h"
#include "documents/FieldLine.h"
#include "print/OverflowReport.h"
#include "render/CalibrationRenderer.h"
#include "render/CanvasText.h"
#include "render/DocumentRenderer.h"
#include "render/DrawingHelpers.h"
#include "render/TextFit.h"

#include <QtTest>

using namespace krevol;
using namespace krevol::test;

namespace {

// Checks when a text counts as wider than its calibration box: textOverflow and a render pass
// through vFunRysujTekst must agree, also for texts long enough to strain a 32-bit width.
// overflowPlace, overflowList and overflowQuestion turn an overflowing record into the place named
// to the user and the question asked before printing. A whole-document render must outline an
// overflow in red on the preview image, but must put no red pen into the printed page's picture.
// The command line's check is run on class files written through StudentStore and judged by exit
// code and output.
const QString kName = QStringLiteral("ZMIENNA_ImieNazwisko_STR1_DATA_EDIT");

// Builds a calibration box 30 units high, with its left edge at 100 and the given width; record(0,
// a) gives a zero-width box that the tests use only to measure a text in the record's font and
// alignment.
CalibrationRecord record(int width, int alignment)
{
    CalibrationRecord r;
    r.name = kName;
    r.x1 = 100;
    r.y1 = 100;
    r.x2 = 100 + width;
    r.y2 = 130;
    r.fontName = QStringLiteral("Times New Roman");
    r.fontSize = 12;
    r.alignment = alignment;
    return r;
}

// Scans every pixel and stops at the first strongly red one (red above 200, green and blue below
// 80), so no exact colour match is needed and a page of black text yields false.
bool hasRed(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() > 200 && c.green() < 80 && c.blue() < 80)
                return true;
        }
    return false;
}

} // namespace

class TextOverflowTest : public QObject
{
    Q_OBJECT
private slots:
    // widthChange is added to the text's measured width to size the box. At 0 the text still fits,
    // so a text overflows only when it is strictly wider than the box, and -1 already overflows.
    // The empty row makes the box negative and still expects no overflow.
    void textsThatFitAndTextsThatDoNot_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("widthChange"); // the box against the text's own width
        QTest::addColumn<int>("alignment");
        QTest::addColumn<bool>("overflows");
        const QString name = QStringLiteral("Małgorzata Wiśniewska-Kowalczyk");
        QTest::newRow("room to spare") << name << 40 << 0 << false;
        QTest::newRow("exactly the box's width") << name << 0 << 0 << false;
        QTest::newRow("one unit too narrow") << name << -1 << 0 << true;
        QTest::newRow("right-aligned, too narrow") << name << -10 << 2 << true;
        QTest::newRow("centred, too narrow") << name << -10 << 1 << true;
        QTest::newRow("justified, too narrow") << QStringLiteral("a b c d e f g h i j k l m n") << -5 << 3 << true;
        QTest::newRow("empty: nothing to cut") << QString() << -1000 << 0 << false;
    }

    void textsThatFitAndTextsThatDoNot()
    {
        QFETCH(QString, text);
        QFETCH(int, widthChange);
        QFETCH(int, alignment);
        QFETCH(bool, overflows);
        TestEnvironment env;
        // With a measured width N the box becomes N + widthChange wide; for one unit too narrow
        // that is N - 1, so the overflow record must carry widthNeeded N and widthAvailable N - 1.
        const int natural = textWidthInRecordFont(record(0, alignment), text);
        const CalibrationRecord r = record(natural + widthChange, alignment);
        QCOMPARE(textOverflow(r, text).has_value(), overflows);
        // The render pass finds the same.
        Session session;
        // One page is started so that canvas(0) exists, and the calibration set on the session is
        // the box vFunRysujTekst measures the text against.
        session.pages.vFunRozpocznijStrony(1);
        session.calibration = r;
        vFunRysujTekst(session, text, session.pages.canvas(0));
        session.pages.closeCanvases();
        // A draw that overflows adds exactly one entry, and one that fits adds none.
        QCOMPARE(session.overflows.size(), overflows ? 1 : 0);
        if (overflows) {
            QCOMPARE(session.overflows[0].recordName, kName);
            QCOMPARE(session.overflows[0].widthNeeded, natural);
            QCOMPARE(session.overflows[0].widthAvailable, natural + widthChange);
        }
    }

    // A text longer than any box can hold never fits, however long: its
    // width is never summed past what a 32-bit width holds, and a text too
    // long to be worth measuring is not measured.
    void aTextLongerThanAnyBoxNeverFits_data()
    {
        QTest::addColumn<int>("characters");
        QTest::addColumn<int>("points");
        QTest::newRow("5 000 wide letters in 1000 pt") << 5000 << 1000;
        QTest::newRow("40 000 wide letters in 1000 pt") << 40000 << 1000;
        QTest::newRow("70 000 letters in 1 pt") << 70000 << 1;
        QTest::newRow("16 million letters") << 16 * 1024 * 1024 << 12;
        QTest::newRow("24 million letters") << 24 * 1024 * 1024 << 12;
    }

    void aTextLongerThanAnyBoxNeverFits()
    {
        QFETCH(int, characters);
        QFETCH(int, points);
        TestEnvironment env;
        CalibrationRecord r = record(0, 0);
        r.fontSize = points;
        r.x1 = 0;
        // With the box as wide as allowed, only the text's length and point size can make it
        // overflow.
        r.x2 = int(canvas_text::kCoordinateLimit); // as wide as a box can be
        const QString text(characters, QLatin1Char('W'));
        const std::optional<TextOverflow> overflow = textOverflow(r, text);
        QVERIFY(overflow.has_value());
        QVERIFY(overflow->widthNeeded > overflow->widthAvailable);
        // The render pass that only measures finds the same.
        Session session;
        session.measuringOnly = true;
        session.pages.vFunRozpocznijStrony(1);
        session.calibration = r;
        vFunRysujTekst(session, text, session.pages.canvas(0));
        session.pages.closeCanvases();
        QCOMPARE(session.overflows.size(), 1);
        QVERIFY(session.overflows[0].widthNeeded > session.overflows[0].widthAvailable);
    }

    // The rows cover an edit field, a memo line, a label, and a record name that no item of
    // document 0 has; that last one falls back to the record name itself.
    void placesAndTheQuestion_data()
    {
        QTest::addColumn<int>("document");
        QTest::addColumn<QString>("record");
        QTest::addColumn<QString>("place");
        QTest::newRow("a field: the label beside it") << 0 << "ZMIENNA_DataUrodzenia_STR1_DATA_EDIT" << "data urodzenia";
        QTest::newRow("a memo line: the memo's label")
            << 0 << "ZMIENNA_WychowanieFizyczne_STR2_DATA_MEMO03" << "wychowanie fizyczne";
        QTest::newRow("a label: its own caption") << 0 << "STALY_WRokuSzkolnym_STR1_DATA_LABEL" << "w roku szkolnym";
        QTest::newRow("no such item: the record's name") << 0 << "ZMIENNA_Nieznana_STR1_DATA_EDIT"
                                                         << "ZMIENNA_Nieznana_STR1_DATA_EDIT";
    }

    void placesAndTheQuestion()
    {
        QFETCH(int, document);
        QFETCH(QString, record);
        QFETCH(QString, place);
        TestEnvironment env;
        env.prepareWorkingFolder();
        QCOMPARE(overflowPlace(documentDefinition(document), record), place);
        // The list entry is the place, a colon and the text in double quotes, and the entry's two
        // numbers do not show in it. overflowQuestion puts the list between a fixed first line and
        // a closing question.
        const QString list = overflowList(documentDefinition(document), {{record, "tekst", 10, 5}});
        QCOMPARE(list, place + ": \"tekst\"");
        QCOMPARE(overflowQuestion(list), "Niektóre pola nie mieszczą się na druku i zostaną obcięte:\n" + place
                                             + ": \"tekst\"\nCzy mimo to drukować ?");
    }

    void thePreviewOutlinesAnOverflowThePrintDoesNot()
    {
        TestEnvironment env;
        env.prepareWorkingFolder();
        Session session;
        // Sixty wide letters in kName's field of document 0 give one overflow.
        session.document(0).setText(kName, QString(60, QLatin1Char('W')));
        QCOMPARE(renderDocument(session, 0, kRenderPreview), RenderResult::Drawn);
        QCOMPARE(session.overflows.size(), 1);
        QVERIFY(hasRed(session.previewImages[0]));
        session.printing = true;
        QCOMPARE(renderDocument(session, 0, kRenderPrint), RenderResult::Drawn);
        // The count is still one after the print render and is empty after the later render of a
        // fitting text, so each render replaces the list instead of adding to it.
        QCOMPARE(session.overflows.size(), 1);
        PaintSpy spy;
        // The printed page is checked through its recorded picture: replaying it into PaintSpy
        // lists each paint event, and none may use a pure red pen.
        replay(session.pages.picture(0), spy);
        for (const PaintEvent &e : spy.events)
            QVERIFY2(e.pen != QColor(Qt::red), "an outline reached the printed page");
        // A text that fits leaves the preview without red.
        session.printing = false;
        session.document(0).setText(kName, QStringLiteral("Anna Nowak"));
        QCOMPARE(renderDocument(session, 0, kRenderPreview), RenderResult::Drawn);
        QVERIFY(session.overflows.isEmpty());
        QVERIFY(!hasRed(session.previewImages[0]));
    }

    void theCommandLineChecksAClass()
    {
        TestEnvironment env;
        // The example class beside the data folder exits with 0 and prints nothing.
        const CliRun example = runCli(env, {"check", KREVOL_DATA_DIR "/../examples/klasa-przyklad.kbrp"});
        QCOMPARE(example.exitCode, 0);
        QCOMPARE(example.out, QString());
        const QString school = QStringLiteral("ZMIENNA_SzkolaZawodowa1_STR1_DATA_EDIT");
        const QString file = env.root() + "/klasa.kbrp";
        {
            // The class written by the program's own store: one student whose school does not fit.
            Session session;
            session.setWorkingCopyPath(file);
            setStudent(session.student(), "Nowak", "Anna");
            // The first student is stored with sixty wide letters in the school field. Clearing
            // the field before the second bFunDopiszUcznia keeps that text from being stored for
            // the second student too.
            session.document(0).setText(school, QString(60, QLatin1Char('W')));
            QVERIFY(StudentStore(session).bFunDopiszUcznia("Nowak Anna"));
            session.document(0).setText(school, QString());
            setStudent(session.student(), "Lis", "Ewa");
            QVERIFY(StudentStore(session).bFunDopiszUcznia("Lis Ewa"));
        }
        const CliRun checked = runCli(env, {"check", file});
        QCOMPARE(checked.exitCode, 1);
        // Only the first student is reported, as one tab-separated line: student, document title,
        // record name, a further column and the full text.
        QCOMPARE(checked.out, "Nowak Anna\tMEN-I/19/2 świadectwo kl. 1\t" + school + "\tuczęszczał\t"
                                  + QString(60, QLatin1Char('W')) + "\n");
        // These are the exit codes the test expects: 0 when --student selects the student without
        // an overflow, 2 for --document 12, and 1 for a file that does not exist.
        QCOMPARE(runCli(env, {"check", file, "--student", "Lis Ewa"}).exitCode, 0);
        QCOMPARE(runCli(env, {"check", file, "--document", "12"}).exitCode, 2);
        QCOMPARE(runCli(env, {"check", env.root() + "/brak.kbrp"}).exitCode, 1);
    }

    // Lines a memo of the file holds beyond its limit are left out on
    // reading: the check names them, as it names a text cut on paper.
    void theCommandLineNamesMemoLinesLeftOutOnReading()
    {
        TestEnvironment env;
        const QString file = env.root() + "/klasa.kbrp";
        const QString memo = QStringLiteral("ZMIENNA_Ocena1_STR1_DATA_MEMO");
        {
            Session session;
            session.setWorkingCopyPath(file);
            setStudent(session.student(), "Nowak", "Anna");
            QVERIFY(StudentStore(session).bFunDopiszUcznia("Nowak Anna"));
        }
        QStringList lines = readLines(file);
        // indexOf gives -1 when document 9's closing line is absent, so at > 0 proves it was
        // found. Inserting six lines at the same index, from 6 down to 1, leaves them in order
        // ocena 1 to ocena 6 just before it.
        const qsizetype at = lines.indexOf(documentDefinition(9).closingLine());
        QVERIFY(at > 0);
        for (int i = 6; i >= 1; --i)
            lines.insert(at, fieldLine(memo, QStringLiteral("ocena %1").arg(i)));
        writeLines(file, lines);
        const CliRun checked = runCli(env, {"check", file, "--document", "9"});
        QCOMPARE(checked.exitCode, 1);
        // Only the fifth and sixth lines are reported, joined by a space, in the memo's row for
        // document 9.
        QCOMPARE(checked.out, "Nowak Anna\tMEN-I/41b/2 arkusz ocen str. 5\t" + memo + "\tOcena\tocena 5 ocena 6\n");
    }
};

QTEST_MAIN(TextOverflowTest)
#include "tst_text_overflow.moc"
