#include "ResultsPageEditor.h"

#include "Session.h"
#include "documents/DocumentDefinition.h"
#include "documents/DocumentModel.h"
#include "documents/ResultsCopy.h"

#include <QComboBox>
#include <QPushButton>

namespace krevol {
namespace {

QComboBox *pickList(const char *name, const QStringList &entries, QRect place, QWidget *panel)
{
    auto *list = new QComboBox(panel);
    list->setObjectName(QLatin1String(name));
    list->addItems(entries); // a drop-down list: a choice is always present
    list->setGeometry(place);
    return list;
}

// Where the certificate list stands, after the column list or in its place.
int certificateListLeft(int pageCode)
{
    switch (pageCode) {
    case 4: return 328; // MEN-I/41b/2 page 2
    case 5: return 336; // MEN-I/41b/2 page 3
    default: return 456;
    }
}

} // namespace

ResultsPageEditor::ResultsPageEditor(Session &session, const DocumentDefinition &definition, QWidget *parent)
    : GradeSheetEditor(session, definition, parent)
{
    WczytajDaneZSwiadectwaButton =
        panelButton("WczytajDaneZSwiadectwaButton", QStringLiteral("Wczytaj dane z wybranego świadectwa do wybranej kolumny"),
                    {16, 8, 305, 25}, Panel1);
    connect(WczytajDaneZSwiadectwaButton, &QPushButton::clicked, this,
            &ResultsPageEditor::WczytajDaneZSwiadectwaButtonClick);
    QList<QWidget *> buttons{WczytajDaneZSwiadectwaButton};
    if (definition.family == DocumentFamily::SheetTwoColumns) {
        KolumnaComboBox = pickList("KolumnaComboBox", {QStringLiteral("Kolumna 1"), QStringLiteral("Kolumna 2")},
                                   {328, 8, 121, 21}, Panel1);
        buttons << KolumnaComboBox;
    }
    // In catalogue order: "Klasa 1" TFKlasa1, "Klasa 2" TFKlasa2, "Koniec" TFKoniec.
    SwiadectwoComboBox =
        pickList("SwiadectwoComboBox", {QStringLiteral("Klasa 1"), QStringLiteral("Klasa 2"), QStringLiteral("Koniec")},
                 {certificateListLeft(definition.sheetPageCode), 8, 121, 21}, Panel1);
    addToTabChain(buttons << SwiadectwoComboBox);
}

void ResultsPageEditor::FormShow()
{
    SwiadectwoComboBox->setCurrentIndex(0);
    if (KolumnaComboBox)
        KolumnaComboBox->setCurrentIndex(0);
    GradeSheetEditor::FormShow();
}

void ResultsPageEditor::WczytajDaneZSwiadectwaButtonClick()
{
    const DocumentModel &certificate = m_session.document(SwiadectwoComboBox->currentIndex());
    const int column = KolumnaComboBox ? KolumnaComboBox->currentIndex() + 1 : 1;
    // The copy is made on what the window shows; the model cuts every copied
    // memo to its line limit, and only the items it changed are shown again.
    DocumentModel page(m_definition);
    m_fields.storeValues(page);
    const DocumentModel before = page;
    vFunPrzepiszDoArkusza(certificate, page, m_definition.sheetPageCode, column);
    for (const ItemDefinition *item : m_definition.variableItems())
        if (page.text(item->name) != before.text(item->name))
            m_fields.setText(item->name, page.text(item->name));
}

} // namespace krevol
