// The grade-sheet pages drawn by the renderer the certificates use, with the
// rules of the grade sheets: everything on page 1, frames, no memo lines on
// the first pages, page 3 from page 2's calibration, page 5 in landscape.
#include "Session.h"
#include "SpyPages.h"
#include "TestEnvironment.h"
#include "render/CalibrationPass.h"
#include "render/DocumentPreview.h"
#include "render/DocumentRenderer.h"
#include "render/PageTarget.h"
#include "render/RenderResources.h"
#include "system/Runtime.h"
#include "system/TextFile.h"

#include <QSignalSpy>

#include <QtTest>

using namespace krevol;
using namespace krevol::test;

namespace {

// Catalogue indexes of the pages.
constexpr int kSheet1 = 3, kSheet1b = 5, kSheet2b = 6, kSheet3b = 7, kSheet5b = 9;

// Calibration records name a memo's lines by adding a two-digit suffix to the memo's name, as in
// kMemoA + "01". The full-page test strips this suffix with chopped(2) to find the item.
const QString kMemoA = QStringLiteral("ZMIENNA_Zachowanie1_DATA_MEMO");
const QString kMemoB = QStringLiteral("ZMIENNA_Wf1_DATA_MEMO");

// Builds one calibration line: the name in angle brackets, then x1, 0, x2 and y2, then a font and
// five zeros. Defaults span x 100 to 700.
QString record(const QString &name, int y2, int x1 = 100, int x2 = 700)
{
    return QStringLiteral("<%1>%2,0,%3,%4,Times New Roman,12,0,0,0,0,0").arg(name).arg(x1).arg(x2).arg(y2);
}

// The records one under the other, 40 units apart; "" stays an empty line.
QStringList records(const QStringList &names)
{
    QStringList lines;
    // The first record gets y2 = 340, the next 380, and so on. Empty names add an empty line and
    // do not move y2.
    int y2 = 300;
    for (const QString &name : names)
        lines << (name.isEmpty() ? QString() : record(name, y2 += 40));
    return lines;
}

// Bundles an environment, a session with one model per document, and the spy pages of the last
// rendering.
struct Renderer
{
    TestEnvironment env;
    Session session;
    SpyPages drawn;

    Renderer()
    {
        // calibrate() writes into "kalibracja", and the preview looks for backgrounds in
        // "grafika". Both folders must exist before either is used.
        QDir().mkpath(env.workingPath(QStringLiteral("kalibracja")));
        QDir().mkpath(env.workingPath(QStringLiteral("grafika")));
    }
    void calibrate(int document, const QStringList &lines)
    {
        // The file name comes from the document's definition. Pages that share a calibration file
        // therefore overwrite each other's file here.
        writeLines(env.workingPath(QStringLiteral("kalibracja/") + documentDefinition(document).calibrationFile), lines);
    }
    const RenderResult &render(int document, RenderMode mode = RenderMode::Preview, bool crossOut = false)
    {
        // Replaces the previous drawing. The returned reference stays valid only until the next
        // render().
        drawn = renderOntoSpies({.document = &session.document(document), .mode = mode, .crossOutEmpty = crossOut});
        return drawn.result;
    }
    // Events per page index; page 0 is the first page.
    QList<PaintEvent> eventsOfPage(int page) { return drawn.events(page); }
    // The texts of a page, without the blanks of justified text and the dots of dotted lines.
    QStringList textsOfPage(int page)
    {
        QStringList texts;
        for (const PaintEvent &e : eventsOfPage(page))
            if (e.kind == PaintEvent::Kind::Text && e.text != QLatin1String(" ") && e.text != QLatin1String("."))
                texts << e.text;
        return texts;
    }
    QList<PaintEvent> ofKind(int page, PaintEvent::Kind kind)
    {
        QList<PaintEvent> found;
        for (const PaintEvent &e : eventsOfPage(page))
            if (e.kind == kind)
                found << e;
        return found;
    }
};

} // namespace

