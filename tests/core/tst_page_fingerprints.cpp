// Every page of every document, as the preview shows it and as it is
// printed (rasterised at 100 dpi), for the sample texts and for each student
// of the example class, matched pixel for pixel against the fingerprints in
// fixtures/render/page-fingerprints.tsv. The table was written by the
// renderer that recorded each page into a picture and replayed it, before
// pages were drawn straight onto their targets: a change that moves a single
// pixel of any page fails here, naming the page.
//
// A change meant to move pixels writes the table anew:
//   KREVOL_WRITE_PAGE_FINGERPRINTS=1 build/tests/core_tst_page_fingerprints
// KREVOL_KEEP_PAGES=FOLDER keeps every page image there, to compare two builds.
//
// The previews are drawn in this process by one renderer, student after
// student, as the main window draws them click after click (so the pixels it
// keeps from one preview to the next are checked too); the printed pages come
// from the command-line tool.
#include "CliRunner.h"
#include "PdfInk.h"
#include "Session.h"
#include "TestEnvironment.h"
#include "datafile/StudentStore.h"
#include "documents/DocumentDefinition.h"
#include "render/DocumentRenderer.h"
#include "render/Preview.h"

#include <QCryptographicHash>
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

using namespace krevol;
using namespace krevol::test;

namespace {

constexpr int kPrintDpi = 100;
const QString kTable = QStringLiteral("render/page-fingerprints.tsv");
const QString kExampleClass = QStringLiteral(KREVOL_EXAMPLES_DIR "/klasa-przyklad.kbrp");

// The margin preset each document is printed with: the landscape page its own.
QString presetFor(int document)
{
    return documentDefinition(document).portrait ? QStringLiteral("Standard A4") : QStringLiteral("A4 poziomo");
}

// The pixels alone, whatever file they came from.
QString fingerprint(const QImage &image)
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    const int rowBytes = image.width() * image.depth() / 8;
    for (int y = 0; y < image.height(); ++y)
        hash.addData(QByteArrayView(reinterpret_cast<const char *>(image.constScanLine(y)), rowBytes));
    return QStringLiteral("%1x%2 ").arg(image.width()).arg(image.height()) + QString::fromLatin1(hash.result().toHex());
}

// Every page of a PDF at 100 dpi, in grey.
QList<QImage> pdfPages(const QString &pdf, QString &problem)
{
    QTemporaryDir dir;
    QProcess process;
    process.start(QStandardPaths::findExecutable(QStringLiteral("pdftoppm")),
                  {QStringLiteral("-q"), QStringLiteral("-gray"), QStringLiteral("-png"), QStringLiteral("-r"),
                   QString::number(kPrintDpi), pdf, dir.filePath(QStringLiteral("page"))});
    if (!process.waitForFinished(120000) || process.exitCode() != 0) {
        problem = QStringLiteral("pdftoppm failed on ") + pdf;
        return {};
    }
    QList<QImage> pages;
    QStringList files = QDir(dir.path()).entryList({QStringLiteral("page-*.png")}, QDir::Files, QDir::Name);
    // page-01.png … page-20.png: the names sort in page order.
    for (const QString &file : files)
        pages << QImage(dir.filePath(file)).convertToFormat(QImage::Format_Grayscale8);
    return pages;
}

class Pages
{
public:
    explicit Pages(TestEnvironment &env) : m_env(env) {}

    void add(const QString &name, const QImage &image)
    {
        if (image.isNull()) {
            m_problems << name + QStringLiteral(": no image");
            return;
        }
        m_prints.insert(name, fingerprint(image));
        if (const QString keep = qEnvironmentVariable("KREVOL_KEEP_PAGES"); !keep.isEmpty()) {
            QDir().mkpath(keep);
            image.save(keep + QLatin1Char('/') + QString(name).replace(QLatin1Char(' '), QLatin1Char('_')) + QStringLiteral(".png"));
        }
    }

    // Runs the tool; its output file is read by `read`.
    bool run(const QString &name, const QStringList &arguments)
    {
        const CliRun result = runCli(m_env, arguments);
        if (result.exitCode == 0)
            return true;
        m_problems << name + QStringLiteral(": exit %1 ").arg(result.exitCode) + result.err;
        return false;
    }

    // Both pages of the document the session holds, on the preview, "Wykreskuj puste pola" ticked.
    void preview(const QString &name, const Session &session, int document)
    {
        PreviewImages images;
        const RenderResult result = drawPreview(
            m_renderer, {.document = &session.document(document), .mode = RenderMode::Preview, .crossOutEmpty = true},
            images);
        if (!result.drawn)
            m_problems << name + QStringLiteral(": not drawn");
        for (int page = 0; page < documentDefinition(document).pageCount; ++page)
            add(name + QStringLiteral(" page %1").arg(page + 1), images.images[page].convertToFormat(QImage::Format_RGB32));
    }

