// The preview on a scan of the blank form: the page lands on the scan's
// pixel where the print job puts it on paper, scans of any size stand for
// the A4 sheet, and a scan is chosen, replaced and refused with a reason:
// hostile files within the scan reader's memory ceiling and deadline, fine
// pictures scaled down as they are read.
#include "CliRunner.h"
#include "PdfInk.h"
#include "ScanFixtures.h"
#include "ScriptedPrompter.h"
#include "TestEnvironment.h"
#include "render/ScanView.h"
#include "scans/FormScans.h"
#include "scans/ScanReader.h"
#include "system/Runtime.h"

#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QScopeGuard>
#include <QtTest>
#include <csignal>

using namespace krevol;
using namespace krevol::test;

namespace {

// At 100 dpi an A4 sheet is 210 / 25.4 × 100 ≈ 826.8 by 297 / 25.4 × 100 ≈ 1169.3 pixels, 827 ×
// 1169 when rounded.
constexpr int kDpi = 100;
// A deadline for reads that are about something else than time.
constexpr int kPatient = 60000;
// A preset off the usual places, so that a wrong placement shows.
const QString kShifted = QStringLiteral("Przesuniete");

// A plain opaque RGB32 image of one colour, white unless another is given.
QImage sheet(int width, int height, QColor colour = Qt::white)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// The bounding box of the dark pixels of a 100 dpi image, in pixels.
QRect inkBox(const QImage &image)
{
    // The image is converted to 8-bit grey before measuring, and read at kDpi so the box comes
    // back in millimetres.
    const QRectF mm = inkBoxMm(image.convertToFormat(QImage::Format_Grayscale8), kDpi);
    // Millimetres go back to pixels rounded to the nearest one. For example, 10 mm is 39.37, which
    // gives 39.
    const auto pixels = [](double millimetres) { return int(std::lround(millimetres * kDpi / 25.4)); };
    // QRect built from two points includes its bottom-right point, so 1 is subtracted to turn the
    // measured edge into the last dark pixel.
    return QRect(QPoint(pixels(mm.left()), pixels(mm.top())), QPoint(pixels(mm.right()) - 1, pixels(mm.bottom()) - 1));
}

// Makes a source file at the path it is given.
using SourceMaker = std::function<void(const QString &path)>;

// Where the pictures of the tests have their mark.
QRect markOf(QSize size)
{
    // The mark starts a quarter of the width in and halfway down, and is a tenth of each side. For
    // 420 × 594 that is (105, 297), 42 × 59.
    return QRect(size.width() / 4, size.height() / 2, size.width() / 10, size.height() / 10);
}

// A white picture of that size with its mark, saved in `format`.
SourceMaker picture(int width, int height, const char *format, QImage::Format pixels = QImage::Format_Grayscale8)
{
    // Width, height, format and pixel format are captured by value, so the maker can run after
    // this call returns.
    return [=](const QString &path) {
        QImage image(width, height, pixels);
        image.fill(Qt::white);
        // The temporary QPainter ends with this statement, so the painting is finished before the
        // image is saved.
        QPainter(&image).fillRect(markOf(image.size()), Qt::black);
        QVERIFY(image.save(path, format));
    };
}

// Writes plain text bytes under whatever name is given, so both the picture reader and the PDF
// reader must reject it.
SourceMaker notAPicture()
{
    return [](const QString &path) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("to nie jest obraz");
    };
}

// A PDF of `pages` pages, each an upright A4 sheet with a dark bar on it.
void writePdf(const QString &path, int pages)
{
    // At 72 dpi one device unit is one point, so the bar is 200 × 100 pt at (100, 200) on every
    // page.
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setResolution(72);
    QPainter painter(&writer);
    for (int page = 0; page < pages; ++page) {
        // A new page is started only between pages, never before the first, so the file has
        // exactly `pages` pages.
        if (page > 0)
            writer.newPage();
        painter.fillRect(QRect(100, 200, 200, 100), Qt::black);
    }
}

