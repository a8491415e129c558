// The drawing helpers, checked on what they draw onto a page: where texts,
// lines and dots land, what is cut at a box, what the selection highlight
// draws and where it turns and scrolls the preview.
#include "PaintSpy.h"
#include "Session.h"
#include "TestEnvironment.h"
#include "render/CalibrationFile.h"
#include "render/CalibrationPass.h"
#include "render/DocumentRenderer.h"
#include "render/DrawingHelpers.h"
#include "render/PageTarget.h"
#include "render/Preview.h"
#include "render/RenderResources.h"
#include "render/SelectionHighlight.h"

#include <QFontMetrics>
#include <QtTest>

using namespace krevol;
using namespace krevol::test;

namespace {

// How the preview turns and scrolls to the selected item, as the window does it.
QStringList scrollCalls(const RenderResult &result)
{
    // With no selected item in the result, or no scroll for it, the list stays empty; the frame
    // row of otherHighlights expects exactly that empty list.
    if (!result.selected)
        return {};
    const std::optional<PreviewScroll> scroll = previewScrollFor(*result.selected);
    if (!scroll)
        return {};
    // The calls become strings so a whole sequence compares with one QCOMPARE. "tab N" always
    // comes first, then "v <position> both|first" and "h <position>" only when that axis is set,
    // e.g. {"tab 1", "v 333 both", "h 0"}.
    QStringList calls{QStringLiteral("tab %1").arg(scroll->tab)};
    if (scroll->vertical)
        calls << QStringLiteral("v %1 %2").arg(*scroll->vertical).arg(scroll->bothBoxes ? "both" : "first");
    if (scroll->horizontal)
        calls << QStringLiteral("h %1").arg(*scroll->horizontal);
    return calls;
}

// The line height of a font as the platform measures it, at 96 units per inch.
QFontMetrics metricsOf(int points, const QString &family = QStringLiteral("Times New Roman"))
{
    // The metrics are taken against one static 1x1 image rather than a screen, and the same device
    // serves every call.
    static QImage device(1, 1, QImage::Format_RGB32);
    QFont font(family);
    // Points become pixels at 96 per inch and are rounded: 12 points give qRound(16.0) = 16, 14
    // give qRound(18.67) = 19, and 1000 give qRound(1333.3) = 1333, which are the pixel sizes the
    // tests expect.
    font.setPixelSize(qRound(points * 96 / 72.0));
    return QFontMetrics(font, &device);
}

int lineHeightOf(int points)
{
    const QFontMetrics m = metricsOf(points);
    // The height is ascent plus descent, with no leading. aTextStandsInAOneLineBoxAboveY2 puts the
    // box's top this height plus 3 above Y2.
    return m.ascent() + m.descent();
}

// One calibration pass drawing page 1 of a certificate onto a spy (or onto
// an image, to look at its pixels), with one record set.
struct Page
{
    // Spy records each paint call as an event with its pen, font, origin and clip. Pixels paints
    // onto a white image so a test can look for ink in regions.
    enum Device { Spy, Pixels };
    explicit Page(Device device = Spy)
    {
        if (device == Pixels) {
            // 885 x 1314 is the portrait page size that aPageFillsItsPreviewRectangle also uses.
            image = QImage(885, 1314, QImage::Format_RGB32);
            image.fill(Qt::white);
            painter.begin(&image);
        } else {
            painter.begin(&spy);
        }
        // This runs after begin(), on an active painter, so whatever it sets on the painter holds
        // for every helper drawn later.
        startPageCanvas(painter);
    }

    // Members are built in declaration order. So env exists before session and before the request
    // that points into session's document, and env is destroyed last.
    TestEnvironment env;
    Session session;
    PaintSpy spy;
    QImage image;
    QPainter painter;
    // The request draws document 0 in Preview mode unless a test changes mode, crossOutEmpty or
    // selectedItem.
    RenderRequest request{.document = &session.document(0), .mode = RenderMode::Preview};
    RenderResources resources;
    RenderResult result;
    // The pass is made on first use by pass(). Request fields a test sets before its first pass()
    // or set() call are therefore in place when the pass is built.
    std::unique_ptr<CalibrationPass> started;

