// The school data template form: what every showing does, "Zapisz" and
// "Anuluj", and the main window's commands that open it.
#include "MainWindow.h"
#include "ModalDriver.h"
#include "SchoolTemplateDialog.h"
#include "Session.h"
#include "ShownCaption.h"
#include "TestEnvironment.h"
#include "system/Settings.h"

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace krevol;
using namespace krevol::test;

namespace {

// Template item names, used to find each field's editor through `form->field`.
const QString kFirstYear = QStringLiteral("ZMIENNA_RokSzkolny1_DATA_EDIT");
const QString kSecondYear = QStringLiteral("ZMIENNA_RokSzkolny2_DATA_EDIT");
const QString kVoivodeship = QStringLiteral("ZMIENNA_SzkolaWoj_DATA_EDIT");
const QString kSchoolName = QStringLiteral("ZMIENNA_Kolbernia1_DATA_EDIT");

} // namespace

class SchoolTemplateFormTest : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<Session> session;
    std::unique_ptr<TFDaneSzkoly> form;

    QString templatePath() const { return env->workingPath(QStringLiteral("dane_szkoly.set")); }
    // `qobject_cast` gives null for a missing field or one that is not a line edit, which the
    // `QVERIFY2` in the build test catches.
    QLineEdit *edit(const QString &name) const { return qobject_cast<QLineEdit *>(form->field(name)); }
    // Waits for the form to be exposed, so whatever showing does (loading the file, filling the
    // years) has happened before the test reads the fields.
    void show()
    {
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }

