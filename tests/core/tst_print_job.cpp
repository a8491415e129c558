// The print job: how many jobs a document takes, what is asked between them,
// where the pages land, and how a failing printer is reported. A recording
// target writes every job to its own PDF, laid out as a printer with an
// unprintable margin would lay it out.
#include "PdfInk.h"
#include "TestEnvironment.h"
#include "print/PdfFileTarget.h"
#include "print/PrintDocuments.h"
#include "print/PrintJob.h"
#include "print/PrintTarget.h"
#include "render/PageSurfaces.h"

#include <QPageLayout>
#include <QPdfWriter>
#include <QtTest>

using namespace krevol;
using namespace krevol::test;

Q_DECLARE_METATYPE(krevol::SecondPagesOrder)
Q_DECLARE_METATYPE(krevol::PrintSides)
Q_DECLARE_METATYPE(krevol::PageMargins)

namespace {

// Records each started job's setup, title, output file and the prompter's call count at its start,
// and writes job N to jobN.pdf in the folder. failBeginAt and failEndAt pick the zero-based job
// whose begin or end fails with a fixed problem text. At their default of -1 they match no job.
class RecordingTarget : public PrintTarget
{
public:
    struct Job
    {
        SheetSetup setup;
        QString title;
        QString path;
        // The number of prompter calls made before this job began. For a one-sided certificate,
        // the first job starts after 0 calls and the second after 1, the turn-over message.
        qsizetype messagesBefore = 0;
    };

    // Only a reference to the prompter is kept, so the prompter must outlive the target. Each test
    // takes both from the same TestEnvironment.
    RecordingTarget(QString folder, const ScriptedPrompter &prompter) : m_folder(std::move(folder)), m_prompter(prompter) {}

    QString name() const override { return QStringLiteral("Sekretariat"); }
    // Reports the public duplex field, so a test can turn the printer one-sided by setting it to
    // false.
    bool canPrintDuplex() const override { return duplex; }
    QPagedPaintDevice *beginJob(const SheetSetup &setup, const QString &title, QString &problem) override
    {
        // jobs.size() counts only the jobs already started, so it is the index of the job about to
        // start. On a match no record is added and null is returned along with the problem.
        if (jobs.size() == failBeginAt) {
            problem = QStringLiteral("drukarka jest wyłączona");
            return nullptr;
        }
        // The file number is the count including this job, so the first job writes job1.pdf and
        // the second job2.pdf.
        jobs.append({setup, title, m_folder + QStringLiteral("/job%1.pdf").arg(jobs.size() + 1),
                     m_prompter.calls().size()});
        // Any earlier writer is destroyed here. The pointer returned below stays valid only until
        // endJob or abortJob resets it.
        m_writer = std::make_unique<QPdfWriter>(jobs.last().path);
        // At 600 dpi one device pixel is 25.4 / 600 mm. The landscape insets checked in
        // jobsOfADocument are counted in these pixels.
        m_writer->setResolution(600);
        // 5 mm the printer cannot reach on every side: the device offset.
        m_writer->setPageLayout(QPageLayout(QPageSize(QPageSize::A4),
                                            setup.portrait ? QPageLayout::Portrait : QPageLayout::Landscape,
                                            QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter));
        return m_writer.get();
    }
    // The writer is reset before the failure check, so the file is closed even for a job that is
    // then reported as refused.
    bool endJob(QString &problem) override
    {
        m_writer.reset();
        // This compares against the index of the job just ended. With failEndAt 0 the first job is
        // refused after it was recorded, so jobs.size() stays 1.
        if (jobs.size() - 1 == failEndAt) {
            problem = QStringLiteral("zadanie odrzucone");
            return false;
        }
        return true;
    }
    // Drops the writer without setting any problem text.
    void abortJob() override { m_writer.reset(); }

