/*
 * Lists the backup copies of a data file in a four-column list and hands back the path of the one
 * picked. The constructor builds the list and buttons. showCopiesOf fills the rows and stores each
 * copy's full path in the first column's user data. chosenCopy reads that path back from the
 * current row after the dialog is accepted. "Otwórz" is enabled only while a row is current, and a
 * double-click on a row accepts just like it.
 */
#include "BackupDialog.h"

#include "Accelerators.h"
#include "datafile/BackupCopies.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace krevol {

TFKopieZapasowe::TFKopieZapasowe(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TFKopieZapasowe"));
    setWindowTitle(QStringLiteral("Przywróć kopię zapasową"));
    resize(620, 360);
    auto *column = new QVBoxLayout(this);
    column->addWidget(new QLabel(QStringLiteral("Kopie zapasowe (najnowsze na górze):"), this));
    ListaKopii = new QTreeWidget(this);
    ListaKopii->setObjectName(QStringLiteral("ListaKopii"));
    ListaKopii->setHeaderLabels({QStringLiteral("Plik"), QStringLiteral("Data"), QStringLiteral("Rozmiar"),
                                 QStringLiteral("Uczniowie")});
    ListaKopii->setRootIsDecorated(false);
    ListaKopii->setUniformRowHeights(true);
    // The file name column takes the spare width; date, size and student count shrink to their
    // contents.
    ListaKopii->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int section : {1, 2, 3})
        ListaKopii->header()->setSectionResizeMode(section, QHeaderView::ResizeToContents);
    column->addWidget(ListaKopii, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    OtworzButton = new QPushButton(QStringLiteral("Otwórz"), this);
    OtworzButton->setObjectName(QStringLiteral("OtworzButton"));
    OtworzButton->setDefault(true);
    AnulujButton = new QPushButton(QStringLiteral("Anuluj"), this);
    AnulujButton->setObjectName(QStringLiteral("AnulujButton"));
    buttons->addWidget(OtworzButton);
    buttons->addWidget(AnulujButton);
    column->addLayout(buttons);
    connect(OtworzButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(AnulujButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(ListaKopii, &QTreeWidget::itemDoubleClicked, this, &QDialog::accept);
    // Re-evaluated on every change of the current row, so clearing the list also disables
    // "Otwórz".
    connect(ListaKopii, &QTreeWidget::currentItemChanged, this,
            [this] { OtworzButton->setEnabled(ListaKopii->currentItem() != nullptr); });
    giveAccelerators(this);
}

void TFKopieZapasowe::showCopiesOf(const QString &dataFile)
{
    // Cleared first so the dialog can be refilled for another file without keeping old rows.
    ListaKopii->clear();
    const QLocale polish(QLocale::Polish, QLocale::Poland);
    for (const BackupCopy &copy : backupCopiesOf(dataFile)) {
        // A negative count means the copy's students could not be counted; the row shows "?".
        const int students = studentCountIn(copy.path);
        auto *item = new QTreeWidgetItem(ListaKopii);
        item->setText(0, copy.dataFileName);
        // A fixed year-first date and time format, independent of the locale.
        item->setText(1, copy.made.toString(QStringLiteral("yyyy.MM.dd HH:mm:ss")));
        // Powers of 1024 with one decimal place, written with the Polish comma as the decimal
        // separator.
        item->setText(2, polish.formattedDataSize(copy.size, 1, QLocale::DataSizeTraditionalFormat));
        item->setText(3, students < 0 ? QStringLiteral("?") : QString::number(students));
        item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
        item->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
        // The full path lives in the item's user data, so chosenCopy does not depend on the shown
        // name. The tooltip shows the same path.
        item->setData(0, Qt::UserRole, copy.path);
        item->setToolTip(0, copy.path);
    }
    // Makes the top row current. With no rows, topLevelItem(0) is null, nothing is current and
    // "Otwórz" is disabled.
    ListaKopii->setCurrentItem(ListaKopii->topLevelItem(0));
    OtworzButton->setEnabled(ListaKopii->currentItem() != nullptr);
}

QString TFKopieZapasowe::chosenCopy() const
{
    const QTreeWidgetItem *item = ListaKopii->currentItem();
    // An empty string when no row is current, for example when the list is empty.
    return item ? item->data(0, Qt::UserRole).toString() : QString();
}

} // namespace krevol