class SheetRendererTest : public QObject
{
    Q_OBJECT
private slots:
    // Page data is set in the test body for several documents. Each row calibrates one document
    // and expects these texts and this many line events on page 0.
    void recordsOfTheGradeSheets_data()
    {
        QTest::addColumn<int>("document");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<bool>("crossOut");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<int>("crossedOut");
        const QStringList fourLines{kMemoA + "01", kMemoA + "02", kMemoA + "03", kMemoA + "04"};
        // A memo's lines are handed to consecutive records: here a1 and a2 fill the first two
        // records. With crossing out, each of the two records left over gets one line, giving 2;
        // without it, they get nothing.
        QTest::newRow("four lines of a two-line memo, crossing out")
            << kSheet2b << fourLines << true << QStringList{"a1", "a2"} << 2;
        QTest::newRow("four lines of a two-line memo, blank") << kSheet2b << fourLines << false << QStringList{"a1", "a2"} << 0;
        // Switching to another memo restarts the count. When A comes back it prints a1 again, not
        // A's line named by the suffix.
        QTest::newRow("two memos alternating print their first lines")
            << kSheet2b << QStringList{kMemoA + "01", kMemoB + "01", kMemoA + "02", kMemoB + "02"} << false
            << QStringList{"a1", "b1", "a1", "b1"} << 0;
        // An empty line between records draws nothing and does not break the run of A's records.
        QTest::newRow("a line without > draws nothing, not the record before again")
            << kSheet2b << QStringList{kMemoA + "01", "", kMemoA + "02"} << false << QStringList{"a1", "a2"} << 0;
        QTest::newRow("labels, edits and combo boxes carry no page infix")
            << kSheet2b << QStringList{"STALY_Zachowanie_DATA_LABEL", "ZMIENNA_Rok1_DATA_EDIT", "ZMIENNA_ReligiaOcn1_DATA_COMBOBOX"}
            << false << QStringList{"Zachowanie", "2024/2025", "dobry"} << 0;
        // Page 3's definition points at page 2's calibration file, the shared "str2b-3b" file. The
        // texts still come from page 3's own model.
        QTest::newRow("page 3 draws page 2's calibration with its own data")
            << kSheet3b << QStringList{"ZMIENNA_Rok1_DATA_EDIT", kMemoA + "01"} << false
            << QStringList{"2025/2026", "trzecia"} << 0;
        // On a first page, memo records draw neither text nor a cross-out, while the edit record
        // beside them still prints.
        QTest::newRow("a memo record on a first page draws nothing, even crossing out")
            << kSheet1b << QStringList{kMemoA + "01", "ZMIENNA_ImieNazwisko_DATA_EDIT"} << true
            << QStringList{"Ala Kot"} << 0;
        // The one-line memo fills MEMO01. With crossing out, MEMO02 gives the single line.
        QTest::newRow("page 5's names with _STR1 are drawn on page 1")
            << kSheet5b << QStringList{"ZMIENNA_Klasa1_STR1_DATA_EDIT", "ZMIENNA_Ocena1_STR1_DATA_MEMO01", "ZMIENNA_Ocena1_STR1_DATA_MEMO02"}
            << true << QStringList{"pierwsza", "celująco"} << 1;
        // A record naming no item of the page adds no text and no cross-out, even with crossing
        // out on.
        QTest::newRow("an item the page lacks is passed over")
            << kSheet1 << QStringList{"ZMIENNA_Nieznane_DATA_EDIT"} << true << QStringList{} << 0;
    }

