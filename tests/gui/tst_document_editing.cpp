// The main window's command "Edytuj wybrane świadectwo / dokument" with the
// certificate and grade-sheet editors: OK stores the student, "Anuluj" drops
// the edits, and afterwards the same entry is selected and the student loaded again.
#include "MainWindow.h"
#include "MainWindowTestBase.h"
#include "ModalDriver.h"
#include "ModelFixtures.h"
#include "TestEnvironment.h"
#include "datafile/StudentStore.h"
#include "editors/CertificateEditor.h"
#include "editors/GradeSheetEditor.h"
#include "editors/LineLimitedMemo.h"
#include "system/Settings.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>

using namespace krevol;
using namespace krevol::test;

namespace {

// Item names as both the certificate editor and the document model know them: edit() looks up the
// place as a QLineEdit and the achievements as a LineLimitedMemo, and the checks read them back
// from the session under the same names.
const QString kPlace = QStringLiteral("ZMIENNA_Miejscowosc_STR1_DATA_EDIT");
const QString kAchievements = QStringLiteral("ZMIENNA_Szczegolne_STR2_DATA_MEMO");

} // namespace

// Each test selects an entry in the main window's tree, runs the edit command, answers the editor
// that command opens through a handler given to whenShown beforehand, and then checks the tree's
// selection, the session's documents and the working copy.
class DocumentEditingTest : public MainWindowTestBase
{
    Q_OBJECT
private:

    // Finds the child of the top-level entry whose first column reads `student` and whose own text
    // is `document`, returning the first match or null. Because the inner loop's condition also
    // tests the student, the children of every other top-level entry are skipped.
    QTreeWidgetItem *entry(const QString &student, const QString &document)
    {
        for (int i = 0; i < window->TreeView->topLevelItemCount(); ++i) {
            QTreeWidgetItem *item = window->TreeView->topLevelItem(i);
            for (int c = 0; item->text(0) == student && c < item->childCount(); ++c)
                if (item->child(c)->text(0) == document)
                    return item->child(c);
        }
        return nullptr;
    }
    // Edits the place and the achievements of the selected certificate and leaves by `button`.
    void edit(const QString &caption, const char *button)
    {
        // The command edits the selected entry, so the selection has to be set before it runs.
        window->TreeView->setCurrentItem(entry(QStringLiteral("Nowak Ola"), caption));
        // The handler is registered before the command, because the editor is shown from inside
        // that call; clicking the button inside the handler closes the editor so the command can
        // return.
        whenShown<CertificateEditor>([button](CertificateEditor *editor) {
            qobject_cast<QLineEdit *>(editor->field(kPlace))->setText(QStringLiteral("Żyrardów"));
            qobject_cast<LineLimitedMemo *>(editor->field(kAchievements))->setPlainText(QStringLiteral("konkurs\nrajd"));
            // The button is looked up by its object name, so "OKButton" and "CancelButton" go
            // through the same helper.
            editor->findChild<QPushButton *>(QLatin1String(button))->click();
        });
        window->EdytujSwiadectwoToolButtonClick();
    }

private slots:
    // Every test starts from a new working folder holding two stored students, Kos Jan and Nowak
    // Ola.
    void init()
    {
        env = std::make_unique<TestEnvironment>();
        env->prepareWorkingFolder();
        // The setting is written before the main window is constructed and initialised.
        writeBoolSetting(settings::kSchoolTemplate, true);
        window = std::make_unique<TFGlowna>();
        QVERIFY(window->vFunInicjalizujProgram());
        storeStudent(window->session(), QStringLiteral("Kos"), QStringLiteral("Jan"));
        storeStudent(window->session(), QStringLiteral("Nowak"), QStringLiteral("Ola"));
        // Loading the student list after both students are stored fills the tree that entry()
        // searches.
        StudentStore(window->session()).bFunWczytajListeUczniow();
        // Cleared last, so prompts raised during setup do not show up in the tests' message
        // checks.
        env->prompter.clear();
    }
    void cleanup()
    {
        closeMainWindow();
    }

    void okStoresTheStudentAndTheReloadShowsIt_data()
    {
        QTest::addColumn<int>("index");
        // One row for each of the catalogue's first three documents, each named after that
        // document's form.
        for (int index : {0, 1, 2})
            QTest::newRow(qPrintable(documentDefinition(index).formName)) << index;
    }

