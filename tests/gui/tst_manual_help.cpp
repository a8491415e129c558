// The help entries open the user manual in the desktop's browser: the start
// page from the main window, the printing page from the print dialog; a
// desktop that cannot open it, or a missing manual, is told to the user.
#include "MainWindowTestBase.h"
#include "ModalDriver.h"
#include "TestEnvironment.h"
#include "print/PrintDialog.h"
#include "system/ProgramLog.h"

#include <QAction>
#include <QDesktopServices>
#include <QDirIterator>
#include <QPushButton>
#include <QToolButton>
#include <QUrl>
#include <QtTest>

using namespace krevol;
using namespace krevol::test;

// Stands in for the desktop's browser: it takes the pages it is given.
class Browser : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl &url) { opened << url; }
};

class ManualHelpTest : public MainWindowTestBase
{
    Q_OBJECT
    Browser browser;

    void installManual()
    {
        const QDir source(QStringLiteral(KREVOL_MANUAL_DIR));
        QDirIterator it(source.path(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            const QString target = env->programPath("instrukcja/" + source.relativeFilePath(file));
            QDir().mkpath(QFileInfo(target).absolutePath());
            QVERIFY(QFile::copy(file, target));
        }
    }

    // Runs a help entry of the main window by its object name.
    void trigger(const QString &entry)
    {
        if (auto *action = window->findChild<QAction *>(entry))
            action->trigger();
        else
            window->findChild<QToolButton *>(entry)->click();
    }

private slots:
    void init()
    {
        QVERIFY(openMainWindow());
        env->prompter.clear();
    }
    void cleanup()
    {
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        browser.opened.clear();
        closeMainWindow();
    }

    void theBrowserGetsTheStartPage_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::newRow("Pomoc → Instrukcja obsługi") << "Instrukcjaobsugi1";
        QTest::newRow("the tool bar's help button") << "PomocToolButton";
    }

    void theBrowserGetsTheStartPage()
    {
        QFETCH(QString, entry);
        installManual();
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &browser, "open");
        trigger(entry);
        QCOMPARE(browser.opened, QList<QUrl>{QUrl::fromLocalFile(env->programPath("instrukcja/index.html"))});
        QVERIFY(env->prompter.calls().isEmpty());
    }

    void thePrintDialogsHelpOpensThePrintingPage()
    {
        installManual();
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &browser, "open");
        TFDrukuj dialog;
        dialog.PomocButton->click();
        QCOMPARE(browser.opened, QList<QUrl>{QUrl::fromLocalFile(env->programPath("instrukcja/drukowanie.html"))});
    }

    void withoutABrowserTheMessageSaysWhereTheManualIs()
    {
        // The offscreen platform has no launcher, like a desktop without xdg-open.
        installManual();
        trigger(QStringLiteral("Instrukcjaobsugi1"));
        QCOMPARE(env->prompter.calls().size(), 1);
        const PromptCall &call = env->prompter.calls().first();
        QCOMPARE(call.text, "Nie udało się otworzyć instrukcji obsługi w przeglądarce.\nInstrukcja jest w pliku:\n"
                                + env->programPath("instrukcja/index.html")
                                + "\nOtwórz ten plik w przeglądarce internetowej.");
        QCOMPARE(call.caption, QStringLiteral("Instrukcja obsługi"));
        QCOMPARE(call.icon, MessageIcon::Information);
    }

    void aMissingManualIsReportedAndLogged()
    {
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &browser, "open");
        trigger(QStringLiteral("PomocToolButton"));
        QVERIFY(browser.opened.isEmpty());
        const QString text = "Brak instrukcji obsługi w folderze programu:\n" + env->programPath("instrukcja/index.html");
        QCOMPARE(env->prompter.messageTexts(), QStringList{text});
        QCOMPARE(env->prompter.calls().first().icon, MessageIcon::Warning);
        QVERIFY(readLines(env->workingPath("logi.txt")).join('\n').contains(text.section('\n', 0, 0)));
    }
};

QTEST_MAIN(ManualHelpTest)
#include "tst_manual_help.moc"