    void printed(const QString &name, const QStringList &arguments, int expectedPages)
    {
        const QString pdf = m_env.root() + QStringLiteral("/job.pdf");
        QFile::remove(pdf);
        if (!run(name, arguments + QStringList{QStringLiteral("--out"), pdf}))
            return;
        QString problem;
        const QList<QImage> pages = pdfPages(pdf, problem);
        if (pages.size() != expectedPages)
            m_problems << name + QStringLiteral(": %1 pages, %2 expected %3").arg(pages.size()).arg(expectedPages).arg(problem);
        for (int page = 0; page < pages.size(); ++page)
            add(name + QStringLiteral(" page %1").arg(page + 1, 2, 10, QLatin1Char('0')), pages[page]);
    }

    QMap<QString, QString> m_prints;
    QStringList m_problems;

private:
    TestEnvironment &m_env;
    DocumentRenderer m_renderer; // the window's: kept from one preview to the next
};

QMap<QString, QString> readTable(const QString &path)
{
    QMap<QString, QString> table;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return table;
    for (const QByteArray &line : file.readAll().split('\n')) {
        const QList<QByteArray> fields = line.trimmed().split('\t');
        if (fields.size() == 2)
            table.insert(QString::fromUtf8(fields[0]), QString::fromUtf8(fields[1]));
    }
    return table;
}

void writeTable(const QString &path, const QMap<QString, QString> &table)
{
    QByteArray text;
    for (auto it = table.cbegin(); it != table.cend(); ++it)
        text += it.key().toUtf8() + '\t' + it.value().toUtf8() + '\n';
    writeBytes(path, text);
}

} // namespace

class PageFingerprintsTest : public QObject
{
    Q_OBJECT
private slots:
    void everyPageOfEveryDocumentIsWhereItWas()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
            QSKIP("poppler-utils are not installed");
        TestEnvironment env;
        env.prepareWorkingFolder();
        Pages pages(env);
        const QStringList students = headers(kExampleClass);
        QCOMPARE(students.size(), 10);
        Session samples;
        Session session;
        session.setWorkingCopyPath(kExampleClass); // read in place, never written
        StudentStore store(session);
        for (const DocumentDefinition &document : documentCatalogue()) {
            const QString d = QString::number(document.index);
            const QStringList preset{QStringLiteral("--preset"), presetFor(document.index)};
            samples.document(document.index).vFunWstawDanePrzykladowe();
            pages.preview(QStringLiteral("preview samples document %1").arg(d), samples, document.index);
            for (const QString &student : students) {
                QVERIFY(store.bFunWczytajUcznia(student));
                pages.preview(QStringLiteral("preview %1 document %2").arg(student, d), session, document.index);
            }
            pages.printed(QStringLiteral("print samples document %1").arg(d),
                          QStringList{QStringLiteral("render"), QStringLiteral("--samples"), QStringLiteral("--document"), d,
                                      QStringLiteral("--cross-out")} + preset,
                          document.pageCount);
            pages.printed(QStringLiteral("batch document %1").arg(d),
                          QStringList{QStringLiteral("batch"), kExampleClass, QStringLiteral("--document"), d,
                                      QStringLiteral("--cross-out")} + preset,
                          document.pageCount * int(students.size()));
        }
        QVERIFY2(pages.m_problems.isEmpty(), qPrintable(pages.m_problems.join(QLatin1Char('\n'))));

        const QString tablePath = QStringLiteral(KREVOL_FIXTURES_DIR "/") + kTable;
        if (qEnvironmentVariableIsSet("KREVOL_WRITE_PAGE_FINGERPRINTS")) {
            writeTable(tablePath, pages.m_prints);
            QSKIP("the table was written anew");
        }
        const QMap<QString, QString> expected = readTable(tablePath);
        QStringList moved;
        for (auto it = expected.cbegin(); it != expected.cend(); ++it)
            if (pages.m_prints.value(it.key()) != it.value())
                moved << it.key();
        for (auto it = pages.m_prints.cbegin(); it != pages.m_prints.cend(); ++it)
            if (!expected.contains(it.key()))
                moved << it.key() + QStringLiteral(" (not in the table)");
        QVERIFY2(moved.isEmpty(), qPrintable(QStringLiteral("%1 of %2 pages differ:\n").arg(moved.size()).arg(expected.size())
                                             + moved.join(QLatin1Char('\n'))));
        QCOMPARE(expected.size(), 2 * (11 * 13));
    }
};

QTEST_MAIN(PageFingerprintsTest)
#include "tst_page_fingerprints.moc"
