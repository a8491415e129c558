// A whole class in one job: the pages and their order in the PDF, the data
// only option, a cancelled batch and the one overflow question.
#include "CliRunner.h"
#include "ModelFixtures.h"
#include "PdfInk.h"
#include "Session.h"
#include "TestEnvironment.h"
#include "datafile/StudentStore.h"
#include "print/ClassBatch.h"
#include "print/OverflowReport.h"
#include "print/PdfFileTarget.h"
#include "render/DocumentRenderer.h"
#include "print/PrintJob.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

using namespace krevol;
using namespace krevol::test;

namespace {

// Item key whose text writeClass sets for every student; the overflow rows below reuse it as a
// field on page 1.
const QString kSchool = QStringLiteral("ZMIENNA_SzkolaZawodowa1_STR1_DATA_EDIT");

// Three students stored out of tree order; `wideSchool` makes one's school too wide to print.
QString writeClass(const TestEnvironment &env, bool wideSchool = false)
{
    // The class file sits in the environment's root, the same folder the tests later write their
    // PDFs to.
    const QString file = env.root() + "/klasa.kbrp";
    Session session;
    session.setWorkingCopyPath(file);
    // Stored as Nowak, Adamek, Lis so that the PDF's expected order Adamek, Lis, Nowak cannot come
    // from insertion order.
    for (const QString &name : {QStringLiteral("Nowak Anna"), QStringLiteral("Adamek Jan"), QStringLiteral("Lis Ewa")}) {
        // section splits "Nowak Anna" at the single space into "Nowak" and "Anna".
        setStudent(session.student(), name.section(' ', 0, 0), name.section(' ', 1, 1));
        // Only Lis Ewa gets 60 W characters, and only when wideSchool is set; the other two keep a
        // short name that fits.
        session.document(0).setText(kSchool, wideSchool && name.startsWith("Lis") ? QString(60, QLatin1Char('W'))
                                                                                   : QStringLiteral("Szkoła"));
        // One Session is reused for all three students, so each save stores whatever this pass of
        // the loop just set; an empty return means the class was not fully written.
        if (!StudentStore(session).bFunDopiszUcznia(name))
            return QString();
    }
    return file;
}

// Returns the text of one 1-based page: -f and -l both name that page, "-" sends the text to
// stdout, and simplified() folds line breaks so contains() checks ignore layout.
QString pdfText(const QString &pdf, int page)
{
    QProcess process;
    process.start(QStandardPaths::findExecutable(QStringLiteral("pdftotext")),
                  {"-f", QString::number(page), "-l", QString::number(page), pdf, "-"});
    // Waits up to Qt's default 30 seconds; if the tool fails to start or writes nothing, the
    // result is an empty string.
    process.waitForFinished();
    return QString::fromUtf8(process.readAllStandardOutput()).simplified();
}

// step answers true while done is below the given count, so CancelAfter(1) answers false once one
// document is reported done; the test expects false to cancel the job.
class CancelAfter : public PrintProgress
{
public:
    explicit CancelAfter(int documents) : m_documents(documents) {}
    bool step(int done, int, const QString &) override { return done < m_documents; }

private:
    int m_documents;
};

// Both page slots get identical bounds, so the first and second page of a duplex document are laid
// out alike.
MarginPreset wholeSheet()
{
    MarginPreset preset;
    preset.name = QStringLiteral("Test");
    preset.pages[0] = {0, 210, 0, 297};
    preset.pages[1] = {0, 210, 0, 297};
    return preset;
}

} // namespace

class BatchPrintTest : public QObject
{
    Q_OBJECT
private slots:
    void aClassToPdfFromTheCommandLine()
    {
        // The test reads text back out of the PDF with pdftotext, so it cannot run without that
        // tool.
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("poppler-utils are not installed");
        TestEnvironment env;
        const QString file = writeClass(env);
        QVERIFY(!file.isEmpty());
        const QString pdf = env.root() + "/klasa.pdf";
        const CliRun run = runCli(env, {"batch", file, "--document", "0", "--out", pdf});
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        // Three students with two pages each give six pages.
        QCOMPARE(pdfPageCount(pdf), 6);
        // Tree order, each student's two pages together.
        const QStringList order{"Adamek Jan", "Lis Ewa", "Nowak Anna"};
        // Page 2*student+1 is each student's first page (1, 3, 5); it must name that student's
        // surname and neither of the other two.
        for (int student = 0; student < 3; ++student) {
            const QString first = pdfText(pdf, 2 * student + 1);
            for (const QString &other : order)
                QCOMPARE(first.contains(other.section(' ', 0, 0)), other == order[student]);
        }
        // Page 1 also carries the form's own printed label, which the data-only run below must
        // leave out.
        QVERIFY(pdfText(pdf, 1).contains("data urodzenia"));

        // Data only: the student's texts without the form's own.
        const QString dataOnly = env.root() + "/dane.pdf";
        QCOMPARE(runCli(env, {"batch", file, "--document", "0", "--out", dataOnly, "--students", "Lis Ewa",
                              "--data-only"}).exitCode,
                 0);
        // --students picks one student, so only that student's two pages are printed.
        QCOMPARE(pdfPageCount(dataOnly), 2);
        QVERIFY(pdfText(dataOnly, 1).contains("Lis"));
        QVERIFY2(!pdfText(dataOnly, 1).contains("data urodzenia"), qPrintable(pdfText(dataOnly, 1)));

        // An unknown student name ends with exit code 1, while leaving out --out ends with exit
        // code 2.
        QCOMPARE(runCli(env, {"batch", file, "--document", "0", "--out", pdf, "--students", "Brak Ucznia"}).exitCode, 1);
        QCOMPARE(runCli(env, {"batch", file, "--document", "0"}).exitCode, 2);
    }

