// Every dialog worked without a mouse: Alt + a letter for its buttons and
// labelled fields, Enter on its default button, Escape to leave, Tab in a
// sensible order; and whole tasks done with keys only.
#include "EveryDialog.h"
#include "MainWindowTestBase.h"
#include "ModalDriver.h"
#include "ShownCaption.h"
#include "TestEnvironment.h"
#include "datafile/StudentBlock.h"
#include "documents/StudentModel.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>

#include <functional>
#include <memory>

using namespace krevol;
using namespace krevol::test;

namespace {

// A dialog as the desktop hands it over: active, its focus field taking the
// keys (the offscreen platform has no window manager to do it).
void activate(QWidget *dialog)
{
    QApplication::setActiveWindow(dialog);
    QVERIFY(QTest::qWaitForWindowActive(dialog));
}

// The letter a caption marks with "&", lower case; a null character when none.
QChar acceleratorOf(const QString &caption)
{
    const QKeySequence mnemonic = QKeySequence::mnemonic(caption);
    return mnemonic.isEmpty() ? QChar() : QChar(mnemonic[0].key()).toLower();
}

bool hasKeyLetter(const QString &caption)
{
    for (const QChar c : caption)
        if ((c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z')))
            return true;
    return false;
}

void typeText(QWidget *field, const QString &text)
{
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

} // namespace

class DialogKeyboardTest : public EveryDialogTestBase
{
    Q_OBJECT

private slots:
    void init() { QVERIFY(openClassOfOne()); }
    void cleanup() { closeClass(); }

    void everyButtonHasItsOwnAltKey()
    {
        for (const auto &[name, make] : dialogs()) {
            std::unique_ptr<QDialog> dialog(make());
            QVERIFY2(dialog, qPrintable(name));
            QHash<QChar, QString> captionOf;
            QList<QWidget *> captioned;
            for (QAbstractButton *button : dialog->findChildren<QAbstractButton *>())
                captioned << button;
            for (QLabel *label : dialog->findChildren<QLabel *>())
                if (label->buddy())
                    captioned << label;
            for (QWidget *widget : captioned) {
                auto *button = qobject_cast<QAbstractButton *>(widget);
                const QString caption = button ? button->text() : static_cast<QLabel *>(widget)->text();
                const QChar letter = acceleratorOf(caption);
                // A push button with a letter in its caption always has its key.
                if (qobject_cast<QPushButton *>(widget) && hasKeyLetter(caption))
                    QVERIFY2(!letter.isNull(), qPrintable(name + ": " + caption));
                if (letter.isNull())
                    continue;
                // One key, one caption (rows of equal buttons share theirs).
                const QString other = captionOf.value(letter, caption);
                QVERIFY2(other == caption, qPrintable(name + ": " + other + " / " + caption));
                captionOf.insert(letter, caption);
            }
        }
    }

    void escapeLeavesEveryDialog()
    {
        for (const auto &[name, make] : dialogs()) {
            // The calibration editor closes through "Zamknij" (it gives the preview back); the
            // update form starts its download when shown and ends with it.
            if (name == QLatin1String("TFKalibracja") || name == QLatin1String("TFAktualizacja"))
                continue;
            std::unique_ptr<QDialog> dialog(make());
            dialog->show();
            QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
            QTest::keyClick(dialog.get(), Qt::Key_Escape);
            QVERIFY2(!dialog->isVisible(), qPrintable(name));
            QCOMPARE(dialog->result(), int(QDialog::Rejected));
        }
    }

    void aStudentIsAddedWithKeysOnly()
    {
        window->show();
        activate(window.get());
        window->TreeView->setFocus();
        // The number fails its own check: the question is answered Yes.
        env->prompter.answer(MessageAnswer::Yes);
        bool typed = false;
        whenShown<TFDaneUcznia>([&](TFDaneUcznia *dialog) {
            activate(dialog);
            // The focus starts on the surname; Tab goes down the form, Alt + a label's letter jumps to its field.
            auto key = [&](int k, Qt::KeyboardModifiers m = Qt::NoModifier) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key(k), m);
            };
            QCOMPARE(QApplication::focusWidget(), dialog->field(student::kSurname));
            typeText(QApplication::focusWidget(), "kowal");
            key(Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), dialog->field(student::kFirstName));
            typeText(QApplication::focusWidget(), "jan");
            key(Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), dialog->field(student::kGender));
            key(Qt::Key_Down);
            key(Qt::Key_Tab);
            typeText(QApplication::focusWidget(), "1 maja");
            key(Qt::Key_Tab);
            typeText(QApplication::focusWidget(), "2005");
            // Alt + the letter of "numer PESEL" goes straight to the number.
            QLabel *peselLabel = nullptr;
            for (QLabel *label : dialog->findChildren<QLabel *>())
                if (label->buddy() == dialog->field(student::kPesel))
                    peselLabel = label;
            QVERIFY(peselLabel);
            const QChar letter = acceleratorOf(peselLabel->text());
            QVERIFY(!letter.isNull());
            key(Qt::Key_A + (letter.unicode() - 'a'), Qt::AltModifier);
            QCOMPARE(QApplication::focusWidget(), dialog->field(student::kPesel));
            typeText(QApplication::focusWidget(), "05250112345");
            typed = true;
            key(Qt::Key_Return); // OK is the default button
        });
        QTest::keyClick(window->TreeView, Qt::Key_Insert);
        QVERIFY(typed);
        QCOMPARE(topLevelTexts(), (QStringList{"Kowal Jan", "Lis Ewa"}));
        QCOMPARE(window->session().student().text(student::kGender), QStringLiteral("kobieta"));
        QCOMPARE(window->session().student().text(student::kPesel), QStringLiteral("05250112345"));
    }

    void thePrintDialogPrintsWithEnterAndLeavesWithEscape()
    {
        window->show();
        window->TreeView->setCurrentItem(window->TreeView->topLevelItem(0)->child(0));
        const QString pdf = env->root() + "/swiadectwo.pdf";
        // Escape first: nothing is printed.
        bool left = false;
        activate(window.get());
        whenShown<TFDrukuj>([&left](TFDrukuj *dialog) {
            activate(dialog);
            QTest::keyClick(dialog, Qt::Key_Escape);
            left = !dialog->isVisible();
        });
        QTest::keyClick(window->TreeView, Qt::Key_P, Qt::ControlModifier);
        QVERIFY(left);
        QVERIFY(env->prompter.calls().isEmpty());
        // Then Alt + the printer label's letter, End for "Plik PDF…", Enter.
        env->prompter.answerText(pdf);
        activate(window.get());
        whenShown<TFDrukuj>([](TFDrukuj *dialog) {
            activate(dialog);
            QLabel *printerLabel = dialog->findChild<QLabel *>(QStringLiteral("Label1"));
            const QChar letter = acceleratorOf(printerLabel->text());
            QTest::keyClick(dialog, Qt::Key(Qt::Key_A + (letter.unicode() - 'a')), Qt::AltModifier);
            QCOMPARE(QApplication::focusWidget(), dialog->DrukarkiComboBox);
            QTest::keyClick(dialog->DrukarkiComboBox, Qt::Key_End);
            QCOMPARE(dialog->DrukarkiComboBox->currentText(), TFDrukuj::kPdfEntry);
            QTest::keyClick(dialog->DrukarkiComboBox, Qt::Key_Return);
        });
        QTest::keyClick(window->TreeView, Qt::Key_P, Qt::ControlModifier);
        QVERIFY2(QFileInfo(pdf).size() > 0, qPrintable(env->prompter.messageTexts().join("\n")));
    }

    void theAlignmentMeasuresAreTypedOneSideAfterTheOther()
    {
        TFWyrownanie dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        dialog.DrukujArkuszButton->setFocus();
        QStringList order;
        for (int i = 0; i < 17; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            order << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(order.mid(0, 3), (QStringList{"Strona1AXEdit", "Strona1AYEdit", "Strona1BXEdit"}));
        QCOMPARE(order.mid(7, 2), (QStringList{"Strona1DYEdit", "Strona2AXEdit"}));
        QCOMPARE(order.mid(15, 2), (QStringList{"Strona2DYEdit", "ObliczButton"}));
        QVERIFY(dialog.ObliczButton->isDefault());
    }

    void theClassListIsTickedWithTheSpaceBar()
    {
        TFDrukujKlase dialog({"Lis Ewa", "Nowak Jan"}, 0);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        dialog.UczniowieList->setFocus();
        QTest::keyClick(dialog.UczniowieList, Qt::Key_Down);
        QTest::keyClick(dialog.UczniowieList, Qt::Key_Down);
        QTest::keyClick(dialog.UczniowieList, Qt::Key_Space);
        QCOMPARE(dialog.checkedStudents(), QStringList{"Lis Ewa"});
        QTest::keyClick(dialog.UczniowieList, Qt::Key_Return);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }
};

QTEST_MAIN(DialogKeyboardTest)
#include "tst_dialog_keyboard.moc"
