// The preview on a scan of the blank form: the page lands on the scan's
// pixel where the print job puts it on paper, scans of any size stand for
// the A4 sheet, and a scan is chosen, replaced and refused with a reason.
#include "CliRunner.h"
#include "PdfInk.h"
#include "ScriptedPrompter.h"
#include "TestEnvironment.h"
#include "render/ScanView.h"
#include "scans/FormScans.h"
#include "system/Runtime.h"

#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QtTest>

using namespace krevol;
using namespace krevol::test;

namespace {

constexpr int kDpi = 100;
// A preset off the usual places, so that a wrong placement shows.
const QString kShifted = QStringLiteral("Przesuniete");

QImage sheet(int width, int height, QColor colour = Qt::white)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// The bounding box of the dark pixels of a 100 dpi image, in pixels.
QRect inkBox(const QImage &image)
{
    const QRectF mm = inkBoxMm(image.convertToFormat(QImage::Format_Grayscale8), kDpi);
    const auto pixels = [](double millimetres) { return int(std::lround(millimetres * kDpi / 25.4)); };
    return QRect(QPoint(pixels(mm.left()), pixels(mm.top())), QPoint(pixels(mm.right()) - 1, pixels(mm.bottom()) - 1));
}

// A PDF of `pages` pages, each an upright A4 sheet with a dark bar on it.
void writePdf(const QString &path, int pages)
{
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setResolution(72);
    QPainter painter(&writer);
    for (int page = 0; page < pages; ++page) {
        if (page > 0)
            writer.newPage();
        painter.fillRect(QRect(100, 200, 200, 100), Qt::black);
    }
}

} // namespace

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
        writeLines(env.workingPath("kalibracja/" + calibrationFile), {record});
        writeLines(env.workingPath("marginesy.set"), {"<" + kShifted + ">" + preset});
        QDir().mkpath(env.workingPath(kScanFolder));
        QVERIFY(sheet(scanSize.width(), scanSize.height()).save(env.workingPath(kScanFolder + "/" + scan)));

        const QString pdf = env.root() + "/druk.pdf";
        const QString png = env.root() + "/skan.png";
        const QString number = QString::number(document);
        CliRun printed = runCli(env, {"render", "--samples", "--document", number, "--out", pdf, "--preset", kShifted});
        QVERIFY2(printed.exitCode == 0, qPrintable(printed.err));
        CliRun shown = runCli(env, {"render", "--samples", "--document", number, "--page", QString::number(page),
                                    "--out", png, "--on-scan", "--preset", kShifted});
        QVERIFY2(shown.exitCode == 0, qPrintable(shown.err));

        QString problem;
        const QImage paper = pdfPageImage(pdf, page, kDpi, problem);
        QVERIFY2(!paper.isNull(), qPrintable(problem));
        const QImage onScan(png);
        // The whole sheet at 100 dpi (826.8 x 1169.3 pixels: the rasteriser rounds up).
        QVERIFY(qAbs(onScan.width() - paper.width()) <= 1 && qAbs(onScan.height() - paper.height()) <= 1);
        const QRect expected = inkBox(paper);
        const QRect actual = inkBox(onScan);
        QVERIFY(!expected.isEmpty());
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
        const QRect drawn(scanSize.width() / 4, scanSize.height() / 2, scanSize.width() / 10, scanSize.height() / 10);
        QPainter(&scan).fillRect(drawn, Qt::black);
        const QImage stretched = sheetFromScan(scan, portrait, kDpi);
        const QSize a4 = portrait ? QSize(827, 1169) : QSize(1169, 827);
        QCOMPARE(stretched.size(), a4);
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
        QTest::addColumn<QString>("stored");   // "" when refused
        QTest::addColumn<QString>("message");  // the start of the warning; "" when none
        QTest::newRow("png") << 0 << 0 << "a.png" << "klasa1_str1.png" << "";
        QTest::newRow("jpeg, page 2") << 2 << 1 << "b.JPG" << "koniec_str2.jpg" << "";
        QTest::newRow("one-page pdf") << 5 << 0 << "c.pdf" << "arkuszstr1b_str1.pdf" << "";
        QTest::newRow("pdf of two pages") << 0 << 0 << "two.pdf" << ""
                                          << "Plik PDF ze skanem formularza musi mieć jedną stronę, a ma ich 2";
        QTest::newRow("not a picture") << 0 << 0 << "broken.png" << "" << "Nie można odczytać obrazu skanu";
        QTest::newRow("not a pdf") << 0 << 0 << "broken.pdf" << "" << "Nie można odczytać pliku PDF ze skanem";
        QTest::newRow("upright scan of a lying page") << 9 << 0 << "a.png" << ""
                                                       << "Strona jest pozioma, a skan pionowy";
        QTest::newRow("other format") << 0 << 0 << "a.bmp" << ""
                                      << "Skan formularza musi być plikiem PNG, JPEG albo PDF";
    }

    void aScanIsStoredUnderThePagesNameOrRefused()
    {
        QFETCH(int, document);
        QFETCH(int, page);
        QFETCH(QString, source);
        QFETCH(QString, stored);
        QFETCH(QString, message);
        TestEnvironment env;
        ScriptedPrompter &prompter = env.prompter;
        const QString from = env.root() + "/" + source;
        if (source.startsWith("broken")) {
            QFile file(from);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("to nie jest obraz");
        } else if (source == "two.pdf" || source == "c.pdf") {
            writePdf(from, source == "two.pdf" ? 2 : 1);
        } else {
            QVERIFY(sheet(420, 594).save(from, source.endsWith("JPG") ? "JPEG" : source.endsWith("bmp") ? "BMP" : "PNG"));
        }
        const ScanSlot slot{document, page};
        QCOMPARE(bFunZapiszSkanFormularza(slot, from), !stored.isEmpty());
        if (stored.isEmpty()) {
            QCOMPARE(scanFilePath(slot), QString());
            QCOMPARE(prompter.messageTexts().size(), 1);
            QVERIFY2(prompter.messageTexts().first().startsWith(message), qPrintable(prompter.messageTexts().first()));
            return;
        }
        QVERIFY(prompter.messageTexts().isEmpty());
        QCOMPARE(scanFilePath(slot), env.workingPath(kScanFolder + "/" + stored));
        QString problem;
        QVERIFY2(!readScanImage(scanFilePath(slot), problem).isNull(), qPrintable(problem));
    }

    void aNewScanReplacesTheOldOneOfAnotherFormatAndIsRemoved()
    {
        TestEnvironment env;
        ScriptedPrompter &prompter = env.prompter;
        const ScanSlot slot{1, 1};
        QVERIFY(sheet(210, 297).save(env.root() + "/a.png"));
        writePdf(env.root() + "/b.pdf", 1);
        QVERIFY(bFunZapiszSkanFormularza(slot, env.root() + "/a.png"));
        QVERIFY(bFunZapiszSkanFormularza(slot, env.root() + "/b.pdf"));
        QCOMPARE(QDir(env.workingPath(kScanFolder)).entryList(QDir::Files), QStringList{"klasa2_str2.pdf"});
        QVERIFY(bFunUsunSkanFormularza(slot));
        QCOMPARE(scanFilePath(slot), QString());
        QVERIFY(prompter.messageTexts().isEmpty());
    }

    void theCommandLineSaysWhenAPageHasNoScan()
    {
        TestEnvironment env;
        const CliRun result = runCli(env, {"render", "--samples", "--document", "0", "--out",
                                           env.root() + "/x.png", "--on-scan"});
        QCOMPARE(result.exitCode, 1);
        QVERIFY2(result.err.contains("Brak skanu formularza: MEN-I/19/2 świadectwo kl. 1, strona 1"),
                 qPrintable(result.err));
        QVERIFY(!QFile::exists(env.root() + "/x.png"));
    }
};

QTEST_MAIN(ScanViewTest)
#include "tst_scan_view.moc"
