// The certificate editors as a user drives them: fields built from the
// definitions, line-limited memos with and without word wrap, the template
// button, the wheel, and OK storing the whole student.
#include "ModelFixtures.h"
#include "Session.h"
#include "TestEnvironment.h"
#include "datafile/StudentStore.h"
#include "editors/CertificateEditor.h"
#include "editors/LineLimitedMemo.h"
#include "system/ProgramLog.h"
#include "system/Settings.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QtTest>

using namespace krevol;
using namespace krevol::test;

namespace {

// Item names used by several tests: kBehaviour is the line-limited memo that typingInto reaches on
// the second tab, kReligion is the combo box with suggestions, and kClass and kPlace are line
// edits that the template button fills.
const QString kBehaviour = QStringLiteral("ZMIENNA_Zachowanie_STR2_DATA_MEMO");
const QString kReligion = QStringLiteral("ZMIENNA_ReligiaOcena_STR2_DATA_COMBOBOX");
const QString kClass = QStringLiteral("ZMIENNA_Klasa_STR1_DATA_EDIT");
const QString kPlace = QStringLiteral("ZMIENNA_Miejscowosc_STR1_DATA_EDIT");

// Returns "wiersz 1" up to "wiersz count". A count of 0 or less gives an empty list. Four lines is
// the memo's limit (the log text below says at most 4), so numberedLines(4) fills it and
// numberedLines(6) overfills it.
QStringList numberedLines(int count)
{
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines << QStringLiteral("wiersz %1").arg(i);
    return lines;
}

} // namespace

// Each test runs against a fresh working folder and session, and init stores and loads one student
// first. The tests change that session's documents or settings before open builds an editor from
// them, because the editor reads them when it is built.
class CertificateEditorTest : public QObject
{
    Q_OBJECT
private:
    // The three objects are released in cleanup in reverse order, so the editor goes before the
    // session it was built on, and the session goes before the working folder.
    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<Session> session;
    std::unique_ptr<CertificateEditor> editor;

    // Replacing the unique_ptr destroys any editor a test opened earlier, as
    // wordWrapIsSharedByTheCertificates does. QVERIFY here returns only from this helper, so the
    // caller keeps running after a failed exposure check.
    void open(int index)
    {
        editor = std::make_unique<CertificateEditor>(*session, documentDefinition(index));
        editor->show();
        QVERIFY(QTest::qWaitForWindowExposed(editor.get()));
    }
    // qobject_cast gives null when the named field is missing or is another widget type. This is
    // why the framing test checks the edit with QVERIFY before using it.
    LineLimitedMemo *memo(const QString &name) const { return qobject_cast<LineLimitedMemo *>(editor->field(name)); }
    QLineEdit *edit(const QString &name) const { return qobject_cast<QLineEdit *>(editor->field(name)); }
    // Focus in a memo with its cursor at the end, as a user clicking into it.
    LineLimitedMemo *typingInto(const QString &name)
    {
        // Tab index 1 is the second page, where the memos sit. Giving the memo focus and putting
        // its cursor at the end makes the keys sent next append to its last line.
        editor->PageControl->setCurrentIndex(1);
        LineLimitedMemo *field = memo(name);
        field->setFocus();
        field->moveCursor(QTextCursor::End);
        return field;
    }
    // Tests call this before open, so the editor built next reads the value.
    void setWrapSetting(bool on) { writeBoolSetting(settings::kAutoWordWrap, on); }
    // The memo cases run with word wrap off and on.
    static void wrapRows()
    {
        // The memo tests that use this data function fetch the bool column named "wrap", so each
        // of them runs twice.
        QTest::addColumn<bool>("wrap");
        QTest::newRow("word wrap off") << false;
        QTest::newRow("word wrap on") << true;
    }
    // Words that fill a memo line several times over.
    static QString longParagraph() { return QStringLiteral("ala ma kota a kot ma ale ").repeated(8); }

private slots:
    // The prompter is cleared after the load, so each test sees only the messages raised by its
    // own clicks.
    void init()
    {
        env = std::make_unique<TestEnvironment>();
        env->prepareWorkingFolder();
        session = std::make_unique<Session>();
        storeStudent(*session, QStringLiteral("Łąka"), QStringLiteral("Ewa"));
        // Loading fills the session's documents. Tests that need particular memo lines overwrite
        // document(0) after this and before open.
        QVERIFY(StudentStore(*session).bFunWczytajUcznia(QStringLiteral("Łąka Ewa")));
        env->prompter.clear();
    }
    void cleanup()
    {
        editor.reset();
        session.reset();
        env.reset();
    }