    CalibrationPass &pass()
    {
        // Later calls get the same pass, so the record filled by set() is the one the helpers read
        // and shrink.
        if (!started)
            started = std::make_unique<CalibrationPass>(request, certificatePassRules(), resources, result, 0, &painter);
        return *started;
    }
    // The pass that lays the seal place's bitmap under the page, with `pictures` (a job's).
    CalibrationPass underPass(RenderResources &pictures)
    {
        // Each call builds a new pass on the SealBitmaps layer with the given resources. It shares
        // this page's request, result and painter, so its drawing lands on the same spy or image.
        return CalibrationPass(request, certificatePassRules(), pictures, result, 0, &painter, PassLayer::SealBitmaps);
    }
    QPainter &canvas() { return painter; }
    CalibrationRecord &record() { return pass().record(); }
    // Parses one calibration line into the current pass's record. In these tests a line reads
    // <name> followed by X1,Y1,X2,Y2, the font name, the size, the alignment and four more
    // numbers.
    void set(const QString &line) { vFunWczytajRekordKalibracji(record(), line); }
    PaintSpy &finished()
    {
        // Ending the painter finishes the page, so finished() and pixels() must be the last calls:
        // nothing can be drawn after them.
        painter.end();
        return spy;
    }
    QImage pixels()
    {
        painter.end();
        return image;
    }
};

// Text events that are blank after trimming are dropped, such as the empty words of a justified
// line.
QList<PaintEvent> visibleTexts(const PaintSpy &spy)
{
    QList<PaintEvent> result;
    for (const PaintEvent &e : spy.of(PaintEvent::Kind::Text))
        if (!e.text.trimmed().isEmpty())
            result << e;
    return result;
}

} // namespace

class DrawingHelpersTest : public QObject
{
    Q_OBJECT
private slots:
    void aTextStandsInAOneLineBoxAboveY2_data()
    {
        QTest::addColumn<int>("alignment");
        QTest::addColumn<QString>("where"); // left, centre, right
        // Alignment 0 is left, 1 is centre and 2 is right; the last two rows show that
        // out-of-range values fall back to centred.
        QTest::newRow("0 left") << 0 << "left";
        QTest::newRow("1 centred") << 1 << "centre";
        QTest::newRow("2 right") << 2 << "right";
        QTest::newRow("7 is drawn centred") << 7 << "centre";
        QTest::newRow("-1 is drawn centred") << -1 << "centre";
    }

    void aTextStandsInAOneLineBoxAboveY2()
    {
        QFETCH(int, alignment);
        QFETCH(QString, where);
        Page page;
        // The box runs from X 100 to 300 and down to Y2 500, with its Y1 at 0, far above the line.
        page.set(QStringLiteral("<T>100,0,300,500,Times New Roman,12,%1,0,0,0,0").arg(alignment));
        vFunRysujTekst(page.pass(), QStringLiteral("Zażółć"), 0);
        // The helper moves the record's Y1 down so the box holds one line that ends 3 units
        // above... more precisely, whose top sits line height plus 3 above Y2; the test checks
        // that Y1.
        const int top = 500 - lineHeightOf(12) - 3;
        QCOMPARE(page.record().y1, top);
        const QList<PaintEvent> texts = page.finished().of(PaintEvent::Kind::Text);
        QCOMPARE(texts.size(), 1);
        const PaintEvent &text = texts.first();
        // 12 points at 96 per inch give 16 pixels.
        QCOMPARE(text.font.pixelSize(), 16);
        // The baseline lies the font's exact ascent below the box's top, as a
        // line laid out in the box puts it (a fraction of a unit above the
        // whole-unit ascent).
        QFont font(QStringLiteral("Times New Roman"));
        font.setPixelSize(16);
        QCOMPARE(text.origin.y(), top + QFontMetricsF(font).ascent());
        const int width = metricsOf(12).horizontalAdvance(QStringLiteral("Zażółć"));
        // Centred uses integer halving of the slack: for a width of 61, 100 + (200 - 61) / 2 = 100
        // + 69 = 169. Right alignment puts the text's end at X2 300.
        const double expectedX = where == "left" ? 100 : where == "right" ? 300 - width : 100 + (200 - width) / 2;
        QCOMPARE(text.origin.x(), expectedX);
        // The clip is the shrunk one-line box itself, so ink past X1, X2 or Y2 is cut.
        QVERIFY(text.clipped);
        QCOMPARE(text.clip, QRectF(100, top, 200, 500 - top));
    }

    void aLongTextIsCutAtTheBoxNeverShrunk_data()
    {
        QTest::addColumn<int>("alignment");
        QTest::addColumn<bool>("inkLeftOfBox");
        QTest::addColumn<bool>("inkRightOfBox");
        QTest::newRow("left: cut at the right edge") << 0 << false << false;
        QTest::newRow("centred: cut at both edges") << 1 << false << false;
        QTest::newRow("right: cut at the left edge") << 2 << false << false;
        QTest::newRow("justified with few blanks: not cut") << 3 << false << true;
    }

