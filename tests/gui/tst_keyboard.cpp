// The main window driven from the keyboard as a user does: the shortcuts of
// its commands (shown in its menus), Enter on the tree, and the menus' Alt keys.
#include "MainWindowTestBase.h"
#include "ModalDriver.h"
#include "TestEnvironment.h"
#include "datafile/StudentBlock.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTreeWidget>
#include <QtTest>

using namespace krevol;
using namespace krevol::test;

namespace {

// Drives the main window with real key clicks on its tree and checks what each key caused: the
// calls the test environment's prompter recorded, or the objectName of a modal window that
// appeared. init writes a two-student class file, opens it, shows the window active with keyboard
// focus on the tree, and clears the prompter, so every test starts from the same state. Each row
// of the main test picks an item through select, sends one key through press, and compares the
// Outcome with its expected window, prompt kind and text. The other tests read each action's
// shortcut back from the menu bar and the tree's popup menu, and open every menu bar menu with Alt
// and a letter.
const QString kStudentCaption = QStringLiteral("MEN-I/19/2 świadectwo kl. 1");

// What a key did: the first question or message it asked, the file dialog it
// opened, or the window it showed (closed again at once).
struct Outcome
{
    // objectName of the modal widget the watcher last rejected; it stays empty when no modal
    // widget appeared while the key was handled.
    QString shownWindow;
    // Copied from the prompter after the key, and the prompter is cleared just before the key, so
    // it holds only what this key caused.
    QList<PromptCall> calls;
};

} // namespace

// Qt Test calls init before and cleanup after every test function and every data row, so each row
// gets a newly opened window and file.
class KeyboardTest : public MainWindowTestBase
{
    Q_OBJECT
private:
    // Path of the class file under the environment's root, written again by every init.
    QString classFile;

    // Maps a row's selection word onto a tree item; any word other than the three listed clears
    // the current item, so commands run with nothing selected.
    void select(const QString &what)
    {
        // Relies on the tree's first top-level item having at least four children: child 0 is a
        // document row and child 3 is the row with empty text that the rows call blank.
        QTreeWidgetItem *student = window->TreeView->topLevelItem(0); // "Lis Ewa"
        if (what == QLatin1String("student"))
            window->TreeView->setCurrentItem(student);
        else if (what == QLatin1String("document"))
            window->TreeView->setCurrentItem(student->child(0));
        else if (what == QLatin1String("blank"))
            window->TreeView->setCurrentItem(student->child(3));
        else
            window->TreeView->setCurrentItem(nullptr);
    }

    // The key goes to the tree, which init gave focus, so both the window's shortcuts and the
    // tree's own Enter handling can respond to it.
    Outcome press(int key, Qt::KeyboardModifiers modifiers)
    {
        Outcome outcome;
        env->prompter.clear();
        // A window the key opens is looked at from its own event loop and closed.
        QTimer watcher;
        // A modal dialog runs its own nested event loop inside keyClick, and this timer keeps
        // firing inside it; the lambda captures outcome by reference, which holds because the
        // timer is stopped before press returns.
        connect(&watcher, &QTimer::timeout, this, [&] {
            if (QWidget *modal = QApplication::activeModalWidget()) {
                outcome.shownWindow = modal->objectName();
                // Rejecting ends the dialog's exec, so its nested loop returns and keyClick can
                // finish.
                qobject_cast<QDialog *>(modal)->reject();
            }
        });
        // Polls every 20 ms; a dialog therefore stays open for about one interval before it is
        // closed.
        watcher.start(20);
        QTest::keyClick(window->TreeView, Qt::Key(key), modifiers);
        // Stopped before the prompter is read, so nothing after the key can add to the outcome.
        watcher.stop();
        outcome.calls = env->prompter.calls();
        return outcome;
    }

private slots:
    void init()
    {
        QVERIFY(openMainWindow());
        classFile = env->root() + QStringLiteral("/klasa.kbrp");
        // Two students, each a header line followed by the end line; their documents appear as
        // child rows under each student in the tree.
        writeLines(classFile, {block::headerLine("Lis Ewa"), block::kEndLine, block::headerLine("Nowak Jan"),
                               block::kEndLine});
        // Loads the file the same way a path given on the command line is loaded.
        window->openFromCommandLine(classFile);
        // A small screen, and the window active as a user's is.
        window->resize(1024, 768);
        window->show();
        // Qt's default window-context shortcuts fire only in the active window, so the tests wait
        // for activation before sending keys.
        QApplication::setActiveWindow(window.get());
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        window->TreeView->setFocus();
        // Drops whatever opening the file asked, so each test sees only its own calls.
        env->prompter.clear();
    }
    void cleanup() { closeMainWindow(); }