    // One row for each of the three definitions, with the row named after the definition's form
    // name.
    void fieldsStandAtTheirPlacesWithTheirLimits_data()
    {
        QTest::addColumn<int>("index");
        for (int index : {0, 1, 2})
            QTest::newRow(qPrintable(documentDefinition(index).formName)) << index;
    }

    // Checks every variable item of the definition: the widget must exist, stand at its defined
    // rectangle, sit on its page, and be read-only only when derived.
    void fieldsStandAtTheirPlacesWithTheirLimits()
    {
        QFETCH(int, index);
        open(index);
        QCOMPARE(editor->objectName(), documentDefinition(index).formName);
        QCOMPARE(editor->windowTitle(), documentDefinition(index).formCaption);
        QCOMPARE(editor->PageControl->tabText(0), QStringLiteral("Strona 1"));
        QCOMPARE(editor->PageControl->tabText(1), QStringLiteral("Strona2"));
        for (const ItemDefinition *item : documentDefinition(index).variableItems()) {
            QWidget *field = editor->field(item->name);
            QVERIFY2(field, qPrintable(item->name));
            QCOMPARE(field->geometry(), item->editorRect);
            // Page 1 maps to ScrollBox1 and every other page value to ScrollBox2. A field's parent
            // is the scroll area's inner widget, not the area itself.
            QScrollArea *page = item->editorPage == 1 ? editor->ScrollBox1 : editor->ScrollBox2;
            QCOMPARE(field->parentWidget(), page->widget());
            if (auto *line = qobject_cast<QLineEdit *>(field)) {
                QCOMPARE(line->isReadOnly(), item->source == ItemSource::Derived);
                // The length limit is compared only for items that have a limit and whose loaded
                // text fits within it. Longer text skips the check.
                if (item->maxLength > 0 && line->text().size() <= item->maxLength)
                    QCOMPARE(line->maxLength(), item->maxLength);
            }
        }
        // The combo box must list exactly the definition's suggestions, in their order, with fixed
        // first and last entries.
        auto *religion = qobject_cast<QComboBox *>(editor->field(kReligion));
        QStringList suggestions;
        for (int i = 0; i < religion->count(); ++i)
            suggestions << religion->itemText(i);
        QCOMPARE(suggestions, documentDefinition(index).item(kReligion)->suggestions);
        QCOMPARE(suggestions.first(), QStringLiteral("celujący"));
        QCOMPARE(suggestions.last(), QStringLiteral("nie uczestniczył"));
    }