    void aLongTextIsCutAtTheBoxNeverShrunk()
    {
        QFETCH(int, alignment);
        QFETCH(bool, inkLeftOfBox);
        QFETCH(bool, inkRightOfBox);
        Page page(Page::Pixels);
        // 45 capital Ms are far wider than the 200-unit box, so every alignment has text to cut.
        page.set(QStringLiteral("<T>300,0,500,500,Times New Roman,12,%1,0,0,0,0").arg(alignment));
        vFunRysujTekst(page.pass(), QStringLiteral("MMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMM"), 0);
        const QImage image = page.pixels();
        // The band from row 460 to 504 holds the one-line box whose bottom is Y2 500.
        const QRect band(0, 460, 885, 45);
        QVERIFY(hasInk(image, QRect(300, band.top(), 200, band.height())));
        QCOMPARE(hasInk(image, QRect(0, band.top(), 300, band.height())), inkLeftOfBox);
        // Only the justified row has ink past X2: with no blanks to widen, the text runs on from
        // X1 unclipped.
        QCOMPARE(hasInk(image, QRect(501, band.top(), 384, band.height())), inkRightOfBox);
        // The text keeps its size: nothing above the box's line is needed to hold it.
        QVERIFY(!hasInk(image, QRect(0, 0, 885, band.top())));
    }

    void aLineBreakStartsALineTheBoxHides()
    {
        Page page(Page::Pixels);
        // A 12-point box from Y1 0 to Y2 500 shrinks to one line, so a second line would fall
        // below Y2.
        page.set("<T>100,0,300,500,Times New Roman,12,0,0,0,0,0");
        vFunRysujTekst(page.pass(), QStringLiteral("góra\ndół"), 0);
        const QImage image = page.pixels();
        QVERIFY(hasInk(image, QRect(100, 480, 200, 20)));
        // Rows 501 to 560 stay white: the clip hides the line after the break.
        QVERIFY(!hasInk(image, QRect(0, 501, 885, 60)));
    }