    void aCancelledBatchLeavesNoPdf()
    {
        TestEnvironment env;
        env.prepareWorkingFolder();
        Session session;
        session.setWorkingCopyPath(writeClass(env));
        // The batch reads students from the stored class file; open() must succeed before anything
        // is printed.
        ClassBatch batch(session, 0, {"Adamek Jan", "Lis Ewa", "Nowak Anna"});
        QVERIFY(batch.open());
        QDir out(env.root() + "/out");
        QVERIFY(out.mkpath("."));
        PdfFileTarget target(out.filePath("klasa.pdf"));
        CancelAfter cancel(1);
        // Cancelling after the first document makes printDocuments return false.
        QVERIFY(!printDocuments(target, batch, {.title = "Klasa", .preset = wholeSheet(), .duplex = true}, &cancel));
        // The output folder is empty afterwards, so no partly written PDF is kept.
        QCOMPARE(out.entryList(QDir::Files), QStringList{});
        QCOMPARE(env.prompter.calls().size(), 0); // a cancel is no failure to report
    }

    // The check (the command line's, the editors' marks) only measures; it
    // must find exactly what the job finds while it draws the pages, whatever
    // kind of item is cut.
    void theCheckFindsWhatPrintingFinds_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("text");
        QTest::newRow("a field on page 1") << kSchool << QString(60, QLatin1Char('W'));
        QTest::newRow("a memo's second line on page 2") << "ZMIENNA_DodatkoweZajeciaEdu_STR2_DATA_MEMO"
                                                       << "krótko\n" + QString(90, QLatin1Char('M'));
        QTest::newRow("a choice on page 2") << "ZMIENNA_ReligiaOcena_STR2_DATA_COMBOBOX" << QString(70, QLatin1Char('W'));
        QTest::newRow("nothing cut") << kSchool << "Szkoła";
    }

    void theCheckFindsWhatPrintingFinds()
    {
        QFETCH(QString, item);
        QFETCH(QString, text);
        TestEnvironment env;
        env.prepareWorkingFolder();
        Session session;
        session.setWorkingCopyPath(env.root() + "/klasa.kbrp");
        setStudent(session.student(), "Lis", "Ewa");
        QVERIFY(session.document(0).setText(item, text));
        QVERIFY(StudentStore(session).bFunDopiszUcznia("Lis Ewa"));

        // A measuring pass over the same document collects the items that would be cut;
        // overflowList turns them into the text the print job's question would show.
        DocumentRenderer renderer;
        const RenderResult measured =
            renderer.vFunRysujSwiadectwo({.document = &session.document(0), .mode = RenderMode::Measure}, nullptr);
        QVERIFY(measured.drawn);
        const QString checked = overflowList(documentDefinition(0), measured.overflows);
        // A fresh Session opens the stored file, so printing starts from what was saved, not from
        // the first session's memory.
        Session printing;
        printing.setWorkingCopyPath(session.workingCopyPath());
        ClassBatch batch(printing, 0, {"Lis Ewa"});
        QVERIFY(batch.open());
        PdfFileTarget target(env.root() + "/klasa.pdf");
        // Every question is answered No, so any overflow question stops the job.
        env.prompter.answer(MessageAnswer::No);
        const bool printed = printDocuments(target, batch, {.title = "Klasa", .preset = wholeSheet(), .duplex = true});
        QCOMPARE(printed, checked.isEmpty()); // asked only when something would be cut, and "Nie" prints nothing
        // When something is cut, exactly one question is asked, with the student's name and a dash
        // before the measured list.
        if (!checked.isEmpty())
            QCOMPARE(env.prompter.messageTexts(), QStringList{overflowQuestion("Lis Ewa – " + checked)});
    }

    void oneQuestionForEveryTextThatWouldBeCut()
    {
        TestEnvironment env;
        env.prepareWorkingFolder();
        Session session;
        // Only Lis Ewa's school text is too wide.
        session.setWorkingCopyPath(writeClass(env, true));
        ClassBatch batch(session, 0, {"Adamek Jan", "Lis Ewa", "Nowak Anna"});
        QVERIFY(batch.open());
        PdfFileTarget target(env.root() + "/klasa.pdf");
        env.prompter.answer(MessageAnswer::No);
        QVERIFY(!printDocuments(target, batch, {.title = "Klasa", .preset = wholeSheet(), .duplex = true}));
        // Three students but a single question, naming only Lis Ewa and quoting the cut text.
        QCOMPARE(env.prompter.messageTexts(),
                 QStringList{overflowQuestion("Lis Ewa – uczęszczał: \"" + QString(60, QLatin1Char('W')) + '"')});
        // Declining the question leaves no PDF behind.
        QVERIFY(!QFile::exists(env.root() + "/klasa.pdf"));
    }
};

QTEST_MAIN(BatchPrintTest)
#include "tst_batch_print.moc"
