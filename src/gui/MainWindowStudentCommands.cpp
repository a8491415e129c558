// The main window's student and document commands.
#include "MainWindow.h"

#include "StudentDialog.h"
#include "datafile/StudentStore.h"
#include "documents/DocumentDefinition.h"
#include "system/Runtime.h"
#include "system/Settings.h"

#include <QTreeWidget>

namespace krevol {
namespace {

// Shows a warning captioned "Brak wyboru" with only an Ok button; the answer is ignored.
void warnNothingSelected(const QString &text)
{
    runtime::prompter().message(text, QStringLiteral("Brak wyboru"), MessageIcon::Warning, MessageButtons::Ok);
}

const QString kNoStudent = QStringLiteral("Nie wybrano ucznia z listy");

} // namespace

// Adds a student. Edit mode is cleared here, while the edit command sets it, and the student list
// is read again after the dialog whether it was accepted or not.
void TFGlowna::DodajUczniaToolButtonClick()
{
    m_session.changed = true;
    m_session.student().editMode = false;
    // A new student's block is written with empty documents.
    m_session.clearForms(StudentStore::formAddOrder());
    m_studentForm->exec();
    StudentStore(m_session).bFunWczytajListeUczniow();
}

void TFGlowna::EdytujDaneUczniaToolButtonClick()
{
    m_session.changed = true;
    // The session is marked changed even when nothing is selected and the command stops here.
    if (strFunWybranyElement(Selected::Student).isEmpty()) {
        warnNothingSelected(kNoStudent);
        return;
    }
    m_session.student().editMode = true;
    // Names are compared in ASCII upper case, so "kowalski" and "KOWALSKI" count as the shown
    // student; an empty preview key never matches.
    const bool editsShownStudent = !m_previewKey.isEmpty()
        && asciiUpper(m_previewKey) == asciiUpper(strFunWybranyElement(Selected::Student));
    // The document shown in the preview is read before the dialog runs, and it is the one drawn
    // again for the stored student.
    const int shownDocument = m_previewDocument;
    if (m_studentForm->exec() != QDialog::Accepted || !editsShownStudent)
        return;
    // The preview shows the student just stored (renamed, perhaps): draw it again.
    const QString key = m_session.student().currentKey;
    // previewShows is updated only when the student loads and the page draws; otherwise the
    // preview keeps its old key.
    if (StudentStore(m_session).bFunWczytajUcznia(key) && renderPreview(documentDefinition(shownDocument)))
        previewShows(key, shownDocument);
}

void TFGlowna::UsunUczniaToolButtonClick()
{
    m_session.changed = true;
    const QString key = strFunWybranyElement(Selected::Student);
    if (key.isEmpty()) {
        warnNothingSelected(kNoStudent);
        return;
    }
    // Only Yes deletes; the list is read again after either answer.
    if (runtime::prompter().message(QStringLiteral("Czy na pewno chcesz skasować dane ucznia:\n") + key,
                                    QStringLiteral("Usuń"), MessageIcon::Warning, MessageButtons::YesNo)
        == MessageAnswer::Yes)
        StudentStore(m_session).bFunUsunUcznia(key);
    StudentStore(m_session).bFunWczytajListeUczniow();
}

void TFGlowna::EdytujSwiadectwoToolButtonClick()
{
    // The question comes when the setting is false or was never written; either answer goes on to
    // the editor.
    const QString templateMade = strFunWczytajDanaZPlikuUstawien(settings::kSchoolTemplate);
    if ((templateMade == settings::kFalse || templateMade.isEmpty())
        && runtime::prompter().message(
               QStringLiteral("Szablon danych szkoły nie został jeszcze utworzony.\nCzy chcesz utworzyć szablon teraz ?"),
               QStringLiteral("Szablon"), MessageIcon::Question, MessageButtons::YesNo)
            == MessageAnswer::Yes)
        showSchoolTemplate();
    m_session.changed = true;
    // Key and caption are kept before the editor runs, so the same tree entry can be selected
    // again after it closes.
    m_selectedKey = strFunWybranyElement(Selected::Student);
    m_selectedCaption = strFunWybranyElement(Selected::Document);
    const DocumentDefinition *document = documentByCaption(m_selectedCaption);
    if (m_selectedCaption.isEmpty() || !document) {
        warnNothingSelected(QStringLiteral("Nie wybrano świadectwa z listy"));
        return;
    }
    showDocumentEditor(*document);
    selectEntry(m_selectedKey, m_selectedCaption);
}

void TFGlowna::selectEntry(const QString &key, const QString &caption)
{
    // Walk the tree in display order: the student first, then from there the document.
    QTreeWidgetItemIterator it(TreeView);
    // If the student is missing, the iterator ends at null and the second loop does nothing.
    // Otherwise the document found is the first item at or after the student whose text is the
    // caption.
    while (*it && (*it)->text(0) != key)
        ++it;
    while (*it && (*it)->text(0) != caption)
        ++it;
    if (!*it)
        return;
    // The flag is raised only while the current item changes; the click handler then runs once,
    // directly, for the chosen entry.
    m_buildingTree = true;
    TreeView->setCurrentItem(*it);
    m_buildingTree = false;
    TreeViewClick();
}

void TFGlowna::DrukujToolButtonClick()
{
    // Uses the document selected in the tree; without one, nothing is printed.
    const DocumentDefinition *document = documentByCaption(strFunWybranyElement(Selected::Document));
    if (!document) {
        warnNothingSelected(QStringLiteral("Zaznacz świadectwo które chciesz wydrukować"));
        return;
    }
    showPrintDialog(*document);
}

void TFGlowna::Formatowaniewiadectwapodstawowe1Click()
{
    // The basic formatting item passes false and "Ustawienia czcionki" passes true to the
    // calibration editor.
    formatting(false);
}

void TFGlowna::Ustawieniaczcionki1Click()
{
    formatting(true);
}

void TFGlowna::formatting(bool advanced)
{
    showCalibrationEditor(advanced);
    // The student list is read again once the calibration editor returns.
    StudentStore(m_session).bFunWczytajListeUczniow();
}

void TFGlowna::ToolButton14Click()
{
    showImportDialog();
}

void TFGlowna::Szablondanychszkoy1Click()
{
    showSchoolTemplate();
}

} // namespace krevol