    bool duplex = true;
    int failBeginAt = -1;
    int failEndAt = -1;
    QList<Job> jobs;

private:
    QString m_folder;
    const ScriptedPrompter &m_prompter;
    std::unique_ptr<QPdfWriter> m_writer;
};

// Pages filled edge to edge in black, so the ink shows each page's rectangle.
void fillPages(PageSurfaces &pages, bool portrait)
{
    // Called with 1 for a portrait page and 0 for a landscape one, before any canvas is drawn.
    pages.vFunRozpocznijStrony(portrait ? 1 : 0);
    // Both pages, 0 and 1, are filled over the whole pageSize. The ink box of each printed page is
    // therefore exactly the rectangle the job maps the page to.
    for (int page = 0; page < 2; ++page)
        pages.canvas(page).fillRect(QRect(QPoint(0, 0), pages.pageSize()), Qt::black);
    // The canvases are closed after drawing and before the surfaces are handed to a print job.
    pages.closeCanvases();
}

// A class of students whose documents are filled pages; records the order
// in which the job draws them.
class FilledClass : public PrintDocuments
{
public:
    explicit FilledClass(QStringList keys) : m_keys(std::move(keys)) {}
    int count() const override { return int(m_keys.size()); }
    bool portrait() const override { return true; }
    QString label(int index) const override { return m_keys.at(index); }
    // Each call appends the key before drawing, so `drawn` lists every call in order, including
    // the second pass over the same students for their second pages. The same member surfaces are
    // refilled and returned every time.
    const PageSurfaces *draw(int index) override
    {
        drawn << m_keys.at(index);
        fillPages(m_pages, true);
        return &m_pages;
    }
    QStringList drawn;

private:
    QStringList m_keys;
    PageSurfaces m_pages;
};

// Page 0's margins change with the orientation so that its rectangle suits the printed page. Page
// 1 keeps one rectangle for both orientations.
MarginPreset preset(bool portrait = true)
{
    MarginPreset preset;
    preset.name = QStringLiteral("Test");
    preset.pages[0] = portrait ? PageMargins{10, 200, 10, 287} : PageMargins{10, 287, 10, 200};
    preset.pages[1] = {20, 190, 30, 280};
    return preset;
}

} // namespace

class PrintJobTest : public QObject
{
    Q_OBJECT
private slots:
    // pagesPerJob gives the page count of each job in order. messages lists the captions of all
    // prompts. messagesBeforeJob gives, for each job, the number of prompts already shown when it
    // began.
    void jobsOfADocument_data()
    {
        QTest::addColumn<int>("pageCount");
        QTest::addColumn<bool>("portrait");
        QTest::addColumn<bool>("duplexAsked");
        QTest::addColumn<bool>("printerDuplex");
        QTest::addColumn<bool>("interactive");
        QTest::addColumn<QList<int>>("pagesPerJob");
        QTest::addColumn<QStringList>("messages"); // captions, in order
        QTest::addColumn<QList<int>>("messagesBeforeJob");
        QTest::newRow("certificate, duplex: one job of two pages")
            << 2 << true << true << true << true << QList<int>{2} << QStringList{} << QList<int>{0};
        // Without duplex, the job prints page 1, then shows the turn-over alert, then prints page
        // 2 as a second job that starts after one call.
        QTest::newRow("certificate without duplex: two jobs, turned over between")
            << 2 << true << false << true << true << QList<int>{1, 1} << QStringList{"Alert"} << QList<int>{0, 1};
        // The printer cannot do duplex, so a "Drukowanie" prompt comes first. The first job then
        // starts after 1 call and the second after 2, once the alert has been shown.
        QTest::newRow("duplex asked of a one-sided printer: said, then two jobs")
            << 2 << true << true << false << true << QList<int>{1, 1} << QStringList{"Drukowanie", "Alert"}
            << QList<int>{1, 2};
        // Not interactive: the two jobs are still split, but no prompt is shown, so both start
        // after 0 calls.
        QTest::newRow("command line: two jobs, nothing asked")
            << 2 << true << false << true << false << QList<int>{1, 1} << QStringList{} << QList<int>{0, 0};
        // One page needs only one job, so duplex asked for a single page changes nothing.
        QTest::newRow("a grade sheet page: one job, duplex ignored")
            << 1 << true << true << true << true << QList<int>{1} << QStringList{} << QList<int>{0};
        QTest::newRow("the landscape page") << 1 << false << false << false << true << QList<int>{1} << QStringList{}
                                            << QList<int>{0};
    }

