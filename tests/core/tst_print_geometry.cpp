// Margin presets and where a page picture lands on a device.
#include "PaintSpy.h"
#include "TestEnvironment.h"
#include "render/MarginPresets.h"
#include "render/PageSurfaces.h"
#include "render/PrintGeometry.h"

#include <QtTest>

using namespace krevol;
using namespace krevol::test;

class PrintGeometryTest : public QObject
{
    Q_OBJECT
private slots:
    void millimetresToDevicePixels_data()
    {
        QTest::addColumn<int>("mm");
        QTest::addColumn<int>("dpi");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("pixels");
        // Pixels are truncated before the offset is taken off: 10 mm at 600 dpi is 236.2, kept as
        // 236, and 236 − 50 = 186.
        QTest::newRow("left 10 at 600 dpi, offset 50") << 10 << 600 << 50 << 186;
        QTest::newRow("right 200") << 200 << 600 << 50 << 4674;
        QTest::newRow("top 10") << 10 << 600 << 50 << 186;
        // 287 mm is 6779.5 pixels, truncated to 6779, minus 50 gives 6729; rounding would give
        // 6730.
        QTest::newRow("bottom 287, truncated not rounded") << 287 << 600 << 50 << 6729;
        QTest::newRow("A4 width at 1200 dpi") << 210 << 1200 << 0 << 9921;
        // 1 mm is 23.6, truncated to 23, and 23 − 50 gives −27, a point left of the device's
        // printable origin.
        QTest::newRow("inside the offset") << 1 << 600 << 50 << -27;
        // The product overflows an int; the expected result is int max halved rather than a
        // wrapped value.
        QTest::newRow("a hand-edited huge value stays an int") << 2000000000 << 1200 << 0 << std::numeric_limits<int>::max() / 2;
    }

    void millimetresToDevicePixels()
    {
        QFETCH(int, mm);
        QFETCH(int, dpi);
        QFETCH(int, offset);
        QFETCH(int, pixels);
        QCOMPARE(mmToDevicePixels(mm, dpi, offset), pixels);
    }