// The process whose command line names `file`, other than this one (0: none).
qint64 processReading(const QString &file)
{
    // Walks the numeric entries of /proc, one per process. This only works where /proc exists, as
    // on Linux.
    for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool number = false;
        const qint64 pid = entry.toLongLong(&number);
        // Skips names that are not numbers, and this test's own process.
        if (!number || pid == QCoreApplication::applicationPid())
            continue;
        QFile commandLine(QStringLiteral("/proc/%1/cmdline").arg(pid));
        // cmdline holds the arguments separated by NUL bytes. Only an argument equal to the whole
        // path, in local 8-bit encoding, matches.
        if (commandLine.open(QIODevice::ReadOnly) && commandLine.readAll().split('\0').contains(file.toLocal8Bit()))
            return pid;
    }
    return 0;
}

// Whether the process runs still (a finished one waiting to be reaped does not).
bool processRuns(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = stat.readAll();
    // The state letter follows the last ')' and a space. The last one is used because the
    // command's name may itself contain ')'.
    const qsizetype state = line.lastIndexOf(')') + 2; // after the command's name in brackets
    // 'Z' and 'X' count as not running, so a killed reader that has not been reaped still counts
    // as ended.
    return state < line.size() && line.at(state) != 'Z' && line.at(state) != 'X';
}

} // namespace

// Registered so that makers can be a QTest data column and be fetched with QFETCH.
Q_DECLARE_METATYPE(SourceMaker)

class ScanViewTest : public QObject
{
    Q_OBJECT
private slots:
    void aPageLandsOnTheScanWhereThePdfPutsIt_data()
    {
        QTest::addColumn<int>("document");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("calibrationFile");
        QTest::addColumn<QString>("record");
        QTest::addColumn<QString>("scan");
        QTest::addColumn<QSize>("scanSize");
        QTest::addColumn<QString>("preset");
        // Certificate pages 1 and 2 on a scan of another resolution, and the
        // landscape grade sheet page, whose print rectangle the job narrows.
        QTest::newRow("certificate page 1")
            << 0 << 1 << "kalibracja_kolbernia_przys_klasaI.set"
            << "<ZMIENNA_SzkolaMiasto_STR1_DATA_EDIT>100,0,700,500,Times New Roman,12,0,0,0,0,0"
            << "klasa1_str1.png" << QSize(2480, 3508) << "17,196,9,291,12,201,6,289";
        QTest::newRow("certificate page 2")
            << 0 << 2 << "kalibracja_kolbernia_przys_klasaI.set"
            << "<ZMIENNA_ReligiaOcena_STR2_DATA_COMBOBOX>480,989,738,1015,Times New Roman,15,0,0,0,0,0"
            << "klasa1_str2.png" << QSize(600, 849) << "17,196,9,291,12,201,6,289";
        QTest::newRow("landscape grade sheet page")
            << 9 << 1 << "kalibracja_kolbernia_przys_arkusz_str5b.set"
            << "<ZMIENNA_RokSzkolny1_STR1_DATA_EDIT>1038,706,1247,729,Times New Roman,11,1,0,0,0,0"
            << "arkuszstr5b_str1.png" << QSize(1754, 1240) << "14,290,12,203,14,290,12,203";
    }