    void justification_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("words"); // the words drawn, in order; "" for an empty word
        // Each row holds exactly 5 blanks, the divisor used for the gap below.
        QTest::newRow("5 blanks") << "aa bbb c dd eeee ff" << QStringList{"aa", "bbb", "c", "dd", "eeee", "ff"};
        // A doubled blank yields an empty word of width 0 that still takes a whole gap.
        QTest::newRow("two blanks in a row: an empty word between")
            << "aa  bbb c dd ff" << QStringList{"aa", "", "bbb", "c", "dd", "ff"};
    }

    void justification()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, words);
        Page page;
        // Alignment 3 in a box from 100 to 700, i.e. 600 units of width.
        page.set("<T>100,0,700,500,Times New Roman,12,3,0,0,0,0");
        vFunRysujTekst(page.pass(), text, 0);
        const QFontMetrics m = metricsOf(12);
        // The gap is the width left after the letters, divided over 5 blanks in integer steps. If
        // the letters take 473 units, the slack is 127 and the gap is 25, leaving 2 units over.
        const int gap = (600 - m.horizontalAdvance(QString(text).remove(' '))) / 5;
        const QList<PaintEvent> drawn = visibleTexts(page.finished());
        QStringList nonEmpty = words;
        nonEmpty.removeAll(QString());
        // Empty words produce no visible text event, so only the non-empty ones are counted.
        QCOMPARE(drawn.size(), nonEmpty.size());
        // Each word starts one integer gap after the one before; the last ends at X2.
        double x = 100;
        int event = 0;
        // Every word but the last is checked. x advances by the word's width plus one gap even for
        // an empty word, whose width is 0.
        for (qsizetype i = 0; i + 1 < words.size(); ++i) {
            if (!words[i].isEmpty()) {
                QCOMPARE(drawn[event].text, words[i]);
                QCOMPARE(drawn[event].origin.x(), x);
                QVERIFY(!drawn[event].clipped);
                ++event;
            }
            x += m.horizontalAdvance(words[i]) + gap;
        }
        QCOMPARE(drawn.last().text, words.last());
        // The last word is set flush against X2.
        QCOMPARE(drawn.last().origin.x() + m.horizontalAdvance(words.last()), 700.0);
        QVERIFY(drawn.last().origin.x() >= x); // the remainder falls to the last gap
        // The leftover from dividing by 5 is at most 4 units, so the last word starts at most 4
        // past x.
        QVERIFY(drawn.last().origin.x() < x + 5);
    }

    void justificationWithFourBlanksIsLeftAlignedAndRunsOn()
    {
        Page page;
        // The box runs only from 100 to 150. A justified text with four blanks is drawn whole from
        // X1 without a clip, running past X2.
        page.set("<T>100,0,150,500,Times New Roman,12,3,0,0,0,0");
        vFunRysujTekst(page.pass(), QStringLiteral("jeden dwa trzy cztery pięć"), 0);
        const QList<PaintEvent> drawn = visibleTexts(page.finished());
        QCOMPARE(drawn.size(), 1);
        QCOMPARE(drawn.first().text, QStringLiteral("jeden dwa trzy cztery pięć"));
        QCOMPARE(drawn.first().origin.x(), 100.0);
        QVERIFY(!drawn.first().clipped);
        QVERIFY(drawn.first().textRight() > 150);
    }

    void anEmptyTextIsCrossedOutOnlyWhenAsked_data()
    {
        QTest::addColumn<bool>("crossOut");
        QTest::newRow("ticked") << true;
        QTest::newRow("not ticked") << false;
    }

    void anEmptyTextIsCrossedOutOnlyWhenAsked()
    {
        QFETCH(bool, crossOut);
        Page page;
        // crossOutEmpty must be set before the first pass() call, since the pass is built then.
        page.request.crossOutEmpty = crossOut;
        // A dashed blue pen on the canvas shows which pen the cross-out line borrows.
        page.canvas().setPen(QPen(Qt::blue, 1, Qt::DashLine));
        page.set("<T>100,450,300,500,Times New Roman,12,0,0,0,0,0");
        vFunRysujTekst(page.pass(), QString(), 0);
        // An empty text leaves the record's Y1 at 450: the box is not shrunk to one line.
        QCOMPARE(page.record().y1, 450);
        const QList<PaintEvent> lines = page.finished().of(PaintEvent::Kind::Line);
        // The cross-out line is the only event on the page; with crossOut off, nothing at all is
        // painted.
        QCOMPARE(page.spy.events.size(), crossOut ? 1 : 0);
        if (crossOut) {
            // The line runs from X1 to X2, 10 units above Y2 500.
            QCOMPARE(lines.first().line, QLineF(100, 490, 300, 490));
            QCOMPARE(lines.first().pen, QColor(Qt::blue)); // the canvas's pen, made solid
        }
    }

    void dottedLines_data()
    {
        QTest::addColumn<int>("x1");
        QTest::addColumn<int>("x2");
        QTest::addColumn<QList<int>>("cells");
        // Dot cells start every 6 units from X1. A cell at x is drawn only while x < X2, so 112
        // needs X2 of at least 113.
        QTest::newRow("100 to 112: dots at 100 and 106") << 100 << 112 << QList<int>{100, 106};
        QTest::newRow("100 to 113: a third at 112") << 100 << 113 << QList<int>{100, 106, 112};
        // Equal or reversed ends give no dots at all.
        QTest::newRow("an empty line") << 100 << 100 << QList<int>{};
        QTest::newRow("reversed") << 200 << 100 << QList<int>{};
    }

    void dottedLines()
    {
        QFETCH(int, x1);
        QFETCH(int, x2);
        QFETCH(QList<int>, cells);
        Page page(Page::Pixels);
        // A text drawn first leaves its record's font on the canvas. Its box ends at Y2 300, above
        // the rows inspected below.
        page.set("<T>0,0,100,300,Times New Roman,12,0,1,1,0,0");
        vFunRysujTekst(page.pass(), QStringLiteral("x"), 0);
        page.set(QStringLiteral("<D_STR1_LINIA_Z_KROPEK>%1,0,%2,500,Arial,3,0,0,0,0,0").arg(x1).arg(x2));
        vFunRysujLinieZKropek(page.pass(), x1, 0, x2, 500, 0);
        // The canvas keeps its size; the style is cleared.
        QCOMPARE(page.pass().canvasFont().pixelSize, 16);
        QVERIFY(!page.pass().canvasFont().bold && !page.pass().canvasFont().italic);
        // A full stop of 14 points, its cell's top left at (x, Y2 - 14): its ink
        // lies in the cell's lower left corner, on the text's baseline.
        const QImage image = page.pixels();
        const QFontMetrics m = metricsOf(14);
        const QRect ink = m.tightBoundingRect(QStringLiteral("."));
        // The dot's cell top is Y2 - 14 = 486, and its baseline lies one ascent lower.
        const int baseline = 500 - 14 + m.ascent();
        // From row 400 down to just above the dot's ink, nothing is drawn, including the earlier
        // "x".
        QVERIFY(!hasInk(image, QRect(0, 400, 885, baseline + ink.top() - 1 - 400)));
        QVERIFY(!hasInk(image, QRect(0, baseline + 2, 885, 100)));
        // The dots along the baseline's row band: one ink run per dot, in its cell.
        QList<int> runs;
        bool inRun = false;
        // Each column of the dot's ink rows is scanned; each change from white to dark starts a
        // new run.
        for (int column = 0; column < 885; ++column) {
            const bool dark = hasInk(image, QRect(column, baseline + ink.top(), 1, ink.height() + 1));
            if (dark && !inRun)
                runs << column;
            inRun = dark;
        }
        QCOMPARE(runs.size(), cells.size());
        for (qsizetype i = 0; i < runs.size(); ++i)
            QVERIFY2(runs[i] >= cells[i] + ink.left() - 1 && runs[i] <= cells[i] + ink.right(),
                     qPrintable(QString::number(runs[i])));
    }

    void farOffDottedLinesEndQuickly()
    {
        Page page;
        // The ends at minus and plus 2,000,000,000 would give over 600 million dots at 6 units
        // apart.
        page.set("<D_STR1_LINIA_Z_KROPEK>-2000000000,0,2000000000,500,Arial,3,0,0,0,0,0");
        vFunRysujLinieZKropek(page.pass(), -2000000000, 0, 2000000000, 500, 0);
        // A dotted line far longer than the page is cut 10,000 units out: it
        // holds no more than a few thousand dots, and still crosses the page.
        const QList<PaintEvent> lines = page.finished().of(PaintEvent::Kind::Line);
        // The spy sees the whole dotted line as a single line event.
        QCOMPARE(lines.size(), 1);
        QVERIFY(lines.first().line.x1() < 0 && lines.first().line.x2() > 885);
        QVERIFY(lines.first().line.length() < 20001);
    }

    void recordsOfAnyShapeDrawSafely_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("pixelSize"); // the font the text is drawn in
        // Size 0 and negative sizes are drawn at 1 point, which is qRound(1.33) = 1 pixel.
        QTest::newRow("size 0 is drawn at 1 point") << "<T>10,0,300,500,Arial,0,0,0,0,0,0" << 1;
        QTest::newRow("a negative size") << "<T>10,0,300,500,Arial,-40,0,0,0,0,0" << 1;
        // Sizes are capped at 1000 points, i.e. 1333 pixels.
        QTest::newRow("an absurd size is held at 1000 points") << "<T>10,0,300,500,Arial,2000000000,0,0,0,0,0" << 1333;
        QTest::newRow("no font name") << "<T>10,0,300,500,,12,0,0,0,0,0" << 16;
        // An unknown font, or no font name, still gives the 12-point size of 16 pixels.
        QTest::newRow("an unknown font") << "<T>10,0,300,500,Nie Ma Takiej,12,1,1,1,1,1" << 16;
        // A pixel size of 0 marks rows where nothing may show: either no text event is made, or
        // its clip misses the page.
        QTest::newRow("an inverted box shows nothing") << "<T>300,0,10,500,Arial,12,0,0,0,0,0" << 0;
        QTest::newRow("coordinates at the 32-bit ends")
            << "<T>-2147483648,0,2147483647,2147483647,Arial,12,2,0,0,0,0" << 0;
    }

    void recordsOfAnyShapeDrawSafely()
    {
        QFETCH(QString, line);
        QFETCH(int, pixelSize);
        Page page;
        page.set(line);
        vFunRysujTekst(page.pass(), QStringLiteral("tekst"), 0);
        const QList<PaintEvent> texts = page.finished().of(PaintEvent::Kind::Text);
        // texts.first() is reached only when pixelSize is nonzero, which claims the text was
        // drawn.
        if (pixelSize == 0)
            QVERIFY(texts.isEmpty() || !QRectF(0, 0, 885, 1314).intersects(texts.first().clip));
        else
            QCOMPARE(texts.first().font.pixelSize(), pixelSize);
    }

    void theSelectedItemIsFramedAndScrolledTo_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QRectF>("frame");
        QTest::addColumn<QStringList>("viewport");
        // Same one-line top as in the first test: Y2 minus the line height minus 3.
        const int top = 500 - lineHeightOf(12) - 3;
        // A name with STR2 turns the preview to tab 1. X1 400 is below 500, so the horizontal
        // scroll stays at 0.
        QTest::newRow("page 2 item, near the left")
            << "<ZMIENNA_A_STR2_DATA_EDIT>400,0,700,500,Times New Roman,12,0,0,0,0,0" << "abc"
            << QRectF(400, top, 300, 500 - top) << QStringList{"tab 1", "v 333 both", "h 0"};
        // X1 600 past 500 scrolls sideways to X1 itself.
        QTest::newRow("page 1 item past x 500 scrolls sideways")
            << "<ZMIENNA_A_STR1_DATA_EDIT>600,0,800,500,Times New Roman,12,0,0,0,0,0" << "abc"
            << QRectF(600, top, 200, 500 - top) << QStringList{"tab 0", "v 333 both", "h 600"};
        // An empty item's Y1 stays at 300, but the frame is the 20-unit strip ending at Y2 501.
        QTest::newRow("an empty item keeps its tall box: framed along its bottom")
            << "<ZMIENNA_A_STR1_DATA_MEMO01>100,300,700,501,Times New Roman,12,0,0,0,0,0" << ""
            << QRectF(100, 481, 600, 20) << QStringList{"tab 0", "v 250 both", "h 0"};
    }

    void theSelectedItemIsFramedAndScrolledTo()
    {
        QFETCH(QString, line);
        QFETCH(QString, text);
        QFETCH(QRectF, frame);
        QFETCH(QStringList, viewport);
        Page page;
        page.set(line);
        // The record's own name makes this helper call the selected item.
        page.request.selectedItem = page.record().name;
        vFunRysujTekst(page.pass(), text, 0);
        QCOMPARE(scrollCalls(page.result), viewport);
        page.request.selectedItem.clear();
        page.request.crossOutEmpty = true;
        // A second call with nothing selected and crossOutEmpty set draws a line. Its pen shows
        // what the highlight left on the canvas.
        vFunRysujTekst(page.pass(), QString(), 0); // drawn with the pen the highlight left
        const QList<PaintEvent> rects = page.finished().of(PaintEvent::Kind::Rect);
        QCOMPARE(rects.size(), 1);
        QCOMPARE(rects.first().rect, frame);
        // The frame is red, and the line after it is black, so the highlight restores the pen.
        QCOMPARE(rects.first().pen, QColor(255, 0, 0));
        QCOMPARE(page.spy.of(PaintEvent::Kind::Line).last().pen, QColor(0, 0, 0));
    }

    void nothingIsHighlightedUnlessTheEditorHasTheItemSelected_data()
    {
        QTest::addColumn<bool>("editorOpen");
        QTest::addColumn<QString>("selected");
        QTest::newRow("no item selected (the editor is closed)") << false << "";
        QTest::newRow("another item") << true << "ZMIENNA_B_STR1_DATA_EDIT";
        // Names must match exactly: a lower-case spelling selects nothing.
        QTest::newRow("names differ in case") << true << "zmienna_a_str1_data_edit";
    }

    void nothingIsHighlightedUnlessTheEditorHasTheItemSelected()
    {
        QFETCH(bool, editorOpen);
        QFETCH(QString, selected);
        Q_UNUSED(editorOpen);
        Page page;
        page.request.selectedItem = selected;
        page.set("<ZMIENNA_A_STR1_DATA_EDIT>600,0,800,500,Times New Roman,12,0,0,0,0,0");
        vFunRysujTekst(page.pass(), QStringLiteral("abc"), 0);
        vFunRysujLinieZKropek(page.pass(), 600, 0, 800, 500, 0);
        // Each helper is drawn over the same box, and none may frame or scroll.
        vFunRysujPieczatke(page.pass(), 600, 0, 800, 500);
        vFunRysujRamke(page.pass(), 600, 0, 800, 500);
        QVERIFY(!page.result.selected);
        // Every event of every helper keeps the black pen: no red frame is drawn.
        for (const PaintEvent &e : page.finished().events)
            QCOMPARE(e.pen, QColor(Qt::black));
    }

    void otherHighlights_data()
    {
        QTest::addColumn<QString>("helper");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRectF>("frame");
        QTest::addColumn<QStringList>("viewport");
        // The dotted line's frame is 8 units tall, centred on Y2 500, spanning X1 to X2. Page 2
        // turns to tab 1 with no sideways scroll.
        QTest::newRow("dotted line on page 2") << "dots" << "K_STR2_LINIA_Z_KROPEK" << QRectF(100, 496, 600, 8)
                                               << QStringList{"tab 1", "v 333 both"};
        // Despite STR2 in its name, the seal turns to tab 0 and scrolls to its first box only.
        QTest::newRow("seal: page 1, the first box only") << "seal" << "GRAFIKA: PIECZATKA STR2" << QRectF(100, 400, 600, 100)
                                                          << QStringList{"tab 0", "v 250 first"};
        QTest::newRow("emblem") << "emblem" << "GRAFIKA: ORZELEK" << QRectF(100, 400, 600, 100)
                                << QStringList{"tab 0", "v 250 first"};
        QTest::newRow("frame: no turning or scrolling") << "frame" << "GRAFIKA: RAMKA" << QRectF(100, 400, 600, 100)
                                                         << QStringList{};
    }

    void otherHighlights()
    {
        QFETCH(QString, helper);
        QFETCH(QString, name);
        QFETCH(QRectF, frame);
        QFETCH(QStringList, viewport);
        Page page;
        page.set(QStringLiteral("<%1>100,400,700,500,Arial,12,0,0,0,0,0").arg(name));
        page.request.selectedItem = name;
        // A black pen 3 units wide shows that the frame's pen is put back, colour and width.
        page.canvas().setPen(QPen(Qt::black, 3));
        if (helper == "dots")
            vFunRysujLinieZKropek(page.pass(), 100, 400, 700, 500, 0);
        else if (helper == "seal")
            vFunRysujPieczatke(page.pass(), 100, 400, 700, 500);
        else if (helper == "emblem")
            vFunRysujOrzelka(page.pass(), 100, 400, 700, 500);
        else
            vFunRysujRamke(page.pass(), 100, 400, 700, 500);
        QCOMPARE(scrollCalls(page.result), viewport);
        QCOMPARE(page.canvas().pen().color(), QColor(0, 0, 0));
        QCOMPARE(page.canvas().pen().widthF(), 3.0); // the frame lends a width of 1 and gives it back
        const QList<PaintEvent> rects = page.finished().of(PaintEvent::Kind::Rect);
        QCOMPARE(rects.size(), 1);
        QCOMPARE(rects.first().rect, frame);
        QCOMPARE(rects.first().pen, QColor(255, 0, 0));
    }

    // The seal and the emblem are read once for a job's pages; a picture the
    // user replaces is read again by the next job, not the old one printed.
    void aReplacedPictureIsReadByTheNextJob()
    {
        Page page;
        page.env.prepareWorkingFolder();
        page.request.mode = RenderMode::Print;
        const QString sealPath = page.env.workingPath("grafika/m_p.bmp");
        const QString emblemPath = page.env.workingPath("grafika/orzel.svg");
        // The size of the bitmap as shipped, before the test replaces it.
        const QSize shipped = QImage(sealPath).size();
        // Each call draws the emblem and the seal on the under layer with the given job's
        // resources.
        const auto sealsDrawn = [&](RenderResources &job) {
            CalibrationPass under = page.underPass(job);
            vFunRysujOrzelka(under, 100, 100, 300, 300);
            vFunRysujPieczatke(under, 100, 400, 300, 600);
        };
        sealsDrawn(page.resources);
        // No prompt appears: both pictures were read.
        QVERIFY(page.env.prompter.calls().isEmpty());

        // The seal becomes a 7 x 5 black bitmap, and the emblem a file cut off after its opening
        // bytes.
        QImage other(7, 5, QImage::Format_RGB32);
        other.fill(Qt::black);
        QVERIFY(QFile::remove(sealPath));
        QVERIFY(other.save(sealPath, "BMP"));
        QVERIFY(QFile::remove(emblemPath));
        writeBytes(emblemPath, "<svg");
        sealsDrawn(page.resources); // the same job: its pictures as they were read
        QVERIFY(page.env.prompter.calls().isEmpty());
        RenderResources nextJob;
        // A fresh RenderResources reads both files again, giving the new seal and one message for
        // the emblem.
        sealsDrawn(nextJob);
        const QList<PaintEvent> seals = page.finished().of(PaintEvent::Kind::Image);
        // Three seal images in order: the first job's, the same job's cached copy, and the next
        // job's new bitmap. The emblem makes no image event.
        QCOMPARE(seals.size(), 3);
        QCOMPARE(seals[1].imageSize, shipped);
        QCOMPARE(seals[2].imageSize, QSize(7, 5));
        QCOMPARE(page.env.prompter.messageTexts(), QStringList{"Nie można odczytać pliku graficznego\n" + emblemPath});
    }

    void emblemAndSealAreDrawnOnlyWhilePrinting_data()
    {
        QTest::addColumn<QString>("helper");
        QTest::addColumn<bool>("printing");
        QTest::addColumn<bool>("pictureThere");
        QTest::addColumn<QString>("report"); // the missing file's path, or ""
        QTest::newRow("seal in the preview") << "seal" << false << false << "";
        QTest::newRow("emblem in the preview") << "emblem" << false << false << "";
        QTest::newRow("seal printed") << "seal" << true << true << "";
        QTest::newRow("emblem printed") << "emblem" << true << true << "";
        QTest::newRow("seal picture missing") << "seal" << true << false << "grafika/m_p.bmp";
        QTest::newRow("emblem picture missing") << "emblem" << true << false << "grafika/orzel.svg";
    }

    void emblemAndSealAreDrawnOnlyWhilePrinting()
    {
        QFETCH(QString, helper);
        QFETCH(bool, printing);
        QFETCH(bool, pictureThere);
        QFETCH(QString, report);
        Page page;
        page.env.prepareWorkingFolder();
        // Without the pictures, printing reports the missing file instead of drawing.
        if (!pictureThere) {
            QFile::remove(page.env.workingPath("grafika/m_p.bmp"));
            QFile::remove(page.env.workingPath("grafika/orzel.svg"));
        }
        page.request.mode = printing ? RenderMode::Print : RenderMode::Preview;
        // "m.p." takes the canvas's font name, not the record's.
        page.pass().setCanvasFont({QStringLiteral("Times New Roman"), 11});
        // A 200 x 200 box whose record asks for Arial at 40 points.
        page.set("<GRAFIKA>100,400,300,600,Arial,40,0,0,0,0,0");
        if (helper == "seal") {
            // The bitmap is laid under the page first, the text drawn in the record's turn.
            CalibrationPass under = page.underPass(page.resources);
            vFunWczytajRekordKalibracji(under.record(), u"<GRAFIKA>100,400,300,600,Arial,40,0,0,0,0,0");
            // The under pass draws the bitmap; the normal pass then draws the text.
            vFunRysujPieczatke(under, 100, 400, 300, 600);
            vFunRysujPieczatke(page.pass(), 100, 400, 300, 600);
        } else {
            vFunRysujOrzelka(page.pass(), 100, 400, 300, 600);
        }
        PaintSpy &spy = page.finished();
        if (!report.isEmpty()) {
            const QString path = page.env.workingPath(report);
            // The message names the missing file's full path, with the caption and error icon
            // checked below.
            QCOMPARE(page.env.prompter.messageTexts(), QStringList{"Plik nie istnieje\n" + path + "\nKod błędu: 2"});
            QCOMPARE(page.env.prompter.calls().first().caption, QStringLiteral("Bład"));
            QCOMPARE(page.env.prompter.calls().first().icon, MessageIcon::Error);
            // The missing path is also written to logi.txt.
            QVERIFY(QString::fromUtf8(readBytes(page.env.workingPath("logi.txt"))).contains(path));
        } else {
            QVERIFY(page.env.prompter.calls().isEmpty());
        }
        // In the preview, or without the picture, the spy gets no events at all.
        if (!printing || !pictureThere) {
            QVERIFY(spy.events.isEmpty());
            return;
        }
        const QRectF box(100, 400, 200, 200);
        if (helper == "seal") {
            QCOMPARE(spy.of(PaintEvent::Kind::Image).first().rect, box);
            const PaintEvent text = spy.textsEqual(QStringLiteral("m.p.")).first();
            const QFontMetrics m = metricsOf(12);
            QCOMPARE(text.font.pixelSize(), 16);
            // "m.p." is drawn at 16 pixels and centred across the box, halving the slack in whole
            // units.
            QCOMPARE(text.origin.x(), 100.0 + (200 - m.horizontalAdvance(QStringLiteral("m.p."))) / 2);
            // Vertically the text line is centred in the box to within half a unit.
            QVERIFY(qAbs(text.origin.y() - (400.0 + (200 - m.height()) / 2 + m.ascent())) < 0.5);
        } else {
            QRectF drawn;
            // The bounding rectangles of the emblem's paths are joined; they must fill only the
            // box, allowing 1 unit around it.
            for (const PaintEvent &e : spy.of(PaintEvent::Kind::Path))
                drawn |= e.rect;
            QVERIFY(!drawn.isEmpty());
            QVERIFY2(box.adjusted(-1, -1, 1, 1).contains(drawn), qPrintable(QString("%1 %2 %3 %4").arg(drawn.x()).arg(drawn.y()).arg(drawn.width()).arg(drawn.height())));
        }
    }
    void aPageFillsItsPreviewRectangle_data()
    {
        QTest::addColumn<int>("document");
        QTest::addColumn<QSize>("page");
        QTest::addColumn<QSize>("image");
        // Document 3 is portrait and 9 is landscape. The image adds a 74-unit margin on top of the
        // page, so 885 + 146 = 1031.
        QTest::newRow("portrait: (74, 74)-(957, 1388)") << 3 << QSize(885, 1314) << QSize(1031, 1462);
        QTest::newRow("landscape: (74, 74)-(1388, 957)") << 9 << QSize(1314, 885) << QSize(1462, 1031);
    }

    void aPageFillsItsPreviewRectangle()
    {
        QFETCH(int, document);
        QFETCH(QSize, page);
        QFETCH(QSize, image);
        TestEnvironment env;
        Session session;
        // A frame along the page's edges shows where the page lands.
        writeLines(calibrationFilePathFor(documentDefinition(document).calibrationFile),
                   {QStringLiteral("<GRAFIKA: RAMKA>0,0,%1,%2,Arial,12,0,0,0,0,0").arg(page.width() - 1).arg(page.height() - 1)});
        DocumentRenderer renderer;
        PreviewImages shown;
        QVERIFY(drawPreview(renderer, {.document = &session.document(document)}, shown).drawn);
        const QImage &preview = shown.images[0];
        QCOMPARE(preview.size(), image);
        const bool portrait = document != 9;
        // right and bottom are the last columns and rows the frame may reach: 956 and 1387 for
        // portrait, and 1387 and 956 for landscape.
        const int right = 74 + (portrait ? 883 : 1314) - 1, bottom = 74 + (portrait ? 1314 : 883) - 1;
        QVERIFY(hasInk(preview, QRect(74, 74, 2, 2)));
        QVERIFY(hasInk(preview, QRect(right - 1, bottom - 1, 2, 2)));
        // The 73 columns left of the margin carry no ink, as do the areas past right and bottom.
        QVERIFY(!hasInk(preview, QRect(0, 0, 73, image.height())));
        QVERIFY(!hasInk(preview, QRect(right + 1, 0, image.width() - right - 1, image.height())));
        QVERIFY(!hasInk(preview, QRect(0, bottom + 1, image.width(), image.height() - bottom - 1)));
        // The second image is blank but keeps the same size.
        QVERIFY(shown.images[1].size() == image); // the page it does not have: a blank one
    }
};

QTEST_MAIN(DrawingHelpersTest)
#include "tst_drawing_helpers.moc"
