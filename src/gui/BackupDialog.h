#pragma once
// TFKopieZapasowe, "Przywróć kopię zapasową": the backup copies of the open
// data file (or of every file when none is open), newest first, with their
// date, size and number of students; "Otwórz" hands back the chosen copy.
#include <QDialog>

class QPushButton;
class QTreeWidget;

namespace krevol {

class TFKopieZapasowe : public QDialog
{
    Q_OBJECT
public:
    explicit TFKopieZapasowe(QWidget *parent = nullptr);
    // Lists the copies of `dataFile` ("" for every file's copies).
    void showCopiesOf(const QString &dataFile);
    // The path of the chosen copy ("" when none is chosen).
    QString chosenCopy() const;

    QTreeWidget *ListaKopii = nullptr;
    QPushButton *OtworzButton = nullptr;
    QPushButton *AnulujButton = nullptr;
};

} // namespace krevol
