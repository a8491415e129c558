/*
 * Runs the print dialog: each time it opens it refills the printer list (installed printers, then
 * the PDF entry) and the margin preset list, loads the chosen preset into the eight margin edits
 * and remembers that choice for the current page count and orientation. The preset buttons store,
 * replace, delete or restore presets in the preset store and reload the list, and the nudge
 * buttons change the texts. "Drukuj" turns the texts into a checked preset, resolves a target and
 * hands the documents to printDocuments; for a class batch it first stores the batch options and
 * shows a progress dialog. m_filling silences the list handlers while code refills the lists.
 */
#include "PrintDialog.h"
#include "FormOpening.h"

#include "Accelerators.h"
#include "AlignmentDialog.h"
#include "ManualLauncher.h"
#include "PrintProgressDialog.h"
#include "documents/DocumentDefinition.h"
#include "print/ClassBatch.h"
#include "print/MarginNudges.h"
#include "print/MarginPresetStore.h"
#include "print/PdfFileTarget.h"
#include "print/PrintDocuments.h"
#include "print/PrintJob.h"
#include "print/Printers.h"
#include "system/ErrorReport.h"
#include "system/Folders.h"
#include "system/Fonts.h"
#include "system/Runtime.h"
#include "system/Settings.h"
#include "system/UserManual.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace krevol {

// The list entry and the test in chosenTarget use this one string, so the PDF choice is recognised
// by its text.
const QString TFDrukuj::kPdfEntry = QStringLiteral("Plik PDF…");

TFDrukuj::TFDrukuj(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TFDrukuj"));
    new FormOpening(this, [this] { FormShow(); });
    setWindowTitle(QStringLiteral("Drukowanie"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::CustomizeWindowHint);
    // The height without batch options; setBatch switches between this and 344.
    setFixedSize(608, 284);
    // The dialog's places and sizes are those of its small dialog font.
    setFont(formFont());
    buildLayout();
    // While a list is being refilled, clear, addItems and setCurrentIndex each emit this signal;
    // the guard drops them, and the refilling code calls the handler once itself.
    connect(DrukarkiComboBox, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_filling)
            DrukarkiComboBoxChange();
    });
    connect(MarginesyComboBox, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_filling)
            MarginesyComboBoxChange();
    });
    connect(ZapiszButton, &QPushButton::clicked, this, &TFDrukuj::ZapiszButtonClick);
    connect(BitBtn1, &QPushButton::clicked, this, &TFDrukuj::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TFDrukuj::BitBtn2Click);
    connect(ResetButton, &QPushButton::clicked, this, &TFDrukuj::ResetButtonClick);
    connect(PomocButton, &QPushButton::clicked, this, &TFDrukuj::PomocButtonClick);
    connect(DrukujButton, &QPushButton::clicked, this, &TFDrukuj::DrukujButtonClick);
    connect(AnulujButton, &QPushButton::clicked, this, &TFDrukuj::AnulujButtonClick);
    connect(ArkuszButton, &QPushButton::clicked, this, &TFDrukuj::ArkuszButtonClick);
    giveAccelerators(this);
}

void TFDrukuj::setDocuments(PrintDocuments *documents, const QString &title)
{
    m_documents = documents;
    m_title = title;
}

int TFDrukuj::pageCount() const
{
    // With no documents set, the dialog assumes two portrait pages, which decides the remembered
    // preset it offers.
    return m_documents ? m_documents->pageCount() : 2;
}

bool TFDrukuj::portrait() const
{
    return !m_documents || m_documents->portrait();
}

void TFDrukuj::setBatch(ClassBatch *batch)
{
    m_batch = batch;
    // A batch is itself the documents to print, titled with its definition's caption; nullptr
    // leaves the earlier documents and title in place.
    if (batch)
        setDocuments(batch, batch->definition().mainCaption);
    // The order label has no member, so it is found by its object name.
    const QList<QWidget *> batchOptions{KolejnoscComboBox, KolejnoscOpisLabel, TylkoDaneCheck,
                                        findChild<QWidget *>(QStringLiteral("KolejnoscLabel"))};
    for (QWidget *option : batchOptions)
        option->setVisible(batch != nullptr);
    setFixedSize(608, batch ? 344 : 284);
}

MarginTexts TFDrukuj::marginTexts() const
{
    MarginTexts texts;
    // i / 4 picks the page and i % 4 the side: i = 6 is page 2 (index 1), side 2, top.
    for (int i = 0; i < 8; ++i)
        texts[i] = marginEdits[i / 4][i % 4]->text();
    return texts;
}

void TFDrukuj::setMarginTexts(const MarginTexts &texts)
{
    for (int i = 0; i < 8; ++i)
        marginEdits[i / 4][i % 4]->setText(texts[i]);
}

