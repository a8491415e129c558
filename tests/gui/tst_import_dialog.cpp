// The import dialog as a user drives it from the main window: listing a file,
// one student into the student data form (shown without waiting), the whole
// list at once, and the messages.
#include "ImportDialog.h"
#include "MainWindowTestBase.h"
#include "MainWindow.h"
#include "HangGuard.h"
#include "ModalDriver.h"
#include "StudentDialog.h"
#include "TestEnvironment.h"
#include "datafile/StudentBlock.h"
#include "documents/FieldLine.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>
#include <QWindow>
#include <QtTest>

#include <sys/stat.h>

using namespace krevol;
using namespace krevol::test;

// Test case for the import dialog opened from the main window. Every slot starts from a fresh main
// window built by init and closed by cleanup. Answers for env->prompter are queued before the
// click that asks, and its recorded calls are checked afterwards.
class ImportDialogTest : public MainWindowTestBase
{
    Q_OBJECT
private:
    // Path of the two-student data file that init writes; loadList and several tests feed it to
    // the file prompt.
    QString source;

    // Opens the dialog with ToolButton14 and runs `steps` on it.
    void inImportDialog(const std::function<void(TFImport *)> &steps)
    {
        // Set only inside the callback, so the QVERIFY below fails if the dialog never appeared
        // rather than letting the test pass with no checks run.
        bool ran = false;
        // The callback is registered before the click because the click is what shows the dialog;
        // registering afterwards would miss it.
        whenShown<TFImport>([&](TFImport *dialog) {
            steps(dialog);
            ran = true;
        });
        window->ToolButton14Click();
        QVERIFY(ran);
    }

    // "Wczytaj plik" on the test's file.
    void loadList(TFImport *dialog)
    {
        // The answer must be queued before the click, since the button asks the prompter for a
        // path while handling the click.
        env->prompter.answerText(source);
        dialog->WczytajPlikButton->click();
    }
    // A row chosen and "Importuj ucznia" clicked.
    static void importRow(TFImport *dialog, int row)
    {
        // setCurrentRow selects without mouse events, while the add button gets a real press and
        // release through QTest rather than a direct click() call.
        dialog->ListaUczniowListBox->setCurrentRow(row);
        QTest::mouseClick(dialog->AddButton, Qt::LeftButton);
    }

private slots:
    void init()
    {
        // Fails the slot early if the main window could not be opened, so no test runs against a
        // missing window.
        QVERIFY(openMainWindow());
        source = env->root() + QStringLiteral("/gimnazjum.dlm");
        QStringList lines;
        // Each name is split at its first space: section(' ', 0, 0) gives the surname and
        // section(' ', 1) the rest. For example, "Abacki Jan" becomes surname "Abacki" and first
        // name "Jan".
        for (const QString &name : {QStringLiteral("Zając Ola"), QStringLiteral("Abacki Jan")}) {
            // Each student becomes one block: a header line, the opening tag, four field lines and
            // the closing tag, then the end line. Both students get the same PESEL and gender
            // values. The blocks keep the loop's order, so row 0 of the list is the first name in
            // the braces.
            lines << block::headerLine(name) << "\t<DANE UCZNIA DOLMENTA>"
                  << fieldLine(student::kSurname, name.section(' ', 0, 0))
                  << fieldLine(student::kFirstName, name.section(' ', 1)) << fieldLine(student::kPesel, "99090101247")
                  << fieldLine(student::kGender, "kobieta")
                  << "\t</DANE UCZNIA DOLMENTA>" << block::kEndLine;
        }
        writeLines(source, lines);
        // Cleared so that no prompt recorded while the window opened reaches the checks on
        // calls().last() or messageTexts().
        env->prompter.clear();
    }
    void cleanup()
    {
        closeMainWindow();
    }

