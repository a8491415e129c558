// The certificate renderer: which record lands on which page with which text,
// memo lines, the "we" ending, the missing calibration file, the preview
// images and print mode.
#include "Session.h"
#include "SpyPages.h"
#include "TestEnvironment.h"
#include "render/DocumentRenderer.h"
#include "render/PageTarget.h"
#include "render/Preview.h"
#include "system/Runtime.h"

#include <QtTest>

using namespace krevol;
using namespace krevol::test;

namespace {

// Two page-2 memo items. Their line records are named by appending 01, 02 and so on.
const QString kMemoA = QStringLiteral("ZMIENNA_Zachowanie_STR2_DATA_MEMO");
const QString kMemoB = QStringLiteral("ZMIENNA_WychowanieFizyczne_STR2_DATA_MEMO");

// For example, record("N") gives "<N>100,0,700,500,Times New Roman,12,0,0,0,0,0": a box 600 units
// wide from y = 0 to y2.
QString record(const QString &name, int y2 = 500, int x1 = 100)
{
    return QStringLiteral("<%1>%2,0,%3,%4,Times New Roman,12,0,0,0,0,0").arg(name).arg(x1).arg(x1 + 600).arg(y2);
}

// A working folder with the shipped files, the session and a way to see what each page holds.
struct Renderer
{
    TestEnvironment env;
    Session session;

    // The working folder's calibration and picture folders, empty: each test
    // writes the calibration it draws or installs the shipped files.
    Renderer()
    {
        QDir().mkpath(env.workingPath(QStringLiteral("kalibracja")));
        QDir().mkpath(env.workingPath(QStringLiteral("grafika")));
    }
    // QVERIFY here returns only from this helper, so a failed copy is recorded but the calling
    // test keeps running.
    void installShippedFile(const QString &relative)
    {
        QVERIFY(QFile::copy(QStringLiteral(KREVOL_DATA_DIR "/") + relative, env.workingPath(relative)));
    }

    void calibrate(int document, const QStringList &lines)
    {
        writeLines(env.workingPath(QStringLiteral("kalibracja/") + documentDefinition(document).calibrationFile), lines);
    }
    // Rendering uses preview mode without cross-outs unless asked, and each page's drawing is
    // captured for inspection.
    SpyPages render(int document, RenderMode mode = RenderMode::Preview, bool crossOut = false)
    {
        return renderOntoSpies({.document = &session.document(document), .mode = mode, .crossOutEmpty = crossOut});
    }
    // Each call uses a fresh DocumentRenderer and draws into the caller's images, which keep what
    // the render leaves in them.
    RenderResult preview(int document, PreviewImages &images, bool crossOut = false)
    {
        DocumentRenderer renderer;
        return drawPreview(renderer, {.document = &session.document(document), .crossOutEmpty = crossOut}, images);
    }
};

// A target that notes when a page is begun on it.
class PagesBegun : public PageTarget
{
public:
    // Returning no painter means nothing is drawn; only the numbers of the pages begun are noted.
    QPainter *beginPage(int page, QSize) override
    {
        begun << page;
        return nullptr;
    }
    QRectF endPage(int) override { return {}; }
    QList<int> begun;
};

// Notes, at the moment the box appears, what the log holds.
class WitnessPrompter : public ScriptedPrompter
{
public:
    explicit WitnessPrompter(QString logPath) : m_logPath(std::move(logPath)) {}
    MessageAnswer message(const QString &text, const QString &caption, MessageIcon icon,
                          MessageButtons buttons) override
    {
        // The log is read at the moment the box is shown, so a check on logAtBox proves the log
        // was written before the box appeared.
        logAtBox = readLines(m_logPath).join(QLatin1Char('\n'));
        return ScriptedPrompter::message(text, caption, icon, buttons);
    }
    QString logAtBox;

private:
    QString m_logPath;
};

} // namespace

