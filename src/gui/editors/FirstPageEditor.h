#pragma once
// TFArkuszStr1 and TFArkuszStr1b: the first page of a grade sheet (the
// school, the student, admission, parents, notes on the school career).
#include "GradeSheetEditor.h"

namespace krevol {

class FirstPageEditor : public GradeSheetEditor
{
    Q_OBJECT
public:
    // Opens the calibration editor in its font-only mode on the calibration
    // editor's document type given; returns when that window has closed.
    using FontCalibration = std::function<void(int calibrationTypeIndex)>;

    FirstPageEditor(Session &session, const DocumentDefinition &definition, FontCalibration fontCalibration,
                    QWidget *parent = nullptr);

    QPushButton *WczytajSzablonButton = nullptr;
    QPushButton *CzcionkaBitBtn = nullptr;

    void WczytajSzablonButtonClick();
    void CzcionkaBitBtnClick();

private:
    FontCalibration m_fontCalibration;
};

} // namespace krevol