    // Covers the window title, the file filter passed to the prompt, the listing order, the
    // message for an add with no row chosen, and a cancelled file prompt.
    void listsTheFileAndAsksForASelection()
    {
        inImportDialog([&](TFImport *dialog) {
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Importuj dane uczniów"));
            env->prompter.answerText(source);
            dialog->WczytajPlikButton->click();
            QCOMPARE(env->prompter.calls().last().filter, QStringLiteral("Dolmenta|*.dlm|Lista uczniów CSV|*.csv"));
            QCOMPARE(dialog->ListaUczniowListBox->count(), 2);
            QCOMPARE(dialog->ListaUczniowListBox->item(0)->text(), QStringLiteral("Zając Ola"));
            if (qEnvironmentVariableIsSet("KREVOL_SHOTS")) // a picture to look at
                dialog->grab().save(qEnvironmentVariable("KREVOL_SHOTS") + "/import.png");
            // Loading the list selects no row, so this click has nothing to import and only shows
            // the "no selection" message.
            dialog->AddButton->click();
            const PromptCall &asked = env->prompter.calls().last();
            QCOMPARE(asked.text, QStringLiteral("Zaznacz ucznia którego dane mają zostać importowane"));
            QCOMPARE(asked.caption, QStringLiteral("Brak wyboru"));
            QCOMPARE(asked.icon, MessageIcon::None);
            // std::nullopt answers the file prompt as cancelled. The list is then emptied rather
            // than kept, so the count drops from 2 to 0.
            env->prompter.answerText(std::nullopt);
            dialog->WczytajPlikButton->click();
            QCOMPARE(dialog->ListaUczniowListBox->count(), 0);
        });
    }

    // The student data form shows the imported student while the import
    // dialog stays open; several imports in a row.
    void importsOneStudentAfterAnother()
    {
        inImportDialog([&](TFImport *dialog) {
            env->prompter.answerText(source);
            dialog->WczytajPlikButton->click();
            // Imports row 1 before row 0. Each pass must end with the form closed by OK before the
            // next row is imported.
            for (int row : {1, 0}) {
                dialog->ListaUczniowListBox->setCurrentRow(row);
                dialog->AddButton->click();
                TFDaneUcznia *form = window->studentForm();
                QVERIFY(form->isVisible());
                QVERIFY(dialog->isVisible());
                // The surname field must equal the first word of the chosen list item's text.
                QCOMPARE(qobject_cast<QLineEdit *>(form->field(student::kSurname))->text(),
                         dialog->ListaUczniowListBox->item(row)->text().section(' ', 0, 0));
                // The session is marked changed as soon as the student is imported, before OK
                // stores the form.
                QVERIFY(window->session().changed);
                form->OKButton->click();
                // If OK left the form open, the failure message shows every message text joined by
                // '|', for example a refusal shown by OK.
                QVERIFY2(!form->isVisible(), qPrintable(env->prompter.messageTexts().join('|')));
            }
        });
        // Both students are stored in the order imported, and the tree shows one top-level item
        // for each.
        QCOMPARE(window->session().studentKeys(), QStringList({"Abacki Jan", "Zając Ola"}));
        QCOMPARE(window->TreeView->topLevelItemCount(), 2);
    }

    // The student form is not modal: the import list above which it stands
    // stays the window the user works in, the form a window of it.
    void theListStaysUsableWhileTheStudentFormIsOpen()
    {
        inImportDialog([&](TFImport *dialog) {
            loadList(dialog);
            importRow(dialog, 0);
            TFDaneUcznia *form = window->studentForm();
            QVERIFY(form->isVisible());
            QCOMPARE(form->windowModality(), Qt::NonModal);
            // The import dialog is still the active modal widget, so showing the form did not
            // place a new modal window on top of it.
            QCOMPARE(QApplication::activeModalWidget(), dialog); // the form blocks nothing
            // The form's window is transient for the dialog's window, which keeps the form above
            // the list it came from.
            QCOMPARE(form->windowHandle()->transientParent(), dialog->windowHandle()); // and nothing blocks it
            form->AnulujButton->click();
        });
    }

    // "Importuj ucznia" while the form is open: the same student again keeps
    // what was typed; another one replaces it, after asking when what was
    // typed is not stored yet.
    void importingIntoTheOpenForm()
    {
        inImportDialog([&](TFImport *dialog) {
            loadList(dialog);
            // The form is fetched before any import, and the same field pointer is read after each
            // import. This shows that studentForm hands back one form that every import reuses.
            TFDaneUcznia *form = window->studentForm();
            auto *surname = qobject_cast<QLineEdit *>(form->field(student::kSurname));
            importRow(dialog, 0);
            surname->setText(QStringLiteral("Zając-Nowak"));
            // The same row is imported a second time. The edited surname survives, and no message
            // is shown.
            QTest::mouseClick(dialog->AddButton, Qt::LeftButton);
            QCOMPARE(surname->text(), QStringLiteral("Zając-Nowak"));
            QVERIFY(env->prompter.messageTexts().isEmpty());

            dialog->ListaUczniowListBox->setCurrentRow(1);
            // "No" is queued before the click that asks. Refusing the replacement leaves the
            // unstored edit in place.
            env->prompter.answer(MessageAnswer::No);
            QTest::mouseClick(dialog->AddButton, Qt::LeftButton);
            QCOMPARE(env->prompter.messageTexts(),
                     QStringList{"Dane ucznia \"Zając Ola\" nie zostały zapisane.\nCzy zastąpić je danymi ucznia \"Abacki Jan\" ?"});
            QCOMPARE(env->prompter.calls().last().caption, QStringLiteral("Import"));
            QCOMPARE(env->prompter.calls().last().icon, MessageIcon::Question);
            QCOMPARE(surname->text(), QStringLiteral("Zając-Nowak"));
            // With "Yes" the form is refilled from row 1, so the surname becomes that row's
            // surname.
            env->prompter.answer(MessageAnswer::Yes);
            QTest::mouseClick(dialog->AddButton, Qt::LeftButton);
            QCOMPARE(surname->text(), QStringLiteral("Abacki"));
            form->OKButton->click();
            QVERIFY(!form->isVisible());
        });
        // Only the student confirmed with OK is stored; the first, replaced before it was stored,
        // is not.
        QCOMPARE(window->session().studentKeys(), QStringList({"Abacki Jan"}));
    }

