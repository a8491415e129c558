// The scans of the blank forms as a user handles them: "Skany formularzy…"
// stores, shows and removes a page's scan, and "Podgląd na skanie" turns the
// preview onto the scan and is remembered. Scans are read aside: the windows
// stay responsive while a large or hostile one is read, and say why one
// cannot be shown.
#include "MainWindow.h"
#include "render/DocumentPreview.h"
#include "ModalDriver.h"
#include "ScanFixtures.h"
#include "ScanFormsDialog.h"
#include "TestEnvironment.h"
#include "datafile/StudentBlock.h"
#include "render/Preview.h"
#include "render/ScanView.h"
#include "scans/ScanReader.h"
#include "system/Runtime.h"
#include "system/Settings.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

using namespace krevol;
using namespace krevol::test;

namespace {

// Creates any missing parent folders first, so a scan can be written into a working-folder
// subfolder that does not exist yet. It then saves a PNG filled with one light colour and returns
// the same path, so the call can stand where a path is wanted, as in the source argument below.
QString writeScan(const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImage scan(420, 594, QImage::Format_RGB32);
    scan.fill(QColor(245, 240, 225));
    scan.save(path, "PNG");
    return path;
}

// A user who reads each message for a while: the window's loop runs while a
// message is open, as under a real message box, and the prompter counts how
// many are open at once.
class SlowReader : public ScriptedPrompter
{
public:
    // Counts the messages open at this moment: it is raised before the scripted answer and lowered
    // only after the wait.
    int open = 0;
    // The highest value `open` has reached, so a test can tell messages shown one after another
    // (1) from one shown inside another (2).
    int mostOpen = 0;
    // `qWait` runs the event loop for 3 s while this message counts as open. If a second refusal
    // arrived in that time and the code showed it at once, the nested call would raise `open` to 2
    // and `mostOpen` would keep the 2.
    MessageAnswer message(const QString &text, const QString &caption, MessageIcon icon,
                          MessageButtons buttons) override
    {
        mostOpen = std::max(mostOpen, ++open);
        const MessageAnswer answer = ScriptedPrompter::message(text, caption, icon, buttons);
        QTest::qWait(3000);
        --open;
        return answer;
    }
};

} // namespace

// QtTest runs `init` before and `cleanup` after each test function. Each test therefore gets a
// fresh working folder, prompter and main window.
class ScanFormsTest : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<TFGlowna> window;