    void aPageLandsOnTheScanWhereThePdfPutsIt()
    {
        QFETCH(int, document);
        QFETCH(int, page);
        QFETCH(QString, calibrationFile);
        QFETCH(QString, record);
        QFETCH(QString, scan);
        QFETCH(QSize, scanSize);
        QFETCH(QString, preset);
        TestEnvironment env;
        // The calibration file holds the single record of the row. The margins file holds only the
        // shifted preset, under kShifted.
        writeLines(env.workingPath("kalibracja/" + calibrationFile), {record});
        writeLines(env.workingPath("marginesy.set"), {"<" + kShifted + ">" + preset});
        QDir().mkpath(env.workingPath(kScanFolder));
        // A blank white scan of the row's size, stored under the name the preview looks for.
        QVERIFY(sheet(scanSize.width(), scanSize.height()).save(env.workingPath(kScanFolder + "/" + scan)));

        const QString pdf = env.root() + "/druk.pdf";
        const QString png = env.root() + "/skan.png";
        const QString number = QString::number(document);
        // The same document goes to a PDF through the print path, then to a PNG on the scan, both
        // with the same preset. Their ink boxes are then compared.
        CliRun printed = runCli(env, {"render", "--samples", "--document", number, "--out", pdf, "--preset", kShifted});
        QVERIFY2(printed.exitCode == 0, qPrintable(printed.err));
        CliRun shown = runCli(env, {"render", "--samples", "--document", number, "--page", QString::number(page),
                                    "--out", png, "--on-scan", "--preset", kShifted});
        QVERIFY2(shown.exitCode == 0, qPrintable(shown.err));

        QString problem;
        // The printed page is rasterised at the same 100 dpi as the preview, so both are measured
        // in the same pixels.
        const QImage paper = pdfPageImage(pdf, page, kDpi, problem);
        QVERIFY2(!paper.isNull(), qPrintable(problem));
        const QImage onScan(png);
        // The whole sheet at 100 dpi (826.8 x 1169.3 pixels: the rasteriser rounds up).
        QVERIFY(qAbs(onScan.width() - paper.width()) <= 1 && qAbs(onScan.height() - paper.height()) <= 1);
        const QRect expected = inkBox(paper);
        const QRect actual = inkBox(onScan);
        QVERIFY(!expected.isEmpty());
        // The worst of the four edge differences. It must not exceed one pixel at 100 dpi, about
        // 0.25 mm.
        const int error = std::max({qAbs(actual.left() - expected.left()), qAbs(actual.top() - expected.top()),
                                    qAbs(actual.right() - expected.right()),
                                    qAbs(actual.bottom() - expected.bottom())});
        qInfo("ink on the scan %d,%d-%d,%d, on paper %d,%d-%d,%d: %d px apart", actual.left(), actual.top(),
              actual.right(), actual.bottom(), expected.left(), expected.top(), expected.right(), expected.bottom(),
              error);
        QVERIFY2(error <= 1, "the page is not where the print job puts it");
    }

    void aScanOfAnySizeIsStretchedToTheSheet_data()
    {
        QTest::addColumn<QSize>("scanSize");
        QTest::addColumn<bool>("portrait");
        QTest::newRow("small upright") << QSize(210, 297) << true;
        QTest::newRow("300 dpi upright") << QSize(2480, 3508) << true;
        QTest::newRow("a little off A4") << QSize(1200, 1650) << true;
        QTest::newRow("lying") << QSize(1684, 1190) << false;
    }

    void aScanOfAnySizeIsStretchedToTheSheet()
    {
        QFETCH(QSize, scanSize);
        QFETCH(bool, portrait);
        // A mark at the same share of the sheet, wherever the scan's pixels are.
        QImage scan = sheet(scanSize.width(), scanSize.height());
        // Draws the same rectangle as markOf, at a fixed share of the scan.
        const QRect drawn(scanSize.width() / 4, scanSize.height() / 2, scanSize.width() / 10, scanSize.height() / 10);
        QPainter(&scan).fillRect(drawn, Qt::black);
        // Stretches the scan to the whole sheet at kDpi, whatever its size or proportions.
        const QImage stretched = sheetFromScan(scan, portrait, kDpi);
        const QSize a4 = portrait ? QSize(827, 1169) : QSize(1169, 827);
        QCOMPARE(stretched.size(), a4);
        // Scale factors from the scan to the sheet. For a 210 × 297 scan, sx = 827 / 210 ≈ 3.94,
        // so the mark's left edge at 52 should land near 204.8.
        const double sx = double(a4.width()) / scanSize.width();
        const double sy = double(a4.height()) / scanSize.height();
        const QRect mark = inkBox(stretched);
        QVERIFY(qAbs(mark.left() - drawn.left() * sx) <= 1.5);
        QVERIFY(qAbs(mark.top() - drawn.top() * sy) <= 1.5);
        QVERIFY(qAbs(mark.width() - drawn.width() * sx) <= 2);
    }

