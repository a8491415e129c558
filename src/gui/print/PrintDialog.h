#pragma once
// TFDrukuj, the print dialog: the printer (or a PDF file), two-sided
// printing, and the margin preset that places the page pictures on the
// sheet, with the sixteen 1 mm nudge buttons. "Drukuj" runs the print job on
// the page pictures the renderer has just completed.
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
class PageSurfaces;
class PrintTarget;
struct PrintRequest;

class TFDrukuj : public QDialog
{
    Q_OBJECT
public:
    explicit TFDrukuj(const PageSurfaces &pages, QWidget *parent = nullptr);

    // What the caller sets before showing the dialog.
    // `overflows`: the texts that would be cut on paper, one a line ("" when all fit).
    void setDocument(int pageCount, bool portrait, const QString &title, const QString &overflows = QString());
    // A batch to print instead of the current pages (nullptr: back to them);
    // it shows the batch's own options below the usual ones.
    void setBatch(ClassBatch *batch);
    int pageCount() const { return m_pageCount; }
    bool portrait() const { return m_portrait; }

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
    bool printBatch(PrintTarget &target, PrintRequest request);
    QToolButton *makeSpeedButton(QWidget *parent, int number, QRect geometry, const QString &arrow);
    // The texts as a preset to print or store; nullopt after the message.
    std::optional<MarginPreset> checkedPreset();

    const PageSurfaces &m_pages;
    ClassBatch *m_batch = nullptr;
    int m_pageCount = 2;
    bool m_portrait = true;
    QString m_title;
    QString m_overflows;
    QString m_currentPrinter; // stays chosen for the rest of the run
    bool m_filling = false;   // lists being refilled: their change handlers wait
};

} // namespace krevol