    void recordsOfTheGradeSheets()
    {
        QFETCH(int, document);
        QFETCH(QStringList, names);
        QFETCH(bool, crossOut);
        QFETCH(QStringList, texts);
        QFETCH(int, crossedOut);
        Renderer r;
        DocumentModel &page2 = r.session.document(kSheet2b);
        page2.setLines(kMemoA, {"a1", "a2"});
        page2.setLines(kMemoB, {"b1", "b2", "b3"});
        page2.setText("ZMIENNA_Rok1_DATA_EDIT", "2024/2025");
        page2.setText("ZMIENNA_ReligiaOcn1_DATA_COMBOBOX", "dobry");
        r.session.document(kSheet3b).setText("ZMIENNA_Rok1_DATA_EDIT", "2025/2026");
        r.session.document(kSheet3b).setLines(kMemoA, {"trzecia"});
        r.session.document(kSheet1b).setText("ZMIENNA_ImieNazwisko_DATA_EDIT", "Ala Kot");
        r.session.document(kSheet5b).setText("ZMIENNA_Klasa1_STR1_DATA_EDIT", "pierwsza");
        r.session.document(kSheet5b).setLines("ZMIENNA_Ocena1_STR1_DATA_MEMO", {"celująco"});
        r.calibrate(document, records(names));

        const RenderResult &result = r.render(document, RenderMode::Preview, crossOut);
        QVERIFY(result.drawn);
        QCOMPARE(r.textsOfPage(0), texts);
        QCOMPARE(r.ofKind(0, PaintEvent::Kind::Line).size(), crossedOut);
        QVERIFY(r.eventsOfPage(1).isEmpty());
        // An empty rectangle for page 1 shows that the rendering never started a second page.
        QVERIFY(result.pageRects[1].isEmpty()); // one page: nothing begun for a second
        QVERIFY(r.env.prompter.calls().isEmpty());
    }

    // CalibrationPass is built directly with sheetPassRules(false) and fed records one by one. The
    // memo data and crossOutEmpty are both set, yet no event may appear.
    void theFirstPagesRulesDrawNoMemoLinesWhateverTheForm()
    {
        // The rule is the page's, not the form's: with the first pages' rules
        // even a form that has the memo draws nothing for its records.
        Renderer r;
        r.session.document(kSheet2b).setLines(kMemoA, {"a1"});
        PaintSpy spy;
        QPainter canvas(&spy);
        const RenderRequest request{.document = &r.session.document(kSheet2b), .crossOutEmpty = true};
        RenderResources resources;
        RenderResult result;
        CalibrationPass pass(request, sheetPassRules(false), resources, result, 0, &canvas);
        for (const QString &line : records({kMemoA + "01", kMemoA + "02"}))
            pass.drawRecord(line);
        // The painter is ended before the spy's events are read.
        canvas.end();
        QVERIFY(spy.events.isEmpty());
    }

    // The frame record spans x 90 to 130 and y 310 to 340, so the rectangle is (90, 310, 40, 30).
    // Its pen is 1 wide even though the painter arrived with a 5-wide pen.
    void aFrameIsOneUnitWideAroundItsBox()
    {
        Renderer r;
        r.calibrate(kSheet1, {"<GRAFIKA: RAMKA PESEL>90,310,130,340,Arial,12,0,0,0,0,0"});
        // A wider pen left on the target by something before: every page starts with its own.
        PaintSpy spy;
        QPainter canvas(&spy);
        canvas.setPen(QPen(Qt::black, 5));
        PainterPages target(&canvas);
        DocumentRenderer renderer;
        QVERIFY(renderer.vFunRysujSwiadectwo({.document = &r.session.document(kSheet1), .mode = RenderMode::Print},
                                             &target)
                    .drawn);
        canvas.end();
        const QList<PaintEvent> frames = spy.of(PaintEvent::Kind::Rect);
        QCOMPARE(frames.size(), 1);
        QCOMPARE(frames.first().rect, QRectF(90, 310, 40, 30));
        QCOMPARE(frames.first().penWidth, 1.0);
    }

