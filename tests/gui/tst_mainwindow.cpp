// The main window's commands as a user drives them, answered by the scripted Prompter.
#include "LogViewer.h"
#include "MainWindowTestBase.h"
#include "MainWindow.h"
#include "render/DocumentPreview.h"
#include "system/ProgramLog.h"
#include "ModalDriver.h"
#include "ModelFixtures.h"
#include "StudentDialog.h"
#include "TestEnvironment.h"
#include "datafile/StudentBlock.h"
#include "datafile/StudentStore.h"
#include "print/ClassListDialog.h"
#include "system/Settings.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QToolButton>
#include <QToolBar>
#include <QTreeWidget>
#include <QtTest>

using namespace krevol;
using namespace krevol::test;

namespace {

// Exercises the main window's commands by calling its slots, clicking its buttons and triggering
// its actions, with the test environment's prompter answering each question from a queue of
// scripted answers and recording every call it gets. init opens the window and writes a
// two-student class file without loading it, so a test opens the file through openFromCommandLine
// only when it needs it, and cleanup closes the window. Modal dialogs are driven through whenShown
// callbacks that fill the student dialog with type and press its buttons. Each test then checks
// the tree, the session's flags and student data, the preview images, the working folder's files
// and the recorded messages.
QString mustSave() { return QStringLiteral("Czy chcesz zapisać zmiany ?"); }
QString reallyEnd() { return QStringLiteral("Czy na pewno chcesz zakończyć pracę ?"); }

// Sets one field of the student dialog by its item key: a line edit gets the text, an editable
// combo its edit text, and any other combo selects the entry whose text matches exactly, which
// clears the selection when findText finds none (-1); other widget kinds are left untouched.
void type(TFDaneUcznia *dialog, const QString &item, const QString &text)
{
    QWidget *field = dialog->field(item);
    if (auto *edit = qobject_cast<QLineEdit *>(field))
        edit->setText(text);
    else if (auto *combo = qobject_cast<QComboBox *>(field))
        combo->isEditable() ? combo->setEditText(text) : combo->setCurrentIndex(combo->findText(text));
}

} // namespace

class MainWindowTest : public MainWindowTestBase
{
    Q_OBJECT
private:
    QString classFile;

    // Finds a top-level row by exact text; with a null document it returns that row, otherwise the
    // child with that text, and a student row without that child does not stop the search of later
    // rows. An empty but non-null document would look for the child with empty text. Returns
    // nullptr when nothing matches.
    QTreeWidgetItem *entry(const QString &student, const QString &document = QString())
    {
        for (int i = 0; i < window->TreeView->topLevelItemCount(); ++i) {
            QTreeWidgetItem *item = window->TreeView->topLevelItem(i);
            if (item->text(0) != student)
                continue;
            if (document.isNull())
                return item;
            for (int c = 0; c < item->childCount(); ++c)
                if (item->child(c)->text(0) == document)
                    return item->child(c);
        }
        return nullptr;
    }
    // Texts of the prompter's message calls only; file dialog answers are not among them.
    QStringList messages() const { return env->prompter.messageTexts(); }

private slots:
    void init()
    {
        QVERIFY(openMainWindow());
        // The space in the name is what commandLineOpensAPathWithBlanks checks.
        classFile = env->root() + QStringLiteral("/moja klasa.kbrp");
        writeLines(classFile, {block::headerLine("Łukasz Jan"), block::kEndLine, block::headerLine("Lis Ewa"),
                               block::kEndLine});
        // Clears anything opening the window asked, so each test counts only its own prompts.
        env->prompter.clear();
    }
    void cleanup()
    {
        closeMainWindow();
    }

    void commandLineOpensAPathWithBlanks()
    {
        window->openFromCommandLine(classFile);
        QCOMPARE(window->statusText(), classFile);
        // The file lists the students in the other order, so the tree orders students rather than
        // following the file.
        QCOMPARE(topLevelTexts(), (QStringList{"Lis Ewa", "Łukasz Jan"}));
        QTreeWidgetItem *lis = entry("Lis Ewa");
        // Every student gets nine document rows, and the fourth one (index 3) has no text.
        QCOMPARE(lis->childCount(), 9);
        QCOMPARE(lis->child(0)->text(0), QStringLiteral("MEN-I/19/2 świadectwo kl. 1"));
        QCOMPARE(lis->child(3)->text(0), QString());
        QCOMPARE(lis->child(8)->text(0), QStringLiteral("MEN-I/41b/2 arkusz ocen str. 5"));
    }

    void commandLineTailsOfFiveCharactersAreIgnored()
    {
        // Relative names given to openFromCommandLine are resolved against the current folder, set
        // here to the environment's root.
        QDir::setCurrent(env->root());
        writeLines(env->root() + "/a.bcd", {block::headerLine("X Y"), block::kEndLine});
        // A file whose name does not end in .kbrp is not loaded even though its contents are
        // valid.
        window->openFromCommandLine(QStringLiteral("a.bcd"));
        QCOMPARE(window->TreeView->topLevelItemCount(), 0);
        // A missing .kbrp file leaves the window empty and, unlike opening from the file dialog,
        // shows no message.
        window->openFromCommandLine(QStringLiteral("nie-ma-takiego.kbrp"));
        QCOMPARE(window->statusText(), QString());
        QVERIFY(messages().isEmpty());
    }