void TFDrukuj::FormShow()
{
    m_filling = true;
    DrukarkiComboBox->clear();
    DrukarkiComboBox->addItems(installedPrinterNames());
    DrukarkiComboBox->addItem(kPdfEntry);
    // The printer chosen earlier in this run stays chosen; at first it is the
    // system's default printer.
    if (m_currentPrinter.isEmpty())
        m_currentPrinter = defaultPrinterName();
    // A printer that has vanished since it was chosen is not found, and the first entry is taken
    // instead.
    const int index = DrukarkiComboBox->findText(m_currentPrinter, Qt::MatchExactly);
    DrukarkiComboBox->setCurrentIndex(index >= 0 ? index : 0);
    // The guard is lifted before the explicit call, so the printer is set up exactly once per
    // showing.
    m_filling = false;
    DrukarkiComboBoxChange();
    bFunWczytajListeUstawienMarginesow();
    // Any stored value other than "ODWROTNA", including none, selects the same order.
    KolejnoscComboBox->setCurrentIndex(
        strFunWczytajDanaZPlikuUstawien(settings::kBatchOrder) == QLatin1String("ODWROTNA") ? 1 : 0);
    TylkoDaneCheck->setChecked(strFunWczytajDanaZPlikuUstawien(settings::kDataOnly) == settings::kTrue);
}

void TFDrukuj::DrukarkiComboBoxChange()
{
    m_currentPrinter = DrukarkiComboBox->currentText();
    vFunUstawDrukarke();
}

void TFDrukuj::vFunUstawDrukarke()
{
    // A4, the orientation and the sides are set on the sheet of every job the
    // print job starts (see SheetSetup); nothing is kept on the printer itself.
}

bool TFDrukuj::bFunWczytajListeUstawienMarginesow()
{
    m_filling = true;
    MarginesyComboBox->clear();
    // Portrait pages and the landscape page each come up with their own
    // remembered preset, never with one that would misplace them.
    const std::optional<MarginPresetChoice> presets = readMarginPresetChoice(pageCount(), portrait());
    // On failure the list stays empty and the margin edits keep the texts they held.
    if (!presets) {
        m_filling = false;
        return false;
    }
    MarginesyComboBox->addItems(presets->names);
    if (!presets->names.isEmpty())
        MarginesyComboBox->setCurrentIndex(int(presets->names.indexOf(presets->shown)));
    m_filling = false;
    MarginesyComboBoxChange();
    return true;
}

void TFDrukuj::MarginesyComboBoxChange()
{
    if (MarginesyComboBox->currentIndex() < 0)
        return;
    const QString name = MarginesyComboBox->currentText();
    // Presets are looked up by their name in angle brackets, "A4" as "<A4>"; the choice is
    // remembered, with the texts just loaded, only when the load succeeded.
    if (bFunWczytajWybraneMarginesy(QLatin1Char('<') + name + QLatin1Char('>')))
        rememberMarginPreset(name, marginTexts(), pageCount(), portrait());
}

bool TFDrukuj::bFunWczytajWybraneMarginesy(const QString &key)
{
    // Starting from the current texts means a failed load leaves the edits untouched.
    MarginTexts texts = marginTexts();
    if (!krevol::bFunWczytajWybraneMarginesy(key, texts))
        return false;
    setMarginTexts(texts);
    return true;
}

bool TFDrukuj::bFunZapiszUstawieniaMarginesow(const QString &name)
{
    return krevol::bFunZapiszUstawieniaMarginesow(name, marginTexts());
}

bool TFDrukuj::bFunSkasujWpis(const QString &name)
{
    return krevol::bFunSkasujWpis(name);
}

std::optional<MarginPreset> TFDrukuj::checkedPreset()
{
    QString problem;
    // The preset takes the name shown in the list, whatever the edits now hold.
    std::optional<MarginPreset> preset = marginPresetFromTexts(MarginesyComboBox->currentText(), marginTexts(), problem);
    if (!preset)
        reportError(problem);
    return preset;
}

void TFDrukuj::ZapiszButtonClick()
{
    const std::optional<QString> name = runtime::prompter().inputText(QStringLiteral("Nowe ustawienia"),
                                                                      QStringLiteral("Nazwa"),
                                                                      QStringLiteral("marginesy"));
    // A cancelled prompt, a refused name or texts that do not form a preset end here;
    // checkedPreset has already shown the reason for the last.
    if (!name || !marginPresetNameAllowed(*name) || !checkedPreset())
        return;
    const int exists = iFunSprawdzCzyIstnieje(QLatin1Char('<') + *name + QLatin1Char('>'));
    // A negative result stops; zero stores the preset; any positive result skips the store but
    // still reloads the list.
    if (exists < 0)
        return;
    if (exists == 0)
        bFunZapiszUstawieniaMarginesow(*name);
    bFunWczytajListeUstawienMarginesow();
}

