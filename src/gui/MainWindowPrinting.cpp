// Printing from the main window: "Drukuj" on the student's document and
// "Świadectwa → Drukuj dla całej klasy…" on one document type for the ticked
// students in one job, both through the print dialog.
#include "MainWindow.h"

#include "datafile/StudentOrder.h"
#include "documents/DocumentDefinition.h"
#include "print/ClassBatch.h"
#include "print/ClassListDialog.h"
#include "print/PrintDialog.h"
#include "system/Runtime.h"

namespace krevol {

void TFGlowna::showPrintDialog(const DocumentDefinition &document)
{
    // Page 5 is drawn on the preview first, as its print command always did.
    if (document.printRenderMode == RenderMode::Preview && !renderPreview(document))
        return;
    CurrentDocument printed(m_session.document(document.index), {.crossOutEmpty = m_session.crossOutEmpty});
    TFDrukuj *dialog = printDialog();
    dialog->setDocuments(&printed, m_session.student().currentKey + QStringLiteral(" - ") + document.mainCaption);
    dialog->exec();
    dialog->setDocuments(nullptr, QString());
}

TFDrukuj *TFGlowna::printDialog()
{
    if (!m_printDialog)
        m_printDialog = new TFDrukuj(this);
    return m_printDialog;
}

void TFGlowna::DrukujKlaseClick()
{
    const QStringList keys = sortedForTree(m_session.studentKeys());
    if (keys.isEmpty()) {
        runtime::prompter().message(QStringLiteral("W pliku nie ma uczniów do wydruku"), QStringLiteral("Brak wyboru"),
                                    MessageIcon::Warning, MessageButtons::Ok);
        return;
    }
    const DocumentDefinition *selected = documentByCaption(strFunWybranyElement(Selected::Document));
    TFDrukujKlase students(keys, selected ? selected->index : -1, this);
    if (students.exec() != QDialog::Accepted)
        return;
    // The batch loads its students into a session of its own: the student
    // shown and edited here stays as it is.
    Session batchSession;
    batchSession.setWorkingCopyPath(m_session.workingCopyPath());
    ClassBatch batch(batchSession, students.documentIndex(), students.checkedStudents(),
                     {.crossOutEmpty = m_session.crossOutEmpty});
    if (!batch.open())
        return;
    TFDrukuj *dialog = printDialog();
    dialog->setBatch(&batch);
    dialog->exec();
    dialog->setBatch(nullptr);
    dialog->setDocuments(nullptr, QString());
}

} // namespace krevol
