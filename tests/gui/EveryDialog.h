#pragma once
// Every dialog the program shows, each made as the program makes it, by its
// form name; the document editors by their forms, in catalogue order.
#include "AboutBox.h"
#include "BackupDialog.h"
#include "ImportDialog.h"
#include "LogViewer.h"
#include "MainWindow.h"
#include "MainWindowTestBase.h"
#include "ScanFormsDialog.h"
#include "SchoolTemplateDialog.h"
#include "StudentDialog.h"
#include "UpdateForm.h"
#include "calibration/CalibrationEditor.h"
#include "datafile/StudentBlock.h"
#include "documents/DocumentDefinition.h"
#include "editors/DocumentEditors.h"
#include "print/AlignmentDialog.h"
#include "print/ClassListDialog.h"
#include "print/PrintDialog.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <utility>

namespace krevol::test {

using DialogMaker = std::pair<QString, std::function<QDialog *()>>;

// `importStudentForm` is the student form the import dialog shows its rows in.
// Nothing is made until a maker runs: the names alone need no window.
inline QList<DialogMaker> everyDialog(TFGlowna *window, TFDaneUcznia *importStudentForm)
{
    QList<DialogMaker> all = {
        {"TFOProgramie", [] { return new TFOProgramie; }},
        {"TFKopieZapasowe", [] { return new TFKopieZapasowe; }},
        {"TFImport", [window, importStudentForm] { return new TFImport(window->session(), importStudentForm); }},
        {"TFLogi", [] { return new TFLogi; }},
        {"TFSkany", [] { return new TFSkany; }},
        {"TFDaneSzkoly", [window] { return new TFDaneSzkoly(window->session()); }},
        {"TFDaneUcznia", [window] { return new TFDaneUcznia(window->session()); }},
        {"TFAktualizacja", [] { return new TFAktualizacja([] {}); }},
        {"TFKalibracja", [window] { return new TFKalibracja(window->session(), window->preview()); }},
        {"TFWyrownanie", [] { return new TFWyrownanie; }},
        {"TFDrukujKlase", [] { return new TFDrukujKlase({"Lis Ewa", "Nowak Jan"}, 0); }},
        {"TFDrukuj", [] { return new TFDrukuj; }},
    };
    for (const DocumentDefinition &document : documentCatalogue())
        all.append({document.formName, [window, &document] {
                        return static_cast<QDialog *>(
                            makeDocumentEditor(window->session(), document, [](int) {}, nullptr));
                    }});
    return all;
}

// A test of every dialog starts from the main window on a class of one student.
class EveryDialogTestBase : public MainWindowTestBase
{
protected:
    std::unique_ptr<TFDaneUcznia> importStudentForm;

    QList<DialogMaker> dialogs() { return everyDialog(window.get(), importStudentForm.get()); }

    // False when the program could not initialise itself.
    bool openClassOfOne()
    {
        if (!openMainWindow())
            return false;
        writeLines(env->root() + "/klasa.kbrp", {block::headerLine("Lis Ewa"), block::kEndLine});
        window->openFromCommandLine(env->root() + "/klasa.kbrp");
        importStudentForm = std::make_unique<TFDaneUcznia>(window->session());
        env->prompter.clear();
        return true;
    }
    void closeClass()
    {
        importStudentForm.reset();
        closeMainWindow();
    }
};

} // namespace krevol::test
