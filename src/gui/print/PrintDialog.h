#pragma once
// TFDrukuj, the print dialog: the printer (or a PDF file), two-sided
// printing, and the margin preset that places the pages on the sheet, with
// the sixteen 1 mm nudge buttons. "Drukuj" prints the documents it was given
// (the student's document, or a class) through the print job.
#include "print/PrintJob.h"
#include "render/MarginPresets.h"

#include <QDialog>
#include <array>
#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace krevol {

class ClassBatch;
class PrintDocuments;
class PrintTarget;

class TFDrukuj : public QDialog
{
    Q_OBJECT
public:
    explicit TFDrukuj(QWidget *parent = nullptr);

    // What the caller sets before showing the dialog: what "Drukuj" prints
    // (it must outlive the showing) and the job's title.
    void setDocuments(PrintDocuments *documents, const QString &title);
    // A class to print (nullptr: none); it shows the batch's own options
    // below the usual ones.
    void setBatch(ClassBatch *batch);
    int pageCount() const;
    bool portrait() const;

    // The last entry of the printer list, which writes the job to a PDF file.
    static const QString kPdfEntry;
    // The target of printer list entry `entry`: a printer, or for the PDF
    // entry the file the user names (offered as `fileName`), which holds both
    // sides, so `duplex` is set. nullptr when cancelled or after the report.
    static std::unique_ptr<PrintTarget> chosenTarget(const QString &entry, const QString &fileName, bool &duplex);

    bool bFunWczytajListeUstawienMarginesow();
    bool bFunWczytajWybraneMarginesy(const QString &key);
    bool bFunZapiszUstawieniaMarginesow(const QString &name);
    bool bFunSkasujWpis(const QString &name);
    void vFunUstawDrukarke();

    // The eight edits as texts, page 1 then page 2: left, right, top, bottom.
    MarginTexts marginTexts() const;
    void setMarginTexts(const MarginTexts &texts);
    QString currentPrinter() const { return m_currentPrinter; }

    QComboBox *DrukarkiComboBox = nullptr;
    QCheckBox *DuplexCheck = nullptr;
    QComboBox *MarginesyComboBox = nullptr;
    QPushButton *ZapiszButton = nullptr;
    QPushButton *BitBtn1 = nullptr;
    QPushButton *BitBtn2 = nullptr;
    QPushButton *ResetButton = nullptr;
    QPushButton *PomocButton = nullptr;
    QPushButton *DrukujButton = nullptr;
    QPushButton *AnulujButton = nullptr;
    // The batch's options: the order of the second pages and the data only.
    QComboBox *KolejnoscComboBox = nullptr;
    QLabel *KolejnoscOpisLabel = nullptr;
    QCheckBox *TylkoDaneCheck = nullptr;
    QPushButton *ArkuszButton = nullptr; // "Arkusz wyrównania…"
    // Per page (0, 1): left, right, top, bottom.
    std::array<std::array<QLineEdit *, 4>, 2> marginEdits{};
    std::array<QToolButton *, 16> speedButtons{}; // SpeedButton1 .. SpeedButton16

public slots:
    void FormShow();
    void DrukarkiComboBoxChange();
    void MarginesyComboBoxChange();
    void ZapiszButtonClick();
    void BitBtn1Click();
    void BitBtn2Click();
    void ResetButtonClick();
    void PomocButtonClick();
    void DrukujButtonClick();
    void AnulujButtonClick();
    void ArkuszButtonClick();
    void speedButtonClick(int number);

private:
    void buildLayout();
    QGroupBox *buildPositionBox(int page, const QString &caption, QPoint at);
    QGroupBox *buildSizeBox(int page, const QString &caption, QPoint at);
    void buildBatchOptions();
    // The batch's options stored and set on the batch; the order of its second pages.
    SecondPagesOrder takeBatchOptions();
    QToolButton *makeSpeedButton(QWidget *parent, int number, QRect geometry, const QString &arrow);
    // The texts as a preset to print or store; nullopt after the message.
    std::optional<MarginPreset> checkedPreset();

    PrintDocuments *m_documents = nullptr;
    ClassBatch *m_batch = nullptr;
    QString m_title;
    QString m_currentPrinter; // stays chosen for the rest of the run
    bool m_filling = false;   // lists being refilled: their change handlers wait
};

} // namespace krevol
