// The seven grade-sheet page editors as a user drives them: fields over the
// page picture, derived items after a load, memo line limits, the copy of a
// certificate's results into a column, the font settings and OK.
#include "ModelFixtures.h"
#include "OffscreenScreen.h"
#include "Session.h"
#include "ShownCaption.h"
#include "TestEnvironment.h"
#include "datafile/StudentStore.h"
#include "documents/DocumentModel.h"
#include "documents/FieldLine.h"
#include "documents/StudentModel.h"
#include "editors/DocumentEditors.h"
#include "editors/LineLimitedMemo.h"
#include "editors/ResultsPageEditor.h"
#include "system/ProgramLog.h"

#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QTimer>
#include <QtTest>

using namespace krevol;
using namespace krevol::test;

namespace {

// The student every test stores and loads: load() writes the surname "Łąka" and the first name
// "Ewa", which the store lists under this name.
const QString kStudent = QStringLiteral("Łąka Ewa");

// Lines "stem 1" up to "stem count", numbered from one and empty for a count below one; ("w", 3)
// gives "w 1", "w 2", "w 3".
QStringList numberedLines(const QString &stem, int count)
{
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines << QStringLiteral("%1 %2").arg(stem).arg(i);
    return lines;
}

// The seven page forms, by catalogue index.
void pageRows()
{
    QTest::addColumn<int>("index");
    // Indices 3 to 9 inclusive give seven rows, each named after its page's form.
    for (int index = 3; index <= 9; ++index)
        QTest::newRow(qPrintable(documentDefinition(index).formName)) << index;
}

} // namespace

// Each test builds one page editor over a session that lives in a new working folder, drives it
// with the mouse or keys, and checks the layout, what is loaded, the typing limits and what OK or
// the buttons store.
class GradeSheetEditorsTest : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<Session> session;
    std::unique_ptr<DocumentEditor> editor;
    // Filled by the font callback that open() gives the editor; reset in init().
    QList<int> fontCalibrations; // the document types the font button asked for
    // Records whether the editor was hidden at the moment of the most recent font callback.
    bool hiddenDuringFontCalibration = false;

    // Writes the names, gender and PESEL into the session's student, replaces the stored student
    // with it, and loads it back, so the documents hold what the store makes of that student.
    void load(const QString &gender = QStringLiteral("kobieta"), const QString &pesel = QStringLiteral("01234567890"))
    {
        setStudent(session->student(), QStringLiteral("Łąka"), QStringLiteral("Ewa"), gender, pesel);
        QVERIFY(StudentStore(*session).vFunZastapUcznia(kStudent));
        QVERIFY(StudentStore(*session).bFunWczytajUcznia(kStudent));
    }
    void open(int index)
    {
        // Replacing the editor destroys the previous one. The first callback receives the document
        // type the font button asks for and notes whether the editor was hidden then; the last
        // argument is null.
        editor.reset(makeDocumentEditor(*session, documentDefinition(index),
                                        [this](int type) {
                                            fontCalibrations << type;
                                            hiddenDuringFontCalibration = !editor->isVisible();
                                        },
                                        nullptr));
        // Shown and exposed before any test reads geometry, focus or a grabbed picture.
        editor->show();
        QVERIFY(QTest::qWaitForWindowExposed(editor.get()));
    }
    // Both casts return null when the editor is not of that class; only the results pages are
    // ResultsPageEditor.
    GradeSheetEditor *sheet() const { return qobject_cast<GradeSheetEditor *>(editor.get()); }
    ResultsPageEditor *results() const { return qobject_cast<ResultsPageEditor *>(editor.get()); }
    LineLimitedMemo *memo(const QString &name) const { return qobject_cast<LineLimitedMemo *>(editor->field(name)); }
    QLineEdit *edit(const QString &name) const { return qobject_cast<QLineEdit *>(editor->field(name)); }
    // Reads through the editor's field collection rather than the widget, so one helper serves
    // edits, memos and combo boxes alike.
    QString text(const QString &name) const { return editor->fields().text(name); }
    LineLimitedMemo *typingInto(const QString &name)
    {
        LineLimitedMemo *field = memo(name);
        field->setFocus();
        // With focus set and the cursor at the end, key clicks append to the text already loaded.
        field->moveCursor(QTextCursor::End);
        return field;
    }