    void tabRunsInTheOrderOfEachPage_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("page");
        // Definitions 0 and 2, each with both pages, give four rows.
        for (int index : {0, 2})
            for (int page : {1, 2})
                QTest::addRow("%s page %d", qPrintable(documentDefinition(index).formName), page) << index << page;
    }

    // Sorts the page's items by tabOrder, focuses the first, then presses Tab once per item and
    // records where focus was before each press. Where the last Tab lands is not checked.
    void tabRunsInTheOrderOfEachPage()
    {
        QFETCH(int, index);
        QFETCH(int, page);
        open(index);
        QList<const ItemDefinition *> items;
        for (const ItemDefinition *item : documentDefinition(index).variableItems())
            if (item->editorPage == page)
                items << item;
        std::sort(items.begin(), items.end(), [](auto *a, auto *b) { return a->tabOrder < b->tabOrder; });
        // Keyboard focus and Tab movement need an active window, so the test waits for activation
        // before it reads QApplication::focusWidget.
        editor->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(editor.get()));
        editor->PageControl->setCurrentIndex(page - 1);
        editor->field(items.first()->name)->setFocus();
        QStringList visited;
        for (qsizetype i = 0; i < items.size(); ++i) {
            QWidget *focused = QApplication::focusWidget();
            // A combo box hands the focus to its line edit.
            if (qobject_cast<QComboBox *>(focused->parentWidget()))
                focused = focused->parentWidget();
            // The combo box's object name is its item name, so after the redirect above every
            // entry compares against item->name.
            visited << focused->objectName();
            QTest::keyClick(focused, Qt::Key_Tab);
        }
        QStringList expected;
        for (const ItemDefinition *item : items)
            expected << item->name;
        QCOMPARE(visited, expected);
    }

    void enterInAFullMemoIsDropped_data() { wrapRows(); }

    // With four lines stored, both Return and Enter are swallowed. The text is unchanged and the
    // window stays open, so no default button fired. Ordinary typing still extends the fourth
    // line.
    void enterInAFullMemoIsDropped()
    {
        QFETCH(bool, wrap);
        setWrapSetting(wrap);
        session->document(0).setLines(kBehaviour, numberedLines(4));
        open(0);
        LineLimitedMemo *field = typingInto(kBehaviour);
        QTest::keyClick(field, Qt::Key_Return);
        QTest::keyClick(field, Qt::Key_Enter);
        QCOMPARE(field->memoLines(), numberedLines(4));
        QVERIFY(editor->isVisible()); // Enter pressed no button either
        QTest::keyClicks(field, QStringLiteral("x"));
        QCOMPARE(field->memoLines().last(), QStringLiteral("wiersz 4x")); // typing on the fourth line goes on
        // Below the limit Enter, with Shift too, starts a line.
        field->showLines(numberedLines(3));
        field->moveCursor(QTextCursor::End);
        QTest::keyClick(field, Qt::Key_Return, Qt::ShiftModifier);
        QTest::keyClicks(field, QStringLiteral("y"));
        QCOMPARE(field->memoLines(), numberedLines(3) << QStringLiteral("y"));
        // toPlainText joins with '\n', and the new line is a real paragraph break rather than a
        // soft line break.
        QCOMPARE(field->toPlainText(), numberedLines(3).join(QLatin1Char('\n')) + QStringLiteral("\ny"));
    }

    void aPasteOfSixLinesKeepsTheFirstFour_data() { wrapRows(); }

    // Six CRLF-separated lines go in from the clipboard. Only the first four survive, and the
    // plain text holds '\n' alone, so no carriage return is left.
    void aPasteOfSixLinesKeepsTheFirstFour()
    {
        QFETCH(bool, wrap);
        setWrapSetting(wrap);
        session->document(0).setLines(kBehaviour, {});
        open(0);
        LineLimitedMemo *field = typingInto(kBehaviour);
        QGuiApplication::clipboard()->setText(numberedLines(6).join(QStringLiteral("\r\n")));
        field->paste();
        QCOMPARE(field->memoLines(), numberedLines(4));
        QCOMPARE(field->toPlainText(), numberedLines(4).join(QLatin1Char('\n')));
    }

    // The memo starts full with its fourth line "czwarty". Typing 201 more characters wraps past
    // the fourth displayed line. The memo still has four lines, the first three are untouched, and
    // the fourth keeps only the start of the paragraph.
    void wrappingPastTheLastLineCutsTheMemoBack()
    {
        setWrapSetting(true);
        session->document(0).setLines(kBehaviour, numberedLines(3) << QStringLiteral("czwarty"));
        open(0);
        LineLimitedMemo *field = typingInto(kBehaviour);
        QTest::keyClicks(field, QStringLiteral(" ") + longParagraph());
        const QStringList lines = field->memoLines();
        QCOMPARE(lines.size(), 4);
        QCOMPARE(lines.mid(0, 3), numberedLines(3));
        QVERIFY(lines.last().startsWith(QStringLiteral("czwarty ala ma kota")));
        QVERIFY(lines.last().size() < longParagraph().size()); // the wrapped rest is gone
    }

    // Word wrap off: one line a paragraph; on: one line a displayed line.
    void storedLinesAreTheDisplayedLines_data() { wrapRows(); }

    // A 150-character paragraph stays one line without wrap and spreads over several lines with
    // wrap. Joining the lines with nothing between them rebuilds it exactly, so no character is
    // lost where a line splits.
    void storedLinesAreTheDisplayedLines()
    {
        QFETCH(bool, wrap);
        setWrapSetting(wrap);
        session->document(0).setLines(kBehaviour, {});
        open(0);
        LineLimitedMemo *field = typingInto(kBehaviour);
        const QString paragraph = longParagraph().left(150);
        QTest::keyClicks(field, paragraph);
        const QStringList displayed = field->memoLines();
        QCOMPARE(displayed.size() > 1, wrap);
        QCOMPARE(displayed.join(QString()), paragraph);
        const int width = field->lineWrapColumnOrWidth();
        for (const QString &line : displayed)
            QVERIFY(!wrap || QFontMetrics(field->font()).horizontalAdvance(line.trimmed()) < width);
        // After OK hides the window, the student is loaded again from the file. The stored lines
        // must then equal what the memo displayed.
        editor->OKButton->click();
        QVERIFY(!editor->isVisible());
        QVERIFY(StudentStore(*session).bFunWczytajUcznia(QStringLiteral("Łąka Ewa")));
        QCOMPARE(session->document(0).lines(kBehaviour), displayed);
    }

    // Stored unwrapped, the first line takes two displayed lines once
    // wrapped: from the showing on the memo holds its first four displayed
    // lines, the text cut is noted in the program log, and OK stores them
    // without asking the user to shorten a field never touched.
    void aMemoShownOverItsLimitIsCutAndTheCutTextLogged()
    {
        // Wrapped, the 100-character first line takes two displayed lines. Together with b, c and
        // d that makes five, so the fifth, "d", is the cut text named in the log.
        const QStringList long4{longParagraph().left(100), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")};
        session->document(0).setLines(kBehaviour, long4);
        setWrapSetting(true);
        open(0);
        LineLimitedMemo *field = typingInto(kBehaviour);
        const QStringList shown = field->memoLines();
        QCOMPARE(shown.size(), 4);
        QCOMPARE(shown[0] + shown[1], long4.first());
        QCOMPARE(shown.mid(2), QStringList({"b", "c"}));
        QVERIFY2(readLines(env->workingPath(kLogFileName)).join('\n').contains(
                     "Pole ZMIENNA_Zachowanie_STR2_DATA_MEMO mieści najwyżej 4 wierszy; pominięto tekst: \"d\""),
                 qPrintable(readLines(env->workingPath(kLogFileName)).join('\n')));
        // OK is clicked from the first page, which shows the memo need not be visible for its cut
        // lines to be stored. No message is raised.
        editor->PageControl->setCurrentIndex(0);
        editor->OKButton->click();
        QVERIFY(!editor->isVisible());
        QVERIFY(env->prompter.messageTexts().isEmpty());
        QCOMPARE(session->document(0).lines(kBehaviour), shown);
    }

    void textTheFileCannotHoldIsRefused()
    {
        // A hex snapshot of the working copy, compared at the end to prove that a refused OK wrote
        // nothing.
        const QString before = QString::fromLatin1(readBytes(session->workingCopyPath()).toHex());
        open(0);
        LineLimitedMemo *field = typingInto(kBehaviour);
        // Qt::Key_unknown with text sends "Ж" as a typed character, as a keyboard layout would.
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QStringLiteral("Ж"), Qt::NoModifier);
        editor->PageControl->setCurrentIndex(0);
        editor->OKButton->click();
        // The refusal keeps the window open, shows one warning, switches back to the memo's tab,
        // and returns focus to the offending memo.
        QVERIFY(editor->isVisible());
        QCOMPARE(env->prompter.messageTexts(),
                 QStringList{"Pole zawiera znaki, których nie można zapisać w pliku: Ж\nUsuń je lub zastąp innymi."});
        QCOMPARE(env->prompter.calls().first().caption, QStringLiteral("Brak danych"));
        QCOMPARE(env->prompter.calls().first().icon, MessageIcon::Warning);
        QCOMPARE(editor->PageControl->currentIndex(), 1);
        QCOMPARE(editor->focusWidget(), field);
        QCOMPARE(QString::fromLatin1(readBytes(session->workingCopyPath()).toHex()), before);
    }

    // Four letters are sent to a field limited to three. The fourth is rejected, and the three
    // Polish letters survive a store and a reload.
    void polishLettersAreStored()
    {
        open(0);
        QLineEdit *field = edit(QStringLiteral("ZMIENNA_TakNieOtrzymal_STR1_DATA_EDIT"));
        field->clear();
        field->setFocus();
        for (const QChar letter : QStringLiteral("żółć"))
            QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(letter), Qt::NoModifier);
        QCOMPARE(field->text(), QStringLiteral("żół")); // three characters at most
        editor->OKButton->click();
        QVERIFY(StudentStore(*session).bFunWczytajUcznia(QStringLiteral("Łąka Ewa")));
        QCOMPARE(session->document(0).text(QStringLiteral("ZMIENNA_TakNieOtrzymal_STR1_DATA_EDIT")), QStringLiteral("żół"));
    }

    // Pointing the working copy into a folder that does not exist makes the store fail. OK then
    // leaves the window open and shows at least one message.
    void aFailedStoreKeepsTheWindowOpen()
    {
        open(0);
        session->setWorkingCopyPath(env->root() + QStringLiteral("/nie-ma/data_temp.tmp"));
        editor->OKButton->click();
        QVERIFY(editor->isVisible());
        QVERIFY(!env->prompter.messageTexts().isEmpty());
    }

    void theTemplateOverwritesItsItemsEvenWithEmptyValues_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("filled");
        // filled is how many of the definition's variable items must change text when the button
        // is clicked.
        QTest::newRow("TFKlasa1") << 0 << 15;
        QTest::newRow("TFKoniec") << 2 << 13;
    }

    void theTemplateOverwritesItsItemsEvenWithEmptyValues()
    {
        QFETCH(int, index);
        QFETCH(int, filled);
        // Every template value but the class; the place is longer than the certificate's typing limit.
        SchoolTemplate &schoolTemplate = session->schoolTemplate();
        for (const ItemDefinition &item : schoolTemplate.definition().items)
            schoolTemplate.setText(item.name, QStringLiteral("z ") + item.name);
        schoolTemplate.setText(QStringLiteral("ZMIENNA_Klasa_DATA_EDIT"), QString());
        schoolTemplate.setText(QStringLiteral("ZMIENNA_Miejscowosc_DATA_EDIT"), QString(34, QLatin1Char('m')));
        QVERIFY(schoolTemplate.vFunZapiszSzablonDanychSzkoly());
        schoolTemplate.vFunWyczyscSzablonDanychSzkoly(); // the file, not the model, is the source

        open(index);
        // The lambda runs at once. It records texts in variableItems order, the same order used
        // below, so before[i] matches items[i].
        const QStringList before = [&] {
            QStringList texts;
            for (const ItemDefinition *item : documentDefinition(index).variableItems())
                texts << editor->fields().text(item->name);
            return texts;
        }();
        editor->LoadSchoolDataButton->click();
        int changed = 0;
        const auto items = documentDefinition(index).variableItems();
        for (qsizetype i = 0; i < items.size(); ++i)
            changed += editor->fields().text(items[i]->name) != before[i];
        QCOMPARE(changed, filled);
        // The template's place text keeps all 34 characters, although a user typing there would be
        // stopped sooner.
        QCOMPARE(editor->fields().text(kPlace), QString(34, QLatin1Char('m')));
        // The template item ZMIENNA_Kolbernia1_DATA_EDIT fills a certificate field with another
        // name, so template items and fields do not match name for name.
        QCOMPARE(editor->fields().text(QStringLiteral("ZMIENNA_SzkolaZawodowa1_STR1_DATA_EDIT")),
                 QStringLiteral("z ZMIENNA_Kolbernia1_DATA_EDIT"));
        // Only definition 0 is checked for the class. Its emptied template value must still
        // overwrite what was loaded.
        if (index == 0)
            QCOMPARE(editor->fields().text(kClass), QString());
        QVERIFY(env->prompter.calls().isEmpty());
    }

    void aMissingTemplateIsReportedAndEmptiesTheItems()
    {
        // Deleting the template file makes the button raise exactly one message, which begins with
        // the function name. It also empties the items the template would fill.
        QFile::remove(env->workingPath(QStringLiteral("dane_szkoly.set")));
        open(2);
        editor->LoadSchoolDataButton->click();
        QCOMPARE(env->prompter.messageTexts().size(), 1);
        QVERIFY(env->prompter.messageTexts().first().startsWith("Funkcja: vFunWczytajSzablonDanychSzkoly()"));
        QCOMPARE(editor->fields().text(kPlace), QString());
        QCOMPARE(editor->fields().text(QStringLiteral("ZMIENNA_RokSzkolny1_STR1_DATA_EDIT")), QString());
    }

    void theWheelMovesBothPages()
    {
        open(0);
        // An angleDelta of -120 is one wheel notch towards the user. The same event object is sent
        // twice.
        QWheelEvent towardsUser(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, -120), Qt::NoButton,
                                Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(editor->ScrollBox1->viewport(), &towardsUser);
        // The notch scrolls the first page by 120, and the second page follows to the same value
        // before it is shown.
        QCOMPARE(editor->ScrollBox1->verticalScrollBar()->value(), 120);
        editor->PageControl->setCurrentIndex(1);
        QCOMPARE(editor->ScrollBox2->verticalScrollBar()->value(), 120);
        // Over the religion grade the wheel scrolls the pages and leaves the grade alone.
        auto *religion = qobject_cast<QComboBox *>(editor->field(kReligion));
        const QString grade = religion->currentText();
        // Sent straight to the combo box, the notch leaves its grade unchanged and scrolls the
        // second page on to 240.
        QApplication::sendEvent(religion, &towardsUser);
        QCOMPARE(religion->currentText(), grade);
        QCOMPARE(editor->ScrollBox2->verticalScrollBar()->value(), 240);
    }

    // Ticking the box writes the shared setting and rewraps the open memo at once. A new editor
    // for another definition then starts ticked with every memo wrapping, and unticking writes the
    // setting back.
    void wordWrapIsSharedByTheCertificates()
    {
        setWrapSetting(false);
        open(0);
        QVERIFY(!editor->AutoWordWrapCheckBox->isChecked());
        editor->AutoWordWrapCheckBox->click();
        QCOMPARE(strFunWczytajDanaZPlikuUstawien(settings::kAutoWordWrap), settings::kTrue);
        QVERIFY(memo(kBehaviour)->wordWrap());
        editor->CancelButton->click();
        open(2);
        QVERIFY(editor->AutoWordWrapCheckBox->isChecked());
        for (LineLimitedMemo *field : editor->fields().memos())
            QVERIFY(field->wordWrap());
        editor->AutoWordWrapCheckBox->click();
        QCOMPARE(strFunWczytajDanaZPlikuUstawien(settings::kAutoWordWrap), settings::kFalse);
        QVERIFY(!memo(kBehaviour)->wordWrap());
    }

    void aFieldWhoseTextWouldBeCutIsFramedInRed_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("tooWide");
        // Forty wide letters overflow the printed field, while a fitting name and an empty text do
        // not.
        QTest::newRow("a school name that fits") << "Zespół Szkół Specjalnych" << false;
        QTest::newRow("forty wide letters") << QString(40, QLatin1Char('W')) << true;
        QTest::newRow("emptied") << "" << false;
    }

    void aFieldWhoseTextWouldBeCutIsFramedInRed()
    {
        QFETCH(QString, text);
        QFETCH(bool, tooWide);
        open(0);
        QLineEdit *school = edit(QStringLiteral("ZMIENNA_SzkolaZawodowa1_STR1_DATA_EDIT"));
        QVERIFY(school);
        // Each row starts from the overflowing text, so the check shows that the second setText
        // removes the red frame and tooltip as well as adds them.
        school->setText(QString(40, QLatin1Char('W')));
        school->setText(text); // every change is measured again
        QCOMPARE(school->styleSheet().contains(QLatin1String("red")), tooWide);
        QCOMPARE(school->toolTip().startsWith(QStringLiteral("Tekst nie zmieści się na druku i zostanie obcięty: jest o około ")),
                 tooWide);
    }

    // A memo line wider than its printed line is framed the same way, the
    // tooltip naming the line; every keystroke is measured again.
    void aMemoLineThatWouldBeCutIsFramedInRed_data()
    {
        QTest::addColumn<QString>("secondLine");
        QTest::addColumn<QString>("tip");
        QTest::newRow("lines that fit") << "dobre" << "";
        QTest::newRow("a second line of wide letters") << QString(60, QLatin1Char('W')) << "Wiersz 2: ";
        QTest::newRow("emptied") << "" << "";
    }
    // The stored second line of 60 wide letters makes the memo red when shown. Sixty backspaces
    // from the end empty that line but keep it, and then secondLine is typed into it.
    void aMemoLineThatWouldBeCutIsFramedInRed()
    {
        QFETCH(QString, secondLine);
        QFETCH(QString, tip);
        setWrapSetting(false); // a long line stays one line
        session->document(0).setLines(kBehaviour, {QStringLiteral("wzorowe"), QString(60, QLatin1Char('W'))});
        open(0);
        LineLimitedMemo *field = typingInto(kBehaviour);
        QVERIFY(field->styleSheet().contains(QLatin1String("red"))); // as shown
        for (int i = 0; i < 60; ++i)
            QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, secondLine);
        QCOMPARE(field->memoLines().value(1), secondLine);
        QCOMPARE(field->styleSheet().contains(QLatin1String("red")), !tip.isEmpty());
        QCOMPARE(field->font(), editor->font()); // framed or not, the lines keep their font
        // The tooltip begins with the number of the offending line. When every line fits, the
        // tooltip is empty.
        QCOMPARE(field->toolTip().startsWith(tip + "Tekst nie zmieści się na druku i zostanie obcięty: jest o około "),
                 !tip.isEmpty());
        if (tip.isEmpty())
            QCOMPARE(field->toolTip(), QString());
        else if (qEnvironmentVariableIsSet("KREVOL_SHOTS")) // a picture to look at
            editor->grab().save(qEnvironmentVariable("KREVOL_SHOTS") + "/memo-line-too-wide.png");
    }

    // Definition 1 opens 745 wide and 50 short of the screen's available height.
    void theWindowTakesTheScreenHeight()
    {
        open(1);
        QCOMPARE(editor->width(), 745);
        QCOMPARE(editor->height(), editor->screen()->availableGeometry().height() - 50);
    }
};

// QTEST_MAIN creates the application and runs each private slot with its data rows. The moc
// include is needed because this .cpp declares a Q_OBJECT class.
QTEST_MAIN(CertificateEditorTest)
#include "tst_certificate_editor.moc"
