/*
 * The printer alignment dialog: the user picks a printer and a margin preset, prints an alignment
 * sheet with that preset, types where the centres of its marks landed on each side of the sheet,
 * and gets new margins computed from the preset the sheet was printed with. The current margins of
 * the chosen preset stand beside the new ones in the third group. A computed preset is held in
 * m_computed until it is saved under the typed name, which the print settings then point to.
 * prepare() fills the lists before the dialog is shown, and choosing another preset or calculating
 * again drops any earlier result and disables saving.
 */
#include "AlignmentDialog.h"

#include "Accelerators.h"
#include "PrintDialog.h"
#include "print/AlignmentPrint.h"
#include "print/MarginPresetStore.h"
#include "print/NewMarginPreset.h"
#include "print/PrintTarget.h"
#include "print/Printers.h"
#include "render/AlignmentSolve.h"
#include "system/Runtime.h"
#include "system/Settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QValidator>
#include <QVBoxLayout>
#include <algorithm>

namespace krevol {

namespace {

const QString kCaption = QStringLiteral("Wyrównanie drukarki");

// Not an auto-default button, so Enter in a field never presses it; only ObliczButton is the
// default.
QPushButton *makeButton(const QString &name, const QString &caption)
{
    auto *button = new QPushButton(caption);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

// The buddy lets the label's shortcut move the focus to its field.
QLabel *labelFor(const QString &caption, QWidget *field)
{
    auto *label = new QLabel(caption);
    label->setBuddy(field);
    return label;
}

// Every problem of the dialog is shown this way, under the dialog's own caption, with only an OK
// button.
void warn(const QString &text)
{
    runtime::prompter().message(text, kCaption, MessageIcon::Warning, MessageButtons::Ok);
}

// A measurement in millimetres as the user writes it, with a decimal comma
// or point whatever the system's language: the point is shown as a comma,
// and nothing is ever dropped (a group separator of the language would be).
// At most one decimal place; whether the value lies on the sheet is told
// when the new preset is computed.
class MillimetreValidator : public QValidator
{
public:
    using QValidator::QValidator;

    // The point is turned into a comma before matching, so "12.5" becomes "12,5" and is
    // Acceptable. "123," and "" are Intermediate, while "1234" and "1,25" are Invalid. The pattern
    // allows no digits before the comma, so ",5" is accepted too.
    State validate(QString &input, int &) const override
    {
        input.replace(QLatin1Char('.'), QLatin1Char(','));
        static const QRegularExpression millimetres(QStringLiteral("^\\d{0,3}(,\\d?)?$"));
        if (!millimetres.match(input).hasMatch())
            return Invalid;
        return input.isEmpty() || input.endsWith(QLatin1Char(',')) ? Intermediate : Acceptable;
    }
};

} // namespace

// The connections come after buildLayout(), which creates the buttons and lists. Accelerators are
// given last, once every caption exists.
TFWyrownanie::TFWyrownanie(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FWyrownanie"));
    setWindowTitle(kCaption);
    buildLayout();
    connect(DrukujArkuszButton, &QPushButton::clicked, this, &TFWyrownanie::DrukujArkuszButtonClick);
    connect(ObliczButton, &QPushButton::clicked, this, &TFWyrownanie::ObliczButtonClick);
    connect(ZapiszButton, &QPushButton::clicked, this, &TFWyrownanie::ZapiszButtonClick);
    connect(ZamknijButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(MarginesyComboBox, &QComboBox::currentIndexChanged, this, &TFWyrownanie::MarginesyComboBoxChange);
    giveAccelerators(this);
}

void TFWyrownanie::buildLayout()
{
    auto *sheet = new QGroupBox(QStringLiteral(" 1. Arkusz wyrównania "));
    auto *sheetGrid = new QGridLayout(sheet);
    DrukarkaComboBox = new QComboBox;
    DrukarkaComboBox->setObjectName(QStringLiteral("DrukarkaComboBox"));
    MarginesyComboBox = new QComboBox;
    MarginesyComboBox->setObjectName(QStringLiteral("MarginesyComboBox"));
    DuplexCheck = new QCheckBox(QStringLiteral("Drukuj w trybie duplex"));
    DuplexCheck->setObjectName(QStringLiteral("DuplexCheck"));
    DrukujArkuszButton = makeButton(QStringLiteral("DrukujArkuszButton"), QStringLiteral("Drukuj arkusz"));
    sheetGrid->addWidget(labelFor(QStringLiteral("Nazwa drukarki:"), DrukarkaComboBox), 0, 0);
    sheetGrid->addWidget(DrukarkaComboBox, 0, 1);
    sheetGrid->addWidget(labelFor(QStringLiteral("Ustawienia wydruku:"), MarginesyComboBox), 1, 0);
    sheetGrid->addWidget(MarginesyComboBox, 1, 1);
    sheetGrid->addWidget(DuplexCheck, 2, 1);
    sheetGrid->addWidget(DrukujArkuszButton, 2, 2);

    auto *measures = new QGroupBox(QStringLiteral(" 2. Pomiary: środek krzyżyka od lewej (x) i górnej (y) krawędzi kartki, mm "));
    auto *measureGrid = new QGridLayout(measures);
    const QStringList headers = {QStringLiteral("Strona 1: x"), QStringLiteral("y"), QStringLiteral("Strona 2: x"),
                                 QStringLiteral("y")};
    for (int column = 0; column < 4; ++column)
        measureGrid->addWidget(new QLabel(headers[column]), 0, column + 1, Qt::AlignCenter);
    auto *validator = new MillimetreValidator(this);
    // For each mark there are four edits, side by side in grid columns 1 to 4 under the headers.
    // Mark index 1, side 2, y lands in column 1 + 2 + 1 = 4 and is stored as measureEdits[1][3].
    for (int mark = 0; mark < kAlignmentMarkCount; ++mark) {
        measureGrid->addWidget(new QLabel(QStringLiteral("Krzyżyk %1").arg(alignmentMarks()[mark].label)), mark + 1, 0);
        for (int side = 0; side < 2; ++side)
            for (int axis = 0; axis < 2; ++axis) {
                auto *edit = new QLineEdit;
                edit->setObjectName(QStringLiteral("Strona%1%2%3Edit").arg(side + 1).arg(alignmentMarks()[mark].label)
                                        .arg(axis == 0 ? 'X' : 'Y'));
                // A single validator, owned by the dialog, serves every measurement edit.
                edit->setValidator(validator);
                edit->setMaximumWidth(70);
                measureGrid->addWidget(edit, mark + 1, 1 + side * 2 + axis);
                measureEdits[side][mark * 2 + axis] = edit;
            }
    }
    auto *sideTwoNote = new QLabel(QStringLiteral("Gdy pola strony 2 zostaną puste, jej ustawienia zostaną poprawione tak jak strony 1."));
    sideTwoNote->setWordWrap(true);
    // The note takes the width the measurements give it, not one of its own.
    sideTwoNote->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Minimum);
    measureGrid->addWidget(sideTwoNote, 5, 0, 1, 5);
    ObliczButton = makeButton(QStringLiteral("ObliczButton"), QStringLiteral("Oblicz"));
    // Enter after the last measurement calculates.
    ObliczButton->setDefault(true);
    measureGrid->addWidget(ObliczButton, 6, 4);

    auto *result = new QGroupBox(QStringLiteral(" 3. Ustawienia marginesów, mm "));
    auto *resultGrid = new QGridLayout(result);
    const QStringList columns = {QStringLiteral("Str 1 obecnie"), QStringLiteral("Str 1 nowe"), QStringLiteral("Str 2 obecnie"),
                                 QStringLiteral("Str 2 nowe")};
    for (int column = 0; column < 4; ++column)
        resultGrid->addWidget(new QLabel(columns[column]), 0, column + 1, Qt::AlignCenter);
    const QStringList edges = {QStringLiteral("Lewy"), QStringLiteral("Prawy"), QStringLiteral("Górny"), QStringLiteral("Dolny")};
    for (int edge = 0; edge < 4; ++edge) {
        resultGrid->addWidget(new QLabel(edges[edge]), edge + 1, 0);
        for (int page = 0; page < 2; ++page) {
            // Index page * 4 + edge: page 2's top margin is 4 + 2 = 6. showValues() puts a
            // preset's i-th margin text in label i, so these labels follow the order of
            // MarginTexts.
            oldValues[page * 4 + edge] = new QLabel(QStringLiteral("–"));
            newValues[page * 4 + edge] = new QLabel(QStringLiteral("–"));
            newValues[page * 4 + edge]->setObjectName(QStringLiteral("Nowa%1").arg(page * 4 + edge));
            QFont bold = newValues[page * 4 + edge]->font();
            bold.setBold(true);
            newValues[page * 4 + edge]->setFont(bold);
            resultGrid->addWidget(oldValues[page * 4 + edge], edge + 1, 1 + page * 2, Qt::AlignCenter);
            resultGrid->addWidget(newValues[page * 4 + edge], edge + 1, 2 + page * 2, Qt::AlignCenter);
        }
    }
    NazwaEdit = new QLineEdit;
    NazwaEdit->setObjectName(QStringLiteral("NazwaEdit"));
    ZapiszButton = makeButton(QStringLiteral("ZapiszButton"), QStringLiteral("Zapisz jako nowe ustawienia"));
    // Saving is possible only after a successful calculation, which enables the button.
    ZapiszButton->setEnabled(false);
    resultGrid->addWidget(labelFor(QStringLiteral("Nazwa:"), NazwaEdit), 5, 0);
    resultGrid->addWidget(NazwaEdit, 5, 1, 1, 3);
    resultGrid->addWidget(ZapiszButton, 6, 1, 1, 4);

    ZamknijButton = makeButton(QStringLiteral("ZamknijButton"), QStringLiteral("Zamknij"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ZamknijButton);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(sheet);
    layout->addWidget(measures);
    layout->addWidget(result);
    layout->addLayout(buttons);
    // A wrapped note gets the lines it needs at the width the window gives it
    // (the window's height is otherwise worked out for fewer lines and cuts it).
    adjustSize();
    // The layout is activated so the note has its final width before heightForWidth() is asked
    // about it. The second adjustSize() then grows the window to the note's new minimum height.
    layout->activate();
    sideTwoNote->setMinimumHeight(sideTwoNote->heightForWidth(sideTwoNote->width()));
    adjustSize();

    // The measurements are typed as they are read off a sheet: the marks of
    // page 1 in turn (A x, A y, B x, B y, …), then those of page 2.
    QWidget *previous = DrukujArkuszButton;
    for (const auto &side : measureEdits)
        for (QLineEdit *edit : side) {
            setTabOrder(previous, edit);
            previous = edit;
        }
    // Oblicz follows the last measurement, as it is also the default button.
    setTabOrder(previous, ObliczButton);
}

// The printer list is built afresh on every call, with the PDF entry last. An empty printer name
// picks the system's default printer, and a name not in the list picks the first entry.
void TFWyrownanie::prepare(const QString &printer, const QString &preset, bool duplex)
{
    DrukarkaComboBox->clear();
    DrukarkaComboBox->addItems(installedPrinterNames());
    DrukarkaComboBox->addItem(TFDrukuj::kPdfEntry);
    const int printerIndex = DrukarkaComboBox->findText(printer.isEmpty() ? defaultPrinterName() : printer);
    DrukarkaComboBox->setCurrentIndex(printerIndex >= 0 ? printerIndex : 0);
    DuplexCheck->setChecked(duplex);

    // Clearing and refilling the list would run MarginesyComboBoxChange for each change; with
    // signals blocked it runs once, explicitly, at the end.
    const QSignalBlocker quiet(MarginesyComboBox);
    MarginesyComboBox->clear();
    // If the preset names cannot be read, the list stays empty and the margins show dashes.
    if (const std::optional<QStringList> names = readMarginPresetNames()) {
        MarginesyComboBox->addItems(*names);
        MarginPresetFile file(marginPresetFilePath());
        file.read();
        // With no preset given, the file chooses one from the name kept in the settings. A name
        // not in the list (indexOf gives -1) falls back to the first preset.
        const QString wanted = preset.isEmpty() ? file.chooseName(strFunWczytajDanaZPlikuUstawien(settings::kMargins)) : preset;
        MarginesyComboBox->setCurrentIndex(std::max(0, int(names->indexOf(wanted))));
    }
    MarginesyComboBoxChange();
}

// The preset file is read again on every call. With no choice in the list or an unreadable file,
// the user is asked to choose; a problem the file reports about the named preset is shown instead.
std::optional<MarginPreset> TFWyrownanie::chosenPreset()
{
    const QString name = MarginesyComboBox->currentText();
    MarginPresetFile file(marginPresetFilePath());
    QString problem;
    std::optional<MarginPreset> preset;
    if (MarginesyComboBox->currentIndex() >= 0 && file.read())
        preset = file.preset(name, &problem);
    if (!preset)
        warn(problem.isEmpty() ? QStringLiteral("Wybierz ustawienia marginesów, z którymi drukowano arkusz.") : problem);
    return preset;
}

// Any earlier result belonged to the previous preset, so it is dropped and the save button
// disabled. The suggested name is the preset's name followed by " wyrównane".
void TFWyrownanie::MarginesyComboBoxChange()
{
    m_computed.reset();
    ZapiszButton->setEnabled(false);
    showValues(newValues, std::nullopt);
    MarginPresetFile file(marginPresetFilePath());
    showValues(oldValues, file.read() ? file.preset(MarginesyComboBox->currentText()) : std::nullopt);
    NazwaEdit->setText(MarginesyComboBox->currentText() + QStringLiteral(" wyrównane"));
}

// With no preset, every label shows a dash.
void TFWyrownanie::showValues(const std::array<QLabel *, 8> &labels, const std::optional<MarginPreset> &preset)
{
    const MarginTexts texts = preset ? marginTextsOf(*preset) : MarginTexts{};
    for (int i = 0; i < 8; ++i)
        labels[i]->setText(preset ? texts[i] : QStringLiteral("–"));
}

void TFWyrownanie::DrukujArkuszButtonClick()
{
    const std::optional<MarginPreset> preset = chosenPreset();
    if (!preset)
        return;
    // duplex is a local copy handed to chosenTarget(); the sheet prints with the value it holds
    // after that call. With no target, nothing is printed.
    bool duplex = DuplexCheck->isChecked();
    const std::unique_ptr<PrintTarget> target =
        TFDrukuj::chosenTarget(DrukarkaComboBox->currentText(), QStringLiteral("arkusz wyrównania.pdf"), duplex);
    if (target)
        printAlignmentSheet(*target, {.preset = *preset, .duplex = duplex});
}

void TFWyrownanie::ObliczButtonClick()
{
    // The old result is cleared first, so a calculation that fails at any step leaves nothing to
    // save.
    m_computed.reset();
    ZapiszButton->setEnabled(false);
    showValues(newValues, std::nullopt);
    const std::optional<MarginPreset> printed = chosenPreset();
    if (!printed)
        return;
    std::array<QStringList, 2> texts;
    for (int side = 0; side < 2; ++side)
        for (QLineEdit *edit : measureEdits[side])
            texts[side] << edit->text();
    QString problem;
    // Side 1 is required: its texts must give measurements, or the problem is shown and nothing is
    // computed.
    const std::optional<MarkMeasurements> first = measurementsFromTexts(texts[0], 0, problem);
    if (!first)
        return warn(problem);
    // Side 2 counts once any of its values is typed.
    std::optional<MarkMeasurements> second;
    if (!texts[1].join(QString()).trimmed().isEmpty() && !(second = measurementsFromTexts(texts[1], 1, problem)))
        return warn(problem);
    // The new preset is computed from the one the sheet was printed with and the marks of side 1,
    // and of side 2 when given, under the name typed.
    m_computed = presetFromMarks(*printed, NazwaEdit->text(), *first, second, problem);
    if (!m_computed)
        return warn(problem);
    showValues(newValues, m_computed);
    ZapiszButton->setEnabled(true);
}

void TFWyrownanie::ZapiszButtonClick()
{
    if (!m_computed)
        return;
    // The name is read again from NazwaEdit, as the user may change it after calculating.
    MarginPreset preset = *m_computed;
    preset.name = NazwaEdit->text();
    // If saving fails, the settings and the list stay as they were.
    if (!saveNewMarginPreset(preset))
        return;
    // The print dialog shows the new preset next time.
    bFunZapiszDanaDoPlikuUstawien(settings::kMargins, preset.name);
    m_savedName = preset.name;
    runtime::prompter().message(QStringLiteral("Zapisano ustawienia \"") + preset.name + QStringLiteral("\"."), kCaption,
                                MessageIcon::Information, MessageButtons::Ok);
    // Blocking the signals keeps the added name from running MarginesyComboBoxChange, which would
    // clear the computed values still on show. This matters when the list was empty and the new
    // item becomes the current one.
    const QSignalBlocker quiet(MarginesyComboBox);
    MarginesyComboBox->addItem(preset.name);
}

} // namespace krevol