    void jobsOfADocument()
    {
        QFETCH(int, pageCount);
        QFETCH(bool, portrait);
        QFETCH(bool, duplexAsked);
        QFETCH(bool, printerDuplex);
        QFETCH(bool, interactive);
        QFETCH(QList<int>, pagesPerJob);
        QFETCH(QStringList, messages);
        QFETCH(QList<int>, messagesBeforeJob);
        TestEnvironment env;
        PageSurfaces pages;
        fillPages(pages, portrait);
        RecordingTarget target(env.root(), env.prompter);
        target.duplex = printerDuplex;
        // The fields, in order, are the page count, whether duplex is asked, the margin preset,
        // the job title and whether the run is interactive.
        const PrintRequest request{pageCount, duplexAsked, preset(portrait), QStringLiteral("Nowak Anna"), interactive};
        QVERIFY(runPrintJob(target, pages, request));

        QStringList captions;
        for (const PromptCall &call : env.prompter.calls())
            captions << call.caption;
        QCOMPARE(captions, messages);
        // Only rows with a turn-over alert check its text. It is the last prompt because it comes
        // after the first job.
        if (messages.contains("Alert")) {
            const PromptCall turnOver = env.prompter.calls().last();
            QCOMPARE(turnOver.text, QString("Gdy zakończy się drukowanie pierwszej strony, proszę odwrócić \n "
                                            "świadectwo i nacisnąć OK"));
            QCOMPARE(turnOver.icon, MessageIcon::Warning);
            QCOMPARE(turnOver.buttons, MessageButtons::Ok);
        }
        QCOMPARE(target.jobs.size(), pagesPerJob.size());
        // The page index runs across jobs, so the second job's single page is checked against
        // preset page 1.
        int page = 0;
        for (int job = 0; job < target.jobs.size(); ++job) {
            const RecordingTarget::Job &recorded = target.jobs[job];
            QCOMPARE(recorded.messagesBefore, messagesBeforeJob[job]);
            QCOMPARE(recorded.title, QString("Nowak Anna"));
            QCOMPARE(recorded.setup.portrait, portrait);
            // A job must be duplex exactly when it carries two pages.
            QCOMPARE(recorded.setup.duplex, pagesPerJob[job] == 2);
            QCOMPARE(pdfPageCount(recorded.path), pagesPerJob[job]);
            // Each page's ink fills its margin rectangle, measured from the
            // sheet's corner although the device starts 5 mm in.
            for (int onSheet = 1; onSheet <= pagesPerJob[job]; ++onSheet, ++page) {
                QString problem;
                const QRectF ink = pdfInkBoxMm(recorded.path, onSheet, problem, 300);
                QVERIFY2(!ink.isEmpty(), qPrintable(problem));
                // The margins come from the preset page with this document page's index, not the
                // index within the job.
                const PageMargins m = preset(portrait).pages[page];
                // A landscape page printed alone is 200 pixels (600 dpi) narrower and 20 shorter.
                const double rightInset = portrait ? 0 : 200 * 25.4 / 600;
                const double bottomInset = portrait ? 0 : 20 * 25.4 / 600;
                const QString where = QStringLiteral("(%1, %2)-(%3, %4)").arg(ink.left()).arg(ink.top()).arg(ink.right()).arg(ink.bottom());
                // The 0.2 mm tolerance is about 4.7 pixels at 600 dpi. The box is measured from
                // the sheet corner, so the device's 5 mm offset must not show in it.
                QVERIFY2(qAbs(ink.left() - m.left) < 0.2 && qAbs(ink.top() - m.top) < 0.2, qPrintable(where));
                QVERIFY2(qAbs(ink.right() - (m.right - rightInset)) < 0.2
                             && qAbs(ink.bottom() - (m.bottom - bottomInset)) < 0.2,
                         qPrintable(where));
            }
        }
    }