    void aScanIsStoredUnderThePagesNameOrRefused_data()
    {
        QTest::addColumn<int>("document");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("source");
        QTest::addColumn<SourceMaker>("make");
        QTest::addColumn<int>("deadlineMs"); // 0: the usual deadline
        QTest::addColumn<QString>("stored");   // "" when refused
        QTest::addColumn<QString>("message");  // the start of the warning; "" when none
        // One upright A4 page, accepted for a portrait document.
        const SourceMaker a4Pdf = [](const QString &path) { writePdf(path, 1); };
        // A one-page PDF with the given media box and a 1 × 1 pt filled square on it.
        const auto page = [](const QByteArray &mediaBox) {
            return SourceMaker([mediaBox](const QString &path) { writeOnePagePdf(path, mediaBox, "0 0 1 1 re f\n"); });
        };
        // The stored name is derived from the document and page and keeps the source's format. The
        // "b.JPG" row shows that the extension is stored in lower case.
        QTest::newRow("png") << 0 << 0 << "a.png" << picture(420, 594, "PNG") << 0 << "klasa1_str1.png" << "";
        QTest::newRow("jpeg, page 2") << 2 << 1 << "b.JPG" << picture(420, 594, "JPEG") << 0 << "koniec_str2.jpg" << "";
        QTest::newRow("one-page pdf") << 5 << 0 << "c.pdf" << a4Pdf << 0 << "arkuszstr1b_str1.pdf" << "";
        QTest::newRow("pdf of two pages")
            << 0 << 0 << "two.pdf" << SourceMaker([](const QString &path) { writePdf(path, 2); }) << 0 << ""
            << "Plik PDF ze skanem formularza musi mieć jedną stronę, a ma ich 2";
        QTest::newRow("not a picture") << 0 << 0 << "broken.png" << notAPicture() << 0 << ""
                                       << "Nie można odczytać obrazu skanu";
        QTest::newRow("not a pdf") << 0 << 0 << "broken.pdf" << notAPicture() << 0 << ""
                                   << "Nie można odczytać pliku PDF ze skanem";
        // Document 9 has a landscape page, so an upright picture is refused for it.
        QTest::newRow("upright scan of a lying page") << 9 << 0 << "a.png" << picture(420, 594, "PNG") << 0 << ""
                                                       << "Strona jest pozioma, a skan pionowy";
        QTest::newRow("other format") << 0 << 0 << "a.bmp" << picture(420, 594, "BMP") << 0 << ""
                                      << "Skan formularza musi być plikiem PNG, JPEG albo PDF";
        // Pages near an A4 sheet, either way round; and pages far from it.
        QTest::newRow("lying A4 page") << 9 << 0 << "l.pdf" << page("0 0 842 595") << 0 << "arkuszstr5b_str1.pdf"
                                       << "";
        // US letter is close enough to A4 to be accepted.
        QTest::newRow("US letter page") << 0 << 0 << "u.pdf" << page("0 0 612 792") << 0 << "klasa1_str1.pdf" << "";
        // One point is 25.4 / 72 ≈ 0.35 mm, which the message shows as 0,4.
        QTest::newRow("page of 1 x 1 pt") << 0 << 0 << "p.pdf" << page("0 0 1 1") << 0 << ""
                                          << "Strona pliku PDF ze skanem ma 0,4 × 0,4 mm, a musi mieć rozmiar "
                                             "arkusza A4 (210 × 297 mm, pionowo albo poziomo)";
        // A negative media box is reported with the same 0,4 × 0,4 mm size as the 1 × 1 pt page.
        QTest::newRow("page of negative size") << 0 << 0 << "n.pdf" << page("0 0 -1 -1") << 0 << ""
                                               << "Strona pliku PDF ze skanem ma 0,4 × 0,4 mm";
        // 14173 pt × 25.4 / 72 ≈ 4999.9 mm.
        QTest::newRow("page of 5 x 5 m") << 0 << 0 << "m.pdf" << page("0 0 14173 14173") << 0 << ""
                                         << "Strona pliku PDF ze skanem ma 4999,9 × 4999,9 mm";
        // 612 × 1008 pt is 215.9 × 355.6 mm, too far from A4.
        QTest::newRow("US legal page") << 0 << 0 << "g.pdf" << page("0 0 612 1008") << 0 << ""
                                       << "Strona pliku PDF ze skanem ma 215,9 × 355,6 mm";
        // Renderings that would take all the memory or run for hours are stopped.
        QTest::newRow("three million nested states")
            << 0 << 0 << "q.pdf" << SourceMaker([](const QString &path) { writeNestedStatePdf(path); }) << 0 << ""
            << "Odczyt skanu potrzebował więcej niż 512 MiB pamięci i został przerwany";
        // The deadline is lowered to 2000 ms for this row, and the message gives it in seconds.
        QTest::newRow("forms drawn a hundred million times")
            << 0 << 0 << "f.pdf" << SourceMaker([](const QString &path) { writeSlowPdf(path); }) << 2000 << ""
            << "Odczyt skanu trwał dłużej niż 2 s i został przerwany";
        // Pictures finer than the preview needs are scaled down, not refused;
        // at 1200 dpi the whole picture would not fit under the memory ceiling.
        // (A long deadline: these are about memory, on a busy machine too.)
        QTest::newRow("600 dpi png") << 0 << 0 << "s.png" << picture(4960, 7016, "PNG") << kPatient
                                     << "klasa1_str1.png" << "";
        QTest::newRow("600 dpi jpeg") << 0 << 0 << "s.jpg" << picture(4960, 7016, "JPEG") << kPatient
                                      << "klasa1_str1.jpg" << "";
        // 9921 × 14031 pixels is A4 at 1200 dpi. It must still be stored, so the read has to scale
        // it down as it goes.
        QTest::newRow("1200 dpi png") << 0 << 0 << "s.png" << picture(9921, 14031, "PNG") << kPatient
                                      << "klasa1_str1.png" << "";
        // 1000 × 1000 pixels is far from A4's 210 : 297 proportions.
        QTest::newRow("square picture") << 0 << 0 << "k.png" << picture(1000, 1000, "PNG") << 0 << ""
                                        << "Obraz skanu ma 1000 × 1000 pikseli, a skan musi mieć proporcje "
                                           "arkusza A4 (210 × 297 mm)";
        // The shorter side, 60 pixels, is below the lowest allowed 100.
        QTest::newRow("tiny picture") << 0 << 0 << "t.png" << picture(60, 85, "PNG") << 0 << ""
                                      << "Obraz skanu ma 60 × 85 pikseli, a krótszy bok skanu musi mieć od 100 do "
                                         "10000 pikseli";
        // Only a PNG header claiming this size is written. The shorter side, 20000, is over the
        // 10000 limit.
        QTest::newRow("picture claiming 20000 x 28284 pixels")
            << 0 << 0 << "h.png"
            << SourceMaker([](const QString &path) { writePngHeader(path, QSize(20000, 28284)); }) << 0 << ""
            << "Obraz skanu ma 20000 × 28284 pikseli";
        // resize makes the file 300 MiB of zero bytes, over the 256 MiB limit.
        QTest::newRow("file of 300 MiB")
            << 0 << 0 << "z.png" << SourceMaker([](const QString &path) {
                   QFile file(path);
                   QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(300LL * 1024 * 1024));
               })
            << 0 << "" << "Plik skanu ma 300 MiB, a może mieć najwyżej 256 MiB";
    }

    void aScanIsStoredUnderThePagesNameOrRefused()
    {
        QFETCH(int, document);
        QFETCH(int, page);
        QFETCH(QString, source);
        QFETCH(SourceMaker, make);
        QFETCH(int, deadlineMs);
        QFETCH(QString, stored);
        QFETCH(QString, message);
        TestEnvironment env;
        ScriptedPrompter &prompter = env.prompter;
        // A row's own deadline applies only when it is above 0. A 0 keeps the usual deadline.
        if (deadlineMs > 0)
            scanReadLimits().deadlineMs = deadlineMs;
        const QString from = env.root() + "/" + source;
        make(from);
        const ScanSlot slot{document, page};
        // Storing succeeds exactly when the row expects a stored name.
        QCOMPARE(bFunZapiszSkanFormularza(slot, from), !stored.isEmpty());
        if (stored.isEmpty()) {
            // A refused scan leaves no file for the slot and gives a single warning that ends with
            // a colon, a newline and the source path.
            QCOMPARE(scanFilePath(slot), QString());
            QCOMPARE(prompter.messageTexts().size(), 1);
            const QString text = prompter.messageTexts().first();
            QVERIFY2(text.startsWith(message) && text.endsWith(":\n" + from), qPrintable(text));
            return;
        }
        QVERIFY(prompter.messageTexts().isEmpty());
        QCOMPARE(scanFilePath(slot), env.workingPath(kScanFolder + "/" + stored));
        // The stored scan is read back at the preview resolution, to prove that what was kept can
        // be shown.
        const ScanPicture read = readScanFile(scanFilePath(slot), kScanPreviewDpi);
        QVERIFY2(!read.image.isNull(), qPrintable(read.problem));
    }

    void aFineScanIsReadScaledDownToTheResolutionAsked_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<SourceMaker>("make");
        QTest::addColumn<int>("dpi");
        QTest::addColumn<QSize>("sheet"); // what the picture must fill, to a pixel
        // sheetPixelSize gives the sheet's size in pixels for an orientation and resolution. The
        // read picture must match it to a pixel.
        QTest::newRow("600 dpi png for the preview") << "a.png" << picture(4960, 7016, "PNG") << kScanPreviewDpi
                                                     << sheetPixelSize(true, kScanPreviewDpi);
        QTest::newRow("600 dpi colour png with transparency for the preview")
            << "a.png" << picture(4960, 7016, "PNG", QImage::Format_ARGB32) << kScanPreviewDpi
            << sheetPixelSize(true, kScanPreviewDpi);
        QTest::newRow("600 dpi jpeg at 300 dpi") << "a.jpg" << picture(4960, 7016, "JPEG") << 300
                                                 << sheetPixelSize(true, 300);
        // In these rows a read asked for at 600 dpi comes out at the 300 dpi size.
        QTest::newRow("lying 600 dpi png asked at 600 dpi: 300")
            << "a.png" << picture(7016, 4960, "PNG") << 600 << sheetPixelSize(false, 300);
        QTest::newRow("A4 pdf asked at 600 dpi: 300") << "a.pdf" << SourceMaker([](const QString &path) { writePdf(path, 1); })
                                                      << 600 << sheetPixelSize(true, 300);
        // A picture already smaller than the sheet at 300 dpi comes back at its own size, not
        // scaled up.
        QTest::newRow("small png as it is") << "a.png" << picture(420, 594, "PNG") << 300 << QSize(420, 594);
    }

    void aFineScanIsReadScaledDownToTheResolutionAsked()
    {
        QFETCH(QString, source);
        QFETCH(SourceMaker, make);
        QFETCH(int, dpi);
        QFETCH(QSize, sheet);
        TestEnvironment env;
        // These reads are about size and memory, so the long deadline keeps a busy machine from
        // failing them.
        scanReadLimits().deadlineMs = kPatient;
        const QString path = env.root() + "/" + source;
        make(path);
        const ScanPicture read = readScanFile(path, dpi);
        QVERIFY2(!read.image.isNull(), qPrintable(read.problem));
        QVERIFY2(qAbs(read.image.width() - sheet.width()) <= 1 && qAbs(read.image.height() - sheet.height()) <= 1,
                 qPrintable(QStringLiteral("%1 x %2").arg(read.image.width()).arg(read.image.height())));
        // The mark every test picture has is where it was, at the picture's scale.
        if (source.endsWith(".pdf"))
            return;
        const QRect mark = inkBox(read.image);
        // The mark is expected where markOf puts it on the read size, within two pixels.
        const QRect expected = markOf(read.image.size());
        QVERIFY2(qAbs(mark.left() - expected.left()) <= 2 && qAbs(mark.top() - expected.top()) <= 2
                     && qAbs(mark.right() - expected.right()) <= 2 && qAbs(mark.bottom() - expected.bottom()) <= 2,
                 qPrintable(QStringLiteral("%1,%2-%3,%4").arg(mark.left()).arg(mark.top()).arg(mark.right()).arg(mark.bottom())));
    }

    void aScanCannotBeReadWithoutTheScanReader()
    {
        TestEnvironment env;
        const QString path = env.root() + "/a.png";
        picture(420, 594, "PNG")(path);
        // Points the reader program to a path in a folder that does not exist. The read must fail
        // with a message naming both the program and the file.
        setScanReaderProgramOverride(env.root() + "/brak/krevol-przys-skan");
        const ScanPicture read = readScanFile(path, kScanPreviewDpi);
        QVERIFY(read.image.isNull());
        QCOMPARE(read.problem, "Nie można uruchomić programu odczytującego skany (" + env.root()
                                   + "/brak/krevol-przys-skan), by odczytać plik:\n" + path);
    }

    void aNewScanReplacesTheOldOneOfAnotherFormatAndIsRemoved()
    {
        TestEnvironment env;
        ScriptedPrompter &prompter = env.prompter;
        const ScanSlot slot{1, 1};
        QVERIFY(sheet(210, 297).save(env.root() + "/a.png"));
        writePdf(env.root() + "/b.pdf", 1);
        // The PNG is stored first, then the PDF for the same slot. Only the PDF's file may remain
        // in the scan folder.
        QVERIFY(bFunZapiszSkanFormularza(slot, env.root() + "/a.png"));
        QVERIFY(bFunZapiszSkanFormularza(slot, env.root() + "/b.pdf"));
        QCOMPARE(QDir(env.workingPath(kScanFolder)).entryList(QDir::Files), QStringList{"klasa2_str2.pdf"});
        // Removing clears the slot and shows no message.
        QVERIFY(bFunUsunSkanFormularza(slot));
        QCOMPARE(scanFilePath(slot), QString());
        QVERIFY(prompter.messageTexts().isEmpty());
    }

    void aReaderEndsWithTheProgramThatWaitsForIt()
    {
        TestEnvironment env;
        const QString scan = env.workingPath(kScanFolder + "/klasa1_str1.pdf");
        QDir().mkpath(QFileInfo(scan).absolutePath());
        // A PDF that takes long to read, stored where the render command looks for document 0's
        // scan.
        writeSlowPdf(scan);
        QProcess tool;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // XDG_DATA_HOME points the installed program at this test's user data folder, where the
        // scan is stored.
        environment.insert("XDG_DATA_HOME", env.userDataFolder());
        tool.setProcessEnvironment(environment);
        tool.start(installedCliPath(), {"render", "--samples", "--document", "0", "--out", env.root() + "/x.png",
                                        "--on-scan"});
        qint64 reader = 0;
        // If the reader still runs when the test leaves, including after a failed check, it is
        // killed by its pid.
        const auto leaveNoReader = qScopeGuard([&] {
            if (reader > 0 && processRuns(reader))
                ::kill(pid_t(reader), SIGKILL); // this test's own reader, by its id
        });
        // Waits up to 10 s for a process whose arguments include the scan's path, and records its
        // pid.
        QTRY_VERIFY_WITH_TIMEOUT((reader = processReading(scan)) > 0, 10000);
        tool.kill(); // the program ends before its deadline could stop the reader
        QVERIFY(tool.waitForFinished());
        // Once the waiting program has ended, its reader must be gone within 3 s.
        QTRY_VERIFY_WITH_TIMEOUT(!processRuns(reader), 3000);
    }

    void theCommandLineSaysWhyAPageCannotBeShownOnItsScan_data()
    {
        QTest::addColumn<QString>("scan"); // in the scan folder; "" for none
        QTest::addColumn<SourceMaker>("make");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("options");
        // With no scan name the maker is never called, so an empty one is enough.
        QTest::newRow("no scan") << "" << SourceMaker() << "Brak skanu formularza: MEN-I/19/2 świadectwo kl. 1, strona 1"
                                 << QStringList{};
        QTest::newRow("a scan that takes all the memory")
            << "klasa1_str1.pdf" << SourceMaker([](const QString &path) { writeNestedStatePdf(path); })
            << "Odczyt skanu potrzebował więcej niż 512 MiB pamięci i został przerwany:\n" << QStringList{};
        QTest::newRow("a page of 1 x 1 pt")
            << "klasa1_str1.pdf"
            << SourceMaker([](const QString &path) { writeOnePagePdf(path, "0 0 1 1", "0 0 1 1 re f\n"); })
            << "Strona pliku PDF ze skanem ma 0,4 × 0,4 mm" << QStringList{};
        // Only this row adds options, to pick a landscape preset for the portrait page.
        QTest::newRow("a portrait page through a landscape preset")
            << "klasa1_str1.pdf"
            << SourceMaker([](const QString &path) { writeOnePagePdf(path, "0 0 595 842", "0 0 1 1 re f\n"); })
            << "Ustawienia marginesów \"A4 poziomo\" są dla strony poziomej, a drukowana strona jest pionowa"
            << QStringList{"--preset", "A4 poziomo"};
    }

    void theCommandLineSaysWhyAPageCannotBeShownOnItsScan()
    {
        QFETCH(QString, scan);
        QFETCH(SourceMaker, make);
        QFETCH(QString, message);
        QFETCH(QStringList, options);
        TestEnvironment env;
        if (!scan.isEmpty()) {
            QDir().mkpath(env.workingPath(kScanFolder));
            make(env.workingPath(kScanFolder + "/" + scan));
        }
        // The row's options are appended after the fixed render arguments.
        const CliRun result = runCli(env, QStringList{"render", "--samples", "--document", "0", "--out",
                                                      env.root() + "/x.png", "--on-scan"}
                                              + options);
        // The command must fail with exit code 1 and say why on standard error.
        QCOMPARE(result.exitCode, 1);
        QVERIFY2(result.err.contains(message), qPrintable(result.err));
        // The scan's path is checked in the message only for rows that have a scan and no preset
        // option.
        if (options.isEmpty() && !scan.isEmpty())
            QVERIFY2(result.err.contains(env.workingPath(kScanFolder + "/" + scan)), qPrintable(result.err));
        // A refused page writes no output file.
        QVERIFY(!QFile::exists(env.root() + "/x.png"));
    }
};

// Builds a main with a full GUI application, which QPainter and the picture code need.
QTEST_MAIN(ScanViewTest)
#include "tst_scan_view.moc"
