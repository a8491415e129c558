#include "FirstPageEditor.h"

#include "Session.h"
#include "documents/DocumentDefinition.h"

#include <QPushButton>
#include <QScrollArea>

namespace krevol {

FirstPageEditor::FirstPageEditor(Session &session, const DocumentDefinition &definition,
                                 FontCalibration fontCalibration, QWidget *parent)
    : GradeSheetEditor(session, definition, parent)
    , m_fontCalibration(std::move(fontCalibration))
{
    OKButton->setGeometry(640, 8, 75, 25);
    AnulujButton->setGeometry(720, 8, 75, 25);
    AnulujButton->setObjectName(QStringLiteral("BitBtn1"));
    WczytajSzablonButton =
        panelButton("WczytajSzablonButton", QStringLiteral("Wczytaj szablon arkusza"), {24, 8, 193, 25}, Panel1);
    CzcionkaBitBtn = panelButton("CzcionkaBitBtn", QStringLiteral("Ustawienia czcionki"), {224, 8, 137, 25}, Panel1);
    connect(WczytajSzablonButton, &QPushButton::clicked, this, &FirstPageEditor::WczytajSzablonButtonClick);
    connect(CzcionkaBitBtn, &QPushButton::clicked, this, &FirstPageEditor::CzcionkaBitBtnClick);
    addToTabChain({WczytajSzablonButton, CzcionkaBitBtn});
    // The director's signature line (where the printed one runs) and the
    // school's stamp line, each centred over its caption.
    addDottedLine("Label16", 64, ScrollBox1->widget(), {480, 563, 292, 13}, Qt::AlignHCenter);
    addDottedLine("Label42", 64, ScrollBox1->widget(), {21, 80, 359, 13}, Qt::AlignHCenter);
}

void FirstPageEditor::WczytajSzablonButtonClick()
{
    // The grade sheet reads no school data template: the button does nothing.
}

void FirstPageEditor::CzcionkaBitBtnClick()
{
    // The calibration editor previews the session's page, so it shows what is
    // typed here; "Anuluj" still drops it, as the student is loaded again
    // from the file when this window closes.
    m_fields.storeValues(m_session.document(m_definition.index));
    const int typeIndex = m_definition.calibrationTypeIndex;
    runWhileHidden([this, typeIndex] {
        if (m_fontCalibration)
            m_fontCalibration(typeIndex);
    });
}

} // namespace krevol