    void jobsOfABatch_data()
    {
        QTest::addColumn<bool>("duplex");
        QTest::addColumn<SecondPagesOrder>("order");
        QTest::addColumn<QList<int>>("pagesPerJob");
        QTest::addColumn<QStringList>("drawn");
        // Three students of two pages each give one six-page job, with each student drawn once.
        QTest::newRow("duplex: one job, both pages of each student")
            << true << SecondPagesOrder::Same << QList<int>{6} << QStringList{"A", "B", "C"};
        // Without duplex, every student is drawn twice: first pages in one pass, second pages in
        // another, three pages per job.
        QTest::newRow("without duplex: first pages, the stack turned over, second pages")
            << false << SecondPagesOrder::Same << QList<int>{3, 3} << QStringList{"A", "B", "C", "A", "B", "C"};
        QTest::newRow("without duplex, second pages in reverse")
            << false << SecondPagesOrder::Reversed << QList<int>{3, 3} << QStringList{"A", "B", "C", "C", "B", "A"};
    }

    void jobsOfABatch()
    {
        QFETCH(bool, duplex);
        QFETCH(SecondPagesOrder, order);
        QFETCH(QList<int>, pagesPerJob);
        QFETCH(QStringList, drawn);
        TestEnvironment env;
        RecordingTarget target(env.root(), env.prompter);
        FilledClass students({"A", "B", "C"});
        // Each document has 2 pages and the run is interactive. Only the duplex setting and the
        // second-page order vary between rows.
        PrintRequest request{2, duplex, preset(), QStringLiteral("Klasa"), true};
        request.secondPages = order;
        QVERIFY(runPrintJob(target, students, request));
        QCOMPARE(students.drawn, drawn);
        QCOMPARE(target.jobs.size(), pagesPerJob.size());
        for (int job = 0; job < target.jobs.size(); ++job) {
            QCOMPARE(pdfPageCount(target.jobs[job].path), pagesPerJob[job]);
            // The number of prompts before each job equals its index: none before the first, and
            // the single turn-over before the second.
            QCOMPARE(target.jobs[job].messagesBefore, job);
        }
        // One turn-over message for the whole stack.
        QCOMPARE(env.prompter.messageTexts(),
                 duplex ? QStringList{}
                        : QStringList{"Gdy zakończy się drukowanie pierwszych stron, proszę odwrócić \n stos świadectw i "
                                      "nacisnąć OK"});
    }

    // A script prints a class on a one-sided printer in two commands.
    void oneSideOfTheStack_data()
    {
        QTest::addColumn<PrintSides>("sides");
        QTest::addColumn<SecondPagesOrder>("order");
        QTest::addColumn<QStringList>("drawn");
        QTest::addColumn<int>("page"); // whose rectangle the sheets get
        // FirstOnly with Reversed still draws A, B, C in order. In these rows the order setting
        // only affects second sides.
        QTest::newRow("first sides") << PrintSides::FirstOnly << SecondPagesOrder::Reversed << QStringList{"A", "B", "C"}
                                     << 0;
        QTest::newRow("second sides") << PrintSides::SecondOnly << SecondPagesOrder::Same << QStringList{"A", "B", "C"}
                                      << 1;
        QTest::newRow("second sides in reverse")
            << PrintSides::SecondOnly << SecondPagesOrder::Reversed << QStringList{"C", "B", "A"} << 1;
    }

    void oneSideOfTheStack()
    {
        QFETCH(PrintSides, sides);
        QFETCH(SecondPagesOrder, order);
        QFETCH(QStringList, drawn);
        QFETCH(int, page);
        TestEnvironment env;
        RecordingTarget target(env.root(), env.prompter);
        // A one-sided printer, yet a single side of the stack needs neither a second job nor a
        // turn-over message.
        target.duplex = false;
        FilledClass students({"A", "B", "C"});
        PrintRequest request{2, false, preset(), QStringLiteral("Klasa"), true};
        request.sides = sides;
        request.secondPages = order;
        QVERIFY(runPrintJob(target, students, request));
        QCOMPARE(students.drawn, drawn);
        QCOMPARE(target.jobs.size(), 1);
        QVERIFY(!target.jobs.first().setup.duplex);
        QCOMPARE(pdfPageCount(target.jobs.first().path), 3);
        QCOMPARE(env.prompter.calls().size(), 0); // nothing to turn over
        QString problem;
        // Only the last sheet, page 3, is measured. Its top-left corner must match the preset page
        // chosen by the row: 0 for first sides, 1 for second sides.
        const QRectF ink = pdfInkBoxMm(target.jobs.first().path, 3, problem, 300);
        QVERIFY2(qAbs(ink.left() - preset().pages[page].left) < 0.2 && qAbs(ink.top() - preset().pages[page].top) < 0.2,
                 qPrintable(problem));
    }