    void okStoresTheStudentAndTheReloadShowsIt()
    {
        QFETCH(int, index);
        const QString caption = documentDefinition(index).mainCaption;
        edit(caption, "OKButton");
        QVERIFY(env->prompter.messageTexts().isEmpty());
        QVERIFY(window->session().changed);
        QCOMPARE(window->TreeView->currentItem(), entry(QStringLiteral("Nowak Ola"), caption));
        // Read after OK, so the session's document is Nowak Ola's as the command left it.
        const DocumentModel &document = window->session().document(index);
        QCOMPARE(document.text(kPlace), QStringLiteral("Żyrardów"));
        QCOMPARE(document.lines(kAchievements), (QStringList{"konkurs", "rajd"}));
        // Only this student, and only this document, changed.
        QVERIFY(StudentStore(window->session()).bFunWczytajUcznia(QStringLiteral("Kos Jan")));
        // Loading Kos Jan must show the fixture value "Kos <item> żółć", untouched by the edit of
        // Nowak Ola.
        QCOMPARE(window->session().document(index).text(kPlace), QStringLiteral("Kos %1 żółć").arg(kPlace));
        QVERIFY(StudentStore(window->session()).bFunWczytajUcznia(QStringLiteral("Nowak Ola")));
        // After Nowak Ola is loaded back, a different document must still hold its fixture value:
        // document 1 when index is 0, otherwise document 0.
        QCOMPARE(window->session().document(index == 0 ? 1 : 0).text(kPlace), QStringLiteral("Nowak %1 żółć").arg(kPlace));
    }

    void cancelDropsTheEdits()
    {
        const QString caption = documentDefinition(2).mainCaption;
        edit(caption, "CancelButton");
        QCOMPARE(window->TreeView->currentItem(), entry(QStringLiteral("Nowak Ola"), caption));
        // Cancel leaves the fixture value in the place, and the achievements keep the three lines
        // they were loaded with.
        QCOMPARE(window->session().document(2).text(kPlace), QStringLiteral("Nowak %1 żółć").arg(kPlace));
        QCOMPARE(window->session().document(2).lines(kAchievements).size(), 3);
    }

    // A grade-sheet page: OK rewrites this page's section and leaves every
    // other line of the file as it was; "Anuluj" leaves the file whole.
    void gradeSheetPagesStoreTheirOwnSection_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("item");
        QTest::addColumn<bool>("ok");
        // Each row gives the catalogue index of a page, the item typed into and whether OK or
        // "Anuluj" closes the editor; the cancel row uses page index 6.
        QTest::newRow("TFArkuszStr1b OK") << 5 << "ZMIENNA_KsiegaUczenNr_DATA_EDIT" << true;
        QTest::newRow("TFArkuszStr3b OK") << 7 << "ZMIENNA_Rok1_DATA_EDIT" << true;
        QTest::newRow("TFArkuszStr4b OK") << 8 << "ZMIENNA_Rok2_DATA_EDIT" << true;
        QTest::newRow("TFArkuszStr2b Anuluj") << 6 << "ZMIENNA_Rok1_DATA_EDIT" << false;
    }

    void gradeSheetPagesStoreTheirOwnSection()
    {
        QFETCH(int, index);
        QFETCH(QString, item);
        QFETCH(bool, ok);
        const DocumentDefinition &page = documentDefinition(index);
        const QString path = window->session().workingCopyPath();
        // The working copy is read line by line before and after, so every change can be located
        // by its position.
        const QStringList before = readLines(path);
        window->TreeView->setCurrentItem(entry(QStringLiteral("Nowak Ola"), page.mainCaption));
        QString shownCaption;
        whenShown<GradeSheetEditor>([&](GradeSheetEditor *editor) {
            shownCaption = editor->windowTitle();
            qobject_cast<QLineEdit *>(editor->field(item))->setText(QStringLiteral("2014/2015"));
            (ok ? editor->OKButton : editor->AnulujButton)->click();
        });
        window->EdytujSwiadectwoToolButtonClick();
        QCOMPARE(shownCaption, page.formCaption);
        QVERIFY(env->prompter.messageTexts().isEmpty());
        QCOMPARE(window->TreeView->currentItem(), entry(QStringLiteral("Nowak Ola"), page.mainCaption));
        const QStringList after = readLines(path);
        // An equal line count means the store rewrites lines in place and neither adds nor removes
        // any.
        QCOMPARE(after.size(), before.size());
        // The changed lines all lie inside Nowak Ola's section of this page.
        qsizetype changed = 0;
        // The index of the last opening line of this page seen so far, or -1 before any has been
        // seen.
        qsizetype opening = -1;
        for (qsizetype i = 0; i < after.size(); ++i) {
            if (after[i] == page.openingLine())
                opening = i;
            if (after[i] == before[i])
                continue;
            QVERIFY(opening >= 0 && i > opening && !after.mid(opening, i - opening).contains(page.closingLine()));
            // Besides the edited item, only derived items take the student's data.
            const QString name = after[i].section(QLatin1Char('<'), 1).section(QLatin1Char('>'), 0, 0);
            // The old line carries the same tag at the same indentation, so only the value after
            // it changed.
            QVERIFY(before[i].startsWith(QStringLiteral("\t\t<") + name + QLatin1Char('>')));
            if (name == item)
                ++changed;
            else
                QCOMPARE(page.item(name)->source, ItemSource::Derived);
        }
        // OK changes exactly one line of the typed item; "Anuluj" changes none, so every row of
        // the file compares equal.
        QCOMPARE(changed, ok ? 1 : 0);
        QCOMPARE(window->session().document(index).text(item),
                 ok ? QStringLiteral("2014/2015") : QStringLiteral("Nowak %1 żółć").arg(item));
    }
};

QTEST_MAIN(DocumentEditingTest)
#include "tst_document_editing.moc"