    void popupMenuFollowsTheSelection()
    {
        window->openFromCommandLine(classFile);
        window->TreeView->setCurrentItem(nullptr);
        // Called directly once with nothing selected; the later checks depend on the menu being
        // updated when the current item changes.
        window->vFunUstawMenuDrzewa();
        QVERIFY(!window->Edytujdaneucznia1->isEnabled());
        QVERIFY(!window->Drukujwybranewiadectwo2->isEnabled());
        window->TreeView->setCurrentItem(entry("Lis Ewa"));
        QVERIFY(window->Usudaneucznia1->isEnabled());
        QVERIFY(!window->Edytujdokument1->isEnabled());
        // On the row with empty text, the student commands stay enabled while editing a document
        // is disabled.
        window->TreeView->setCurrentItem(entry("Lis Ewa")->child(3)); // the blank line
        QVERIFY(window->Edytujdaneucznia1->isEnabled());
        QVERIFY(!window->Edytujdokument1->isEnabled());
        window->TreeView->setCurrentItem(entry("Lis Ewa", "MEN-I/19/2 świadectwo kl. 2"));
        QVERIFY(window->Edytujdokument1->isEnabled());
        // The selected document row's student is reported by its top-level text.
        QCOMPARE(window->strFunWybranyElement(TFGlowna::Selected::Student), QStringLiteral("Lis Ewa"));
    }

    void newFileWithChangesKeepsTheFileWhenTheSaveIsCancelled()
    {
        window->openFromCommandLine(classFile);
        window->session().changed = true;
        window->session().dataFilePath = QString(); // never saved: "Zapisz" becomes "Zapisz jako"
        // Yes answers the save question; with no path, saving opens the save-as dialog, and the
        // nullopt text answer cancels it.
        env->prompter.answer(MessageAnswer::Yes);
        env->prompter.answerText(std::nullopt);
        window->NowyPlikToolButtonClick();
        QCOMPARE(env->prompter.calls().first().text, mustSave());
        QCOMPARE(env->prompter.calls().first().caption, QStringLiteral("Edycja"));
        QCOMPARE(env->prompter.calls().first().icon, MessageIcon::Question);
        // A cancelled save stops the new file, so both students remain.
        QCOMPARE(window->TreeView->topLevelItemCount(), 2);
        // The working copy of the open file in the working folder is kept as well.
        QVERIFY(QFile::exists(env->workingPath("data_temp.tmp")));
    }

    void newFileEmptiesTheWindow()
    {
        window->openFromCommandLine(classFile);
        // With nothing changed, the new file asks nothing, empties the tree and status text, and
        // deletes the working copy.
        window->NowyPlikToolButtonClick();
        QVERIFY(messages().isEmpty());
        QCOMPARE(window->TreeView->topLevelItemCount(), 0);
        QCOMPARE(window->statusText(), QString());
        QVERIFY(!QFile::exists(env->workingPath("data_temp.tmp")));
    }

    // "Drukuj dla całej klasy…" lists the students of the file now open:
    // none once the file is closed, only those added since.
    void printingForTheClassListsOnlyTheOpenFilesStudents_data()
    {
        // Chooses how the open file stops being open: a new file, or an open that fails on a
        // missing path.
        QTest::addColumn<bool>("failedOpen");
        QTest::newRow("Nowy plik") << false;
        QTest::newRow("a file that cannot be opened") << true;
    }

    void printingForTheClassListsOnlyTheOpenFilesStudents()
    {
        QFETCH(bool, failedOpen);
        window->openFromCommandLine(classFile);
        if (failedOpen) {
            // The file dialog's answer is a path that does not exist, so the open fails and the
            // window empties, as openingAFileFailsCleanly checks.
            env->prompter.answerText(env->root() + "/nie-ma-takiego.kbrp");
            QTest::mouseClick(window->findChild<QToolButton *>("OtworzPlikToolButton"), Qt::LeftButton);
        } else {
            QTest::mouseClick(window->findChild<QToolButton *>("NowyPlikToolButton"), Qt::LeftButton);
        }
        // Drops the prompts of closing the file, so only the print command's message is compared.
        env->prompter.clear();
        bool listed = false;
        // listed stays false unless the class print dialog is shown at all.
        whenShown<TFDrukujKlase>([&](TFDrukujKlase *) { listed = true; });
        window->findChild<QAction *>("Drukujdlacaejklasy1")->trigger();
        QVERIFY(!listed);
        QCOMPARE(messages(), QStringList{"W pliku nie ma uczniów do wydruku"});

        // A student added to the new file is the only one listed.
        whenShown<TFDaneUcznia>([](TFDaneUcznia *dialog) {
            type(dialog, student::kSurname, QStringLiteral("Nowak"));
            type(dialog, student::kFirstName, QStringLiteral("Anna"));
            type(dialog, student::kGender, QStringLiteral("kobieta"));
            type(dialog, student::kPesel, QStringLiteral("99090101247"));
            QTest::mouseClick(dialog->OKButton, Qt::LeftButton);
        });
        window->DodajUczniaToolButtonClick();
        QStringList offered;
        // checkedStudents gives the names the class print dialog offers ticked.
        whenShown<TFDrukujKlase>([&](TFDrukujKlase *students) { offered = students->checkedStudents(); });
        window->findChild<QAction *>("Drukujdlacaejklasy1")->trigger();
        QCOMPARE(offered, QStringList{"Nowak Anna"});
    }

