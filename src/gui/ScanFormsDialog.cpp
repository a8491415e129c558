#include "ScanFormsDialog.h"
#include "FormOpening.h"

#include "Accelerators.h"
#include "system/Runtime.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QShowEvent>
#include <QVBoxLayout>

namespace krevol {
namespace {

constexpr int kThumbnailHeight = 84;
// A thumbnail needs little: a PDF is rasterised coarsely for it.
constexpr int kThumbnailPdfDpi = 24;

} // namespace

TFSkany::TFSkany(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TFSkany"));
    new FormOpening(this, [this] { FormShow(); });
    setWindowTitle(kScanCaption);
    auto *column = new QVBoxLayout(this);
    auto *hint = new QLabel(QStringLiteral("Skan czystego formularza (PNG, JPEG albo jednostronicowy PDF) całego "
                                           "arkusza A4, w orientacji strony."),
                            this);
    hint->setWordWrap(true);
    column->addWidget(hint);
    auto *scroll = new QScrollArea(this);
    auto *grid = new QWidget(scroll);
    auto *layout = new QGridLayout(grid);
    for (const ScanSlot &slot : scanSlots()) {
        const int index = int(m_rows.size());
        Row row{slot, new QLabel(grid), new QPushButton(QStringLiteral("Wybierz…"), grid),
                new QPushButton(QStringLiteral("Usuń"), grid)};
        row.thumbnail->setFixedSize(kThumbnailHeight * 297 / 210, kThumbnailHeight);
        row.thumbnail->setAlignment(Qt::AlignCenter);
        row.thumbnail->setFrameShape(QFrame::Box);
        row.choose->setObjectName(QStringLiteral("WybierzButton%1").arg(index));
        row.remove->setObjectName(QStringLiteral("UsunButton%1").arg(index));
        layout->addWidget(new QLabel(scanSlotCaption(slot), grid), index, 0);
        layout->addWidget(row.thumbnail, index, 1);
        layout->addWidget(row.choose, index, 2);
        layout->addWidget(row.remove, index, 3);
        connect(row.choose, &QPushButton::clicked, this, [this, index] { chooseScan(index); });
        connect(row.remove, &QPushButton::clicked, this, [this, index] { removeScan(index); });
        m_rows.append(row);
    }
    scroll->setWidget(grid);
    scroll->setWidgetResizable(true);
    scroll->setMinimumSize(grid->sizeHint().width() + 24, 460);
    column->addWidget(scroll, 1);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setText(QStringLiteral("Zamknij"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    column->addWidget(buttons);
    giveAccelerators(this);
}

void TFSkany::FormShow()
{
    for (Row &row : m_rows)
        showThumbnail(row);
}

void TFSkany::showThumbnail(Row &row)
{
    const QString path = scanFilePath(row.slot);
    row.remove->setEnabled(!path.isEmpty());
    if (path.isEmpty()) {
        row.thumbnail->setPixmap(QPixmap());
        row.thumbnail->setText(QStringLiteral("brak skanu"));
        return;
    }
    QString problem;
    const QImage scan = readScanImage(path, problem, kThumbnailPdfDpi);
    if (scan.isNull()) {
        row.thumbnail->setPixmap(QPixmap());
        row.thumbnail->setText(QStringLiteral("nieczytelny"));
        row.thumbnail->setToolTip(problem);
        return;
    }
    row.thumbnail->setToolTip(path);
    row.thumbnail->setPixmap(QPixmap::fromImage(
        scan.scaled(row.thumbnail->size() - QSize(2, 2), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

void TFSkany::chooseScan(int row)
{
    const std::optional<QString> source = runtime::prompter().openFileName(
        QStringLiteral("Skany formularzy|*.png *.jpg *.jpeg *.pdf *.PNG *.JPG *.JPEG *.PDF"));
    if (!source)
        return;
    if (bFunZapiszSkanFormularza(m_rows[row].slot, *source))
        emit scansChanged();
    showThumbnail(m_rows[row]);
}

void TFSkany::removeScan(int row)
{
    const ScanSlot slot = m_rows[row].slot;
    if (runtime::prompter().message(QStringLiteral("Czy na pewno chcesz usunąć skan formularza:\n")
                                        + scanSlotCaption(slot) + QStringLiteral(" ?"),
                                    kScanCaption, MessageIcon::Question, MessageButtons::YesNo)
        != MessageAnswer::Yes)
        return;
    if (bFunUsunSkanFormularza(slot))
        emit scansChanged();
    showThumbnail(m_rows[row]);
}

} // namespace krevol
