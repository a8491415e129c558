// The desktop program's start: caption, check box from the settings, and an
// immediate end when the working folder cannot be prepared.
#include "MainWindow.h"
#include "TestEnvironment.h"

#include <QCheckBox>
#include <QLabel>
#include <QStatusBar>
#include <QtTest>

using namespace krevol;
using namespace krevol::test;

// Each case builds its own TestEnvironment, so files written into one working folder never reach
// another case.
class MainWindowStartupTest : public QObject
{
    Q_OBJECT
private slots:
    // The settings file is written before the window exists. Because the box starts ticked, seeing
    // it cleared afterwards shows that vFunInicjalizujProgram, not the constructor, applies the
    // FALSE from the settings.
    void startSetsTheCaptionAndTheCheckBox()
    {
        TestEnvironment env;
        env.prepareWorkingFolder();
        writeLines(env.workingPath("ustawienia.set"), {"<WYKRESKUJ PUSTE>FALSE"});
        TFGlowna window;
        QVERIFY(window.WykreskujPusteCheckBox->isChecked()); // ticked in the design
        QVERIFY(window.vFunInicjalizujProgram());
        QVERIFY(window.windowTitle().endsWith(QStringLiteral("wersja: 1.1.4")));
        QCOMPARE(window.windowTitle(),
                 QStringLiteral("Drukowanie świadectw dla Zasadnicza Szkoła Zawodowa Przysposabiająca, wersja: 1.1.4"));
        QVERIFY(!window.WykreskujPusteCheckBox->isChecked());
        QCOMPARE(window.PageControl->tabText(0), QStringLiteral("Strona 1"));
        QCOMPARE(window.PageControl->tabText(1), QStringLiteral("Strona 2"));
    }

    void recoveredWorkShowsItsFileInTheStatusBarAndACleanExitLeavesNoWork()
    {
        TestEnvironment env;
        env.prepareWorkingFolder();
        // A leftover data_temp.tmp holding one student block, with data_temp.zrodlo naming the
        // class file it came from, is the unfinished work that offerCrashRecovery offers back.
        writeLines(env.workingPath("data_temp.tmp"), {"<DANE SWIADECTW DLA: Lis Ewa>", "</DANE SWIADECTW>"});
        writeLines(env.workingPath("data_temp.zrodlo"), {env.root() + "/klasa.kbrp"});
        TFGlowna window;
        QVERIFY(window.vFunInicjalizujProgram());
        // Answers are queued before the call that asks. Yes accepts the recovery.
        env.prompter.answer(MessageAnswer::Yes);
        QVERIFY(window.offerCrashRecovery());
        auto *status = window.findChild<QStatusBar *>(QStringLiteral("StatusBar"));
        QVERIFY(status);
        QVERIFY(!status->findChildren<QLabel *>().isEmpty());
        // The first label shows the source path read from data_temp.zrodlo, not the temporary
        // file's own name.
        QCOMPARE(status->findChildren<QLabel *>().first()->text(), env.root() + "/klasa.kbrp");
        // Recovered work counts as changed, so closing asks about saving. The two answers below
        // cover that question and the one about ending the work.
        QVERIFY(window.session().changed);
        env.prompter.answer(MessageAnswer::No);  // do not save
        env.prompter.answer(MessageAnswer::Yes); // end the work
        QVERIFY(window.close());
        // After a close that does not save, the temporary file is removed, so the next start
        // offers nothing.
        QVERIFY(!QFile::exists(env.workingPath("data_temp.tmp")));
    }

    void aStartWithoutTheStartupListEndsWithoutQuestions()
    {
        TestEnvironment env;
        TFGlowna window;
        // No working folder was prepared, so initialization fails. closeWithoutAsking is set and
        // exactly one prompt is made: the report of the failure.
        QVERIFY(!window.vFunInicjalizujProgram());
        QVERIFY(window.session().closeWithoutAsking);
        QCOMPARE(env.prompter.calls().size(), 1);
    }
};

QTEST_MAIN(MainWindowStartupTest)
#include "tst_mainwindow_startup.moc"
