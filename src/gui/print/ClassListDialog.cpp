/*
 * Builds the batch-print choice: a combo of the catalogue's documents that are in the tree, each
 * item carrying its catalogue index as data, and a list of the given student keys as check boxes,
 * all ticked. The two buttons tick or untick every row, and each tick change enables "Drukuj…"
 * only while at least one row is ticked. After exec the caller reads checkedStudents, which walks
 * the rows in list order, and documentIndex, which returns the chosen item's stored index.
 */
#include "ClassListDialog.h"

#include "Accelerators.h"
#include "system/Fonts.h"
#include "documents/DocumentDefinition.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace krevol {

TFDrukujKlase::TFDrukujKlase(const QStringList &keys, int documentIndex, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TFDrukujKlase"));
    setWindowTitle(QStringLiteral("Drukuj dla całej klasy"));
    setFont(formFont());
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Dokument:"), this));
    DokumentComboBox = new QComboBox(this);
    DokumentComboBox->setObjectName(QStringLiteral("DokumentComboBox"));
    for (const DocumentDefinition &document : documentCatalogue())
        if (document.inTree)
            DokumentComboBox->addItem(document.mainCaption, document.index);
    // findData gives -1 both for -1 and for an index whose document is not in the tree; either way
    // the first entry is chosen.
    const int preselected = DokumentComboBox->findData(documentIndex);
    DokumentComboBox->setCurrentIndex(preselected >= 0 ? preselected : 0);
    layout->addWidget(DokumentComboBox);
    layout->addWidget(new QLabel(QStringLiteral("Uczniowie:"), this));
    UczniowieList = new QListWidget(this);
    UczniowieList->setObjectName(QStringLiteral("UczniowieList"));
    for (const QString &key : keys) {
        auto *item = new QListWidgetItem(key, UczniowieList);
        // The rows can be ticked but not selected or edited, so the key text a row returns is
        // always the key it was built from.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Checked);
    }
    layout->addWidget(UczniowieList);
    auto *checking = new QHBoxLayout;
    ZaznaczButton = new QPushButton(QStringLiteral("Zaznacz wszystkie"), this);
    ZaznaczButton->setObjectName(QStringLiteral("ZaznaczButton"));
    OdznaczButton = new QPushButton(QStringLiteral("Odznacz wszystkie"), this);
    OdznaczButton->setObjectName(QStringLiteral("OdznaczButton"));
    checking->addWidget(ZaznaczButton);
    checking->addWidget(OdznaczButton);
    checking->addStretch();
    layout->addLayout(checking);
    auto *buttons = new QDialogButtonBox(this);
    DalejButton = buttons->addButton(QStringLiteral("Drukuj…"), QDialogButtonBox::AcceptRole);
    DalejButton->setObjectName(QStringLiteral("DalejButton"));
    buttons->addButton(QStringLiteral("Anuluj"), QDialogButtonBox::RejectRole);
    layout->addWidget(buttons);
    resize(360, 480);

    connect(ZaznaczButton, &QPushButton::clicked, this, [this] { checkAll(true); });
    connect(OdznaczButton, &QPushButton::clicked, this, [this] { checkAll(false); });
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Nothing ticked, nothing to print.
    connect(UczniowieList, &QListWidget::itemChanged, this,
            [this] { DalejButton->setEnabled(!checkedStudents().isEmpty()); });
    // itemChanged fires only on later changes, so the starting state comes from the keys: with an
    // empty list the button starts disabled.
    DalejButton->setEnabled(!keys.isEmpty());
    giveAccelerators(this);
}

void TFDrukujKlase::checkAll(bool checked)
{
    // Every setCheckState that changes a row emits itemChanged, so the button's state is
    // recomputed after each row.
    for (int i = 0; i < UczniowieList->count(); ++i)
        UczniowieList->item(i)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

QStringList TFDrukujKlase::checkedStudents() const
{
    QStringList keys;
    // Keys come back as given, in list order; a key passed twice appears twice if both rows are
    // ticked.
    for (int i = 0; i < UczniowieList->count(); ++i)
        if (UczniowieList->item(i)->checkState() == Qt::Checked)
            keys << UczniowieList->item(i)->text();
    return keys;
}

int TFDrukujKlase::documentIndex() const
{
    // The item data, not the combo position, is returned, because documents outside the tree are
    // left out and positions shift.
    return DokumentComboBox->currentData().toInt();
}

} // namespace krevol