    // Columns: key, modifiers as an int, the selection word for select, the expected objectName of
    // a window (empty for none), the expected prompt kind as an int or -1 for no prompt at all,
    // and the start of the expected text (empty skips the text check).
    void eachCommandHasItsKey_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("selection");
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("prompt");
        QTest::addColumn<QString>("text");
        // Stored as ints so the columns use plain int; eachCommandHasItsKey turns the modifiers
        // back into Qt::KeyboardModifiers.
        const int none = int(Qt::NoModifier), ctrl = int(Qt::ControlModifier),
                  ctrlShift = int(Qt::ControlModifier | Qt::ShiftModifier);
        const int message = int(PromptCall::Kind::Message), open = int(PromptCall::Kind::OpenFile),
                  save = int(PromptCall::Kind::SaveFile);
        QTest::newRow("Ctrl+O opens a file") << int(Qt::Key_O) << ctrl << "" << "" << open << "";
        QTest::newRow("Ctrl+Shift+S saves as") << int(Qt::Key_S) << ctrlShift << "" << "" << save << "";
        QTest::newRow("Ctrl+P prints the selected document")
            << int(Qt::Key_P) << ctrl << "" << "" << message << "Zaznacz świadectwo które chciesz wydrukować";
        // -1 in the prompt column means a window must appear and no question or message may be
        // asked.
        QTest::newRow("Ctrl+Shift+P prints for the class") << int(Qt::Key_P) << ctrlShift << "" << "TFDrukujKlase"
                                                           << -1 << "";
        QTest::newRow("Insert adds a student") << int(Qt::Key_Insert) << none << "" << "TFDaneUcznia" << -1 << "";
        QTest::newRow("F2 edits the student") << int(Qt::Key_F2) << none << "student" << "TFDaneUcznia" << -1 << "";
        QTest::newRow("F2 without a student") << int(Qt::Key_F2) << none << "" << "" << message
                                              << "Nie wybrano ucznia z listy";
        QTest::newRow("Delete asks first") << int(Qt::Key_Delete) << none << "document" << "" << message
                                           << "Czy na pewno chcesz skasować dane ucznia:\nLis Ewa";
        QTest::newRow("Enter on a student edits it") << int(Qt::Key_Return) << none << "student" << "TFDaneUcznia"
                                                     << -1 << "";
        QTest::newRow("Enter on a document opens its editor") << int(Qt::Key_Return) << none << "document"
                                                              << "TFKlasa1" << -1 << "";
        QTest::newRow("keypad Enter on a document") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << "document"
                                                    << "TFKlasa1" << -1 << "";
        // Both the window and prompt columns are empty, so the row passes only if the key does
        // nothing visible.
        QTest::newRow("Enter on the blank line does nothing") << int(Qt::Key_Return) << none << "blank" << "" << -1
                                                              << "";
        // Only the start is compared, because the message goes on with the program's folder.
        QTest::newRow("F1 opens the manual") << int(Qt::Key_F1) << none << "" << "" << message
                                             << "Brak instrukcji obsługi w folderze programu:\n";
        QTest::newRow("Ctrl+Q asks before ending") << int(Qt::Key_Q) << ctrl << "" << "" << message
                                                   << "Czy na pewno chcesz zakończyć pracę ?";
    }

    void eachCommandHasItsKey()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, selection);
        QFETCH(QString, window);
        QFETCH(int, prompt);
        QFETCH(QString, text);
        select(selection);
        const Outcome outcome = press(key, Qt::KeyboardModifiers(modifiers));
        QCOMPARE(outcome.shownWindow, window);
        // Copied so the school template question can be dropped before checking.
        QList<PromptCall> calls = outcome.calls;
        // The school template question comes before an editor; it is not the key's doing.
        if (!calls.isEmpty() && calls.first().caption == QLatin1String("Szablon"))
            calls.removeFirst();
        // With no prompt expected, any remaining call fails the row, and the text of the first one
        // is shown.
        if (prompt < 0) {
            QVERIFY2(calls.isEmpty(), qPrintable(calls.isEmpty() ? QString() : calls.first().text));
            return;
        }
        QVERIFY(!calls.isEmpty());
        // Only the first remaining call is checked: its kind always, its text only when the row
        // gives one.
        QCOMPARE(int(calls.first().kind), prompt);
        if (!text.isEmpty())
            QVERIFY2(calls.first().text.startsWith(text), qPrintable(calls.first().text));
    }

    void ctrlNAndCtrlSWorkOnTheFile()
    {
        // Ctrl+S saves the open file over itself; Ctrl+N then empties the window.
        const QByteArray before = readBytes(classFile);
        // With the file already having a path, Ctrl+S writes it without asking for a name.
        QCOMPARE(press(Qt::Key_S, Qt::ControlModifier).calls.size(), 0);
        QVERIFY(!window->session().changed);
        // Saving the file as loaded reproduces it byte for byte.
        QCOMPARE(readBytes(classFile), before);
        QCOMPARE(window->statusText(), classFile);
        // The save above cleared the changed flag, so Ctrl+N has nothing to ask before emptying
        // the window.
        QCOMPARE(press(Qt::Key_N, Qt::ControlModifier).calls.size(), 0);
        QCOMPARE(window->statusText(), QString());
        QCOMPARE(window->TreeView->topLevelItemCount(), 0);
    }

    // Columns: the menu bar title without '&' (empty means the tree's popup menu), the entry's
    // text, and its shortcut in PortableText form.
    void theMenusShowTheKeys_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("key");
        QTest::newRow("new") << "Plik" << "Nowy plik" << "Ctrl+N";
        QTest::newRow("open") << "Plik" << "Otwórz plik" << "Ctrl+O";
        QTest::newRow("save") << "Plik" << "Zapisz" << "Ctrl+S";
        QTest::newRow("save as") << "Plik" << "Zapisz jako" << "Ctrl+Shift+S";
        QTest::newRow("end") << "Plik" << "Koniec" << "Ctrl+Q";
        QTest::newRow("add") << "Uczniowie" << "Dodaj nowego ucznia" << "Ins";
        QTest::newRow("edit") << "Uczniowie" << "Edytuj dane wybranego ucznia" << "F2";
        QTest::newRow("delete") << "Uczniowie" << "Usuń wybranego ucznia" << "Del";
        QTest::newRow("print") << "Świadectwa" << "Drukuj wybrane świadectwo" << "Ctrl+P";
        QTest::newRow("print class") << "Świadectwa" << "Drukuj dla całej klasy…" << "Ctrl+Shift+P";
        QTest::newRow("manual") << "Pomoc" << "Instrukcja obsługi" << "F1";
        QTest::newRow("tree: add") << "" << "Dodaj ucznia" << "Ins";
        QTest::newRow("tree: print") << "" << "Drukuj wybrane świadectwo" << "Ctrl+P";
    }

    void theMenusShowTheKeys()
    {
        QFETCH(QString, menu);
        QFETCH(QString, entry);
        QFETCH(QString, key);
        // Starts with the tree's popup menu and is replaced only when a menu bar title matches,
        // which is how the empty-menu rows reach the popup.
        QMenu *holder = window->TreeViewPopupMenu;
        for (QAction *title : window->menuBar()->actions())
            if (!menu.isEmpty() && title->text().remove(QLatin1Char('&')) == menu)
                holder = title->menu();
        QVERIFY(holder);
        QAction *found = nullptr;
        // Entry text is compared as is, and the last matching action wins.
        for (QAction *action : holder->actions())
            if (action->text() == entry)
                found = action;
        QVERIFY2(found, qPrintable(entry));
        // PortableText gives the same names on every locale, such as Ins and Del for Insert and
        // Delete.
        QCOMPARE(found->shortcut().toString(QKeySequence::PortableText), key);
    }

    void altAndALetterOpensEachMenu_data()
    {
        QTest::addColumn<int>("letter");
        QTest::addColumn<QString>("menu");
        QTest::newRow("Alt+P") << int(Qt::Key_P) << "Plik";
        QTest::newRow("Alt+U") << int(Qt::Key_U) << "Uczniowie";
        QTest::newRow("Alt+W") << int(Qt::Key_W) << "Świadectwa";
        QTest::newRow("Alt+S") << int(Qt::Key_S) << "Ustawienia";
        QTest::newRow("Alt+O") << int(Qt::Key_O) << "Pomoc";
    }

    void altAndALetterOpensEachMenu()
    {
        QFETCH(int, letter);
        QFETCH(QString, menu);
        // Sent to the tree like the other keys; the menu bar turns Alt with a letter into opening
        // the menu whose title has that letter marked.
        QTest::keyClick(window->TreeView, Qt::Key(letter), Qt::AltModifier);
        // QTRY_VERIFY processes events and polls until a QMenu is the active popup or its timeout
        // passes.
        QTRY_VERIFY(qobject_cast<QMenu *>(QApplication::activePopupWidget()));
        auto *open = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QCOMPARE(open->title().remove(QLatin1Char('&')), menu);
        // Down and Enter run its first entry; Escape leaves it alone.
        QTest::keyClick(open, Qt::Key_Escape);
        // Waits until the popup is gone, so the next row starts with no menu open.
        QTRY_VERIFY(!QApplication::activePopupWidget());
    }
};

// Creates the application object and runs every test function of KeyboardTest.
QTEST_MAIN(KeyboardTest)
#include "tst_keyboard.moc"