private slots:
    void init()
    {
        env = std::make_unique<TestEnvironment>();
        env->prepareWorkingFolder();
        window = std::make_unique<TFGlowna>();
        // If startup fails, `QVERIFY` returns from `init`, and QtTest does not run the test
        // function.
        QVERIFY(window->vFunInicjalizujProgram());
        // Messages from startup are dropped so that each test's `messageTexts` holds only what the
        // test itself caused.
        env->prompter.clear();
    }
    void cleanup()
    {
        // Lets the window close without asking about unsaved work. An asking message would need a
        // scripted answer.
        window->session().closeWithoutAsking = true;
        // The window goes before the environment, so it is destroyed while the working folder and
        // prompter it uses still exist.
        window.reset();
        env.reset();
    }

    // `whenShown` runs the lambda once the dialog appears, inside the `Skanyformularzy1Click`
    // call. `checked` proves the lambda ran before the dialog returned.
    void theDialogStoresShowsAndRemovesAScan()
    {
        const QString source = writeScan(env->root() + "/skan formularza.png");
        bool checked = false;
        whenShown<TFSkany>([&](TFSkany *dialog) {
            const TFSkany::Row &first = dialog->rows().first();
            QCOMPARE(first.thumbnail->text(), QStringLiteral("brak skanu"));
            QVERIFY(!first.remove->isEnabled());
            // Queues the path that the file chooser, opened by the next click, will return.
            env->prompter.answerText(source);
            QTest::mouseClick(first.choose, Qt::LeftButton);
            // Read aside first, then stored and shown.
            QCOMPARE(first.thumbnail->text(), QStringLiteral("wczytywanie…"));
            // The choose button stays disabled while the read runs aside, so a second read cannot
            // start for the same row.
            QVERIFY(!first.choose->isEnabled());
            // Spins the event loop until the read finishes and the thumbnail gets a pixmap.
            QTRY_VERIFY(!first.thumbnail->pixmap().isNull());
            // The stored copy is named for the class and page (`klasa1_str1`), not for the source
            // file, and keeps the `.png` extension.
            QVERIFY(QFile::exists(env->workingPath("grafika/skany/klasa1_str1.png")));
            QVERIFY(first.remove->isEnabled());
            QVERIFY(first.choose->isEnabled());
            // Answers the removal confirmation. Its exact text is checked after the dialog has
            // closed.
            env->prompter.answer(MessageAnswer::Yes);
            QTest::mouseClick(first.remove, Qt::LeftButton);
            QVERIFY(!QFile::exists(env->workingPath("grafika/skany/klasa1_str1.png")));
            QCOMPARE(first.thumbnail->text(), QStringLiteral("brak skanu"));
            checked = true;
        });
        window->Skanyformularzy1Click();
        QVERIFY(checked);
        QCOMPARE(env->prompter.messageTexts(),
                 QStringList{"Czy na pewno chcesz usunąć skan formularza:\nMEN-I/19/2 świadectwo kl. 1, strona 1 ?"});
    }

    // Each row gives a PDF that must be refused and the start of the message that says why.
    void theDialogRefusesAHostileScanAndKeepsTheOldOne_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("message");
        QTest::newRow("rendering that takes all the memory")
            << "q.pdf" << "Odczyt skanu potrzebował więcej niż 512 MiB pamięci i został przerwany:\n";
        // 1 pt is 1/72 inch, about 0.35 mm, which the message shows rounded to one decimal as 0,4.
        QTest::newRow("page of 1 x 1 pt") << "p.pdf" << "Strona pliku PDF ze skanem ma 0,4 × 0,4 mm";
    }

    void theDialogRefusesAHostileScanAndKeepsTheOldOne()
    {
        QFETCH(QString, source);
        QFETCH(QString, message);
        // A valid scan is stored first, and its bytes are kept, so the test can prove the refused
        // file did not overwrite it.
        const QString old = writeScan(env->workingPath("grafika/skany/klasa1_str1.png"));
        const QByteArray oldBytes = readBytes(old);
        const QString from = env->root() + "/" + source;
        // `q.pdf` is built to make rendering exceed the memory limit. The other row gets a 1 × 1
        // pt page with one filled square.
        if (source == "q.pdf")
            writeNestedStatePdf(from);
        else
            writeOnePagePdf(from, "0 0 1 1", "0 0 1 1 re f\n");
        bool checked = false;
        whenShown<TFSkany>([&](TFSkany *dialog) {
            const TFSkany::Row &first = dialog->rows().first();
            // Waits until the old scan is read and shown, so the later pixmap check starts from a
            // known state.
            QTRY_VERIFY(!first.thumbnail->pixmap().isNull());
            env->prompter.answerText(from);
            QTest::mouseClick(first.choose, Qt::LeftButton);
            // The timeout is 20 s because a render that runs into the memory limit can outlast the
            // default wait.
            QTRY_COMPARE_WITH_TIMEOUT(env->prompter.messageTexts().size(), 1, 20000);
            const QString text = env->prompter.messageTexts().first();
            // The message must start with the reason and end with the path that was chosen.
            QVERIFY2(text.startsWith(message) && text.endsWith(from), qPrintable(text));
            QTRY_VERIFY(!first.thumbnail->pixmap().isNull()); // the old scan, shown again
            QVERIFY(first.choose->isEnabled());
            checked = true;
        });
        window->Skanyformularzy1Click();
        QVERIFY(checked);
        QCOMPARE(readBytes(old), oldBytes);
        // The scan folder still holds only the original file: no copy of the refused source and no
        // leftover file.
        QCOMPARE(QDir(env->workingPath(kScanFolder)).entryList(QDir::Files), QStringList{"klasa1_str1.png"});
    }

    // A stored PDF that cannot be shown is not opened as a message. The row's thumbnail says
    // "nieczytelny", and its tooltip gives the reason and the path.
    void aStoredScanThatCannotBeReadShowsWhyInItsThumbnail()
    {
        const QString path = env->workingPath("grafika/skany/klasa1_str1.pdf");
        QDir().mkpath(QFileInfo(path).absolutePath());
        writeOnePagePdf(path, "0 0 1 1", "0 0 1 1 re f\n");
        bool checked = false;
        whenShown<TFSkany>([&](TFSkany *dialog) {
            const TFSkany::Row &first = dialog->rows().first();
            QTRY_COMPARE(first.thumbnail->text(), QStringLiteral("nieczytelny"));
            QVERIFY2(first.thumbnail->toolTip().startsWith("Strona pliku PDF ze skanem ma 0,4 × 0,4 mm")
                         && first.thumbnail->toolTip().endsWith(path),
                     qPrintable(first.thumbnail->toolTip()));
            QVERIFY(first.remove->isEnabled()); // it can be removed or replaced
            checked = true;
        });
        window->Skanyformularzy1Click();
        QVERIFY(checked);
    }

    // Two cases: with a stored scan the preview moves onto it, and without one the ordinary page
    // stays.
    void thePreviewFollowsTheSwitch_data()
    {
        QTest::addColumn<bool>("withScan");
        QTest::addColumn<bool>("onScan");
        QTest::newRow("switch on, page has a scan") << true << true;
        QTest::newRow("switch on, page without a scan") << false << false;
    }

    void thePreviewFollowsTheSwitch()
    {
        QFETCH(bool, withScan);
        QFETCH(bool, onScan);
        if (withScan)
            writeScan(env->workingPath("grafika/skany/klasa1_str1.png"));
        // A class file holding one student block. Opening it fills the tree, and selecting the
        // first child of the first top-level item shows that page.
        const QString classFile = env->root() + "/klasa.kbrp";
        writeLines(classFile, {block::headerLine("Lis Ewa"), block::kEndLine});
        window->openFromCommandLine(classFile);
        window->TreeView->setCurrentItem(window->TreeView->topLevelItem(0)->child(0));
        // The page rectangle of the ordinary preview, taken before the switch, so each later state
        // can be compared with it.
        const QRectF ordinary(previewRectangle(PageOrientation::Portrait));
        QCOMPARE(window->preview().pageRect(0), ordinary);

        QTest::mouseClick(window->PodgladNaSkanieCheckBox, Qt::LeftButton);
        // The switch is written to the settings file as soon as it is clicked.
        QCOMPARE(strFunWczytajDanaZPlikuUstawien(settings::kScanPreview), settings::kTrue);
        // On the scan once it is read: an A4 sheet at 125 dpi, the page where
        // the remembered preset puts it.
        QTRY_COMPARE(window->preview().image(0).size() == sheetPixelSize(true, kScanPreviewDpi), onScan);
        QCOMPARE(window->preview().pageRect(0) != ordinary, onScan);
        // The label in the main window shows the same image as page 0 of the preview.
        QCOMPARE(window->Image1->pixmap().size(), window->preview().image(0).size());

        QTest::mouseClick(window->PodgladNaSkanieCheckBox, Qt::LeftButton);
        QCOMPARE(strFunWczytajDanaZPlikuUstawien(settings::kScanPreview), settings::kFalse);
        // Turning the switch off brings back the ordinary rectangle without waiting.
        QCOMPARE(window->preview().pageRect(0), ordinary);
        // A page without a scan is not an error, so no message is shown.
        QVERIFY(env->prompter.messageTexts().isEmpty());
    }

    void thePreviewStaysLiveWhileASlowScanIsReadAndSaysWhyItGaveUp()
    {
        // Lowers the read deadline to 2 s, so the slow PDF is given up within the test. The "2 s"
        // in the expected message comes from this value.
        scanReadLimits().deadlineMs = 2000;
        const QString scan = env->workingPath("grafika/skany/klasa1_str1.pdf");
        QDir().mkpath(QFileInfo(scan).absolutePath());
        writeSlowPdf(scan);
        const QString classFile = env->root() + "/klasa.kbrp";
        writeLines(classFile, {block::headerLine("Lis Ewa"), block::kEndLine});
        window->openFromCommandLine(classFile);
        // The window is shown and exposed because the click below lands on the tree's viewport at
        // the item's visual rectangle, which needs real geometry.
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QTest::mouseClick(window->PodgladNaSkanieCheckBox, Qt::LeftButton);
        int ticks = 0;
        QTimer clock;
        // The 10 ms timer can fire only while the event loop runs, so `ticks` measures how long
        // the loop ran.
        connect(&clock, &QTimer::timeout, [&] { ++ticks; });
        clock.start(10);
        window->TreeView->expandItem(window->TreeView->topLevelItem(0));
        QTreeWidgetItem *certificate = window->TreeView->topLevelItem(0)->child(0);
        QTest::mouseClick(window->TreeView->viewport(), Qt::LeftButton, {},
                          window->TreeView->visualItemRect(certificate).center());
        // The click is answered at once with the page as always.
        QCOMPARE(window->TreeView->currentItem(), certificate);
        QCOMPARE(window->preview().pageRect(0), QRectF(previewRectangle(PageOrientation::Portrait)));
        // No ticks yet: the click handler returned without waiting inside the event loop.
        QCOMPARE(ticks, 0);
        // The message comes only after the 2 s deadline. The `QTRY` macro runs the loop meanwhile,
        // which lets the timer tick.
        QTRY_COMPARE_WITH_TIMEOUT(env->prompter.messageTexts().size(), 1, 20000);
        // The window's own loop ran all the while the scan was read.
        QVERIFY2(ticks >= 50, qPrintable(QString::number(ticks)));
        QCOMPARE(env->prompter.messageTexts().first(),
                 "Odczyt skanu trwał dłużej niż 2 s i został przerwany:\n" + scan);
        QCOMPARE(window->preview().pageRect(0), QRectF(previewRectangle(PageOrientation::Portrait)));
        // The refusal is told once: the page drawn again shows as always, quietly.
        QTest::mouseClick(window->PodgladNaSkanieCheckBox, Qt::LeftButton);
        QTest::mouseClick(window->PodgladNaSkanieCheckBox, Qt::LeftButton);
        // Gives the redrawn page time to post any second message before the count is checked.
        QTest::qWait(100);
        QCOMPARE(env->prompter.messageTexts().size(), 1);
    }

    void refusalsEndingWhileOneIsOpenAreToldAfterIt()
    {
        SlowReader reader;
        // Makes `reader` the prompter for the whole program. The end of the test puts the
        // environment's prompter back for `cleanup`.
        runtime::setPrompter(&reader);
        scanReadLimits().deadlineMs = 2000;
        const QString folder = env->workingPath("grafika/skany");
        QDir().mkpath(folder);
        writeOnePagePdf(folder + "/klasa1_str1.pdf", "0 0 1 1", "0 0 1 1 re f\n"); // refused at once
        writeSlowPdf(folder + "/klasa1_str2.pdf");                                // refused at the deadline
        const QString classFile = env->root() + "/klasa.kbrp";
        writeLines(classFile, {block::headerLine("Lis Ewa"), block::kEndLine});
        window->openFromCommandLine(classFile);
        QTest::mouseClick(window->PodgladNaSkanieCheckBox, Qt::LeftButton);
        window->TreeView->setCurrentItem(window->TreeView->topLevelItem(0)->child(0));
        // Page 1 is refused at once. Page 2 is refused at its 2 s deadline, while the first
        // message's 3 s wait is still running.
        QTRY_COMPARE_WITH_TIMEOUT(reader.messageTexts().size(), 2, 20000);
        QTRY_COMPARE(reader.open, 0);
        // Exactly 1: the second refusal was held until the first message closed, and was not shown
        // inside it.
        QCOMPARE(reader.mostOpen, 1);
        QVERIFY2(reader.messageTexts().at(0).startsWith("Strona pliku PDF ze skanem ma 0,4 × 0,4 mm"),
                 qPrintable(reader.messageTexts().at(0)));
        QCOMPARE(reader.messageTexts().at(1),
                 "Odczyt skanu trwał dłużej niż 2 s i został przerwany:\n" + folder + "/klasa1_str2.pdf");
        runtime::setPrompter(&env->prompter);
    }
};

QTEST_MAIN(ScanFormsTest)
#include "tst_scan_forms.moc"