    void theLandscapePageIsPaintedIntoItsPreviewRectangle()
    {
        Renderer r;
        // A background of 1462 by 1031 pixels in a flat colour. The preview must keep that size,
        // and pixel (5, 5) must keep that colour.
        QImage background(1462, 1031, QImage::Format_RGB32);
        background.fill(QColor(200, 220, 240));
        QVERIFY(background.save(r.env.workingPath("grafika/arkusz_pozioma_prw.bmp"), "BMP"));
        // Cross-outs at the page's right and bottom edges.
        r.calibrate(kSheet5b, {"<ZMIENNA_Klasa1_STR1_DATA_EDIT>0,0,1314,885,Arial,12,0,0,0,0,0"});

        DocumentRenderer renderer;
        PreviewImages preview;
        const RenderResult result = drawPreview(
            renderer, {.document = &r.session.document(kSheet5b), .crossOutEmpty = true}, preview);
        QVERIFY(result.drawn);
        // The page is placed 74 pixels in from the top left, one pixel per unit.
        QCOMPARE(result.pageRects[0], QRectF(74, 74, 1314, 883));
        const QImage shown = preview.images[0];
        QCOMPARE(shown.size(), QSize(1462, 1031));
        // The line 10 units above Y2 = 885 runs from unit 0 to 1314: pixels 74 to 1387 on row 74 + 875.
        QVERIFY(hasInk(shown, QRect(74, 947, 4, 3)));
        // Ink ends at pixel 1387 (74 + 1313). Nothing may appear from 1389 on, nor left of pixel
        // 73.
        QVERIFY(hasInk(shown, QRect(1383, 947, 4, 3)));
        QVERIFY(!hasInk(shown, QRect(1389, 940, 20, 20)));
        QVERIFY(!hasInk(shown, QRect(60, 940, 13, 20)));
        QCOMPARE(shown.pixelColor(5, 5), QColor(200, 220, 240));
    }

    // One row for each document from kSheet1 to kSheet5b, named by its main caption.
    void anEmptiedPageCrossesOutEveryTextAndShowsEveryCaption_data()
    {
        QTest::addColumn<int>("document");
        for (int document = kSheet1; document <= kSheet5b; ++document)
            QTest::addRow("%s", qPrintable(documentDefinition(document).mainCaption)) << document;
    }

    void anEmptiedPageCrossesOutEveryTextAndShowsEveryCaption()
    {
        QFETCH(int, document);
        Renderer r;
        r.env.prepareWorkingFolder();
        DocumentModel &model = r.session.document(document);
        // The model is emptied and then drawn with crossing out. Only label captions should print
        // as text.
        model.vFunWyczyscDaneSwiadectwa();
        QVERIFY(r.render(document, RenderMode::Preview, true).drawn);

        // What the shipped calibration holds: every text record, and the captions of its labels.
        const DocumentDefinition &definition = model.definition();
        // Memo records count as text records only outside the first-page family, matching the rule
        // tested above.
        const bool memoLines = definition.family != DocumentFamily::SheetFirstPage;
        TextLineReader reader(r.env.workingPath("kalibracja/" + definition.calibrationFile));
        QVERIFY(reader.open());
        QStringList captions;
        int textRecords = 0;
        QList<QLineF> crossOuts;
        QString line;
        CalibrationRecord rec;
        while (reader.readLine(line)) {
            // The expected result is rebuilt from the calibration file. Each label record with a
            // known item adds its caption in file order. Each edit or combo box record with a
            // known item, or memo record whose name without its two-digit suffix is a known item,
            // adds a cross-out 10 units above its y2.
            vFunWczytajRekordKalibracji(rec, line);
            const ItemDefinition *item = definition.item(rec.name);
            if (rec.name.contains("_DATA_LABEL") && item)
                captions << item->caption;
            else if (((rec.name.contains("_DATA_EDIT") || rec.name.contains("_DATA_COMBOBOX")) && item)
                     || (memoLines && rec.name.contains("_DATA_MEMO") && definition.item(rec.name.chopped(2)))) {
                ++textRecords;
                crossOuts << QLineF(rec.x1, rec.y2 - 10, rec.x2, rec.y2 - 10);
            }
        }
        QVERIFY(textRecords > 0);
        // Captions must match in number and order, so an emptied item prints no text of its own.
        QCOMPARE(r.textsOfPage(0), captions);
        // Each text record's cross-out, 10 units above its Y2 (the dotted
        // lines are lines too, elsewhere).
        int crossedOut = 0;
        // Only lines equal to an expected cross-out are counted, so dotted lines drawn elsewhere
        // do not inflate the count.
        for (const PaintEvent &e : r.ofKind(0, PaintEvent::Kind::Line))
            crossedOut += crossOuts.contains(e.line) ? 1 : 0;
        QCOMPARE(crossedOut, textRecords);
        QVERIFY(r.env.prompter.calls().isEmpty());
    }