    void printRectangles_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("pageCount");
        QTest::addColumn<bool>("portrait");
        QTest::addColumn<QRect>("rect");
        // Page 0 uses the preset's first page, {10, 200, 10, 287} mm, which maps to the corners
        // (186, 186) and (4674, 6729).
        QTest::newRow("page 1 of a certificate") << 0 << 2 << true << QRect(186, 186, 4674 - 186, 6729 - 186);
        // Page 1's {11, 201, 9, 286} mm gives 259 − 50 = 209, 4748 − 50 = 4698, 212 − 50 = 162 and
        // 6755 − 50 = 6705.
        QTest::newRow("page 2 takes its own margins") << 1 << 2 << true << QRect(209, 162, 4698 - 209, 6705 - 162);
        QTest::newRow("a landscape page alone: 200 narrower, 20 shorter")
            << 0 << 1 << false << QRect(186, 186, 4674 - 186 - 200, 6729 - 186 - 20);
        QTest::newRow("a portrait page alone") << 0 << 1 << true << QRect(186, 186, 4674 - 186, 6729 - 186);
    }

    void printRectangles()
    {
        QFETCH(int, page);
        QFETCH(int, pageCount);
        QFETCH(bool, portrait);
        QFETCH(QRect, rect);
        MarginPreset preset;
        // Values in the order left, right, top, bottom in millimetres, as the expected rectangles
        // show.
        preset.pages[0] = {10, 200, 10, 287};
        preset.pages[1] = {11, 201, 9, 286};
        // The device is 600 by 600 dpi with a 50-pixel offset on both axes.
        QCOMPARE(printRectangle(preset, page, {600, 600, 50, 50}, pageCount, portrait), rect);
    }

    void presetFiles_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("values"); // empty: no line holds the name
        // Each preset line is "<name>" followed by eight comma-separated values; names() lists
        // every name in line order.
        QTest::newRow("the named line") << QStringList{"<A>1,2,3,4,5,6,7,8", "<B>9,8,7,6,5,4,3,2"} << "B"
                                        << QStringList{"A", "B"} << QStringList{"9", "8", "7", "6", "5", "4", "3", "2"};
        // The second line's name reads as "<A" because of its leading character, yet its "<A>"
        // still matches key A, and the later match replaces the earlier one.
        QTest::newRow("the key anywhere in a line; the last line wins")
            << QStringList{"<A>1,2,3,4,5,6,7,8", "x<A>2,2,2,2,2,2,2,2"} << "A" << QStringList{"A", "<A"}
            << QStringList{"2", "2", "2", "2", "2", "2", "2", "2"};
        QTest::newRow("too few commas: the rest stays in every value after")
            << QStringList{"<A>1,2,3"} << "A" << QStringList{"A"} << QStringList{"1", "2", "3", "3", "3", "3", "3", "3"};
        // The empty name of "<>" still appears in names(), while the two lines without ">" add
        // nothing; no line holds C, so valueTexts gives no values.
        QTest::newRow("lines without > are no presets") << QStringList{"", "bez nazwy", "<>1,1,1,1,1,1,1,1"} << "C"
                                                        << QStringList{""} << QStringList{};
    }

    void presetFiles()
    {
        QFETCH(QStringList, lines);
        QFETCH(QString, name);
        QFETCH(QStringList, names);
        QFETCH(QStringList, values);
        TestEnvironment env;
        const QString path = env.root() + "/marginesy.set";
        writeLines(path, lines);
        MarginPresetFile file(path);
        QVERIFY(file.read());
        QCOMPARE(file.names(), names);
        QCOMPARE(file.valueTexts(name).value_or(QStringList{}), values);
    }

    void choosingAPreset_data()
    {
        QTest::addColumn<QString>("remembered");
        QTest::addColumn<QString>("chosen");
        // A remembered name is used only on an exact match; otherwise the first preset of the
        // shipped file is chosen.
        QTest::newRow("the remembered one") << "Drukarka laserowa" << "Drukarka laserowa";
        QTest::newRow("remembered, but gone: the first") << "Stara" << "Standard A4";
        QTest::newRow("nothing remembered: the first") << "" << "Standard A4";
        QTest::newRow("a name that only begins another: the first") << "Drukarka" << "Standard A4";
    }

    void choosingAPreset()
    {
        QFETCH(QString, remembered);
        QFETCH(QString, chosen);
        MarginPresetFile file(QStringLiteral(KREVOL_DATA_DIR "/marginesy.set"));
        QVERIFY(file.read());
        QCOMPARE(file.chooseName(remembered), chosen);
    }

    // Portrait pages and the landscape page each get a preset that fits them.
    void choosingAPresetForThePages_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("remembered");
        QTest::addColumn<int>("pageCount");
        QTest::addColumn<bool>("portrait");
        QTest::addColumn<QString>("chosen");
        const QStringList shipped = readLines(QStringLiteral(KREVOL_DATA_DIR "/marginesy.set"));
        QTest::newRow("a certificate, remembered") << shipped << "Drukarka laserowa" << 2 << true << "Drukarka laserowa";
        // A landscape preset remembered from page 5 is not kept for a two-page portrait
        // certificate; the first upright preset is taken.
        QTest::newRow("a certificate after page 5: the first upright one")
            << shipped << "A4 poziomo" << 2 << true << "Standard A4";
        QTest::newRow("page 5, nothing remembered: the first landscape one") << shipped << "" << 1 << false << "A4 poziomo";
        QTest::newRow("page 5, a portrait one remembered") << shipped << "Standard A4" << 1 << false << "A4 poziomo";
        // A one-page sheet fits a preset whose page 2 values are all zero; the all-zero preset is
        // passed over.
        QTest::newRow("a one-page sheet takes a preset with page 2 empty")
            << QStringList{"<Pusta>0,0,0,0,0,0,0,0", "<Arkusz>5,205,0,297,0,0,0,0"} << "" << 1 << true << "Arkusz";
        // A two-page certificate needs page 2 filled, so the remembered one-page preset gives way
        // to one that has it.
        QTest::newRow("a certificate does not") << QStringList{"<Arkusz>5,205,0,297,0,0,0,0", "<Pełna>5,205,0,297,5,205,0,297"}
                                                << "Arkusz" << 2 << true << "Pełna";
        // When no preset fits, the remembered name is still returned and refusing it is left to
        // the print job.
        QTest::newRow("none fits: the remembered one, which the job refuses")
            << QStringList{"<A>5,205,0,297,5,205,0,297", "<B>6,204,2,295,6,204,2,295"} << "B" << 1 << false << "B";
        QTest::newRow("none fits, nothing remembered: the first")
            << QStringList{"<A>5,205,0,297,5,205,0,297", "<B>6,204,2,295,6,204,2,295"} << "" << 1 << false << "A";
    }

    void choosingAPresetForThePages()
    {
        QFETCH(QStringList, lines);
        QFETCH(QString, remembered);
        QFETCH(int, pageCount);
        QFETCH(bool, portrait);
        QFETCH(QString, chosen);
        TestEnvironment env;
        writeLines(env.root() + "/m.set", lines);
        MarginPresetFile file(env.root() + "/m.set");
        QVERIFY(file.read());
        QCOMPARE(file.chooseName(remembered, pageCount, portrait), chosen);
    }

    void aValueThatIsNoNumberGivesNoPreset()
    {
        TestEnvironment env;
        // The file reads, but "x8" is not a number, so preset A is not built.
        writeLines(env.root() + "/m.set", {"<A>1,2,3,4,5,6,7,x8"});
        MarginPresetFile file(env.root() + "/m.set");
        QVERIFY(file.read());
        QVERIFY(!file.preset("A"));
        MarginPresetFile missing(env.root() + "/brak.set");
        QVERIFY(!missing.read());
        // A missing file fails to read with error code 2, and choosing from it yields an empty
        // name.
        QCOMPARE(missing.errorCode(), 2);
        QCOMPARE(missing.chooseName("A"), QString());
    }

    void aPageIsStretchedIntoItsRectangleOnAnyDevice_data()
    {
        QTest::addColumn<int>("dpi");
        QTest::newRow("a 300 dpi device") << 300;
        QTest::newRow("a 1200 dpi device") << 1200;
        QTest::newRow("a 600 dpi device") << 600;
    }

    void aPageIsStretchedIntoItsRectangleOnAnyDevice()
    {
        QFETCH(int, dpi);
        PageSurfaces pages;
        // One page is started, drawn in page units where 885 across and 1314 down span the
        // margins, as the checks below show.
        pages.vFunRozpocznijStrony(1);
        QFont font(QStringLiteral("Times New Roman"));
        font.setPixelSize(16);
        pages.canvas(0).setFont(font);
        pages.canvas(0).drawText(QPoint(100, 200), QStringLiteral("Tekst"));
        // This line runs along the page's bottom edge at y = 1314, so its end must land on the
        // target's right and bottom.
        pages.canvas(0).drawLine(0, 1314, 885, 1314);
        // The canvases are closed before printPage reads the page.
        pages.closeCanvases();
        // Margins of 10 to 200 mm across and 10 to 287 mm down, no offset.
        MarginPreset preset;
        preset.pages[0] = {10, 200, 10, 287};
        const DeviceGeometry device{dpi, dpi, 0, 0};
        const QRect target = printRectangle(preset, 0, device, 2, true);
        // The spy is a 9 by 12 inch surface at the row's resolution, larger than the A4 target
        // rectangle.
        PaintSpy spy(QSize(dpi * 9, dpi * 12), dpi);
        QPainter painter(&spy);
        printPage(painter, pages, 0, preset, device, 2);
        painter.end();
        // 25.4 mm per inch over the dots per inch, for example about 0.085 mm per pixel at 300
        // dpi.
        const double mmPerPixel = 25.4 / dpi;
        const PaintEvent text = spy.textsEqual(QStringLiteral("Tekst")).first();
        // Unit (100, 200) of the page: 10 + 100 * 190 / 885 mm across, 10 + 200 * 277 / 1314 down.
        QVERIFY(qAbs(text.origin.x() * mmPerPixel - (10 + 100 * 190.0 / 885)) < 0.2);
        QVERIFY(qAbs(text.origin.y() * mmPerPixel - (10 + 200 * 277.0 / 1314)) < 0.2);
        // The font scales with the page: 16 units of 1314 over 277 mm.
        const double emMm = text.font.pixelSize() * text.scale * mmPerPixel;
        QVERIFY2(qAbs(emMm - 16 * 277.0 / 1314) < 0.2, qPrintable(QString::number(emMm)));
        const PaintEvent bottom = spy.of(PaintEvent::Kind::Line).first();
        // The right and bottom ends of the line may differ from the target's edges by at most one
        // device pixel.
        QVERIFY(qAbs(bottom.line.x2() - (target.left() + target.width())) <= 1);
        QVERIFY(qAbs(bottom.line.y1() - (target.top() + target.height())) <= 1);
    }
};

// Unlike the other files' GUI-less mains, this one builds a full application object.
QTEST_MAIN(PrintGeometryTest)
#include "tst_print_geometry.moc"
