// The command-line tool's render command, run as a user would run it: the PNG
// is the preview, the PDF puts each item where the margin preset and the
// calibration record say, and failures say what went wrong.
#include "CliRunner.h"
#include "ModelFixtures.h"
#include "PdfInk.h"
#include "Session.h"
#include "TestEnvironment.h"
#include "datafile/StudentStore.h"
#include "render/DocumentRenderer.h"
#include "system/Runtime.h"

#include <QFontMetrics>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QtTest>

#include <unistd.h>

using namespace krevol;
using namespace krevol::test;

namespace {

// Starts the program, waits up to 60 seconds and returns only its standard output, dropping
// standard error; when the program is not found, the result is empty, which the pdfinfo check
// relies on to skip.
QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// A data file of two students, written as the program writes one.
QString writeClassFile(const TestEnvironment &env)
{
    // The file sits in the environment root, and storeStudent writes Kot Ala and Lis Ewa into it
    // through a Session, as the program would; the tests look them up as "Kot Ala".
    const QString path = env.root() + QStringLiteral("/klasa.kbrp");
    Session session;
    session.setWorkingCopyPath(path);
    storeStudent(session, QStringLiteral("Kot"), QStringLiteral("Ala"));
    storeStudent(session, QStringLiteral("Lis"), QStringLiteral("Ewa"));
    return path;
}

} // namespace