private slots:
    void init()
    {
        env = std::make_unique<TestEnvironment>();
        env->prepareWorkingFolder();
        session = std::make_unique<Session>();
        // The fixture student is stored first, then load() rewrites it with the default gender and
        // PESEL, so every test starts from that state.
        storeStudent(*session, QStringLiteral("Łąka"), QStringLiteral("Ewa"));
        load();
        // Clearing after setup keeps prompts and font calls raised during loading out of the
        // checks.
        env->prompter.clear();
        fontCalibrations.clear();
        hiddenDuringFontCalibration = false;
    }
    void cleanup()
    {
        // Torn down in reverse order of creation: editor, then session, then environment.
        editor.reset();
        session.reset();
        env.reset();
    }

    void everyItemStandsOnThePicture_data() { pageRows(); }

    void everyItemStandsOnThePicture()
    {
        QFETCH(int, index);
        const DocumentDefinition &definition = documentDefinition(index);
        open(index);
        QCOMPARE(editor->objectName(), definition.formName);
        QCOMPARE(editor->windowTitle(), definition.formCaption);
        // Widths by family: 819 for a first page, 1177 for the practical page and 860 for every
        // other page.
        QCOMPARE(editor->width(), definition.family == DocumentFamily::SheetFirstPage   ? 819
                                  : definition.family == DocumentFamily::SheetPractical ? 1177
                                                                                         : 860);
        // The height is the screen height less 100, and the top edge is 20 pixels below the
        // screen's top.
        QCOMPARE(editor->height(), editor->screen()->geometry().height() - 100);
        QCOMPARE(editor->y(), editor->screen()->geometry().top() + 20);
        QWidget *surface = sheet()->ScrollBox1->widget();
        QCOMPARE(qobject_cast<QLabel *>(surface)->pixmap().size(), definition.editorPageSize);
        for (const ItemDefinition *item : definition.variableItems()) {
            QWidget *field = editor->field(item->name);
            QVERIFY2(field, qPrintable(item->name));
            // Each variable item's field sits exactly on the item's editorRect, as a child of the
            // scroll area's picture label, and inside that label.
            QCOMPARE(field->geometry(), item->editorRect);
            QCOMPARE(field->parentWidget(), surface);
            QVERIFY2(surface->rect().contains(field->geometry()), qPrintable(item->name));
            if (auto *line = qobject_cast<QLineEdit *>(field)) {
                // Derived items are shown read-only and every other item is editable.
                QCOMPARE(line->isReadOnly(), item->source == ItemSource::Derived);
                // The limit is compared only while the loaded text fits within it.
                if (line->text().size() <= item->maxLength)
                    QCOMPARE(line->maxLength(), item->maxLength);
                // Items of the one- and two-column families carry 40 as their limit, and items of
                // every other family carry 0.
                QCOMPARE(item->maxLength, definition.family == DocumentFamily::SheetOneColumn
                                                  || definition.family == DocumentFamily::SheetTwoColumns
                                              ? 40
                                              : 0);
            }
        }
        // The constant texts are laid over their printed places, inside the picture.
        int shownLabels = 0;
        for (const ItemDefinition &item : definition.items) {
            // Variable items were checked above; every other item is a label found on the picture
            // by the item's name.
            if (item.isVariable())
                continue;
            auto *label = surface->findChild<QLabel *>(item.name);
            QVERIFY2(label, qPrintable(item.name));
            QCOMPARE(label->text(), item.caption);
            // Hidden labels are still required to exist with their caption, but do not count as
            // shown and are not measured.
            if (!label->isHidden()) {
                ++shownLabels;
                QVERIFY2(surface->rect().contains(label->geometry()), qPrintable(item.name));
                // Every letter of the caption shows ("Urodzon", not "rodzon").
                QVERIFY2(label->width() >= label->fontMetrics().horizontalAdvance(label->text()), qPrintable(item.name));
            }
        }
        // Each page must show at least one of its constant texts.
        QVERIFY(shownLabels > 0);
        // Only when KREVOL_SHOTS is set: it names the folder the two pictures are saved into.
        if (qEnvironmentVariableIsSet("KREVOL_SHOTS")) { // pictures to look at: the window, the whole page
            editor->grab().save(qEnvironmentVariable("KREVOL_SHOTS") + '/' + definition.formName + ".png");
            surface->grab().save(qEnvironmentVariable("KREVOL_SHOTS") + '/' + definition.formName + "-strona.png");
        }
    }

    void theFirstPagesTitleLinesAndDottedRowsStandInPlace_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QList<int>>("titleTops");
        // The expected top of each of the six title lines, for the first pages of two sheet types.
        QTest::newRow("MEN-I/41/2") << 3 << QList<int>{24, 38, 52, 67, 81, 96};
        QTest::newRow("MEN-I/41b/2") << 5 << QList<int>{4, 24, 44, 64, 84, 105};
    }

    void theFirstPagesTitleLinesAndDottedRowsStandInPlace()
    {
        QFETCH(int, index);
        QFETCH(QList<int>, titleTops);
        open(index);
        QWidget *surface = sheet()->ScrollBox1->widget();
        const auto label = [&](const QString &name) {
            auto *found = surface->findChild<QLabel *>(name);
            return found && !found->isHidden() ? found : nullptr;
        };
        // -1 means no line has been measured yet; each later centre may differ by at most one
        // pixel from the one before it.
        int lastCentre = -1;
        for (int line = 1; line <= 6; ++line) {
            QLabel *title = label(QStringLiteral("STALY_ArkuszOcenTytul%1_DATA_LABEL").arg(line));
            QVERIFY2(title, qPrintable(QString::number(line)));
            QCOMPARE(title->y(), titleTops[line - 1]);
            // One column of centred lines over the right half of the page.
            QVERIFY(title->x() > surface->width() / 3);
            QVERIFY(title->alignment() & Qt::AlignHCenter);
            const int centre = title->geometry().center().x();
            if (lastCentre >= 0)
                QVERIFY(qAbs(centre - lastCentre) <= 1);
            lastCentre = centre;
        }
        // The signature and stamp lines: 64 dots each, shown just above the
        // caption they belong to and centred over it.
        const QList<std::pair<QString, QString>> rows{
            {"Label16", "STALY_PieczecPodpisDyrektora_DATA_LABEL"},
            {"Label42", "STALY_PieczecPodlSzkoly_DATA_LABEL"}};
        for (const auto &[rowName, captionName] : rows) {
            QLabel *row = label(rowName), *caption = label(captionName);
            QVERIFY2(row && caption, qPrintable(rowName));
            QCOMPARE(row->text(), QString(64, QLatin1Char('.')));
            QVERIFY(surface->rect().contains(row->geometry()));
            // Centre of the drawn text rather than of the label box: alignedRect places a
            // text-wide rectangle inside the contents rectangle according to the label's
            // alignment, and adding x moves it into the picture's coordinates. For a centred text,
            // this is the label's own centre.
            const auto textCentre = [](const QLabel *shown) {
                const QSize size(shown->fontMetrics().horizontalAdvance(shown->text()), 1);
                return shown->x()
                     + QStyle::alignedRect(Qt::LeftToRight, shown->alignment(), size, shown->contentsRect()).center().x();
            };
            // Dots and caption may be off-centre from each other by at most 3 pixels.
            QVERIFY2(qAbs(textCentre(row) - textCentre(caption)) <= 3, qPrintable(rowName));
            // The dotted row lies above its caption, at most 30 pixels higher.
            QVERIFY2(row->y() < caption->y() && caption->y() - row->y() <= 30, qPrintable(rowName));
        }
    }

    void eachFamilyHasItsButtons_data()
    {
        QTest::addColumn<int>("index");
        // Each entry reads "name|caption|left" and is split on '|' below.
        QTest::addColumn<QStringList>("buttons"); // name, caption, left
        const QStringList firstPage{"OKButton|OK|640", "BitBtn1|Anuluj|720",
                                    "WczytajSzablonButton|Wczytaj szablon arkusza|24",
                                    "CzcionkaBitBtn|Ustawienia czcionki|224"};
        const QStringList results{"OKButton|OK|648", "AnulujButton|Anuluj|728",
                                  "WczytajDaneZSwiadectwaButton|Wczytaj dane z wybranego świadectwa do wybranej kolumny|16"};
        QTest::newRow("TFArkuszStr1") << 3 << firstPage;
        QTest::newRow("TFArkuszStr1b") << 5 << firstPage;
        QTest::newRow("TFArkuszStr2") << 4 << results;
        QTest::newRow("TFArkuszStr3b") << 7 << results;
        QTest::newRow("TFArkuszStr5b") << 9 << QStringList{"OKButton|OK|880", "AnulujButton|Anuluj|960"};
    }

    void eachFamilyHasItsButtons()
    {
        QFETCH(int, index);
        QFETCH(QStringList, buttons);
        open(index);
        // Comparing the counts means the panel holds no push button beyond those listed.
        const QList<QPushButton *> present = sheet()->Panel1->findChildren<QPushButton *>();
        QCOMPARE(present.size(), buttons.size());
        for (const QString &button : buttons) {
            const QStringList parts = button.split(QLatin1Char('|'));
            auto *found = sheet()->Panel1->findChild<QPushButton *>(parts[0]);
            QVERIFY2(found, qPrintable(parts[0]));
            QCOMPARE(shownCaption(found->text()), parts[1]);
            QCOMPARE(found->x(), parts[2].toInt());
        }
    }

    void theListsOfAResultsPage_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("columnList");
        QTest::addColumn<int>("certificateLeft");
        // Each row says whether the page has a column list and gives the certificate list's left
        // edge.
        QTest::newRow("TFArkuszStr2") << 4 << true << 456;
        QTest::newRow("TFArkuszStr2b") << 6 << false << 328;
        QTest::newRow("TFArkuszStr3b") << 7 << false << 336;
        QTest::newRow("TFArkuszStr4b") << 8 << true << 456;
    }

    void theListsOfAResultsPage()
    {
        QFETCH(int, index);
        QFETCH(bool, columnList);
        QFETCH(int, certificateLeft);
        open(index);
        // The pointer is null on pages without a column list.
        QCOMPARE(results()->KolumnaComboBox != nullptr, columnList);
        QCOMPARE(results()->SwiadectwoComboBox->x(), certificateLeft);
        QCOMPARE(results()->SwiadectwoComboBox->isEditable(), false);
        // One entry for each of the three certificates, which the list offers only as choices.
        QCOMPARE(results()->SwiadectwoComboBox->count(), 3);
        // Showing the page again picks the first entries again.
        results()->SwiadectwoComboBox->setCurrentIndex(2);
        if (columnList)
            results()->KolumnaComboBox->setCurrentIndex(1);
        sheet()->AnulujButton->click();
        editor->show();
        QCOMPARE(results()->SwiadectwoComboBox->currentText(), QStringLiteral("Klasa 1"));
        if (columnList)
            QCOMPARE(results()->KolumnaComboBox->currentText(), QStringLiteral("Kolumna 1"));
    }

    void tabRunsThroughTheFirstPage()
    {
        open(5);
        editor->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(editor.get()));
        QList<const ItemDefinition *> items = documentDefinition(5).variableItems();
        // The variable items are sorted by their declared tab order, and focus starts on the first
        // of them.
        std::sort(items.begin(), items.end(), [](auto *a, auto *b) { return a->tabOrder < b->tabOrder; });
        editor->field(items.first()->name)->setFocus();
        QStringList visited;
        // Records the focused field before each Tab, once per item, so the final Tab must land on
        // OK.
        for (qsizetype i = 0; i < items.size(); ++i) {
            visited << QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(visited.mid(0, 6), (QStringList{"ZMIENNA_SzkolaNiepublicznaProwadzonaPrzez1_DATA_EDIT",
                                                 "ZMIENNA_SzkolaNiepublicznaPodNr_DATA_EDIT",
                                                 "ZMIENNA_UprawnieniaNadanePrzez1_DATA_EDIT",
                                                 "ZMIENNA_UprawnieniaNadanePrzez2_DATA_EDIT",
                                                 "ZMIENNA_DecyzjaNr_DATA_EDIT", "ZMIENNA_DecyzjaZDnia_DATA_EDIT"}));
        const qsizetype firstPesel = visited.indexOf(QStringLiteral("ZMIENNA_Pesel1_DATA_EDIT"));
        // The eleven PESEL digit fields must follow each other in the tab order. value() gives an
        // empty string past the end of the list, so a missing field fails the comparison instead
        // of reading out of range.
        for (int i = 1; i <= 11; ++i)
            QCOMPARE(visited.value(firstPesel + i - 1), QStringLiteral("ZMIENNA_Pesel%1_DATA_EDIT").arg(i));
        QCOMPARE(QApplication::focusWidget(), sheet()->OKButton);
    }

    void derivedItemsFollowTheStudent_data()
    {
        QTest::addColumn<QString>("gender");
        QTest::addColumn<QString>("pesel");
        QTest::addColumn<QString>("ending");
        // Gender, PESEL and the one-letter ending expected in the three "born / admitted /
        // entered" items.
        QTest::newRow("boy, 11 digits") << "mężczyzna" << "99010112345" << "y";
        QTest::newRow("girl, 3 digits") << "kobieta" << "123" << "a";
        QTest::newRow("girl, no PESEL") << "kobieta" << "" << "a";
    }

    void derivedItemsFollowTheStudent()
    {
        QFETCH(QString, gender);
        QFETCH(QString, pesel);
        QFETCH(QString, ending);
        // A different name is set before loading, to show that the load replaces it with the
        // derived "Ewa Łąka".
        session->document(5).setText(QStringLiteral("ZMIENNA_ImieNazwisko_DATA_EDIT"), QStringLiteral("ktoś inny"));
        load(gender, pesel);
        open(5);
        QCOMPARE(text(QStringLiteral("ZMIENNA_ImieNazwisko_DATA_EDIT")), QStringLiteral("Ewa Łąka"));
        for (const char *item : {"ZMIENNA_UrodzonyA_DATA_EDIT", "ZMIENNA_PrzyjetyA_DATA_EDIT", "ZMIENNA_WpisanyA_DATA_EDIT"})
            QCOMPARE(text(QLatin1String(item)), ending);
        for (int i = 0; i < 11; ++i)
            QCOMPARE(text(QStringLiteral("ZMIENNA_Pesel%1_DATA_EDIT").arg(i + 1)), pesel.mid(i, 1));
        // The same date is expected in every row, whatever the gender or PESEL.
        QCOMPARE(text(QStringLiteral("ZMIENNA_UrodzonyDnia_DATA_EDIT")), QStringLiteral("1 września"));
    }

    void aTypedPlaceOfBirthIsKept()
    {
        // With the stored place emptied, the load shows "Łódź" in its place; once "Sieradz" has
        // been typed and accepted, reloading must keep it.
        session->document(3).setText(QStringLiteral("ZMIENNA_UrodzonyMiasto_DATA_EDIT"), QString());
        load();
        open(3);
        QCOMPARE(text(QStringLiteral("ZMIENNA_UrodzonyMiasto_DATA_EDIT")), QStringLiteral("Łódź"));
        edit(QStringLiteral("ZMIENNA_UrodzonyMiasto_DATA_EDIT"))->setText(QStringLiteral("Sieradz"));
        sheet()->OKButton->click();
        QVERIFY(!editor->isVisible());
        QVERIFY(StudentStore(*session).bFunWczytajUcznia(kStudent));
        open(3);
        QCOMPARE(text(QStringLiteral("ZMIENNA_UrodzonyMiasto_DATA_EDIT")), QStringLiteral("Sieradz"));
    }

    void enterInAFullMemoIsDropped_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QString>("neighbour"); // a full memo elsewhere changes nothing
        // Rows give the page, the memo, its line limit and a neighbour memo that is loaded with 40
        // lines.
        QTest::newRow("behaviour") << 6 << "ZMIENNA_Zachowanie1_DATA_MEMO" << 4 << "ZMIENNA_Wf1_DATA_MEMO";
        QTest::newRow("behaviour, column 2") << 8 << "ZMIENNA_Zachowanie2_DATA_MEMO" << 4 << "ZMIENNA_Zachowanie1_DATA_MEMO";
        QTest::newRow("functioning") << 7 << "ZMIENNA_FunkcjonowanieWSrod1_DATA_MEMO" << 8 << "ZMIENNA_Zachowanie1_DATA_MEMO";
        QTest::newRow("work preparation") << 4 << "ZMIENNA_PrzysDoPracy2_DATA_MEMO" << 13 << "ZMIENNA_PrzysDoPracy1_DATA_MEMO";
        QTest::newRow("resolution") << 6 << "ZMIENNA_DataUchwaly1_DATA_MEMO" << 5 << "ZMIENNA_Szczegolne1_DATA_MEMO";
        QTest::newRow("practical grade") << 9 << "ZMIENNA_Ocena3_STR1_DATA_MEMO" << 4 << "ZMIENNA_RodzajZajec3_STR1_DATA_MEMO";
    }

    void enterInAFullMemoIsDropped()
    {
        QFETCH(int, index);
        QFETCH(QString, name);
        QFETCH(int, limit);
        QFETCH(QString, neighbour);
        // The memo starts one line short of its limit, and the first Return plus "x" fill the last
        // line. With a limit of 4 that gives "w 1", "w 2", "w 3", "x".
        session->document(index).setLines(name, numberedLines(QStringLiteral("w"), limit - 1));
        session->document(index).setLines(neighbour, numberedLines(QStringLiteral("s"), 40));
        open(index);
        LineLimitedMemo *field = typingInto(name);
        QTest::keyClick(field, Qt::Key_Return);
        QTest::keyClicks(field, QStringLiteral("x"));
        QCOMPARE(field->memoLines().size(), limit);
        // Both the main Return key and the keypad Enter key are dropped once the memo is full, and
        // neither closes the editor.
        QTest::keyClick(field, Qt::Key_Return);
        QTest::keyClick(field, Qt::Key_Enter);
        QCOMPARE(field->memoLines(), numberedLines(QStringLiteral("w"), limit - 1) << QStringLiteral("x"));
        QVERIFY(editor->isVisible());
    }

    void twentyPastedLinesKeepTheFirstThirteen()
    {
        open(6);
        LineLimitedMemo *field = typingInto(QStringLiteral("ZMIENNA_PrzysDoPracy1_DATA_MEMO"));
        // Cleared first, so all twenty pasted lines, separated by CRLF, compete for the thirteen
        // places; "wiersz 1" to "wiersz 13" remain.
        field->clear();
        QGuiApplication::clipboard()->setText(numberedLines(QStringLiteral("wiersz"), 20).join(QStringLiteral("\r\n")));
        field->paste();
        QCOMPARE(field->memoLines(), numberedLines(QStringLiteral("wiersz"), 13));
    }

    // Page 5 wraps at the memo's width; every displayed line is a line.
    void practicalMemosWrapAndStoreDisplayedLines()
    {
        // Clearing the page's data leaves the memo empty, so every line counted comes from the
        // typing below.
        session->document(9).vFunWyczyscDaneSwiadectwa();
        open(9);
        const QString name = QStringLiteral("ZMIENNA_RodzajZajec1_STR1_DATA_MEMO");
        LineLimitedMemo *field = typingInto(name);
        QVERIFY(field->wordWrap());
        QTest::keyClicks(field, QStringLiteral("obsluga maszyn i urzadzen ").repeated(3));
        const QStringList twoOrThree = field->memoLines();
        // Three repetitions wrap into two or three displayed lines; ten more stop at four, and
        // Return at four adds none.
        QVERIFY(twoOrThree.size() > 1 && twoOrThree.size() < 4);
        QTest::keyClicks(field, QStringLiteral("obsluga maszyn i urzadzen ").repeated(10));
        QCOMPARE(field->memoLines().size(), 4);
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(field->memoLines().size(), 4);
        const QStringList displayed = field->memoLines();
        sheet()->OKButton->click();
        QVERIFY(!editor->isVisible());
        QVERIFY(StudentStore(*session).bFunWczytajUcznia(kStudent));
        // After OK and a reload, the stored lines equal the lines displayed before OK.
        QCOMPARE(session->document(9).lines(name), displayed);
    }

    // A page-5 memo stored with more lines than it holds (written by another
    // program, or a long line that wraps here) holds its first four
    // displayed lines from the load on: the text cut is noted in the log, the
    // window shows those four lines and OK stores them without a refusal.
    void aPracticalMemoOverItsLimitIsCutOnLoad_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QStringList>("stored");
        // Six short lines from another program, or a single long line that wraps past four lines
        // on this page.
        QTest::newRow("six lines from another program")
            << "ZMIENNA_Ocena1_STR1_DATA_MEMO" << numberedLines(QStringLiteral("ocena"), 6);
        QTest::newRow("a first line that wraps into more than four")
            << "ZMIENNA_RodzajZajec1_STR1_DATA_MEMO"
            << QStringList{QStringLiteral("obsługa maszyn i urządzeń w warsztacie szkolnym ").repeated(6)};
    }

    void aPracticalMemoOverItsLimitIsCutOnLoad()
    {
        QFETCH(QString, item);
        QFETCH(QStringList, stored);
        const QString closing = documentDefinition(9).closingLine();
        QStringList file = readLines(session->workingCopyPath());
        // Every line of the item is removed from the working copy, and the stored lines are then
        // inserted just before the page's closing line, in their order.
        file.removeIf([&](const QString &line) { return line.startsWith(fieldLine(item, QString())); });
        const qsizetype at = file.indexOf(closing);
        // The closing line must be present and cannot be the first line of the file.
        QVERIFY(at > 0);
        for (qsizetype i = 0; i < stored.size(); ++i)
            file.insert(at + i, fieldLine(item, stored[i]));
        writeLines(session->workingCopyPath(), file);
        QVERIFY(StudentStore(*session).bFunWczytajUcznia(kStudent));

        const QStringList held = session->document(9).lines(item);
        QCOMPARE(held.size(), 4);
        QVERIFY(stored.join(QString()).startsWith(held.join(QString())));
        // What the load dropped: with six stored lines "ocena 1" to "ocena 6" and four held, it is
        // "ocena 5ocena 6".
        const QString cutText = stored.join(QString()).mid(held.join(QString()).size());
        QString log = readLines(env->workingPath(kLogFileName)).join('\n');
        QVERIFY2(log.contains("Pole " + item + " mieści najwyżej 4 wierszy; pominięto tekst:"), qPrintable(log));
        // Once every `" "` is taken out of the log, it must contain the first 20 characters of the
        // dropped text.
        QVERIFY2(log.remove("\" \"").contains(cutText.left(20)), qPrintable(log));

        open(9);
        QCOMPARE(memo(item)->memoLines(), held);
        sheet()->OKButton->click();
        // If the editor stays open, the failure shows the prompter's messages, joined by '|'.
        QVERIFY2(!editor->isVisible(), qPrintable(env->prompter.messageTexts().join('|')));
        QVERIFY(StudentStore(*session).bFunWczytajUcznia(kStudent));
        QCOMPARE(session->document(9).lines(item), held);
    }

    // The page-5 memos fill their table cells: each shows an edge of its own
    // just inside the printed cell lines, and keeps it after the red frame of
    // a line too wide for paper goes away again.
    void aPracticalMemoShowsWhereToType()
    {
        // Only this memo's entry in the calibration file is changed; the file is rewritten before
        // the editor opens.
        const QString narrowed = QStringLiteral("ZMIENNA_Ocena1_STR1_DATA_MEMO");
        const QString file = env->workingPath("kalibracja/kalibracja_kolbernia_przys_arkusz_str5b.set");
        QStringList lines = readLines(file);
        for (QString &line : lines)
            if (line.startsWith('<' + narrowed + "01>"))
                line.replace("890,161,1119,188", "890,161,920,188"); // room for a word or two
        writeLines(file, lines);
        open(9);
        QWidget *surface = sheet()->ScrollBox1->widget();
        // A memo's edge is sampled one pixel inside its left side, at its vertical centre, from a
        // grab of the picture.
        const QColor edge = editor->palette().color(QPalette::Highlight);
        const auto edgeOf = [&](LineLimitedMemo *field) {
            return surface->grab().toImage().pixelColor(field->x() + 1, field->geometry().center().y());
        };
        const QList<LineLimitedMemo *> memos = editor->fields().memos();
        // Every one of the 18 memos sits on its editorRect, and only the narrowed memo may carry a
        // tooltip; each memo without one shows the highlight edge.
        QCOMPARE(memos.size(), 18);
        for (LineLimitedMemo *field : memos) {
            QCOMPARE(field->geometry(), documentDefinition(9).item(field->objectName())->editorRect);
            QVERIFY2(field->toolTip().isEmpty() || field->objectName() == narrowed, qPrintable(field->objectName()));
            if (field->toolTip().isEmpty())
                QCOMPARE(edgeOf(field), edge);
        }
        LineLimitedMemo *field = typingInto(narrowed);
        field->selectAll();
        // Text too wide for the narrowed cell brings a tooltip and a red edge; deleting all the
        // text removes both and restores the highlight edge.
        QTest::keyClicks(field, QStringLiteral("celujacy z wyroznieniem"));
        QVERIFY(!field->toolTip().isEmpty());
        QCOMPARE(edgeOf(field), QColor(Qt::red));
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Delete);
        QCOMPARE(field->toolTip(), QString());
        QCOMPARE(edgeOf(field), edge);
        if (qEnvironmentVariableIsSet("KREVOL_SHOTS")) // a picture to look at
            surface->grab().save(qEnvironmentVariable("KREVOL_SHOTS") + "/practical-page-cells.png");
    }

    void copyingACertificateFillsOneColumn_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("certificate");
        QTest::addColumn<int>("column");
        // Rows give the page, the certificate index in the list, and the target column counted
        // from one.
        QTest::newRow("Klasa 2 into column 2 of page 4") << 8 << 1 << 2;
        QTest::newRow("Koniec into column 1 of page 2 (MEN-I/41/2)") << 4 << 2 << 1;
        QTest::newRow("Klasa 1 into page 3") << 7 << 0 << 1;
    }

    void copyingACertificateFillsOneColumn()
    {
        QFETCH(int, index);
        QFETCH(int, certificate);
        QFETCH(int, column);
        DocumentModel &source = session->document(certificate);
        // The source gets a grade, one behaviour line, twenty work-preparation lines and empty
        // achievements.
        source.setText(QStringLiteral("ZMIENNA_ReligiaOcena_STR2_DATA_COMBOBOX"), QStringLiteral("bardzo dobry"));
        source.setLines(QStringLiteral("ZMIENNA_Zachowanie_STR2_DATA_MEMO"), {QStringLiteral("wzorowe")});
        source.setLines(QStringLiteral("ZMIENNA_PrzysposobienieDoPracy_STR2_DATA_MEMO"),
                        numberedLines(QStringLiteral("praca"), 20));
        source.setLines(QStringLiteral("ZMIENNA_Szczegolne_STR2_DATA_MEMO"), {});
        // A hex snapshot of the working copy, taken before the editor opens, to prove later that
        // copying stores nothing.
        const QString stored = QString::fromLatin1(readBytes(session->workingCopyPath()).toHex());
        open(index);
        // The other column: 3 − 1 = 2 and 3 − 2 = 1.
        const QString otherColumn = QString::number(3 - column);
        const QString otherBehaviour = QStringLiteral("ZMIENNA_Zachowanie%1_DATA_MEMO").arg(otherColumn);
        const QString before = text(otherBehaviour);
        // "olimpiada" is typed first, so the copy is seen to overwrite it with the certificate's
        // empty achievements.
        memo(QStringLiteral("ZMIENNA_Szczegolne%1_DATA_MEMO").arg(column))->setPlainText(QStringLiteral("olimpiada"));
        results()->SwiadectwoComboBox->setCurrentIndex(certificate);
        // Pages without a column list always copy into column 1.
        if (results()->KolumnaComboBox)
            results()->KolumnaComboBox->setCurrentIndex(column - 1);
        results()->WczytajDaneZSwiadectwaButton->click();

        const auto item = [&](const char *stem, const char *suffix) {
            // Builds a column's item name; stem "ZMIENNA_Rok", column 2 and suffix "_DATA_EDIT"
            // give "ZMIENNA_Rok2_DATA_EDIT".
            return QLatin1String(stem) + QString::number(column) + QLatin1String(suffix);
        };
        QCOMPARE(text(item("ZMIENNA_ReligiaOcn", "_DATA_COMBOBOX")), QStringLiteral("bardzo dobry"));
        QCOMPARE(text(item("ZMIENNA_Zachowanie", "_DATA_MEMO")), QStringLiteral("wzorowe"));
        // The certificate holds twelve lines, all of which the grade sheet takes.
        QCOMPARE(memo(item("ZMIENNA_PrzysDoPracy", "_DATA_MEMO"))->memoLines(), numberedLines(QStringLiteral("praca"), 12));
        QCOMPARE(text(item("ZMIENNA_Szczegolne", "_DATA_MEMO")), QString()); // an empty item copies as empty
        QCOMPARE(text(item("ZMIENNA_Wf", "_DATA_MEMO")), source.text(QStringLiteral("ZMIENNA_WychowanieFizyczne_STR2_DATA_MEMO")));
        // The year item keeps the page's own value and is not taken from the certificate.
        QCOMPARE(text(item("ZMIENNA_Rok", "_DATA_EDIT")), session->document(index).text(item("ZMIENNA_Rok", "_DATA_EDIT")));
        // The other column's behaviour must be unchanged; a page that lacks it may only be copied
        // into column 1.
        if (editor->field(otherBehaviour))
            QCOMPARE(text(otherBehaviour), before);
        else
            QCOMPARE(column, 1);
        QCOMPARE(QString::fromLatin1(readBytes(session->workingCopyPath()).toHex()), stored); // nothing stored yet
        QVERIFY(env->prompter.calls().isEmpty());
    }

    void fontSettingsOpenOnThePagesOwnType_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("type");
        // The page's catalogue index and the document type the font button must pass: 3 gives 3,
        // and 5 gives 4.
        QTest::newRow("TFArkuszStr1") << 3 << 3;
        QTest::newRow("TFArkuszStr1b") << 5 << 4;
    }

    void fontSettingsOpenOnThePagesOwnType()
    {
        QFETCH(int, index);
        QFETCH(int, type);
        open(index);
        const QString school = QStringLiteral("ZMIENNA_NazwaSzkoly1_DATA_EDIT");
        // Modal, as the main window shows it: the run goes on after the font window closes.
        editor->hide();
        QString shownAfterwards;
        QTimer closer;
        closer.setInterval(10);
        // Polls every 10 ms until the editor is visible again after the font callback, reads the
        // school name once, stops the timer and rejects the editor, which ends exec().
        connect(&closer, &QTimer::timeout, this, [&] {
            if (!editor->isVisible())
                return;
            shownAfterwards = text(school); // not loaded again
            closer.stop();
            editor->reject();
        });
        // Runs inside exec()'s loop: it types the school name and clicks the font button, whose
        // callback records the type and whether the editor was hidden, and only then starts the
        // poll.
        QTimer::singleShot(0, this, [&] {
            edit(school)->setText(QStringLiteral("Zespół Szkół nr 2"));
            qobject_cast<FirstPageEditor *>(editor.get())->CzcionkaBitBtn->click();
            closer.start();
        });
        QCOMPARE(editor->exec(), int(QDialog::Rejected));
        // The callback ran exactly once, with the page's own type.
        QCOMPARE(fontCalibrations, QList<int>{type});
        QVERIFY(hiddenDuringFontCalibration);
        QCOMPARE(shownAfterwards, QStringLiteral("Zespół Szkół nr 2"));
        // The calibration editor previews what was typed.
        QCOMPARE(session->document(index).text(school), QStringLiteral("Zespół Szkół nr 2"));
    }

    void theTemplateButtonChangesNothing()
    {
        open(3);
        QStringList before;
        // Snapshots the value of every variable item before and after the click, and the two
        // snapshots must be equal, with no prompts raised.
        for (const ItemDefinition *item : documentDefinition(3).variableItems())
            before << text(item->name);
        qobject_cast<FirstPageEditor *>(editor.get())->WczytajSzablonButton->click();
        QStringList after;
        for (const ItemDefinition *item : documentDefinition(3).variableItems())
            after << text(item->name);
        QCOMPARE(after, before);
        QVERIFY(env->prompter.calls().isEmpty());
    }
};

// A screen wide enough for the landscape page: the windows keep their designed
// sizes (a smaller screen is the small-screen test's).
KREVOL_TEST_MAIN_ON_SCREEN(GradeSheetEditorsTest, 1280, 1024, true)
#include "tst_grade_sheet_editors.moc"
