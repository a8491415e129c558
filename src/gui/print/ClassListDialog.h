#pragma once
// "Drukuj dla całej klasy": which students (check boxes, all ticked at
// first) and which document type a batch print takes.
#include <QDialog>

class QComboBox;
class QListWidget;
class QPushButton;

namespace krevol {

class TFDrukujKlase : public QDialog
{
    Q_OBJECT
public:
    // `keys` in tree order; `documentIndex` preselected (-1: the first).
    TFDrukujKlase(const QStringList &keys, int documentIndex, QWidget *parent = nullptr);

    QStringList checkedStudents() const; // in tree order
    int documentIndex() const;           // catalogue index

    QListWidget *UczniowieList = nullptr;
    QComboBox *DokumentComboBox = nullptr;
    QPushButton *ZaznaczButton = nullptr;
    QPushButton *OdznaczButton = nullptr;
    QPushButton *DalejButton = nullptr;

private:
    void checkAll(bool checked);
};

} // namespace krevol
