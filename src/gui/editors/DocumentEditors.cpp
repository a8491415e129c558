/*
 * Picks the editor window class from a definition's family and gives each window it builds its
 * accelerators. Only the first-page editor receives the font calibration callback.
 */
#include "DocumentEditors.h"

#include "Accelerators.h"
#include "CertificateEditor.h"
#include "ResultsPageEditor.h"
#include "documents/DocumentDefinition.h"

namespace krevol {

namespace {

DocumentEditor *newEditor(Session &session, const DocumentDefinition &definition,
                          FirstPageEditor::FontCalibration fontCalibration, QWidget *parent)
{
    // Two sheet families share ResultsPageEditor. StudentData has no window and yields nullptr.
    switch (definition.family) {
    case DocumentFamily::Certificate: return new CertificateEditor(session, definition, parent);
    case DocumentFamily::SheetFirstPage:
        return new FirstPageEditor(session, definition, std::move(fontCalibration), parent);
    case DocumentFamily::SheetTwoColumns:
    case DocumentFamily::SheetOneColumn: return new ResultsPageEditor(session, definition, parent);
    case DocumentFamily::SheetPractical: return new GradeSheetEditor(session, definition, parent);
    case DocumentFamily::StudentData: break;
    }
    return nullptr;
}

} // namespace

DocumentEditor *makeDocumentEditor(Session &session, const DocumentDefinition &definition,
                                   FirstPageEditor::FontCalibration fontCalibration, QWidget *parent)
{
    DocumentEditor *editor = newEditor(session, definition, std::move(fontCalibration), parent);
    // A null editor is returned as it is, without accelerators, so callers must check for it.
    if (editor)
        giveAccelerators(editor);
    return editor;
}

} // namespace krevol