void TFDrukuj::BitBtn1Click()
{
    const QString name = MarginesyComboBox->currentText();
    // Checked before the old line goes, so a refused preset is never lost.
    if (!marginPresetNameAllowed(name) || !checkedPreset())
        return;
    // The entry is rewritten only when deleting the old one succeeded; the list is not reloaded
    // because the name is unchanged.
    if (bFunSkasujWpis(name))
        bFunZapiszUstawieniaMarginesow(name);
}

void TFDrukuj::BitBtn2Click()
{
    // Reloaded only after a successful delete, so the list no longer offers the removed name.
    if (bFunSkasujWpis(MarginesyComboBox->currentText()))
        bFunWczytajListeUstawienMarginesow();
}

void TFDrukuj::ResetButtonClick()
{
    if (restoreDefaultMarginPresets())
        bFunWczytajListeUstawienMarginesow();
}

void TFDrukuj::PomocButtonClick()
{
    openManualPage(kManualPrintingPage);
}

void TFDrukuj::AnulujButtonClick()
{
    reject();
}

void TFDrukuj::speedButtonClick(int number)
{
    MarginTexts texts = marginTexts();
    QString notANumber;
    const bool ok = applyNudge(speedButtonNudge(number), texts, notANumber);
    setMarginTexts(texts); // what the click changed before a bad value stays changed
    // Called only for its message; a nudge that met a value that is not a number reports it here.
    if (!ok)
        checkedPreset();
}

std::unique_ptr<PrintTarget> TFDrukuj::chosenTarget(const QString &entry, const QString &fileName, bool &duplex)
{
    if (entry == kPdfEntry) {
        const std::optional<QString> path =
            runtime::prompter().saveFileName(QStringLiteral("Plik PDF|*.pdf"), fileName, QStringLiteral("pdf"));
        if (!path)
            return nullptr;
        // The PDF entry sets duplex whatever the check box says.
        duplex = true; // both pages go into the one file
        return std::make_unique<PdfFileTarget>(*path);
    }
    QString problem;
    std::unique_ptr<PrintTarget> target = printerTarget(entry, problem);
    // The failure is reported here, so callers treat nullptr, from a cancel or a failure, by
    // simply stopping.
    if (!target)
        reportPrintFailure(entry, problem);
    return target;
}

void TFDrukuj::DrukujButtonClick()
{
    const std::optional<MarginPreset> preset = checkedPreset();
    if (!preset || !m_documents)
        return;
    // duplex starts from the check box; chosenTarget may then set it for a PDF file.
    PrintRequest request{.title = m_title, .preset = *preset, .duplex = DuplexCheck->isChecked(), .interactive = true};
    const std::unique_ptr<PrintTarget> target = chosenTarget(
        DrukarkiComboBox->currentText(), QString(m_title).replace(QLatin1Char('/'), QLatin1Char('-')) + QStringLiteral(".pdf"),
        request.duplex);
    if (!target)
        return;
    if (m_batch)
        request.secondPages = takeBatchOptions();
    // A class shows its progress and can be cancelled.
    std::optional<PrintProgressDialog> progress;
    if (m_batch)
        progress.emplace(this);
    // A job that failed has been reported; the dialog stays open so that the
    // user can choose another printer.
    if (printDocuments(*target, *m_documents, request, progress ? &*progress : nullptr))
        accept();
}

SecondPagesOrder TFDrukuj::takeBatchOptions()
{
    // Index 1 is "Odwrotna kolejność", the second entry added in buildBatchOptions.
    const bool reversed = KolejnoscComboBox->currentIndex() == 1;
    bFunZapiszDanaDoPlikuUstawien(settings::kBatchOrder, reversed ? QStringLiteral("ODWROTNA") : QStringLiteral("TA SAMA"));
    bFunZapiszDanaDoPlikuUstawien(settings::kDataOnly, TylkoDaneCheck->isChecked() ? settings::kTrue : settings::kFalse);
    // The data-only choice goes into the batch's own options, not into the request.
    m_batch->options.dataOnly = TylkoDaneCheck->isChecked();
    return reversed ? SecondPagesOrder::Reversed : SecondPagesOrder::Same;
}

// The sheet goes to the printer, preset and duplex chosen here; a preset
// stored from it is then the one this dialog shows.
void TFDrukuj::ArkuszButtonClick()
{
    TFWyrownanie alignment(this);
    // The sheet starts from this dialog's printer, preset and duplex choices.
    alignment.prepare(DrukarkiComboBox->currentText(), MarginesyComboBox->currentText(), DuplexCheck->isChecked());
    alignment.exec();
    if (!alignment.savedName().isEmpty())
        bFunWczytajListeUstawienMarginesow();
}

} // namespace krevol
