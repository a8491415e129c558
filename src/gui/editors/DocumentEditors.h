#pragma once
// The editor window of each document type: the certificates, the grade-sheet
// first pages, the results pages and the practical classes page.
#include "FirstPageEditor.h"

namespace krevol {

// The window of `definition`'s family; the first pages open the font settings
// through `fontCalibration`.
DocumentEditor *makeDocumentEditor(Session &session, const DocumentDefinition &definition,
                                   FirstPageEditor::FontCalibration fontCalibration, QWidget *parent);

} // namespace krevol