    // The import list closed while the form is open: the form stays, modal
    // to the main window, until the user stores or cancels it.
    void closingTheListLeavesTheFormToBeFinished()
    {
        // Taken before the dialog opens; it is the same form that the import below fills.
        TFDaneUcznia *form = window->studentForm();
        inImportDialog([&](TFImport *dialog) {
            loadList(dialog);
            importRow(dialog, 0);
            // Button3 closes the list while the form is still open.
            QTest::mouseClick(dialog->Button3, Qt::LeftButton);
            QVERIFY(!dialog->isVisible());
        });
        QVERIFY(form->isVisible());
        // After the list closes, the form belongs to the main window and becomes the active modal
        // widget there.
        QCOMPARE(form->parentWidget(), window.get());
        QCOMPARE(QApplication::activeModalWidget(), form);
        QCOMPARE(qobject_cast<QLineEdit *>(form->field(student::kSurname))->text(), QStringLiteral("Zając"));
        form->OKButton->click();
        QVERIFY(!form->isVisible());
        // Storing the form after the list is gone still adds the student and its tree item.
        QCOMPARE(window->session().studentKeys(), QStringList({"Zając Ola"}));
        QCOMPARE(window->TreeView->topLevelItemCount(), 1);
    }

    // The same student imported again after it was stored: the form's OK
    // asks before replacing it, as for any student added twice.
    void aStudentImportedTwiceIsAskedAbout()
    {
        inImportDialog([&](TFImport *dialog) {
            loadList(dialog);
            dialog->ListaUczniowListBox->setCurrentRow(0);
            TFDaneUcznia *form = window->studentForm();
            QTest::mouseClick(dialog->AddButton, Qt::LeftButton);
            form->OKButton->click();
            QVERIFY(!form->isVisible());
            // The same row imported after it was stored opens the form again for that student.
            QTest::mouseClick(dialog->AddButton, Qt::LeftButton);
            QVERIFY(form->isVisible());
            // Refusing the overwrite question keeps the form open. Cancelling it then leaves only
            // the first stored copy.
            env->prompter.answer(MessageAnswer::No);
            form->OKButton->click();
            QCOMPARE(env->prompter.messageTexts().last(),
                     QStringLiteral("Uczeń \"Zając Ola\" już istnieje.\nCzy chcesz zastąpić istniejącego ucznia ?\n\n"
                                    "Uwaga wszystkie dane zostaną nadpisane."));
            QVERIFY(form->isVisible());
            form->AnulujButton->click();
        });
        QCOMPARE(window->session().studentKeys(), QStringList({"Zając Ola"}));
    }