    void aCancelledSaveKeepsTheChangedFlagSoClosingAsks()
    {
        window->openFromCommandLine(classFile);
        window->session().dataFilePath = QString();
        window->session().changed = true;
        // The empty path makes Zapisz1Click open the save-as dialog, and the nullopt answer
        // cancels it.
        env->prompter.answerText(std::nullopt);
        window->Zapisz1Click();
        QVERIFY(window->session().changed);
        env->prompter.clear();
        // The first No declines saving and the second declines ending, so close must return false.
        env->prompter.answer(MessageAnswer::No);
        env->prompter.answer(MessageAnswer::No);
        window->show();
        QVERIFY(!window->close());
        QCOMPARE(messages(), (QStringList{mustSave(), reallyEnd()}));
        // The second question, about ending, carries its own caption.
        QCOMPARE(env->prompter.calls().at(1).caption, QStringLiteral("Koniec"));
    }

    void savingClearsTheChangedFlag()
    {
        window->openFromCommandLine(classFile);
        window->session().changed = true;
        // With the file's path still set, saving writes it without any dialog and clears the flag.
        window->Zapisz1Click();
        QVERIFY(!window->session().changed);
        window->session().changed = true;
        // Answers the save-as dialog; the status text then shows the new path.
        env->prompter.answerText(env->root() + "/kopia.kbrp");
        window->Zapiszjako1Click();
        QVERIFY(window->session().changed); // "Zapisz jako" leaves the flag alone
        QCOMPARE(window->statusText(), env->root() + "/kopia.kbrp");
    }

    void koniecWithoutChangesAsksOnlyWhetherToEnd()
    {
        env->prompter.answer(MessageAnswer::Yes);
        window->show();
        // Even with this flag set the end question is asked once; the queued Yes answers it and
        // the window hides.
        window->session().closeWithoutAsking = true;
        window->Koniec1Click();
        QCOMPARE(messages(), QStringList{reallyEnd()});
        QVERIFY(!window->isVisible());
    }

    void openingAFileFailsCleanly()
    {
        window->openFromCommandLine(classFile);
        env->prompter.answerText(env->root() + "/nie-ma.kbrp");
        // The open closes the old file before it fails, so the window is left empty and the
        // working copy removed.
        window->OtworzPlikToolButtonClick();
        QCOMPARE(window->statusText(), QString());
        QCOMPARE(window->TreeView->topLevelItemCount(), 0);
        QVERIFY(!QFile::exists(env->workingPath("data_temp.tmp")));
        QCOMPARE(messages().size(), 1);
        // Only the end of the single message is fixed; what comes before it may vary.
        QVERIFY(messages().first().endsWith("Dane świadectw nie zostały wczytane."));
    }