private slots:
    void init()
    {
        env = std::make_unique<TestEnvironment>();
        env->prepareWorkingFolder();
        // A fixed clock of 15 March 2024. An empty template then shows the school years 2023 and
        // 2024.
        env->clock.set(QDateTime(QDate(2024, 3, 15), QTime(9, 0), Qt::UTC));
        session = std::make_unique<Session>();
        // The form is built on the session, which is destroyed after the form in `cleanup`.
        form = std::make_unique<TFDaneSzkoly>(*session);
    }
    void cleanup()
    {
        form.reset();
        session.reset();
        env.reset();
    }

    void theFormIsBuiltFromTheTemplateItems()
    {
        QCOMPARE(form->windowTitle(), QStringLiteral("Szablon danych"));
        QCOMPARE(form->size(), QSize(672, 677));
        QCOMPARE(shownCaption(form->OKButton->text()), QStringLiteral("Zapisz"));
        QCOMPARE(shownCaption(form->AnulujButton->text()), QStringLiteral("Anuluj"));
        const DocumentDefinition &definition = schoolTemplateDefinition();
        // The definition has 15 items. Each must have a line edit with the definition's geometry
        // and length limit.
        QCOMPARE(definition.items.size(), 15);
        for (const ItemDefinition &item : definition.items) {
            QVERIFY2(edit(item.name), qPrintable(item.name));
            QCOMPARE(edit(item.name)->geometry(), item.editorRect);
            QCOMPARE(edit(item.name)->maxLength(), item.maxLength);
        }
        // Tab order 0 to 14.
        QList<const ItemDefinition *> items;
        for (const ItemDefinition &item : definition.items)
            items << &item;
        std::sort(items.begin(), items.end(), [](auto *a, auto *b) { return a->tabOrder < b->tabOrder; });
        for (qsizetype i = 1; i < items.size(); ++i)
            QCOMPARE(edit(items[i - 1]->name)->nextInFocusChain(), edit(items[i]->name));
    }

    void showingFillsTheSchoolYearsFromTheClock_data()
    {
        QTest::addColumn<QStringList>("file");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::newRow("empty template") << QStringList{} << "2023" << "2024";
        // The second year is stored empty and is filled from the clock, 2024, not from the stored
        // first year: 2019 + 1 would give 2020.
        QTest::newRow("first year stored") << QStringList{"<ZMIENNA_RokSzkolny1_DATA_EDIT>2019",
                                                          "<ZMIENNA_RokSzkolny2_DATA_EDIT>"}
                                           << "2019" << "2024";
    }

    void showingFillsTheSchoolYearsFromTheClock()
    {
        QFETCH(QStringList, file);
        writeLines(templatePath(), file);
        show();
        QTEST(edit(kFirstYear)->text(), "first");
        QTEST(edit(kSecondYear)->text(), "second");
        // Showing a readable template asks nothing and reports nothing.
        QVERIFY(env->prompter.calls().isEmpty());
    }

    void cancellingStillMarksTheTemplateAsMade()
    {
        writeLines(templatePath(), {"<ZMIENNA_Klasa_DATA_EDIT>I"});
        // The template starts out not made, so the test can see cancelling set the flag.
        writeBoolSetting(settings::kSchoolTemplate, false);
        show();
        edit(kSchoolName)->setText(QStringLiteral("nie zapisane"));
        form->AnulujButton->click();
        QVERIFY(!form->isVisible());
        // Cancelling marks the template as made but leaves the file as it was.
        QCOMPARE(strFunWczytajDanaZPlikuUstawien(settings::kSchoolTemplate), settings::kTrue);
        QCOMPARE(readLines(templatePath()), QStringList{"<ZMIENNA_Klasa_DATA_EDIT>I"});
        show(); // the file, not what was typed, comes back
        QCOMPARE(edit(kSchoolName)->text(), QString());
    }

    // Saving writes one line per item, 15 in all, with the voivodeship first. The first year
    // filled from the clock, 2023, is saved too.
    void savingWritesFifteenLinesAndShowsThemAgain()
    {
        show();
        edit(kVoivodeship)->setText(QStringLiteral("łódzkie"));
        // A value holding `<` and `>` must come back unchanged after saving and showing again.
        // Reading must therefore take everything after the field name's closing bracket.
        edit(kSchoolName)->setText(QStringLiteral("Szkoła <nr 3> im. A>B"));
        form->OKButton->click();
        QVERIFY(!form->isVisible());
        const QStringList lines = readLines(templatePath());
        QCOMPARE(lines.size(), 15);
        QCOMPARE(lines.first(), QStringLiteral("<ZMIENNA_SzkolaWoj_DATA_EDIT>łódzkie"));
        QVERIFY(lines.contains(QStringLiteral("<ZMIENNA_RokSzkolny1_DATA_EDIT>2023")));
        show();
        QCOMPARE(edit(kSchoolName)->text(), QStringLiteral("Szkoła <nr 3> im. A>B"));
        QCOMPARE(edit(kVoivodeship)->text(), QStringLiteral("łódzkie"));
    }

    // A missing file is reported with the function name, the native path and error code 2. The
    // form still opens, with the years filled from the clock and the other fields empty.
    void aMissingFileIsReportedAndTheFormStillOpens()
    {
        QFile::remove(templatePath());
        show();
        QCOMPARE(env->prompter.messageTexts(),
                 QStringList{"Funkcja: vFunWczytajSzablonDanychSzkoly()\n\nBłąd otwarcia pliku do odczytu\n"
                             + QDir::toNativeSeparators(templatePath()) + "\nKod błędu: 2"});
        QCOMPARE(edit(kFirstYear)->text(), QStringLiteral("2023"));
        QCOMPARE(edit(kSchoolName)->text(), QString());
    }

    void aFailedWriteKeepsTheFormOpenAndTheOldTemplate()
    {
        writeLines(templatePath(), {"<ZMIENNA_Klasa_DATA_EDIT>I"});
        // A folder takes the name `dane_szkoly.tmp`, so saving cannot finish.
        QDir().mkpath(env->workingPath(QStringLiteral("dane_szkoly.tmp")));
        show();
        edit(kSchoolName)->setText(QStringLiteral("wpisane"));
        form->OKButton->click();
        // After the failed save, the form stays open with the typed text kept, one message is
        // shown, and the old file is untouched.
        QVERIFY(form->isVisible());
        QCOMPARE(edit(kSchoolName)->text(), QStringLiteral("wpisane"));
        QCOMPARE(env->prompter.messageTexts().size(), 1);
        QCOMPARE(readLines(templatePath()), QStringList{"<ZMIENNA_Klasa_DATA_EDIT>I"});
    }

    void textTheFileCannotHoldIsRefused()
    {
        show();
        // Cyrillic text cannot be written in the file. Saving is refused with a message naming the
        // text, and focus goes back to that field.
        edit(kVoivodeship)->setText(QStringLiteral("Київ"));
        form->OKButton->click();
        QVERIFY(form->isVisible());
        QCOMPARE(env->prompter.messageTexts(),
                 QStringList{"Pole zawiera znaki, których nie można zapisać w pliku: Київ\nUsuń je lub zastąp innymi."});
        QCOMPARE(form->focusWidget(), edit(kVoivodeship));
    }

    void aStoredValueLongerThanTheLimitIsShownWhole()
    {
        // A stored value of 70 characters is shown whole, though the editor's limit is 64. Typing
        // at the end adds nothing while the text is over the limit, and Backspace removes one
        // character, leaving 69.
        const QString longName = QString(70, QLatin1Char('s')); // the limit is 64
        writeLines(templatePath(), {"<ZMIENNA_Kolbernia1_DATA_EDIT>" + longName});
        show();
        QCOMPARE(edit(kSchoolName)->text(), longName);
        edit(kSchoolName)->setFocus();
        edit(kSchoolName)->end(false);
        QTest::keyClicks(edit(kSchoolName), QStringLiteral("x"));
        QCOMPARE(edit(kSchoolName)->text(), longName); // no more typed characters
        QTest::keyClick(edit(kSchoolName), Qt::Key_Backspace);
        QCOMPARE(edit(kSchoolName)->text(), longName.left(69));
    }

    // With the template not yet made, editing a certificate first offers to create it, and the Yes
    // answer accepts. Cancelling the form still marks the template as made. The edit then stops
    // because no certificate is selected in the list.
    void editingADocumentCanCreateTheTemplateFirst()
    {
        TFGlowna window;
        QVERIFY(window.vFunInicjalizujProgram());
        writeBoolSetting(settings::kSchoolTemplate, false);
        env->prompter.clear();
        env->prompter.answer(MessageAnswer::Yes);
        bool shown = false;
        whenShown<TFDaneSzkoly>([&](TFDaneSzkoly *templateForm) {
            shown = true;
            templateForm->AnulujButton->click();
        });
        window.EdytujSwiadectwoToolButtonClick();
        QVERIFY(shown);
        QCOMPARE(strFunWczytajDanaZPlikuUstawien(settings::kSchoolTemplate), settings::kTrue);
        QCOMPARE(env->prompter.messageTexts().last(), QStringLiteral("Nie wybrano świadectwa z listy"));
        // Made once, the template is not offered again.
        env->prompter.clear();
        window.EdytujSwiadectwoToolButtonClick();
        QCOMPARE(env->prompter.messageTexts(), QStringList{"Nie wybrano świadectwa z listy"});
        // Lets the window on the stack close without asking about unsaved work when the test
        // function returns.
        window.session().closeWithoutAsking = true;
    }
};

QTEST_MAIN(SchoolTemplateFormTest)
#include "tst_school_template_form.moc"
