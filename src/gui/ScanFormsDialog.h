#pragma once
// TFSkany, "Skany formularzy": for every document page, the scan of the
// school's blank form the preview can show the page on ("Podgląd na
// skanie"): a thumbnail, "Wybierz…" to copy a picture or a one-page PDF into
// the working folder and "Usuń" to remove it. Scans are read on a worker
// (ScanReader.h): the dialog stays responsive while a large or slow one is
// read, and the row says "wczytywanie…" meanwhile.
#include "scans/FormScans.h"

#include <QDialog>
#include <QFutureWatcher>
#include <QList>
#include <functional>

class QLabel;
class QPushButton;

namespace krevol {

class TFSkany : public QDialog
{
    Q_OBJECT
public:
    explicit TFSkany(QWidget *parent = nullptr);
    ~TFSkany() override;

    // The row of each page, in the order of scanSlots().
    struct Row
    {
        ScanSlot slot;
        QLabel *thumbnail = nullptr;
        QPushButton *choose = nullptr;
        QPushButton *remove = nullptr;
        QFutureWatcher<ScanPicture> *reading = nullptr; // the read the row waits for, if any
        bool choosing = false; // a chosen file is being read before it is stored
    };
    const QList<Row> &rows() const { return m_rows; }

    // Asks for a file and, once it is read, stores it as the scan of the row's page.
    void chooseScan(int row);
    void removeScan(int row);

signals:
    // A scan was stored or removed: the preview is drawn again.
    void scansChanged();

private:
    // Each opening shows the scans as they now are.
    void FormShow();
    void showThumbnail(Row &row);
    // Reads `path` for the row on a worker and hands the picture to `done`.
    void readForRow(Row &row, const QString &path, int dpi, std::function<void(const ScanPicture &)> done);

    QList<Row> m_rows;
};

} // namespace krevol