    // A class list row that cannot be imported (here a first name whose line
    // break would forge a header line) is listed greyed with its reason, is
    // not chosen by a click, and the summary names it.
    void aRefusedRowIsShownAndNamed()
    {
        const QString list = env->root() + QStringLiteral("/klasa.csv");
        // The file is a semicolon-separated CSV with CRLF line ends and quoted fields that hold
        // line breaks. Row 2, counting the header as row 1, has a first name carrying a CRLF and a
        // header-like line. Row 3 has LF breaks in its first name and its place.
        writeBytes(list, QStringLiteral("Nazwisko;Imię;Miejsce urodzenia\r\n"
                                        "Kos;\"Ewa\r\n<DANE SWIADECTW DLA: Obcy Jan>\";Łódź\r\n"
                                        "Lis;\"Jan\nPaweł\";\"Nowy\nSącz\"\r\n")
                             .toUtf8());
        inImportDialog([&](TFImport *dialog) {
            env->prompter.answerText(list);
            QTest::mouseClick(dialog->WczytajPlikButton, Qt::LeftButton);
            QListWidget *listBox = dialog->ListaUczniowListBox;
            QCOMPARE(listBox->count(), 2);
            // The line breaks inside fields show as single spaces. A refused row carries its
            // reason after a dash.
            QCOMPARE(listBox->item(0)->text(), QStringLiteral("Kos Ewa <DANE SWIADECTW DLA: Obcy Jan> – odrzucony: "
                                                              "nazwisko lub imię zawiera znak < lub >"));
            QCOMPARE(listBox->item(1)->text(), QStringLiteral("Lis Jan Paweł"));
            // The refused item is disabled, which is why the real click on it below leaves it
            // unselected.
            QVERIFY(!(listBox->item(0)->flags() & Qt::ItemIsEnabled));
            if (qEnvironmentVariableIsSet("KREVOL_SHOTS")) // a picture to look at
                dialog->grab().save(qEnvironmentVariable("KREVOL_SHOTS") + "/import-refused.png");
            QTest::mouseClick(listBox->viewport(), Qt::LeftButton, {},
                              listBox->visualItemRect(listBox->item(0)).center());
            QVERIFY(!listBox->item(0)->isSelected());
            // Importing all takes only the valid row. The summary counts one student, names the
            // refused row by number and uses a warning icon.
            QTest::mouseClick(dialog->ImportujWszystkichButton, Qt::LeftButton);
            QCOMPARE(env->prompter.calls().last().text,
                     QStringLiteral("Zaimportowano 1 uczniów.\nNie zaimportowano (błędne wiersze):\n"
                                    "wiersz 2: nazwisko lub imię zawiera znak < lub >"));
            QCOMPARE(env->prompter.calls().last().icon, MessageIcon::Warning);
        });
        // The stored key keeps the space that replaced the line break in the first name.
        QCOMPARE(window->session().studentKeys(), QStringList{"Lis Jan Paweł"});
    }

    // "Importuj wszystkich" asks once about every row whose PESEL number
    // fails its check: "Tak" imports them as they are, "Nie" leaves them out.
    void doubtfulPeselNumbersAreAskedAboutOnce_data()
    {
        // The test runs twice, answering the PESEL question with Yes ("Tak") and with No ("Nie").
        QTest::addColumn<bool>("yes");
        QTest::newRow("Tak") << true;
        QTest::newRow("Nie") << false;
    }
    void doubtfulPeselNumbersAreAskedAboutOnce()
    {
        QFETCH(bool, yes);
        const QString list = env->root() + QStringLiteral("/klasa.csv");
        // The data has three rows. Counting the header as row 1, rows 3 and 4 are the ones the
        // summary flags, each with its own reason; row 2 passes.
        writeBytes(list, QStringLiteral("Nazwisko;Imię;PESEL;Płeć\r\nDobry;Jan;05231212354;M\r\n"
                                        "Zły;Adam;05231212355;M\r\nPłeć;Ola;05231212354;K\r\n")
                             .toUtf8());
        inImportDialog([&](TFImport *dialog) {
            env->prompter.answerText(list);
            QTest::mouseClick(dialog->WczytajPlikButton, Qt::LeftButton);
            // Cleared after loading so that only the prompts raised by the import-all click are
            // counted.
            env->prompter.clear();
            env->prompter.answer(yes ? MessageAnswer::Yes : MessageAnswer::No);
            QTest::mouseClick(dialog->ImportujWszystkichButton, Qt::LeftButton);
            // Exactly two prompts are recorded: one question covering both flagged rows, then the
            // summary.
            QCOMPARE(env->prompter.calls().size(), 2);
            const PromptCall &asked = env->prompter.calls().first();
            const QString rows = QStringLiteral("wiersz 3: Zły Adam – numer PESEL jest niepoprawny (cyfra kontrolna)\n"
                                                "wiersz 4: Płeć Ola – numer PESEL nie zgadza się z płcią ucznia");
            QCOMPARE(asked.text, "Numer PESEL tych uczniów nie przeszedł sprawdzenia:\n" + rows
                                     + "\n\nCzy mimo to zaimportować ich z tymi numerami ?");
            QCOMPARE(asked.caption, QStringLiteral("PESEL"));
            QCOMPARE(asked.buttons, MessageButtons::YesNo);
            // With Yes all three rows are imported and the summary lists the flagged rows as
            // imported anyway. With No only one row is imported and the same rows are listed as
            // not imported.
            QCOMPARE(env->prompter.calls().last().text,
                     yes ? "Zaimportowano 3 uczniów.\nZaimportowano mimo błędnego numeru PESEL:\n" + rows
                         : "Zaimportowano 1 uczniów.\nNie zaimportowano (błędne wiersze):\n" + rows);
        });
        QCOMPARE(window->session().studentKeys(),
                 yes ? QStringList({"Dobry Jan", "Zły Adam", "Płeć Ola"}) : QStringList{"Dobry Jan"});
    }