    // The command line waits at the terminal instead of the message box;
    // the end of its input stops the print before the second sides.
    void waitingForTheSheetsTurnedOver_data()
    {
        QTest::addColumn<int>("documents");
        QTest::addColumn<bool>("turned");
        QTest::addColumn<QString>("message");
        // The single-certificate text differs from the stack text, and the row picks which one is
        // expected.
        const QString one = "Gdy zakończy się drukowanie pierwszej strony, proszę odwrócić \n świadectwo i nacisnąć OK";
        const QString stack = "Gdy zakończy się drukowanie pierwszych stron, proszę odwrócić \n stos świadectw i nacisnąć OK";
        QTest::newRow("a certificate, turned over") << 1 << true << one;
        QTest::newRow("a class, turned over") << 3 << true << stack;
        QTest::newRow("a class, given up") << 3 << false << stack;
    }

    void waitingForTheSheetsTurnedOver()
    {
        QFETCH(int, documents);
        QFETCH(bool, turned);
        QFETCH(QString, message);
        TestEnvironment env;
        RecordingTarget target(env.root(), env.prompter);
        // Takes the first `documents` keys: 1 gives a single certificate, 3 a stack.
        FilledClass students(QStringList{"A", "B", "C"}.mid(0, documents));
        PrintRequest request{2, false, preset(), QStringLiteral("Klasa"), false};
        QStringList asked;
        qsizetype jobsWhenAsked = -1;
        // This callback takes the place of the message box on the command line. The job count seen
        // when it is called must be 1: after the first job began and before the second.
        request.waitForTurnOver = [&](const QString &text) {
            asked << text;
            jobsWhenAsked = target.jobs.size();
            return turned;
        };
        // Returning false from the callback, as if input had ended, makes runPrintJob return false
        // and starts no second job.
        QCOMPARE(runPrintJob(target, students, request), turned);
        QCOMPARE(asked, QStringList{message});
        QCOMPARE(jobsWhenAsked, 1);
        QCOMPARE(target.jobs.size(), turned ? 2 : 1);
        // Neither a message box nor an error report goes through the prompter, because the user
        // chose to stop.
        QCOMPARE(env.prompter.calls().size(), 0); // no box, no report: the user stopped it
    }

    // Nothing is printed, not even asked about, through a preset that would
    // stretch the pages off the sheet; a page the job does not print is not
    // looked at.
    void aPresetThatWouldMisplaceThePagesPrintsNothing_data()
    {
        QTest::addColumn<int>("pageCount");
        QTest::addColumn<bool>("portrait");
        QTest::addColumn<PageMargins>("page1");
        QTest::addColumn<PageMargins>("page2");
        QTest::addColumn<QString>("problem"); // its first line; "" prints
        const PageMargins upright{5, 205, 0, 297};
        const PageMargins lying{0, 297, 5, 205};
        const PageMargins empty{0, 0, 0, 0};
        QTest::newRow("a certificate through a landscape preset")
            << 2 << true << lying << lying
            << "Ustawienia marginesów \"Test\" są dla strony poziomej, a drukowana strona jest pionowa:";
        QTest::newRow("the landscape page through a portrait preset")
            << 1 << false << upright << upright
            << "Ustawienia marginesów \"Test\" są dla strony pionowej, a drukowana strona jest pozioma:";
        // A one-page sheet uses only preset page 1, so an empty page 2 is never checked and the
        // job prints.
        QTest::newRow("a one-page sheet, page 2 of the preset empty") << 1 << true << upright << empty << "";
        QTest::newRow("the landscape page, page 2 of the preset empty") << 1 << false << lying << empty << "";
        // A two-page certificate uses preset page 2, so the empty one makes the whole preset
        // invalid.
        QTest::newRow("a certificate, page 2 of the preset empty")
            << 2 << true << upright << empty << "Ustawienia marginesów \"Test\" są nieprawidłowe:";
    }

