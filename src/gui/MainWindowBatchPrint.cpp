// "Drukuj dla całej klasy…": one document type for the ticked students in
// one print job, through the print dialog.
#include "MainWindow.h"

#include "datafile/StudentOrder.h"
#include "documents/DocumentDefinition.h"
#include "print/ClassBatch.h"
#include "print/ClassListDialog.h"
#include "print/PrintDialog.h"
#include "system/Runtime.h"

namespace krevol {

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
    batchSession.crossOutEmpty = m_session.crossOutEmpty;
    ClassBatch batch(batchSession, students.documentIndex(), students.checkedStudents());
    if (!batch.open())
        return;
    TFDrukuj *dialog = printDialog();
    dialog->setBatch(&batch);
    dialog->exec();
    dialog->setBatch(nullptr);
}

} // namespace krevol