class CertificateRendererTest : public QObject
{
    Q_OBJECT
private slots:
    void eachRecordGoesToThePageItsNameTells_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value"); // set on the item first, "" for labels
        QTest::addColumn<QStringList>("page1");
        QTest::addColumn<QStringList>("page2");
        // An edit item is drawn as its text on the page its name gives, and nothing is drawn on
        // the other page.
        QTest::newRow("the student's name alone") << "ZMIENNA_ImieNazwisko_STR1_DATA_EDIT" << "Ala Kot"
                                                  << QStringList{"Ala Kot"} << QStringList{};
        // A label needs no value; it draws its caption from the form.
        QTest::newRow("a label of page 1 prints its caption") << "STALY_Uczeszczal_STR1_DATA_LABEL" << ""
                                                              << QStringList{"uczęszczał"} << QStringList{};
        QTest::newRow("a label of page 2") << "STALY_Religia_STR2_DATA_LABEL" << ""
                                           << QStringList{} << QStringList{"religia/etyka"};
        QTest::newRow("a combo box of page 2") << "ZMIENNA_ReligiaOcena_STR2_DATA_COMBOBOX" << "dobry"
                                               << QStringList{} << QStringList{"dobry"};
        // The lookup ignores case, so the record's upper-case spelling still finds the item whose
        // value was set under that spelling.
        QTest::newRow("names are looked up ignoring case")
            << "ZMIENNA_IMIENAZWISKO_STR1_DATA_EDIT" << "Ala Kot" << QStringList{"Ala Kot"} << QStringList{};
        // An unknown item draws nothing, yet the render as a whole still counts as drawn.
        QTest::newRow("an item the form lacks") << "ZMIENNA_Nieznane_STR1_DATA_EDIT" << "" << QStringList{} << QStringList{};
        // Only STR1 and STR2 are placed, so an STR3 record draws nothing on either page.
        QTest::newRow("a kind the renderer does not know") << "ZMIENNA_ImieNazwisko_STR3_DATA_EDIT" << ""
                                                           << QStringList{} << QStringList{};
        // A memo record named for page 1 draws nothing on either page.
        QTest::newRow("a memo of page 1 draws nothing") << "ZMIENNA_Zachowanie_STR1_DATA_MEMO01" << ""
                                                        << QStringList{} << QStringList{};
    }

    void eachRecordGoesToThePageItsNameTells()
    {
        QFETCH(QString, name);
        QFETCH(QString, value);
        QFETCH(QStringList, page1);
        QFETCH(QStringList, page2);
        Renderer r;
        // Labels have no value to set. For the other rows, setText returns true only for an item
        // the form knows.
        if (!value.isEmpty())
            QVERIFY(r.session.document(0).setText(name, value));
        r.calibrate(0, {record(name)});
        const SpyPages pages = r.render(0);
        // drawn is true even for rows that place no text.
        QVERIFY(pages.result.drawn);
        QCOMPARE(pages.texts(0), page1);
        QCOMPARE(pages.texts(1), page2);
    }

    void emptyItemsAreCrossedOutButTheWeEnding_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("crossOut");
        QTest::addColumn<int>("lines");
        QTest::addColumn<QStringList>("texts");
        // SzkolaWE is never crossed out, even when empty and with crossing out on.
        QTest::newRow("empty SzkolaWE, crossing out on: nothing") << "ZMIENNA_SzkolaWE_STR1_DATA_EDIT" << "" << true << 0 << QStringList{};
        QTest::newRow("SzkolaWE holding e") << "ZMIENNA_SzkolaWE_STR1_DATA_EDIT" << "e" << true << 0 << QStringList{"e"};
        // With crossing out on, an empty item gets one line drawn across its box.
        QTest::newRow("another empty item is crossed out") << "ZMIENNA_Klasa_STR1_DATA_EDIT" << "" << true << 1 << QStringList{};
        QTest::newRow("not crossed out when not asked") << "ZMIENNA_Klasa_STR1_DATA_EDIT" << "" << false << 0 << QStringList{};
    }

    void emptyItemsAreCrossedOutButTheWeEnding()
    {
        QFETCH(QString, name);
        QFETCH(QString, value);
        QFETCH(bool, crossOut);
        QFETCH(int, lines);
        QFETCH(QStringList, texts);
        Renderer r;
        r.session.document(0).setText(name, value);
        r.calibrate(0, {record(name)});
        const SpyPages pages = r.render(0, RenderMode::Preview, crossOut);
        QCOMPARE(pages.texts(0), texts);
        // Cross-outs show up as line events, so page 1's lines are counted.
        int drawnLines = 0;
        for (const PaintEvent &e : pages.events(0))
            drawnLines += e.kind == PaintEvent::Kind::Line ? 1 : 0;
        QCOMPARE(drawnLines, lines);
    }

    void memoLines_data()
    {
        QTest::addColumn<QStringList>("records");
        QTest::addColumn<bool>("crossOut");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<int>("crossedOut");
        const QStringList fourLines{kMemoA + "01", kMemoA + "02", kMemoA + "03", kMemoA + "04"};
        // The document holds two lines for memo A. Records 01 and 02 draw a1 and a2, and records
        // 03 and 04 have no line, so they are crossed out only when crossing out is on.
        QTest::newRow("two lines, four records, crossing out") << fourLines << true << QStringList{"a1", "a2"} << 2;
        QTest::newRow("two lines, four records, blank") << fourLines << false << QStringList{"a1", "a2"} << 0;
        // A record of another kind between two memo records does not reset the memo's line count,
        // so A02 still draws a2.
        QTest::newRow("another kind between two lines does not restart the count")
            << QStringList{kMemoA + "01", "STALY_Zachowanie_STR2_DATA_LABEL", kMemoA + "02"} << false
            << QStringList{"a1", "zachowanie", "a2"} << 0;
        // A different memo starts from its own first line.
        QTest::newRow("the second memo starts at its first line")
            << QStringList{kMemoA + "01", kMemoB + "01", kMemoB + "02"} << false << QStringList{"a1", "b1", "b2"} << 0;
        // The line drawn comes from a running position, not from the name's suffix. Going back to
        // A after B restarts A, so A02 draws a1.
        QTest::newRow("coming back to a memo starts it again")
            << QStringList{kMemoA + "01", kMemoB + "01", kMemoA + "02"} << false << QStringList{"a1", "b1", "a1"} << 0;
        // A record for a memo the form lacks does not reset the count, so the next A record still
        // draws a2.
        QTest::newRow("a record of a memo the form lacks changes nothing")
            << QStringList{kMemoA + "01", "ZMIENNA_Brak_STR2_DATA_MEMO01", kMemoA + "02"} << false
            << QStringList{"a1", "a2"} << 0;
        // An empty line is not a record, so it neither draws anything nor resets the count.
        QTest::newRow("a line without > between two lines draws nothing")
            << QStringList{kMemoA + "01", "", kMemoA + "02"} << false << QStringList{"a1", "a2"} << 0;
    }

    void memoLines()
    {
        QFETCH(QStringList, records);
        QFETCH(bool, crossOut);
        QFETCH(QStringList, texts);
        QFETCH(int, crossedOut);
        Renderer r;
        // Memo A has two lines and memo B three, so running out of lines shows up in A first.
        r.session.document(0).setLines(kMemoA, {"a1", "a2"});
        r.session.document(0).setLines(kMemoB, {"b1", "b2", "b3"});
        QStringList lines;
        // Each record moves its y2 down by 40: 340, 380, 420, 460. An empty line does not move it.
        int y2 = 300;
        for (const QString &name : records)
            lines << (name.isEmpty() ? QString() : record(name, y2 += 40));
        r.calibrate(0, lines);
        const SpyPages pages = r.render(0, RenderMode::Preview, crossOut);
        QCOMPARE(pages.texts(1), texts);
        QList<double> crossOutHeights;
        for (const PaintEvent &e : pages.events(1))
            if (e.kind == PaintEvent::Kind::Line)
                crossOutHeights << e.line.y1();
        QCOMPARE(crossOutHeights.size(), crossedOut);
        // The cross-out is drawn 10 units above y2, so the records at 420 and 460 are struck at
        // 410 and 450.
        if (crossedOut == 2) // the third and fourth records' boxes
            QCOMPARE(crossOutHeights, (QList<double>{420 - 10, 460 - 10}));
    }

    void emblemAndSealOnPageOneOnlyWhilePrinting_data()
    {
        QTest::addColumn<bool>("printing");
        QTest::newRow("preview") << false;
        QTest::newRow("printing") << true;
    }

    void emblemAndSealOnPageOneOnlyWhilePrinting()
    {
        QFETCH(bool, printing);
        Renderer r;
        r.installShippedFile("grafika/orzel.svg");
        r.installShippedFile("grafika/m_p.bmp");
        r.calibrate(0, {"<GRAFIKA: ORZELEK STR2>100,100,200,220,Arial,12,0,0,0,0,0",
                        "<GRAFIKA: PIECZATKA>300,300,400,400,Arial,12,0,0,0,0,0"});
        // Printing is expected to draw exactly one image and at least one path on page 1; preview
        // draws neither.
        const SpyPages pages = r.render(0, printing ? RenderMode::Print : RenderMode::Preview);
        const QList<PaintEvent> page1 = pages.events(0);
        QCOMPARE(pages.events(1).size(), 0);
        int images = 0, paths = 0;
        for (const PaintEvent &e : page1) {
            images += e.kind == PaintEvent::Kind::Image ? 1 : 0;
            paths += e.kind == PaintEvent::Kind::Path ? 1 : 0;
        }
        QCOMPARE(images, printing ? 1 : 0);
        QCOMPARE(paths > 0, printing);
        // With both picture files installed, no message box is shown.
        QVERIFY(r.env.prompter.calls().isEmpty());
    }

    void aMissingCalibrationFileIsReportedAfterTheLogAndNothingIsDrawn()
    {
        Renderer r;
        r.env.prepareWorkingFolder();
        WitnessPrompter witness(r.env.workingPath("logi.txt"));
        runtime::setPrompter(&witness);
        PreviewImages preview;
        // A small green image is used to prove that a failed preview leaves the image as it was.
        preview.images[0] = QImage(10, 10, QImage::Format_RGB32);
        preview.images[0].fill(Qt::green);
        const QString path = r.env.workingPath("kalibracja/kalibracja_kolbernia_przys_klasaII.set");
        QVERIFY(QFile::rename(path, path + ".old"));

        QVERIFY(!r.preview(1, preview).drawn);
        // The message starts with the function name and a blank line, then the read failure with
        // the full path.
        const QString text = "Funkcja: vFunRysujSwiadectwo()\n\nBłąd podczas próby otwarcia pliku do odczytu\n" + path
            + "\nKod błędu :2";
        QCOMPARE(witness.messageTexts(), QStringList{text});
        QCOMPARE(witness.calls().first().caption, QStringLiteral("Błąd"));
        QCOMPARE(witness.calls().first().icon, MessageIcon::Error);
        // The log already held the message when the box appeared.
        QVERIFY(witness.logAtBox.contains(text));
        QCOMPARE(preview.images[0].size(), QSize(10, 10)); // the preview is left as it was
        QCOMPARE(preview.images[0].pixelColor(5, 5), QColor(Qt::green));
        // Nor is a page of a print begun.
        PagesBegun printed;
        DocumentRenderer renderer;
        // In print mode the failure is found before any page is begun, so the target sees no
        // beginPage call.
        QVERIFY(!renderer.vFunRysujSwiadectwo({.document = &r.session.document(1), .mode = RenderMode::Print}, &printed)
                     .drawn);
        QVERIFY(printed.begun.isEmpty());

        // The class I certificate still has its file.
        witness.clear();
        // The failure stays with document 1; document 0 still renders and shows no box.
        QVERIFY(r.preview(0, preview).drawn);
        QVERIFY(witness.calls().isEmpty());
        runtime::setPrompter(&r.env.prompter);
    }

    void thePreviewPaintsThePagesOverTheBackgrounds()
    {
        Renderer r;
        // A background of one colour, to see what the page leaves of it.
        QImage background(1031, 1462, QImage::Format_RGB32);
        background.fill(QColor(200, 220, 240));
        // Only page 1 gets a background file; page 2 has none.
        QVERIFY(background.save(r.env.workingPath("grafika/sw_str1_prw.bmp"), "BMP"));
        PreviewImages preview;
        preview.images[1] = QImage(1031, 1462, QImage::Format_RGB32);
        preview.images[1].fill(Qt::red); // what page 2 showed before
        r.calibrate(0, {"<ZMIENNA_Klasa_STR1_DATA_EDIT>0,0,885,20,Arial,12,0,0,0,0,0",
                        "<ZMIENNA_Klasa_STR2_DATA_EDIT>0,0,885,1314,Arial,12,0,0,0,0,0"});

        const RenderResult result = r.preview(0, preview, true);
        QVERIFY(result.drawn);
        // Both pages drawn, each where it lies on its image.
        QCOMPARE(result.pageRects[0], QRectF(74, 74, 883, 1314));
        QCOMPARE(result.pageRects[1], QRectF(74, 74, 883, 1314));
        QCOMPARE(preview.pageRects[1], result.pageRects[1]);
        const QImage page1 = preview.images[0];
        // A pixel outside the page keeps the background colour.
        QCOMPARE(page1.pixelColor(5, 5), QColor(200, 220, 240));
        // The cross-out 10 units above Y2 = 20, from unit 0: pixel row 74 + 10, from column 74.
        QVERIFY(hasInk(page1, QRect(74, 83, 4, 3)));
        // No ink appears left of the page or above the cross-out.
        QVERIFY(!hasInk(page1, QRect(60, 70, 12, 20)));
        QVERIFY(!hasInk(page1, QRect(74, 70, 10, 10)));
        // Page 2 has no background file, so its image keeps its earlier red outside the page.
        QCOMPARE(preview.images[1].pixelColor(5, 5), QColor(Qt::red));
    }

    void aPreviewImageWithNothingYetIsMadeWhite()
    {
        Renderer r;
        // An empty calibration file still renders, which is enough to check the image that gets
        // prepared.
        r.calibrate(0, {});
        PreviewImages preview;
        r.preview(0, preview);
        QCOMPARE(preview.images[0].size(), QSize(1031, 1462));
        QCOMPARE(preview.images[0].pixelColor(1000, 1400), QColor(Qt::white));
    }

    // A print draws the pages it is asked for onto its target, one after the other.
    void printModeDrawsOnlyThePagesAskedFor_data()
    {
        QTest::addColumn<int>("pages"); // PageChoice
        QTest::addColumn<QStringList>("page1");
        QTest::addColumn<QStringList>("page2");
        QTest::newRow("both") << int(PageChoice::All) << QStringList{"Ala Kot"} << QStringList{"dobry"};
        QTest::newRow("the first alone") << int(PageChoice::FirstOnly) << QStringList{"Ala Kot"} << QStringList{};
        QTest::newRow("the second alone") << int(PageChoice::SecondOnly) << QStringList{} << QStringList{"dobry"};
    }

    void printModeDrawsOnlyThePagesAskedFor()
    {
        QFETCH(int, pages);
        QFETCH(QStringList, page1);
        QFETCH(QStringList, page2);
        Renderer r;
        r.session.document(0).setText("ZMIENNA_ImieNazwisko_STR1_DATA_EDIT", "Ala Kot");
        r.session.document(0).setText("ZMIENNA_ReligiaOcena_STR2_DATA_COMBOBOX", "dobry");
        r.calibrate(0, {record("ZMIENNA_ImieNazwisko_STR1_DATA_EDIT"), record("ZMIENNA_ReligiaOcena_STR2_DATA_COMBOBOX")});
        const SpyPages drawn = renderOntoSpies(
            {.document = &r.session.document(0), .mode = RenderMode::Print, .pages = PageChoice(pages)});
        QCOMPARE(drawn.texts(0), page1);
        QCOMPARE(drawn.texts(1), page2);
        // A page left out of the print has an empty page rectangle.
        QCOMPARE(drawn.result.pageRects[0].isEmpty(), page1.isEmpty());
    }

    void theShippedCalibrationDrawsEverySampleText_data()
    {
        QTest::addColumn<int>("document");
        QTest::newRow("class I") << 0;
        QTest::newRow("class II") << 1;
        QTest::newRow("completion") << 2;
    }

    void theShippedCalibrationDrawsEverySampleText()
    {
        QFETCH(int, document);
        Renderer r;
        r.env.prepareWorkingFolder();
        DocumentModel &model = r.session.document(document);
        // The sample data fills items of the document, and every line of it must be drawn.
        model.vFunWstawDanePrzykladowe();
        const SpyPages pages = r.render(document);
        QVERIFY(pages.result.drawn);
        // The texts of both pages are pooled, so a line counts as long as it appears on either
        // page.
        const QStringList drawn = pages.texts(0) + pages.texts(1);
        for (const ItemDefinition &item : model.definition().items)
            for (const QString &line : model.lines(item.name))
                QVERIFY2(drawn.contains(line), qPrintable(item.name + ": " + line));
        // The shipped calibration raises no message box for any of the three documents.
        QVERIFY(r.env.prompter.calls().isEmpty());
    }

    void theSharedPreviewBackgroundsCarryOnlyWhatEachCertificateDraws_data()
    {
        QTest::addColumn<int>("document");
        QTest::addColumn<int>("page");
        // This gives six rows, three documents by two pages, named with the page numbered from 1.
        for (int document : {0, 1, 2})
            for (int page : {0, 1})
                QTest::addRow("certificate %d, page %d", document, page + 1) << document << page;
    }

    // The backgrounds serve all three certificates: any ink of theirs that the
    // certificate's own calibration does not draw at the same place shows as
    // a second text or a second row of dots in that certificate's preview.
    void theSharedPreviewBackgroundsCarryOnlyWhatEachCertificateDraws()
    {
        QFETCH(int, document);
        QFETCH(int, page);
        Renderer r;
        r.env.prepareWorkingFolder();
        const QString backgroundFile = r.env.workingPath(page == 0 ? "grafika/sw_str1_prw.bmp" : "grafika/sw_str2_prw.bmp");
        const QImage background = QImage(backgroundFile).convertToFormat(QImage::Format_Grayscale8);
        QVERIFY(!background.isNull());
        QVERIFY(QFile::remove(backgroundFile)); // the calibration's drawing alone, on white
        PreviewImages preview;
        QVERIFY(r.preview(document, preview).drawn);
        const QImage drawn = preview.images[page].convertToFormat(QImage::Format_Grayscale8);
        const QRect sheet = previewRectangle(PageOrientation::Portrait);
        int strayInk = 0;
        // The loops skip the sheet's border rows and columns.
        for (int y = sheet.top() + 1; y < sheet.bottom(); ++y)
            for (int x = sheet.left() + 1; x < sheet.right(); ++x)
                if (qGray(background.pixel(x, y)) < 200 && qGray(drawn.pixel(x, y)) > 240)
                    ++strayInk;
        // Fewer than ten such pixels are allowed, to leave room for small differences between the
        // background's ink and the drawing.
        QVERIFY2(strayInk < 10, qPrintable(QStringLiteral("%1 pixels of the background's ink are not drawn").arg(strayInk)));
    }
};

QTEST_MAIN(CertificateRendererTest)
#include "tst_certificate_renderer.moc"
