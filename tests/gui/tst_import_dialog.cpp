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
#include <QtTest>

#include <sys/stat.h>

using namespace krevol;
using namespace krevol::test;

class ImportDialogTest : public MainWindowTestBase
{
    Q_OBJECT
private:
    QString source;

    // Opens the dialog with ToolButton14 and runs `steps` on it.
    void inImportDialog(const std::function<void(TFImport *)> &steps)
    {
        bool ran = false;
        whenShown<TFImport>([&](TFImport *dialog) {
            steps(dialog);
            ran = true;
        });
        window->ToolButton14Click();
        QVERIFY(ran);
    }

private slots:
    void init()
    {
        QVERIFY(openMainWindow());
        source = env->root() + QStringLiteral("/gimnazjum.dlm");
        QStringList lines;
        for (const QString &name : {QStringLiteral("Zając Ola"), QStringLiteral("Abacki Jan")}) {
            lines << block::headerLine(name) << "\t<DANE UCZNIA DOLMENTA>"
                  << fieldLine(student::kSurname, name.section(' ', 0, 0))
                  << fieldLine(student::kFirstName, name.section(' ', 1)) << fieldLine(student::kPesel, "99090101247")
                  << fieldLine(student::kGender, "kobieta")
                  << "\t</DANE UCZNIA DOLMENTA>" << block::kEndLine;
        }
        writeLines(source, lines);
        env->prompter.clear();
    }
    void cleanup()
    {
        closeMainWindow();
    }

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
            dialog->AddButton->click();
            const PromptCall &asked = env->prompter.calls().last();
            QCOMPARE(asked.text, QStringLiteral("Zaznacz ucznia którego dane mają zostać importowane"));
            QCOMPARE(asked.caption, QStringLiteral("Brak wyboru"));
            QCOMPARE(asked.icon, MessageIcon::None);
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
            for (int row : {1, 0}) {
                dialog->ListaUczniowListBox->setCurrentRow(row);
                dialog->AddButton->click();
                TFDaneUcznia *form = window->studentForm();
                QVERIFY(form->isVisible());
                QVERIFY(dialog->isVisible());
                QCOMPARE(qobject_cast<QLineEdit *>(form->field(student::kSurname))->text(),
                         dialog->ListaUczniowListBox->item(row)->text().section(' ', 0, 0));
                QVERIFY(window->session().changed);
                form->OKButton->click();
                QVERIFY2(!form->isVisible(), qPrintable(env->prompter.messageTexts().join('|')));
            }
        });
        QCOMPARE(window->session().studentKeys(), QStringList({"Abacki Jan", "Zając Ola"}));
        QCOMPARE(window->TreeView->topLevelItemCount(), 2);
    }

    void importsTheWholeListAtOnce()
    {
        inImportDialog([&](TFImport *dialog) {
            dialog->ImportujWszystkichButton->click();
            QCOMPARE(env->prompter.calls().last().text, QStringLiteral("Najpierw wczytaj plik z listą uczniów"));
            env->prompter.answerText(source);
            dialog->WczytajPlikButton->click();
            dialog->ImportujWszystkichButton->click();
            QCOMPARE(env->prompter.calls().last().text, QStringLiteral("Zaimportowano 2 uczniów."));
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
        QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
        const HangGuard guard(20, "listing a FIFO in the import dialog");
        inImportDialog([&](TFImport *dialog) {
            env->prompter.answerText(fifo);
            dialog->WczytajPlikButton->click();
            QCOMPARE(dialog->ListaUczniowListBox->count(), 0);
            const PromptCall &told = env->prompter.calls().last();
            QCOMPARE(told.text, QStringLiteral("To nie jest zwykły plik, tylko potok (FIFO):\n") + fifo);
            QCOMPARE(told.caption, QStringLiteral("Importuj dane uczniów"));
            QCOMPARE(told.icon, MessageIcon::Warning);
        });
    }
};

QTEST_MAIN(ImportDialogTest)
#include "tst_import_dialog.moc"