    // One row per document. Each row checks that every sample text is drawn and not cut off by its
    // clip.
    void theShippedCalibrationDrawsEverySampleTextWhole_data()
    {
        QTest::addColumn<int>("document");
        for (int document = kSheet1; document <= kSheet5b; ++document)
            QTest::addRow("%s", qPrintable(documentDefinition(document).mainCaption)) << document;
    }

    void theShippedCalibrationDrawsEverySampleTextWhole()
    {
        QFETCH(int, document);
        Renderer r;
        r.env.prepareWorkingFolder();
        DocumentModel &model = r.session.document(document);
        model.vFunWstawDanePrzykladowe();
        // Page 3 has no samples of its own, so its variable items get page 2's sample texts.
        if (!model.definition().hasSamples) { // page 3 has none: it gets page 2's
            DocumentModel &page2 = r.session.document(kSheet2b);
            page2.vFunWstawDanePrzykladowe();
            for (const ItemDefinition *item : model.definition().variableItems())
                model.setText(item->name, page2.text(item->name));
        }
        QVERIFY(r.render(document).drawn);
        QList<PaintEvent> drawn;
        for (const PaintEvent &e : r.ofKind(0, PaintEvent::Kind::Text))
            drawn << e;
        // Each line of each variable item must appear as a text event. That event must be
        // unclipped, or its clip must cover its whole width from origin.x() to textRight(), within
        // half a unit.
        for (const ItemDefinition *item : model.definition().variableItems())
            for (const QString &text : model.lines(item->name)) {
                bool whole = false;
                for (const PaintEvent &e : drawn)
                    whole = whole || (e.text == text && (!e.clipped || (e.clip.left() <= e.origin.x() + 0.5
                                                                        && e.clip.right() >= e.textRight() - 0.5)));
                QVERIFY2(whole, qPrintable(item->name + ": " + text));
            }
        // The captions print whole too.
        for (const PaintEvent &e : drawn)
            if (e.clipped)
                QVERIFY2(e.clip.left() <= e.origin.x() + 0.5 && e.clip.right() >= e.textRight() - 0.5, qPrintable(e.text));
    }

    // Nothing is calibrated, so page 3's shared calibration file is missing.
    void aMissingCalibrationFileIsReportedAndThePreviewStays()
    {
        Renderer r;
        DocumentPreview preview;
        QSignalSpy shown(&preview, &DocumentPreview::shown);
        QSignalSpy changed(&preview, &DocumentPreview::changed);
        const QString path = r.env.workingPath("kalibracja/kalibracja_kolbernia_przys_arkusz_str2b-3b.set");
        QVERIFY(!preview.show({.document = &r.session.document(kSheet3b)}).drawn);
        // The message layout differs from the settings errors: no colon after the description, and
        // "Kod błędu :" with the space before the colon.
        QCOMPARE(r.env.prompter.messageTexts(),
                 QStringList{"Funkcja: vFunRysujSwiadectwo()\n\nBłąd podczas próby otwarcia pliku do odczytu\n" + path
                             + "\nKod błędu :2"});
        QCOMPARE(shown.size(), 0); // the window leaves its tabs as they were
        QCOMPARE(changed.size(), 0);
        QVERIFY(preview.image(0).isNull());
    }

    // The window shows "Strona 2" by the page count each drawing reports.
    void eachDrawingTellsItsPageCount()
    {
        // Empty calibrations are enough for drawing to succeed. The second argument of shown
        // carries the page count: 1 for kSheet5b, 2 for document 0, and 1 again when kSheet5b is
        // drawn after it.
        Renderer r;
        r.calibrate(kSheet5b, {});
        r.calibrate(0, {});
        DocumentPreview preview;
        QSignalSpy shown(&preview, &DocumentPreview::shown);
        for (int document : {kSheet5b, 0, kSheet5b})
            QVERIFY(preview.show({.document = &r.session.document(document)}).drawn);
        QCOMPARE(shown.size(), 3);
        QCOMPARE((QList<int>{shown[0][1].toInt(), shown[1][1].toInt(), shown[2][1].toInt()}), (QList<int>{1, 2, 1}));
    }
};

// A full application is started here because the tests paint into QImage and QPainter targets.
QTEST_MAIN(SheetRendererTest)
#include "tst_sheet_renderer.moc"