    void aPresetThatWouldMisplaceThePagesPrintsNothing()
    {
        QFETCH(int, pageCount);
        QFETCH(bool, portrait);
        QFETCH(PageMargins, page1);
        QFETCH(PageMargins, page2);
        QFETCH(QString, problem);
        TestEnvironment env;
        PageSurfaces pages;
        fillPages(pages, portrait);
        RecordingTarget target(env.root(), env.prompter);
        MarginPreset chosen = preset();
        // Both preset pages are replaced by the row's pair. The preset name stays "Test", which
        // the expected messages quote.
        chosen.pages = {page1, page2};
        // Yes is scripted so that, when the preset passes, the cut-text question lets printing go
        // on to its one job.
        env.prompter.answer(MessageAnswer::Yes);
        // The sixth field lists the texts that would be cut. It is what triggers the question
        // checked in the passing rows.
        const PrintRequest request{pageCount, true, chosen, QStringLiteral("Nowak Anna"), true,
                                   QStringLiteral("imię i nazwisko: \"Małgorzata\"")};
        QCOMPARE(runPrintJob(target, pages, request), problem.isEmpty());
        QCOMPARE(target.jobs.size(), problem.isEmpty() ? 1 : 0);
        const PromptCall first = env.prompter.calls().first();
        if (problem.isEmpty()) {
            QCOMPARE(first.caption, QString("Drukowanie")); // the question about the cut text
        } else {
            // A refused preset gives the error as the only prompt, so it is checked before the
            // cut-text question would be asked.
            QCOMPARE(env.prompter.calls().size(), 1);
            // Only the first line of the error is compared. The lines after it are not checked.
            QCOMPARE(first.text.section('\n', 0, 0), problem);
            QCOMPARE(first.caption, QString("Błąd"));
            QCOMPARE(first.icon, MessageIcon::Error);
        }
    }

    void aFailingPrinterIsReportedAndStopsTheDocument_data()
    {
        QTest::addColumn<int>("failBeginAt");
        QTest::addColumn<int>("failEndAt");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<int>("jobsStarted");
        // failBeginAt 0 means the first beginJob fails, so no job is recorded.
        QTest::newRow("no job can start") << 0 << -1 << "drukarka jest wyłączona" << 0;
        // The first job ends refused, so there is no turn-over and no second job.
        QTest::newRow("the first job is refused: no turn-over, no second job") << -1 << 0 << "zadanie odrzucone" << 1;
        // The first job succeeds, and the second job fails at its start after the turn-over.
        QTest::newRow("the second job cannot start") << 1 << -1 << "drukarka jest wyłączona" << 1;
    }

    void aFailingPrinterIsReportedAndStopsTheDocument()
    {
        QFETCH(int, failBeginAt);
        QFETCH(int, failEndAt);
        QFETCH(QString, reason);
        QFETCH(int, jobsStarted);
        TestEnvironment env;
        PageSurfaces pages;
        fillPages(pages, true);
        RecordingTarget target(env.root(), env.prompter);
        target.failBeginAt = failBeginAt;
        target.failEndAt = failEndAt;
        // Duplex is not asked, so the two-page document needs two jobs. That lets a failure land
        // on either one.
        QVERIFY(!runPrintJob(target, pages, {2, false, preset(), QStringLiteral("Nowak Anna"), true}));
        QCOMPARE(target.jobs.size(), jobsStarted);
        const PromptCall report = env.prompter.calls().last();
        // The report joins the target's name() with the problem text that beginJob or endJob set.
        QCOMPARE(report.text, "Błąd drukowania\nDrukarka: Sekretariat\nPrzyczyna: " + reason);
        QCOMPARE(report.caption, QString("Błąd"));
        QCOMPARE(report.icon, MessageIcon::Error);
    }