    // Each row names a slot, invoked by name, and the warning it must give when nothing is
    // selected.
    void commandsThatNeedASelectionSaySo_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("text");
        QTest::newRow("edit student") << "EdytujDaneUczniaToolButtonClick" << "Nie wybrano ucznia z listy";
        QTest::newRow("delete student") << "UsunUczniaToolButtonClick" << "Nie wybrano ucznia z listy";
        QTest::newRow("print") << "DrukujToolButtonClick" << "Zaznacz świadectwo które chciesz wydrukować";
    }

    void commandsThatNeedASelectionSaySo()
    {
        QFETCH(QString, command);
        QFETCH(QString, text);
        // invokeMethod returns false when no slot has that name, so a renamed slot fails here; no
        // file is open, so nothing can be selected.
        QVERIFY(QMetaObject::invokeMethod(window.get(), qPrintable(command)));
        QCOMPARE(messages(), QStringList{text});
        QCOMPARE(env->prompter.calls().first().caption, QStringLiteral("Brak wyboru"));
        QCOMPARE(env->prompter.calls().first().icon, MessageIcon::Warning);
    }

    void editingADocumentOffersTheTemplateFirst()
    {
        // An empty settings file makes the document editor first offer to create the school
        // template.
        writeLines(env->workingPath("ustawienia.set"), {});
        // No declines the template, and the missing-selection message then follows as the second
        // call.
        env->prompter.answer(MessageAnswer::No);
        window->EdytujSwiadectwoToolButtonClick();
        QCOMPARE(messages(), (QStringList{"Szablon danych szkoły nie został jeszcze utworzony.\nCzy chcesz utworzyć szablon teraz ?",
                                          "Nie wybrano świadectwa z listy"}));
        QCOMPARE(env->prompter.calls().first().caption, QStringLiteral("Szablon"));
        // The session is marked changed after this sequence, as the check requires.
        QVERIFY(window->session().changed);
    }

    void deletingAsksAndRemovesTheStudent()
    {
        window->openFromCommandLine(classFile);
        // Deleting from a document row removes that row's whole student.
        window->TreeView->setCurrentItem(entry("Lis Ewa", "MEN-I/20/2 świadectwo ukończenia"));
        // Yes confirms the question naming the student.
        env->prompter.answer(MessageAnswer::Yes);
        window->UsunUczniaToolButtonClick();
        QCOMPARE(messages(), QStringList{"Czy na pewno chcesz skasować dane ucznia:\nLis Ewa"});
        QCOMPARE(env->prompter.calls().first().caption, QStringLiteral("Usuń"));
        QCOMPARE(topLevelTexts(), QStringList{"Łukasz Jan"});
        QVERIFY(window->session().changed);
    }

    // Columns: the student removed and whether the preview must go back to its empty background.
    void thePreviewFollowsTheRemovalOfItsStudent_data()
    {
        QTest::addColumn<QString>("removed");
        QTest::addColumn<bool>("cleared");
        QTest::newRow("the shown student") << "Lis Ewa" << true;
        QTest::newRow("another student") << "Łukasz Jan" << false;
    }

    void thePreviewFollowsTheRemovalOfItsStudent()
    {
        QFETCH(QString, removed);
        QFETCH(bool, cleared);
        window->openFromCommandLine(classFile);
        window->TreeView->setCurrentItem(entry("Lis Ewa", "MEN-I/20/2 świadectwo ukończenia"));
        // Both preview pages while a document of the first student is shown.
        const QImage shown[] = {window->preview().image(0), window->preview().image(1)};
        window->TreeView->setCurrentItem(entry(removed));
        env->prompter.answer(MessageAnswer::Yes);
        window->UsunUczniaToolButtonClick();
        for (int page = 0; page < 2; ++page) {
            const QImage now = window->preview().image(page);
            // Removing another student must leave both pages exactly as they were.
            if (!cleared) {
                QCOMPARE(now, shown[page]);
                continue;
            }
            // The shown student's removal brings back each page's background image from the
            // working folder; both sides are converted to RGB32 so only the pixels are compared.
            const QImage background(env->workingPath(page == 0 ? "grafika/sw_str1_prw.bmp" : "grafika/sw_str2_prw.bmp"));
            QCOMPARE(now.convertToFormat(QImage::Format_RGB32), background.convertToFormat(QImage::Format_RGB32));
            // The page label's pixmap keeps the size of the first preview page.
            QCOMPARE(window->Image1->pixmap().toImage().size(), window->preview().image(0).size());
        }
    }

    void renamingTheShownStudentRedrawsThePreview()
    {
        window->openFromCommandLine(classFile);
        // Replaces the header-only student with a full stored record so the dialog has data to
        // edit, then reloads the list.
        StudentStore store(window->session());
        QVERIFY(store.bFunUsunUcznia(QStringLiteral("Lis Ewa")));
        storeStudent(window->session(), QStringLiteral("Lis"), QStringLiteral("Ewa"));
        QVERIFY(store.bFunWczytajListeUczniow());
        window->TreeView->setCurrentItem(entry("Lis Ewa", "MEN-I/19/2 świadectwo kl. 1"));
        const QImage before = window->preview().image(0);
        whenShown<TFDaneUcznia>([](TFDaneUcznia *dialog) {
            type(dialog, student::kSurname, QStringLiteral("Kot"));
            type(dialog, student::kFirstName, QStringLiteral("Ewa"));
            type(dialog, student::kGender, QStringLiteral("kobieta"));
            type(dialog, student::kPesel, QStringLiteral("99090101247"));
            dialog->OKButton->click();
        });
        window->EdytujDaneUczniaToolButtonClick();
        QVERIFY2(messages().isEmpty(), qPrintable(messages().join("/")));
        QCOMPARE(topLevelTexts(), (QStringList{"Kot Ewa", "Łukasz Jan"}));
        const QImage redrawn = window->preview().image(0);
        // The new surname must change the drawn certificate.
        QVERIFY(redrawn != before);
        // What a click on the renamed student's certificate draws.
        window->TreeView->setCurrentItem(entry("Kot Ewa", "MEN-I/19/2 świadectwo kl. 1"));
        // The redraw after the rename matches what selecting the renamed row draws afresh.
        QCOMPARE(redrawn, window->preview().image(0));
    }

    void wheelMovesBothPages()
    {
        // Pages larger than the window give both scroll boxes room to scroll.
        window->Image1->setFixedSize(1100, 3000);
        window->Image2->setFixedSize(1100, 3000);
        window->resize(900, 600);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // An angle delta of -120 is one notch of a wheel turned towards the user.
        QWheelEvent wheel(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        // Sent only to the first box's viewport.
        QApplication::sendEvent(window->ScrollBox1->viewport(), &wheel);
        // One notch towards the user scrolls both pages down by 120 pixels.
        QCOMPARE(window->ScrollBox1->verticalScrollBar()->value(), 120);
        window->PageControl->setCurrentIndex(1);
        // The second box has moved too, though it never got the event.
        QCOMPARE(window->ScrollBox2->verticalScrollBar()->value(), 120);
    }

    // A page of another size starts from its top left corner: the practical
    // classes page after a portrait page scrolled to its foot, and back.
    void aPageOfAnotherSizeIsShownFromItsTop()
    {
        window->setGeometry(QRect(0, 0, 1024, 768));
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        window->openFromCommandLine(classFile);
        // Scrolls the item into view before clicking the centre of its rectangle, and checks that
        // the click made it current.
        const auto click = [&](const QString &document) {
            QTreeWidgetItem *item = entry("Lis Ewa", document);
            window->TreeView->scrollToItem(item);
            QTest::mouseClick(window->TreeView->viewport(), Qt::LeftButton, {},
                              window->TreeView->visualItemRect(item).center());
            QCOMPARE(window->TreeView->currentItem(), item);
        };
        QScrollBar *down = window->ScrollBox1->verticalScrollBar();
        QScrollBar *across = window->ScrollBox1->horizontalScrollBar();
        // The first click shows a page of the other size, so the loop then changes size on each
        // click: page 5, then back to page 4.
        click(QStringLiteral("MEN-I/41b/2 arkusz ocen str. 4"));
        for (const QString &document : {QStringLiteral("MEN-I/41b/2 arkusz ocen str. 5"),
                                        QStringLiteral("MEN-I/41b/2 arkusz ocen str. 4")}) {
            // Scrolled to the far corner on both axes before each click.
            down->setValue(down->maximum());
            across->setValue(across->maximum());
            // Makes sure the page can scroll, so the reset to 0 that follows is a real change.
            QVERIFY(down->value() > 0);
            click(document);
            QCOMPARE(down->value(), 0);
            QCOMPARE(across->value(), 0);
        }
        // Another student's page of the same size stays where it is.
        down->setValue(down->maximum() / 2);
        // The value the page-4 page of the other student must not change.
        const int kept = down->value();
        QTreeWidgetItem *other = entry("Łukasz Jan", "MEN-I/41b/2 arkusz ocen str. 4");
        window->TreeView->scrollToItem(other);
        QTest::mouseClick(window->TreeView->viewport(), Qt::LeftButton, {}, window->TreeView->visualItemRect(other).center());
        // Same page size, so the scroll position is kept rather than reset.
        QCOMPARE(down->value(), kept);
    }

    void addingAStudentThroughTheDialog()
    {
        whenShown<TFDaneUcznia>([](TFDaneUcznia *dialog) {
            type(dialog, student::kSurname, QStringLiteral("wrona"));
            type(dialog, student::kFirstName, QStringLiteral("ćma"));
            type(dialog, student::kGender, QStringLiteral("kobieta"));
            type(dialog, student::kPesel, QStringLiteral("99090101247"));
            type(dialog, student::kBirthTown, QStringLiteral("Łowicz"));
            dialog->OKButton->click();
        });
        window->DodajUczniaToolButtonClick();
        QVERIFY(window->session().changed);
        // The surname typed as wrona is listed as Wrona, while the first name keeps its case as
        // typed.
        QCOMPARE(topLevelTexts(), QStringList{"Wrona ćma"});
        QVERIFY(messages().isEmpty());
        // The next new student starts with the town of birth of the last one.
        QCOMPARE(window->session().student().text(student::kBirthTown), QStringLiteral("Łowicz"));
        // The second dialog starts with the remembered town and an empty surname.
        whenShown<TFDaneUcznia>([](TFDaneUcznia *dialog) {
            QCOMPARE(qobject_cast<QComboBox *>(dialog->field(student::kBirthTown))->currentText(), QStringLiteral("Łowicz"));
            QCOMPARE(qobject_cast<QLineEdit *>(dialog->field(student::kSurname))->text(), QString());
        });
        window->DodajUczniaToolButtonClick();
    }

    void studentDialogChecksInOrder_data()
    {
        // Each row fills the fields only up to the check that should fail, so the rows show the
        // order: surname, first name, gender, PESEL length, then characters the file cannot hold.
        QTest::addColumn<QString>("surname");
        QTest::addColumn<QString>("firstName");
        QTest::addColumn<QString>("gender");
        QTest::addColumn<QString>("pesel");
        QTest::addColumn<QString>("message");
        // The expected focused widget's objectName, which equals the field's item key.
        QTest::addColumn<QString>("focus");
        QTest::newRow("surname") << "" << "" << "" << "" << "Nazwisko ucznia jest wymagane" << student::kSurname;
        QTest::newRow("first name") << "Kos" << "" << "" << "" << "Imię ucznia jest wymagane" << student::kFirstName;
        QTest::newRow("gender") << "Kos" << "Ala" << "" << "" << "Płeć ucznia jest wymagana" << student::kGender;
        // Ten digits, one short, fails the length check.
        QTest::newRow("short PESEL") << "Kos" << "Ala" << "kobieta" << "1234567890"
                                     << "Brak numeru PESEL lub jego długość jest niewłaściwa" << student::kPesel;
        // The eleven letters pass the length check, so the characters of the first name are
        // checked before any check on the PESEL's contents.
        QTest::newRow("text the file cannot hold") << "Kos" << "Аля" << "kobieta" << "abcdefghijk"
                                                   << "Pole zawiera znaki, których nie można zapisać w pliku: Аля\nUsuń je lub zastąp innymi."
                                                   << student::kFirstName;
    }

    void studentDialogChecksInOrder()
    {
        QFETCH(QString, surname);
        QFETCH(QString, firstName);
        QFETCH(QString, gender);
        QFETCH(QString, pesel);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        bool stayedOpen = false;
        QString focused;
        // The stored gender is cleared so the dialog opens with an empty gender, whatever a
        // previous student left.
        window->session().student().setText(student::kGender, QString());
        whenShown<TFDaneUcznia>([&](TFDaneUcznia *dialog) {
            type(dialog, student::kSurname, surname);
            type(dialog, student::kFirstName, firstName);
            type(dialog, student::kGender, gender);
            type(dialog, student::kPesel, pesel);
            dialog->OKButton->click();
            // Still visible after OK means the dialog refused the input.
            stayedOpen = dialog->isVisible();
            focused = dialog->focusWidget() ? dialog->focusWidget()->objectName() : QString();
        });
        window->DodajUczniaToolButtonClick();
        QVERIFY(stayedOpen);
        QCOMPARE(messages(), QStringList{message});
        // Every one of these checks uses the same caption.
        QCOMPARE(env->prompter.calls().first().caption, QStringLiteral("Brak danych"));
        QCOMPARE(focused, focus);
        // Nothing was stored, so no working copy exists.
        QVERIFY(!QFile::exists(env->workingPath("data_temp.tmp")));
    }

    // A wrong PESEL number is a warning the user may pass: No keeps the
    // dialog open with nothing stored, Yes stores the student.
    void aWrongPeselIsStoredOnlyWhenTheUserSaysSo()
    {
        // The prompter is cleared and given one answer per pass, so each pass sees only its own
        // question.
        for (const MessageAnswer answer : {MessageAnswer::No, MessageAnswer::Yes}) {
            env->prompter.clear();
            env->prompter.answer(answer);
            bool stayedOpen = false;
            whenShown<TFDaneUcznia>([&](TFDaneUcznia *dialog) {
                type(dialog, student::kSurname, QStringLiteral("Kos"));
                type(dialog, student::kFirstName, QStringLiteral("Ala"));
                type(dialog, student::kGender, QStringLiteral("kobieta"));
                // Differs from the number used elsewhere only in its last digit, so just the check
                // digit is wrong.
                type(dialog, student::kPesel, QStringLiteral("99090101248"));
                dialog->OKButton->click();
                stayedOpen = dialog->isVisible();
            });
            window->DodajUczniaToolButtonClick();
            QCOMPARE(messages(), QStringList{"Numer PESEL jest niepoprawny (cyfra kontrolna) – czy mimo to zapisać ?"});
            // The user is offered Yes and No, and the answer decides whether the dialog closes.
            QCOMPARE(env->prompter.calls().first().buttons, MessageButtons::YesNo);
            QCOMPARE(stayedOpen, answer == MessageAnswer::No);
            QCOMPARE(topLevelTexts(), answer == MessageAnswer::Yes ? QStringList{"Kos Ala"} : QStringList());
        }
    }

    void addingAnExistingStudentAsksBeforeReplacing()
    {
        window->openFromCommandLine(classFile);
        // Declines replacing, so the dialog stays open and nothing changes.
        env->prompter.answer(MessageAnswer::No);
        bool stayedOpen = false;
        whenShown<TFDaneUcznia>([&](TFDaneUcznia *dialog) {
            // Typed in lower case, yet it matches the stored student, whose name the message shows
            // capitalised.
            type(dialog, student::kSurname, QStringLiteral("lis"));
            type(dialog, student::kFirstName, QStringLiteral("ewa"));
            type(dialog, student::kGender, QStringLiteral("kobieta"));
            type(dialog, student::kPesel, QStringLiteral("99090101247"));
            dialog->OKButton->click();
            stayedOpen = dialog->isVisible();
        });
        window->DodajUczniaToolButtonClick();
        QVERIFY(stayedOpen);
        QCOMPARE(messages(), QStringList{"Uczeń \"Lis Ewa\" już istnieje.\nCzy chcesz zastąpić istniejącego ucznia ?\n\n"
                                         "Uwaga wszystkie dane zostaną nadpisane."});
        QCOMPARE(env->prompter.calls().first().caption, QStringLiteral("Edycja"));
        QCOMPARE(env->prompter.calls().first().icon, MessageIcon::Warning);
    }

    void renamingOntoAnotherStudentAsksAndReplacesIt()
    {
        // Two full records are stored and the list reloaded before the first one is edited.
        storeStudent(window->session(), QStringLiteral("Łukasz"), QStringLiteral("Jan"));
        storeStudent(window->session(), QStringLiteral("Lis"), QStringLiteral("Ewa"));
        StudentStore(window->session()).bFunWczytajListeUczniow();
        window->TreeView->setCurrentItem(entry("Łukasz Jan"));
        // Yes accepts replacing the other student.
        env->prompter.answer(MessageAnswer::Yes);
        whenShown<TFDaneUcznia>([](TFDaneUcznia *dialog) {
            type(dialog, student::kSurname, QStringLiteral("Lis"));
            type(dialog, student::kFirstName, QStringLiteral("Ewa"));
            type(dialog, student::kGender, QStringLiteral("kobieta"));
            type(dialog, student::kPesel, QStringLiteral("99090101247"));
            dialog->OKButton->click();
        });
        window->EdytujDaneUczniaToolButtonClick();
        QCOMPARE(messages().size(), 1);
        QVERIFY(messages().first().startsWith("Uczeń \"Lis Ewa\" już istnieje."));
        QCOMPARE(topLevelTexts(), QStringList{"Lis Ewa"});
        // After the rename onto the other student, one key remains in the session as well as in
        // the tree.
        QCOMPARE(window->session().studentKeys(), QStringList{"Lis Ewa"});
    }

    void cancellingTheDialogStoresNothing()
    {
        window->openFromCommandLine(classFile);
        window->TreeView->setCurrentItem(entry("Lis Ewa"));
        whenShown<TFDaneUcznia>([](TFDaneUcznia *dialog) {
            type(dialog, student::kSurname, QStringLiteral("Zmieniona"));
            // Cancel after changing a field must store nothing.
            dialog->AnulujButton->click();
        });
        window->EdytujDaneUczniaToolButtonClick();
        QCOMPARE(topLevelTexts(), (QStringList{"Lis Ewa", "Łukasz Jan"}));
        // The loaded student had no surname in the file, and the typed one was not kept.
        QCOMPARE(window->session().student().text(student::kSurname), QString());
    }

    void aStoredValueLongerThanItsFieldIsShownWhole()
    {
        const QString longSurname = QStringLiteral("Konstantynopolitańczykowianeczka-Brzęczyszczykiewicz-Wielka");
        window->session().student().setText(student::kSurname, longSurname);
        // editMode makes the form open on the session's current student.
        window->session().student().editMode = true;
        QString shown;
        whenShown<TFDaneUcznia>([&](TFDaneUcznia *dialog) {
            shown = qobject_cast<QLineEdit *>(dialog->field(student::kSurname))->text();
        });
        // The form is run directly, without any command.
        window->studentForm()->exec();
        QCOMPARE(shown, longSurname);
    }

    void aMissingTownListIsReportedAndTheDialogStillOpens()
    {
        // Removes the list of towns the dialog reads when it opens.
        QFile::remove(env->workingPath("lista_miast.txt"));
        bool shown = false;
        whenShown<TFDaneUcznia>([&](TFDaneUcznia *) { shown = true; });
        window->DodajUczniaToolButtonClick();
        QVERIFY(shown);
        // The message names the reading function, the native path and the error code, and the
        // dialog opens anyway.
        QCOMPARE(messages(), QStringList{"Funkcja: vFunWczytajMiasta()\n\nBłąd otwarcia pliku do odczytu\n"
                                         + QDir::toNativeSeparators(env->workingPath("lista_miast.txt")) + "\nKod błędu: 2"});
    }

    void clickingAStudentLoadsIt()
    {
        window->openFromCommandLine(classFile);
        StudentStore store(window->session());
        storeStudent(window->session(), QStringLiteral("Kos"), QStringLiteral("Ala"));
        store.bFunWczytajListeUczniow();
        // Cleared so the check can only pass if selecting the row loads the student again.
        window->session().student().vFunWyczyscDaneUcznia();
        // Selecting a child row, here the one with empty text, loads its parent student.
        window->TreeView->setCurrentItem(entry("Kos Ala")->child(3));
        QCOMPARE(window->session().student().text(student::kSurname), QStringLiteral("Kos"));
    }

    void aGradeSheetPageHidesTheSecondTabAndACertificateShowsIt()
    {
        window->openFromCommandLine(classFile);
        QTreeWidgetItem *lis = entry("Lis Ewa");
        window->TreeView->setCurrentItem(entry("Lis Ewa", "MEN-I/41b/2 arkusz ocen str. 5"));
        // Page 5 of the grade sheet hides the second tab.
        QVERIFY(!window->PageControl->isTabVisible(1));
        // The landscape page over its own background.
        QCOMPARE(window->Image1->pixmap().size(), QSize(1462, 1031));
        // The certificate shows the second tab again, and its first page is portrait, with width
        // and height swapped.
        window->TreeView->setCurrentItem(lis->child(0));
        QVERIFY(window->PageControl->isTabVisible(1));
        QCOMPARE(window->Image1->pixmap().size(), QSize(1031, 1462));
        // A portrait grade sheet page still hides the second tab.
        window->TreeView->setCurrentItem(entry("Lis Ewa", "MEN-I/41b/2 arkusz ocen str. 2"));
        QVERIFY(!window->PageControl->isTabVisible(1));
        QCOMPARE(window->Image1->pixmap().size(), QSize(1031, 1462));
        QVERIFY(messages().isEmpty());
    }

    void birthYearsFollowTheClock_data()
    {
        QTest::addColumn<int>("clockYear");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        // With these rows the list runs from 25 to 12 years before the clock's year, 14 years in
        // all.
        QTest::newRow("2015") << 2015 << "1990" << "2003";
        QTest::newRow("2031") << 2031 << "2006" << "2019";
    }

    void birthYearsFollowTheClock()
    {
        QFETCH(int, clockYear);
        QFETCH(QString, first);
        QFETCH(QString, last);
        // The environment's clock, set to the row's year.
        env->clock.set(QDateTime(QDate(clockYear, 6, 21), QTime(12, 0), Qt::UTC));
        // A stored year outside the list, checked at the end.
        window->session().student().setText(student::kBirthYear, QStringLiteral("1899"));
        QStringList years;
        QString shown;
        whenShown<TFDaneUcznia>([&](TFDaneUcznia *dialog) {
            auto *combo = qobject_cast<QComboBox *>(dialog->field(student::kBirthYear));
            for (int i = 0; i < combo->count(); ++i)
                years << combo->itemText(i);
            shown = combo->currentText();
        });
        window->studentForm()->exec();
        QCOMPARE(years.size(), 14);
        QCOMPARE(years.first(), first);
        QCOMPARE(years.last(), last);
        // The combo still shows the stored year though it is not among its entries.
        QCOMPARE(shown, QStringLiteral("1899")); // any year may still be typed
    }

    void statusBarSitsDirectlyUnderTheToolBar()
    {
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        auto *status = window->findChild<QStatusBar *>(QStringLiteral("StatusBar"));
        QVERIFY(status);
        // The status bar's fixed height.
        QCOMPARE(status->height(), 25);
        // Under the lower of the bars when a narrow window puts them in two rows.
        int toolBarBottom = 0;
        // Only bars placed directly on the window are measured, and the lowest bottom edge is
        // kept.
        for (QToolBar *toolBar : window->findChildren<QToolBar *>(QString(), Qt::FindDirectChildrenOnly))
            toolBarBottom = std::max(toolBarBottom, toolBar->mapTo(window.get(), QPoint(0, toolBar->height())).y());
        QVERIFY(toolBarBottom > 0);
        const int statusTop = status->mapTo(window.get(), QPoint(0, 0)).y();
        // Allows a gap of up to 2 pixels between the bars and the status bar.
        QVERIFY2(statusTop >= toolBarBottom && statusTop <= toolBarBottom + 2,
                 qPrintable(QStringLiteral("%1 / %2").arg(statusTop).arg(toolBarBottom)));
        // The status bar's bottom edge lies no lower than the tree's top.
        QVERIFY(status->mapTo(window.get(), QPoint(0, 25)).y() <= window->TreeView->mapTo(window.get(), QPoint(0, 0)).y());
    }

    void logViewerShowsTheLog()
    {
        // Adds an entry to the program log; the viewer shows it under a time stamp line and before
        // a line of dashes.
        vFunZapiszLog(QStringLiteral("Błąd zapisu: żółw"));
        QString shown;
        whenShown<TFLogi>([&](TFLogi *viewer) { shown = viewer->RichEdit1->toPlainText(); });
        window->Logiprogramu1Click();
        QCOMPARE(shown, QStringLiteral("Data: 2015.06.21, Czas: 14:38:52\nBłąd zapisu: żółw\n-----"));
    }

    void crossOutBoxIsRemembered()
    {
        // The box's starting state is not assumed: the click toggles it and the state after is
        // read.
        window->WykreskujPusteCheckBox->click();
        const bool checked = window->WykreskujPusteCheckBox->isChecked();
        // The settings file holds the matching true or false value, and the session follows the
        // box.
        QCOMPARE(strFunWczytajDanaZPlikuUstawien(settings::kCrossOutEmpty), checked ? settings::kTrue : settings::kFalse);
        QCOMPARE(window->session().crossOutEmpty, checked);
    }
};

// Creates the application object and runs every test function of MainWindowTest.
QTEST_MAIN(MainWindowTest)
#include "tst_mainwindow.moc"
