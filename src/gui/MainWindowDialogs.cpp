// The windows the main window opens for editing: the document editors, the
// school data template, the calibration editor and the import.
#include "MainWindow.h"

#include "ImportDialog.h"
#include "SchoolTemplateDialog.h"
#include "StudentDialog.h"
#include "calibration/CalibrationEditor.h"
#include "editors/DocumentEditors.h"
#include "documents/DocumentDefinition.h"
#include "render/DocumentPreview.h"

namespace krevol {

void TFGlowna::showDocumentEditor(const DocumentDefinition &document)
{
    // Each editor is made once and shown again for every later edit.
    DocumentEditor *&editor = m_documentEditors[document.formName];
    if (!editor)
        editor = makeDocumentEditor(
            m_session, document, [this](int calibrationTypeIndex) { showFontCalibration(calibrationTypeIndex); },
            this);
    if (editor)
        editor->exec();
}

void TFGlowna::showFontCalibration(int calibrationTypeIndex)
{
    // "Ustawienia czcionki" of a grade-sheet first page: the calibration
    // editor in its font-only mode, on this page's document type, without
    // sample texts, so the preview shows the student's page. The page's
    // editor hides and shows itself around it.
    calibrationEditor()->showFontOnly(calibrationTypeIndex, nullptr);
}

void TFGlowna::showSchoolTemplate()
{
    if (!m_schoolTemplateForm)
        m_schoolTemplateForm = new TFDaneSzkoly(m_session, this);
    m_schoolTemplateForm->exec();
}

TFKalibracja *TFGlowna::calibrationEditor()
{
    if (!m_calibrationEditor) {
        m_calibrationEditor = new TFKalibracja(m_session, *m_preview, this);
        m_calibrationEditor->attachPreview({Image1, Image2}, [this](bool locked) { lockAroundPreview(locked); });
    }
    return m_calibrationEditor;
}

void TFGlowna::showCalibrationEditor(bool advanced)
{
    calibrationEditor()->showFormatting(advanced);
}

void TFGlowna::showImportDialog()
{
    if (!m_importForm)
        m_importForm = new TFImport(m_session, m_studentForm, this);
    m_importForm->exec();
}

} // namespace krevol