    // The student data form takes no "<" or ">" in the name: they frame the
    // student's key in the data file.
    void theStudentFormRefusesAngleBracketsInTheName()
    {
        inImportDialog([&](TFImport *dialog) {
            env->prompter.answerText(source);
            QTest::mouseClick(dialog->WczytajPlikButton, Qt::LeftButton);
            QListWidget *listBox = dialog->ListaUczniowListBox;
            // A real mouse click on the first item's centre selects it, in place of setCurrentRow.
            QTest::mouseClick(listBox->viewport(), Qt::LeftButton, {},
                              listBox->visualItemRect(listBox->item(0)).center());
            QTest::mouseClick(dialog->AddButton, Qt::LeftButton);
            TFDaneUcznia *form = window->studentForm();
            QVERIFY(form->isVisible());
            auto *surname = qobject_cast<QLineEdit *>(form->field(student::kSurname));
            surname->setFocus();
            QTest::keyClick(surname, Qt::Key_End);
            // Typed after End, so the surname ends in ">x" and reaches the form through key
            // events.
            QTest::keyClicks(surname, QStringLiteral(">x"));
            // Cleared so that the comparison below sees only what OK reports.
            env->prompter.clear();
            QTest::mouseClick(form->OKButton, Qt::LeftButton);
            QCOMPARE(env->prompter.messageTexts(), QStringList{"Nazwisko i imię ucznia nie mogą zawierać znaków < ani >"});
            QVERIFY(form->isVisible());
            QTest::mouseClick(form->AnulujButton, Qt::LeftButton);
        });
        // Refused at OK and then cancelled, so nothing is stored.
        QVERIFY(window->session().studentKeys().isEmpty());
    }

    void importsTheWholeListAtOnce()
    {
        inImportDialog([&](TFImport *dialog) {
            // Before any file is loaded, import-all only asks the user to load a list first.
            dialog->ImportujWszystkichButton->click();
            QCOMPARE(env->prompter.calls().last().text, QStringLiteral("Najpierw wczytaj plik z listą uczniów"));
            env->prompter.answerText(source);
            dialog->WczytajPlikButton->click();
            dialog->ImportujWszystkichButton->click();
            QCOMPARE(env->prompter.calls().last().text, QStringLiteral("Zaimportowano 2 uczniów."));
            // A second import-all skips both students as already present, naming them in list
            // order, and imports none.
            dialog->ImportujWszystkichButton->click();
            QCOMPARE(env->prompter.calls().last().text,
                     QStringLiteral("Zaimportowano 0 uczniów. Pominięto (już istnieją): Zając Ola, Abacki Jan"));
        });
        QVERIFY(window->session().changed);
        QCOMPARE(window->TreeView->topLevelItemCount(), 2);
    }

    void aFifoInPlaceOfTheFileIsNamedAtOnce()
    {
        const QString fifo = env->root() + QStringLiteral("/lista.csv");
        // Creates a named pipe with owner read and write permission where the list file would be;
        // mkfifo returns 0 on success. Opening a FIFO for reading blocks until a writer appears,
        // so the dialog must detect it without reading.
        QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
        // Constructed before the dialog opens, so it is in place for the whole listing.
        const HangGuard guard(20, "listing a FIFO in the import dialog");
        inImportDialog([&](TFImport *dialog) {
            env->prompter.answerText(fifo);
            dialog->WczytajPlikButton->click();
            // The list stays empty, and a warning with the dialog's title names the path.
            QCOMPARE(dialog->ListaUczniowListBox->count(), 0);
            const PromptCall &told = env->prompter.calls().last();
            QCOMPARE(told.text, QStringLiteral("To nie jest zwykły plik, tylko potok (FIFO):\n") + fifo);
            QCOMPARE(told.caption, QStringLiteral("Importuj dane uczniów"));
            QCOMPARE(told.icon, MessageIcon::Warning);
        });
    }
};

// QTEST_MAIN provides main(), which creates the application object and runs the private slots in
// turn. The moc include is needed because the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(ImportDialogTest)
#include "tst_import_dialog.moc"