// Unlike the tests of other commands, some of these also render inside the test process and
// inspect the PDFs with poppler's tools.
class CliRenderTest : public QObject
{
    Q_OBJECT
private slots:
    void aTextItemLandsInThePdfWhereThePresetAndTheRecordPutIt()
    {
        const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
        // Without pdftotext and pdftoppm the word box and the ink cannot be measured, so the test
        // is skipped rather than failed.
        if (pdftotext.isEmpty() || pdftoppm.isEmpty())
            QSKIP("poppler-utils are not installed");
        TestEnvironment env;
        // One left-aligned record at X1 100, Y2 500, printed with the preset
        // "Drukarka laserowa": page 1 from 6 to 204 mm across, 2 to 295 mm down.
        writeLines(env.workingPath("kalibracja/kalibracja_kolbernia_przys_klasaI.set"),
                   {"<ZMIENNA_SzkolaMiasto_STR1_DATA_EDIT>100,0,700,500,Times New Roman,12,0,0,0,0,0"});
        const QString pdf = env.root() + "/swiadectwo.pdf";
        // --samples renders sample data, so no class file is needed; the calibration record
        // written above is what places the word.
        const CliRun result = runCli(env, {"render", "--samples", "--document", "0", "--out", pdf, "--preset", "Drukarka laserowa"});
        QCOMPARE(result.exitCode, 0);
        QVERIFY2(result.err.isEmpty(), qPrintable(result.err));

        const QString words = run(pdftotext, {"-bbox", "-f", "1", "-l", "1", pdf, "-"});
        const QRegularExpressionMatch word = QRegularExpression(
            QStringLiteral("xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">szkoła<")).match(words);
        QVERIFY2(word.hasMatch(), qPrintable(words));
        // Converts PDF points to millimetres: 72 points and 25.4 mm to the inch.
        const auto mm = [](double points) { return points * 25.4 / 72; };
        // The preset's span of 198 mm scales X1 by 198/885, so 100 units land 22.37 mm in, plus
        // the 6 mm margin, 28.37 mm from the left edge; the check below allows 0.2 mm either way.
        const double left = 6 + 100 * (204 - 6) / 885.0;
        QVERIFY2(qAbs(mm(word.captured(1).toDouble()) - left) < 0.2, qPrintable(word.captured(1)));

        // The baseline: the box's top is a line height plus a quarter of 12
        // points above Y2, so the text stands 3 units plus the font's descent
        // above Y2. "szkoła" has no descender: its ink ends on the baseline.
        QImage measure(1, 1, QImage::Format_RGB32);
        QFont font(QStringLiteral("Liberation Serif"));
        // A 1x1 image serves as the paint device so the descent is measured at an image's
        // resolution rather than that of whatever screen is present.
        font.setPixelSize(16);
        const double baselineUnits = 500 - 3 - QFontMetrics(font, &measure).descent();
        // The vertical span of 293 mm is scaled the same way; if the descent were 4, the baseline
        // would be 493 units, and 2 + 493 × 293 / 1314 gives 111.93 mm.
        const double baseline = 2 + baselineUnits * (295 - 2) / 1314.0;
        const int dpi = 600;
        // The word's box is converted from points to 600 dpi pixels so only that word is
        // rasterised; 40 extra pixel rows (about 1.7 mm) below it keep ink just under yMax from
        // being cut off.
        const int x = qRound(word.captured(1).toDouble() / 72 * dpi), y = qRound(word.captured(2).toDouble() / 72 * dpi);
        const int w = qRound((word.captured(3).toDouble() - word.captured(1).toDouble()) / 72 * dpi);
        const int h = qRound((word.captured(4).toDouble() - word.captured(2).toDouble()) / 72 * dpi) + 40;
        // pdftoppm names its output from the given prefix plus the page number, which is why the
        // crop is read back as crop-1.pgm.
        run(pdftoppm, {"-gray", "-r", QString::number(dpi), "-f", "1", "-l", "1", "-x", QString::number(x), "-y",
                       QString::number(y), "-W", QString::number(w), "-H", QString::number(h), pdf, env.root() + "/crop"});
        const QImage crop(env.root() + "/crop-1.pgm");
        QVERIFY(!crop.isNull());
        int lowestInk = -1;
        // Rows run downward, so the last row with a pixel darker than mid-grey is the lowest ink
        // row.
        for (int row = 0; row < crop.height(); ++row)
            for (int column = 0; column < crop.width(); ++column)
                if (qGray(crop.pixel(column, row)) < 128)
                    lowestInk = row;
        QVERIFY(lowestInk >= 0);
        // Adding 1 takes the bottom edge of that pixel row, not its top, before converting back to
        // millimetres.
        const double inkBottom = (y + lowestInk + 1) * 25.4 / dpi;
        QVERIFY2(qAbs(inkBottom - baseline) < 0.2, qPrintable(QString("%1 mm, expected %2").arg(inkBottom).arg(baseline)));
    }

    void thePdfHoldsEveryPageOnA4_data()
    {
        QTest::addColumn<QString>("document");
        QTest::addColumn<QString>("pages");
        QTest::addColumn<QString>("size");
        // The document index is the --document argument, and the size string is matched exactly as
        // pdfinfo prints it.
        QTest::newRow("a certificate: two portrait pages") << "2" << "2" << "595 x 842 pts (A4)";
        QTest::newRow("grade sheet page 2: one portrait page") << "6" << "1" << "595 x 842 pts (A4)";
        QTest::newRow("grade sheet page 5: one landscape page") << "9" << "1" << "842 x 595 pts (A4)";
    }

    void thePdfHoldsEveryPageOnA4()
    {
        QFETCH(QString, document);
        QFETCH(QString, pages);
        QFETCH(QString, size);
        TestEnvironment env;
        const QString pdf = env.root() + "/dokument.pdf";
        const CliRun result = runCli(env, {"render", "--samples", "--document", document, "--out", pdf});
        QCOMPARE(result.exitCode, 0);
        QVERIFY2(result.err.isEmpty(), qPrintable(result.err));
        // The render has already run; only the page count and size need pdfinfo, so a missing
        // pdfinfo skips the test after the render has been checked.
        const QString info = run(QStandardPaths::findExecutable(QStringLiteral("pdfinfo")), {pdf});
        if (info.isEmpty())
            QSKIP("poppler-utils are not installed");
        // The trailing newline keeps an expected "2" from also matching a count such as 20.
        QVERIFY2(info.contains(QRegularExpression("Pages:\\s+" + pages + "\\n")), qPrintable(info));
        QVERIFY2(info.contains(size), qPrintable(info));
    }

    void thePngIsThePreview()
    {
        TestEnvironment env;
        const QString file = writeClassFile(env);
        const QByteArray before = readBytes(file);
        const QString png = env.root() + "/strona2.png";
        // The student is named in lower case here but as "Kot Ala" when loaded below, so the
        // tool's lookup must find the student regardless of case; --cross-out matches
        // crossOutEmpty set below.
        const CliRun result = runCli(env, {"render", file, "--student", "kot ala", "--document", "1", "--page", "2", "--cross-out",
                                        "--out", png});
        QCOMPARE(result.exitCode, 0);
        QVERIFY2(result.err.isEmpty(), qPrintable(result.err));
        QCOMPARE(readBytes(file), before);
        QVERIFY(!QFile::exists(env.workingPath("data_temp.tmp")));

        // What the main window shows for the same student and document.
        runtime::setProgramFolderOverride(QStringLiteral(KREVOL_PROGRAM_DIR));
        Session session;
        session.setWorkingCopyPath(file);
        session.crossOutEmpty = true;
        QVERIFY(StudentStore(session).bFunWczytajUcznia("Kot Ala"));
        QCOMPARE(renderDocument(session, 1, 0), RenderResult::Drawn);
        // The tool's --page 2 must equal previewImages[1], so pages count from 1 on the command
        // line and from 0 in the preview list.
        const QImage shown = session.previewImages[1].convertToFormat(QImage::Format_RGB32);
        // Both images are converted to RGB32 so a difference in image format alone cannot fail the
        // comparison; pixels must match exactly.
        QCOMPARE(QImage(png).convertToFormat(QImage::Format_RGB32), shown);
    }

    // A preset is refused before anything is written when its rectangles
    // would misplace the pages printed; only those pages are looked at, and
    // the landscape page comes with a landscape preset unless told otherwise.
    void aPresetMustFitThePagesItPrints_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("message");
        const QString tooWide = "Ustawienia marginesów \"A4 poziomo\" są dla strony poziomej, a drukowana strona jest "
                                "pionowa:";
        const QString tooNarrow = "Ustawienia marginesów \"Standard A4\" są dla strony pionowej, a drukowana strona "
                                  "jest pozioma:";
        // %O and %F are placeholders, replaced in the test with the output PDF and the class file.
        const QStringList render{"render", "--samples", "--out", "%O"};
        const QStringList batch{"batch", "%F", "--out", "%O"};
        QTest::newRow("render: a certificate through a landscape preset")
            << render + QStringList{"--document", "0", "--preset", "A4 poziomo"} << 1 << tooWide;
        QTest::newRow("render: page 5 through a portrait preset")
            << render + QStringList{"--document", "9", "--preset", "Standard A4"} << 1 << tooNarrow;
        // An empty expected message matches any standard error, so rows like this check only the
        // exit code and whether the PDF exists.
        QTest::newRow("render: page 5 with the preset the program chooses") << render + QStringList{"--document", "9"}
                                                                           << 0 << "";
        QTest::newRow("render: a one-page sheet through a preset without page 2")
            << render + QStringList{"--document", "3", "--preset", "Arkusz"} << 0 << "";
        // Arkusz has zeros for page 2, so it passes for the one-page documents 3 and 6 and fails
        // only for a certificate, which prints page 2.
        QTest::newRow("render: a certificate through it")
            << render + QStringList{"--document", "0", "--preset", "Arkusz"} << 1
            << "Ustawienia marginesów \"Arkusz\" są nieprawidłowe: na stronie 2 lewa krawędź musi leżeć przed prawą";
        QTest::newRow("batch: page 5 through a portrait preset")
            << batch + QStringList{"--document", "9", "--preset", "Standard A4"} << 1 << tooNarrow;
        QTest::newRow("batch: certificates through a landscape preset")
            << batch + QStringList{"--document", "0", "--preset", "A4 poziomo"} << 1 << tooWide;
        QTest::newRow("batch: a one-page sheet through a preset without page 2")
            << batch + QStringList{"--document", "6", "--preset", "Arkusz"} << 0 << "";
    }

    void aPresetMustFitThePagesItPrints()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, message);
        TestEnvironment env;
        // What a user of the program has: the shipped presets and one for
        // one-page sheets only, and a portrait preset remembered.
        env.prepareWorkingFolder();
        QStringList presets = readLines(env.workingPath("marginesy.set"));
        // The stream operator appends the Arkusz line to presets before writeLines stores the
        // whole list back.
        writeLines(env.workingPath("marginesy.set"), presets << "<Arkusz>5,205,0,297,0,0,0,0");
        const QString pdf = env.root() + "/wynik.pdf";
        // The class file is written for every row; the render rows use --samples and simply carry
        // no %F.
        arguments.replaceInStrings("%F", writeClassFile(env));
        arguments.replaceInStrings("%O", pdf);
        const CliRun result = runCli(env, arguments);
        QCOMPARE(result.exitCode, exitCode);
        QVERIFY2(result.err.contains(message), qPrintable(result.err));
        // The PDF exists exactly when the command succeeded, so a refused preset leaves no file
        // behind.
        QCOMPARE(QFile::exists(pdf), exitCode == 0);
        if (exitCode == 0)
            QCOMPARE(pdfPageCount(pdf), arguments.contains("batch") ? 2 : 1);
    }

    // A real file system that fills up while the PDF is written: a small
    // file system of the test's own (mounted where this system lets a test
    // mount one). The old PDF stays whole, no side file is left behind, the
    // failure is reported and the command fails.
    void aPdfOntoAFullDiskLeavesTheOldFileWhole_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("render") << QStringList{"render", "%F", "--student", "Kot Ala", "--document", "0", "--out", "%O"};
        QTest::newRow("batch") << QStringList{"batch", "%F", "--document", "0", "--out", "%O"};
    }

    void aPdfOntoAFullDiskLeavesTheOldFileWhole()
    {
        QFETCH(QStringList, arguments);
        const QString unshare = QStandardPaths::findExecutable(QStringLiteral("unshare"));
        if (unshare.isEmpty())
            QSKIP("unshare (util-linux) is not installed");
        TestEnvironment env;
        const QString old = env.root() + "/stary.pdf";
        // The old PDF is a sample of one-page document 3, so it differs from the new output that
        // must not replace it.
        QCOMPARE(runCli(env, {"render", "--samples", "--document", "3", "--out", old}).exitCode, 0);
        arguments.replaceInStrings("%F", writeClassFile(env));
        // The same PDF on a disk with room: how much the one that cannot be written needs.
        const QString roomy = env.root() + "/miejsce.pdf";
        // A copy is changed here so arguments still holds %O for the full-disk run.
        QCOMPARE(runCli(env, QStringList(arguments).replaceInStrings("%O", roomy)).exitCode, 0);
        const qint64 needed = QFileInfo(roomy).size();
        const QString disk = env.root() + "/dysk";
        QVERIFY(QDir().mkpath(disk));
        arguments.replaceInStrings("%O", disk + "/wydruk.pdf");
        // The old PDF, then the disk filled but for the whole pages of the new
        // one: all of it fits but its last few bytes.
        const QString script = QStringLiteral(
            "mount -t tmpfs -o size=1m krevol \"$1\" || exit 77\n"
            "cp \"$2\" \"$1/wydruk.pdf\" && dd if=/dev/zero of=\"$1/zapas\" bs=4096 count=$3 2>/dev/null || exit 78\n"
            "dd if=/dev/zero of=\"$1/wypelnienie\" bs=4096 2>/dev/null; rm \"$1/zapas\"\n"
            "disk=$1; old=$2; shift 3\n"
            "\"$@\"; echo \"exit $?\"\n"
            "cmp -s \"$old\" \"$disk/wydruk.pdf\" && echo 'old kept'\n"
            "ls -A \"$disk\"\n");
        // An administrator mounts in a mount namespace of the test's own;
        // another user in a user namespace where he is one.
        QStringList how{"--mount"};
        // Only root can mount, so a non-root user first maps himself to root inside a new user
        // namespace.
        if (geteuid() != 0)
            how.prepend("--map-root-user");
        // The script gets $1 the disk, $2 the old PDF and $3 the blocks to free; after shift 3,
        // "$@" runs the tool and its command. It mounts a 1 MiB tmpfs, copies the old PDF,
        // reserves needed/4096 blocks, fills the rest and frees the reserve: for 10000 bytes, 2
        // blocks (8192 bytes) are freed, 1808 bytes short.
        const CliRun result = runCli(env,
                                     how + QStringList{"sh", "-c", script, "sh", disk, old, QString::number(needed / 4096),
                                                       installedCliPath()}
                                         + arguments,
                                     unshare);
        // Code 77 comes from the script's failed mount, and an "unshare:" message from unshare
        // itself; either means this system forbids the mount, so the test is skipped.
        if (result.exitCode == 77 || result.err.contains("unshare:"))
            QSKIP(qPrintable("this system does not let the test mount a file system: " + result.err));
        // This exit code belongs to the script, whose last command is ls; the tool's own status is
        // the "exit" line it printed.
        QCOMPARE(result.exitCode, 0);
        // If the size were an exact multiple of 4096, the freed blocks would hold the whole PDF
        // and the write would succeed.
        QVERIFY2(needed % 4096 != 0, "the PDF fills its last page: nothing would be missing");
        QVERIFY2(result.out.contains("exit 1\n"), qPrintable(result.out + result.err));
        QVERIFY2(result.out.contains("old kept\n"), qPrintable(result.out));
        // ls -A lists names sorted and without . and ..; since zapas was removed, exactly these
        // two names at the end mean no temporary file remains.
        QVERIFY2(result.out.endsWith("wydruk.pdf\nwypelnienie\n"), qPrintable(result.out)); // no side file left
        // Code 28 is ENOSPC, the Linux errno for a device with no space left.
        QVERIFY2(result.err.contains("Błąd drukowania") && result.err.contains("nie można zapisać pliku " + disk
                                                                               + "/wydruk.pdf Kod błędu: 28"),
                 qPrintable(result.err));
    }

    void failuresSayWhatWentWrong_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("message");
        // "render" is put in front of every row at run time, and %O.png becomes wynik.png in the
        // environment root.
        QTest::newRow("no such student") << QStringList{"%F", "--student", "Nowak Jan", "--document", "0", "--out", "%O.png"}
                                         << 1 << "Brak ucznia: Nowak Jan";
        QTest::newRow("no such preset") << QStringList{"--samples", "--document", "0", "--preset", "Brak", "--out", "%O.pdf"}
                                        << 1 << "Brak ustawień marginesów: Brak";
        QTest::newRow("an unreadable data file") << QStringList{"/nie/ma/klasa.kbrp", "--student", "Kot Ala", "--document", "0", "--out", "%O.png"}
                                                 << 1 << "Nie można odczytać pliku: /nie/ma/klasa.kbrp";
        // This message also makes the test remove the class II calibration file from a copied
        // installation first.
        QTest::newRow("no calibration file") << QStringList{"--samples", "--document", "1", "--out", "%O.png"}
                                             << 1 << "Funkcja: vFunRysujSwiadectwo()";
        QTest::newRow("page 2 of a grade-sheet page") << QStringList{"--samples", "--document", "5", "--page", "2", "--out", "%O.png"}
                                                      << 2 << "dokument 5 ma jedną stronę";
        QTest::newRow("no document") << QStringList{"--samples", "--out", "%O.png"} << 2 << "--document";
        QTest::newRow("both a student and samples") << QStringList{"%F", "--student", "Kot Ala", "--samples", "--document", "0", "--out", "%O.png"}
                                                    << 2 << "--samples";
        QTest::newRow("another kind of output") << QStringList{"--samples", "--document", "0", "--out", "%O.jpg"} << 2 << ".png";
        QTest::newRow("page 3") << QStringList{"--samples", "--document", "0", "--page", "3", "--out", "%O.png"} << 2 << "--page";
    }

    void failuresSayWhatWentWrong()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, message);
        TestEnvironment env;
        const QString file = writeClassFile(env);
        arguments.replaceInStrings("%F", file);
        arguments.replaceInStrings("%O", env.root() + "/wynik");
        QString tool = installedCliPath();
        // The tool run here is a copy placed in the environment's program folder with the same
        // permissions, so it stays executable; the calibration file is deleted and its <PLIK>
        // entry dropped, so pliki_katalogi.set no longer names it.
        if (message.startsWith("Funkcja")) {
            // The working folder is prepared from the program folder at every
            // run: the file is missing only when the installation lacks it.
            env.installProgramData();
            tool = env.programPath("krevol-przys-cli");
            QVERIFY(QFile::copy(installedCliPath(), tool));
            QFile::setPermissions(tool, QFile::permissions(installedCliPath()));
            QVERIFY(QFile::remove(env.programPath("kalibracja/kalibracja_kolbernia_przys_klasaII.set")));
            QStringList list = readLines(env.programPath("pliki_katalogi.set"));
            list.removeAll("<PLIK>kalibracja/kalibracja_kolbernia_przys_klasaII.set");
            writeLines(env.programPath("pliki_katalogi.set"), list);
        }
        const CliRun result = runCli(env, QStringList{"render"} + arguments, tool);
        QCOMPARE(result.exitCode, exitCode);
        QVERIFY2(result.err.contains(message), qPrintable(result.err));
        QVERIFY(result.out.isEmpty());
        // A run that fails with code 1 writes exactly one line to standard error.
        if (exitCode == 1)
            QCOMPARE(result.err.count('\n'), 1);
        // The log holds more than the single line on standard error: the function, a blank line,
        // then the error text.
        if (message.startsWith("Funkcja"))
            QVERIFY(readLines(env.workingPath("logi.txt")).join('\n').contains(
                "Funkcja: vFunRysujSwiadectwo()\n\nBłąd podczas próby otwarcia pliku do odczytu\n"));
        // No output file is left in either format, whichever extension the row asked for.
        QVERIFY(!QFile::exists(env.root() + "/wynik.png") && !QFile::exists(env.root() + "/wynik.pdf"));
    }
};

// A full application object is needed because the test builds fonts and images and renders
// documents in its own process.
QTEST_MAIN(CliRenderTest)
#include "tst_cli_render.moc"
