#pragma once
// TFSkany, "Skany formularzy": for every document page, the scan of the
// school's blank form the preview can show the page on ("Podgląd na
// skanie"): a thumbnail, "Wybierz…" to copy a picture or a one-page PDF into
// the working folder and "Usuń" to remove it.
#include "scans/FormScans.h"

#include <QDialog>
#include <QList>

class QLabel;
class QPushButton;

namespace krevol {

class TFSkany : public QDialog
{
    Q_OBJECT
public:
    explicit TFSkany(QWidget *parent = nullptr);

    // The row of each page, in the order of scanSlots().
    struct Row
    {
        ScanSlot slot;
        QLabel *thumbnail = nullptr;
        QPushButton *choose = nullptr;
        QPushButton *remove = nullptr;
    };
    const QList<Row> &rows() const { return m_rows; }

    // Asks for a file and stores it as the scan of the row's page.
    void chooseScan(int row);
    void removeScan(int row);

signals:
    // A scan was stored or removed: the preview is drawn again.
    void scansChanged();

private:
    // Each opening shows the scans as they now are.
    void FormShow();
    void showThumbnail(Row &row);

    QList<Row> m_rows;
};

} // namespace krevol
