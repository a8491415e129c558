#pragma once
// TFArkuszStr2, TFArkuszStr4b (two columns) and TFArkuszStr2b, TFArkuszStr3b
// (one column): the yearly results of a grade sheet, with the button that
// copies a certificate's results into a column.
#include "GradeSheetEditor.h"

class QComboBox;

namespace krevol {

class ResultsPageEditor : public GradeSheetEditor
{
    Q_OBJECT
public:
    ResultsPageEditor(Session &session, const DocumentDefinition &definition, QWidget *parent = nullptr);

    QPushButton *WczytajDaneZSwiadectwaButton = nullptr;
    QComboBox *KolumnaComboBox = nullptr; // two-column pages only
    QComboBox *SwiadectwoComboBox = nullptr;

    // Copies the results of the chosen certificate into the chosen column;
    // nothing is stored until OK.
    void WczytajDaneZSwiadectwaButtonClick();

protected:
    void FormShow() override;
};

} // namespace krevol