    void textsThatWouldBeCutAreSaidFirst_data()
    {
        QTest::addColumn<bool>("interactive");
        // The enums are stored as int in the data columns and cast back when compared.
        QTest::addColumn<int>("answer"); // MessageAnswer
        QTest::addColumn<int>("jobs");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("buttons"); // MessageButtons
        const QString list = QStringLiteral("imię i nazwisko: \"Małgorzata\"");
        QTest::newRow("asked, No: nothing printed")
            << true << int(MessageAnswer::No) << 0
            << "Niektóre pola nie mieszczą się na druku i zostaną obcięte:\n" + list + "\nCzy mimo to drukować ?"
            << int(MessageButtons::YesNo);
        QTest::newRow("asked, Yes: printed") << true << int(MessageAnswer::Yes) << 1
                                             << "Niektóre pola nie mieszczą się na druku i zostaną obcięte:\n" + list
                                                    + "\nCzy mimo to drukować ?"
                                             << int(MessageButtons::YesNo);
        // On the command line the text is a warning without the closing question, shown with Ok
        // only, and printing goes on.
        QTest::newRow("command line: warned, printed")
            << false << int(MessageAnswer::Ok) << 1
            << "Niektóre pola nie mieszczą się na druku i zostaną obcięte:\n" + list << int(MessageButtons::Ok);
    }

    void textsThatWouldBeCutAreSaidFirst()
    {
        QFETCH(bool, interactive);
        QFETCH(int, answer);
        QFETCH(int, jobs);
        QFETCH(QString, text);
        QFETCH(int, buttons);
        TestEnvironment env;
        PageSurfaces pages;
        fillPages(pages, true);
        RecordingTarget target(env.root(), env.prompter);
        // Only interactive rows script an answer. The command-line row's warning expects none.
        if (interactive)
            env.prompter.answer(MessageAnswer(answer));
        const PrintRequest request{2, true, preset(), QStringLiteral("Nowak Anna"), interactive,
                                   QStringLiteral("imię i nazwisko: \"Małgorzata\"")};
        QCOMPARE(runPrintJob(target, pages, request), jobs == 1);
        QCOMPARE(target.jobs.size(), jobs);
        const PromptCall asked = env.prompter.calls().first();
        QCOMPARE(asked.text, text);
        QCOMPARE(asked.caption, QString("Drukowanie"));
        QCOMPARE(int(asked.buttons), buttons);
        // When printing goes on, the question or warning was the one prompt before the job. When
        // nothing is printed there is no job, and the expression yields 0.
        QCOMPARE(target.jobs.isEmpty() ? 0 : target.jobs.first().messagesBefore, jobs == 1 ? 1 : 0);
    }

    void aPdfIsWrittenWholeOrNotAtAll()
    {
        TestEnvironment env;
        PageSurfaces pages;
        fillPages(pages, true);
        const QString path = env.root() + "/swiadectwo.pdf";
        // The file is given old contents first, so that keeping or replacing it can be told apart.
        writeBytes(path, "stara zawartość");
        {
            PdfFileTarget target(path);
            QString problem;
            QVERIFY(target.beginJob({true, true}, "x", problem));
            // Abandoning the job must leave the earlier contents byte for byte.
            target.abortJob(); // a job given up leaves the old file
        }
        QCOMPARE(readBytes(path), QByteArray("stara zawartość"));
        PdfFileTarget target(path);
        // Duplex is asked, so the file target gets both pages in one job.
        QVERIFY(runPrintJob(target, pages, {2, true, preset(), QStringLiteral("Nowak Anna"), true}));
        QCOMPARE(pdfPageCount(path), 2);
        QString problem;
        // Page 2's ink starts at the left margin of preset page 1, so the file target places pages
        // by the preset.
        QVERIFY(qAbs(pdfInkBoxMm(path, 2, problem, 300).left() - 20) < 0.2);
        // A folder that does not exist: reported, nothing written.
        PdfFileTarget nowhere(env.root() + "/brak/plik.pdf");
        QVERIFY(!runPrintJob(nowhere, pages, {2, true, preset(), QStringLiteral("x"), true}));
        // For a file target, the printer name in the failure report is the file's path.
        QVERIFY(env.prompter.messageTexts().last().startsWith("Błąd drukowania\nDrukarka: " + env.root() + "/brak/plik.pdf"));
    }
};

// Builds a QCoreApplication main with no GUI application.
QTEST_GUILESS_MAIN(PrintJobTest)
#include "tst_print_job.moc"
