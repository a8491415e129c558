/*
 * Builds one row per scan slot, each with a thumbnail and two buttons, and reads scans in the
 * background through one QFutureWatcher per row. Each opening of the dialog reads every row's
 * stored scan again at a coarse resolution. "Wybierz…" reads the chosen file at the preview's
 * resolution and stores it, and the row then shows the stored scan like any other. Only one read
 * per row runs at a time: starting another cancels the one before. Storing or removing a scan
 * emits scansChanged.
 */
#include "ScanFormsDialog.h"
#include "FormOpening.h"

#include "Accelerators.h"
#include "render/ScanView.h"
#include "scans/ScanReader.h"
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
// A thumbnail needs little: a scan is read coarsely for it.
constexpr int kThumbnailDpi = 24;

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
        // The row's index is its position in m_rows, fixed at creation; the button handlers and
        // the object names carry it.
        const int index = int(m_rows.size());
        Row row{slot, new QLabel(grid), new QPushButton(QStringLiteral("Wybierz…"), grid),
                new QPushButton(QStringLiteral("Usuń"), grid)};
        // 84 * 297 / 210 in integers is 118, so the thumbnail is a 118 × 84 box in the proportions
        // of a landscape A4 sheet.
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

TFSkany::~TFSkany()
{
    // Pending reads are only cancelled here, not waited for.
    for (const Row &row : std::as_const(m_rows))
        if (row.reading)
            row.reading->future().cancel();
}

void TFSkany::FormShow()
{
    for (Row &row : m_rows)
        showThumbnail(row);
}

void TFSkany::readForRow(Row &row, const QString &path, int dpi, std::function<void(const ScanPicture &)> done)
{
    // Deleting the earlier watcher also drops its finished handler, so a late result of the old
    // read never reaches this row.
    if (row.reading) {
        row.reading->future().cancel();
        delete row.reading;
    }
    row.thumbnail->setPixmap(QPixmap());
    row.thumbnail->setText(QStringLiteral("wczytywanie…"));
    row.thumbnail->setToolTip(QString());
    auto *watcher = new QFutureWatcher<ScanPicture>(this);
    row.reading = watcher;
    // The index comes from the row's address in m_rows, so the rows must stay in place in the list
    // while reads run.
    const int index = int(&row - m_rows.data());
    connect(watcher, &QFutureWatcherBase::finished, this, [this, index, watcher, done = std::move(done)] {
        m_rows[index].reading = nullptr;
        watcher->deleteLater();
        const QFuture<ScanPicture> future = watcher->future();
        // A cancelled read, or one with no result, calls nothing, and the label keeps whatever
        // text it shows.
        if (!future.isCanceled() && future.resultCount() > 0)
            done(future.result());
    });
    watcher->setFuture(readScanInBackground(path, dpi));
}

void TFSkany::showThumbnail(Row &row)
{
    const QString path = scanFilePath(row.slot);
    row.remove->setEnabled(!path.isEmpty());
    // While a chosen file is being read, a thumbnail read would cancel that read in readForRow, so
    // the row is left as it is.
    if (row.choosing)
        return; // shown once the chosen file is stored or refused
    if (path.isEmpty()) {
        // The running read is cancelled but not deleted: its finished handler still clears
        // reading, sees the cancel and draws nothing over "brak skanu".
        if (row.reading)
            row.reading->future().cancel();
        row.thumbnail->setPixmap(QPixmap());
        row.thumbnail->setText(QStringLiteral("brak skanu"));
        row.thumbnail->setToolTip(QString());
        return;
    }
    // The handler captures the label and the path rather than the row.
    readForRow(row, path, kThumbnailDpi, [label = row.thumbnail, path](const ScanPicture &scan) {
        if (scan.image.isNull()) {
            label->setText(QStringLiteral("nieczytelny"));
            label->setToolTip(scan.problem);
            return;
        }
        label->setToolTip(path);
        // The picture is fitted into the label less 2 pixels in each direction, which leaves room
        // for the 1-pixel box frame.
        label->setPixmap(QPixmap::fromImage(
            scan.image.scaled(label->size() - QSize(2, 2), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    });
}

void TFSkany::chooseScan(int row)
{
    const std::optional<QString> source = runtime::prompter().openFileName(
        QStringLiteral("Skany formularzy|*.png *.jpg *.jpeg *.pdf *.PNG *.JPG *.JPEG *.PDF"));
    // A cancelled file dialog, or a source that scanSourceAccepted refuses, leaves the row
    // untouched.
    if (!source || !scanSourceAccepted(*source))
        return;
    // Read as the preview reads it, then stored; "Wybierz…" waits meanwhile.
    m_rows[row].choosing = true;
    m_rows[row].choose->setEnabled(false);
    readForRow(m_rows[row], *source, kScanPreviewDpi, [this, row, source = *source](const ScanPicture &scan) {
        m_rows[row].choosing = false;
        m_rows[row].choose->setEnabled(true);
        // scansChanged is emitted only when the scan was stored; the thumbnail is then read again
        // from the stored path, or shows "brak skanu" if there is none.
        if (storeReadScan(m_rows[row].slot, source, scan))
            emit scansChanged();
        showThumbnail(m_rows[row]);
    });
}

void TFSkany::removeScan(int row)
{
    const ScanSlot slot = m_rows[row].slot;
    if (runtime::prompter().message(QStringLiteral("Czy na pewno chcesz usunąć skan formularza:\n")
                                        + scanSlotCaption(slot) + QStringLiteral(" ?"),
                                    kScanCaption, MessageIcon::Question, MessageButtons::YesNo)
        != MessageAnswer::Yes)
        return;
    // Declining keeps the scan; after a removal, failed or not, the row is shown from what is
    // stored now.
    if (bFunUsunSkanFormularza(slot))
        emit scansChanged();
    showThumbnail(m_rows[row]);
}

} // namespace krevol
