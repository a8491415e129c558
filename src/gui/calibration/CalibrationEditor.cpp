/*
 * Edits the calibration of printed documents. The user chooses a document type, then an item from
 * that type's calibration file, and edits the item's box coordinates and font. The record is saved
 * back, one font can be applied to a group of items, the defaults can be restored, and the last
 * write can be undone. showFormatting and showFontOnly set flags that FormShow reads, then call
 * run. When a PreviewItemDrag is attached, run keeps the editor non-modal in a local event loop
 * with the main window locked except for its preview; otherwise it uses exec. Writes pass through
 * m_undo.recordWrite per calibration file, and each one is followed by refreshing the undo button
 * and, where it applies, the preview.
 */
#include "CalibrationEditor.h"

#include "ScreenFit.h"
#include "FormOpening.h"

#include "Accelerators.h"
#include "Session.h"
#include "PreviewItemDrag.h"
#include "calibration/CalibrationFonts.h"
#include "calibration/CalibrationGroups.h"
#include "calibration/CalibrationHitTest.h"
#include "calibration/CalibrationItems.h"
#include "calibration/CalibrationRestore.h"
#include "calibration/CalibrationTypes.h"
#include "datafile/StudentStore.h"
#include "documents/DocumentDefinition.h"
#include "render/CalibrationPass.h"
#include "render/DocumentPreview.h"
#include "system/Runtime.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEventLoop>
#include <QGroupBox>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

namespace krevol {
namespace {

// The forms whose sample texts the previews show, in the order they are filled.
const char *const kSampleForms[] = {"TFKlasa1",      "TFKlasa2",      "TFKoniec",      "TFArkuszStr1", "TFArkuszStr1b",
                                    "TFArkuszStr2",  "TFArkuszStr2b", "TFArkuszStr4b", "TFArkuszStr5b"};

// Shows a warning box with a single OK button.
void tellInvalidInput(const QString &text)
{
    runtime::prompter().message(text, QStringLiteral("Błąd"), MessageIcon::Warning, MessageButtons::Ok);
}

} // namespace

TFKalibracja::TFKalibracja(Session &session, DocumentPreview &preview, QWidget *parent)
    : QDialog(parent), m_session(session), m_preview(preview)
{
    setObjectName(QStringLiteral("TFKalibracja"));
    new FormOpening(this, [this] { FormShow(); });
    setWindowTitle(QStringLiteral("Formatowanie"));
    // A single border without a close box: "Zamknij" closes the editor.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    buildLayout();
    giveAccelerators(this);
}

// Each entry carries its calibration type number as item data, which documentType reads back.
void TFKalibracja::fillDocumentTypes()
{
    // Read at every showing: a grade sheet's calibration file shipped or
    // restored since is offered at once.
    TypSwiadectwaComboBox->clear();
    for (const int type : availableCalibrationTypes())
        TypSwiadectwaComboBox->addItem(calibrationTypes().at(type).caption, type);
}

// Gives -1 when nothing is selected, for example when no calibration type is available.
int TFKalibracja::documentType() const
{
    return TypSwiadectwaComboBox->currentIndex() < 0 ? -1 : TypSwiadectwaComboBox->currentData().toInt();
}

// The editor goes 5 pixels from the screen's left edge. Its height keeps its current y when shown
// or already moved; otherwise it goes 100 pixels below the top. With no screen, the area is empty,
// so the position is (5, 100) before keepOnScreen fits it.
void TFKalibracja::placeAtScreenLeft()
{
    const QScreen *screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect();
    move(area.left() + 5, isVisible() || testAttribute(Qt::WA_Moved) ? y() : area.top() + 100);
    keepOnScreen(this);
}

void TFKalibracja::showFormatting(bool advanced)
{
    fillSamples = true;
    advancedFormatting = advanced;
    placeAtScreenLeft();
    setWindowTitle(advanced ? QStringLiteral("Formatowanie zaawansowane") : QStringLiteral("Formatowanie podstawowe"));
    run();
}

// The hooks give the drag read and write access to the editor's state. An earlier drag is deleted
// before the new one is made.
void TFKalibracja::attachPreview(std::array<QLabel *, 2> images, std::function<void(bool)> lockMainWindow)
{
    m_lockMainWindow = std::move(lockMainWindow);
    PreviewItemDrag::Editor hooks;
    hooks.boxes = [this] {
        const int document = catalogueIndexOfCalibrationType(documentType());
        // A type with no document in the catalogue offers no boxes to drag.
        if (document < 0)
            return QList<ItemBox>();
        return listedItemBoxes(calibrationFilePath(documentType()), advancedFormatting,
                               passRulesFor(m_session.document(document)));
    };
    hooks.pageSize = [this] { return calibrationPageSize(documentType()); };
    hooks.select = [this](const QString &entry) { selectItem(entry); };
    hooks.box = [this] { return boxFromEdits(); };
    hooks.showBox = [this](const PlacementBox &box) { showBox(box); };
    hooks.save = [this] { SaveButtonClick(); };
    // In font-only mode, the coordinates are hidden and the item cannot be moved by dragging.
    hooks.canMove = [this] { return !hideCoordinates; };
    hooks.undo = [this] { CofnijButtonClick(); };
    delete m_drag;
    m_drag = new PreviewItemDrag(m_preview, images, hooks, this);
}

// Without an attached drag, the editor is plain modal. With one, the drag is active only while the
// local loop runs, and it is deactivated before the main window is unlocked.
void TFKalibracja::run()
{
    if (!m_drag) {
        exec();
        return;
    }
    // Modal to everything but the preview: the main window keeps only its
    // preview pages usable while the editor is open.
    setWindowModality(Qt::NonModal);
    m_lockMainWindow(true);
    m_drag->setActive(true);
    QEventLoop loop;
    const QMetaObject::Connection closed = connect(this, &QDialog::finished, &loop, &QEventLoop::quit);
    show();
    // If show() did not make the editor visible, no loop is entered, and the lock is undone at
    // once.
    if (isVisible())
        loop.exec(QEventLoop::DialogExec);
    disconnect(closed);
    m_drag->setActive(false);
    m_lockMainWindow(false);
}

// Only an exact, case-sensitive match selects an item. An unknown entry leaves the selection
// unchanged.
void TFKalibracja::selectItem(const QString &entry)
{
    const int index = VariableComboBox->findText(entry, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0)
        return;
    VariableComboBox->setCurrentIndex(index);
    VariableComboBoxChange();
}

// The flags set here are read by FormShow during run. They are restored after run returns, so the
// next showFormatting starts from the full layout. The calling editor is hidden while this one is
// open.
void TFKalibracja::showFontOnly(int typeIndex, QWidget *callingEditor)
{
    TypSwiadectwaComboBox->hide();
    Label2->hide();
    advancedFormatting = false;
    hideCoordinates = true;
    placeAtScreenLeft();
    setWindowTitle(QStringLiteral("Czcionka"));
    startDocumentType = typeIndex;
    fillSamples = false;
    if (callingEditor)
        callingEditor->hide();
    run();
    fillSamples = true;
    if (callingEditor)
        callingEditor->show();
    hideCoordinates = false;
    TypSwiadectwaComboBox->show();
    Label2->show();
}

void TFKalibracja::fillFontNames()
{
    const QString shown = FontsNameComboBox->currentText();
    FontsNameComboBox->clear();
    FontsNameComboBox->addItems(calibrationFontChoices());
    showFontName(shown);
}

void TFKalibracja::showFontName(const QString &name)
{
    // The entry of the list when it is one, so the open list marks it; else typed.
    const int entry = FontsNameComboBox->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // setEditText follows setCurrentIndex, so a name missing from the list is still shown as
    // typed.
    if (entry >= 0)
        FontsNameComboBox->setCurrentIndex(entry);
    FontsNameComboBox->setEditText(name);
}

void TFKalibracja::FormShow()
{
    GroupBox1->setVisible(!hideCoordinates);
    fillFontNames();
    fillDocumentTypes();
    // The first type is selected, so the item list and preview exist before the sample texts are
    // filled in.
    TypSwiadectwaComboBox->setCurrentIndex(0);
    TypSwiadectwaComboBoxChange();
    // The sample texts are put into each listed form's document that the session has; a form
    // without a document is skipped.
    if (fillSamples)
        for (const char *form : kSampleForms)
            if (DocumentModel *document = m_session.documentByForm(QLatin1String(form)))
                document->vFunWstawDanePrzykladowe();
    // Falls back to the first type when startDocumentType is not listed. The change runs again, so
    // the preview shows the samples.
    const int start = TypSwiadectwaComboBox->findData(startDocumentType);
    TypSwiadectwaComboBox->setCurrentIndex(start >= 0 ? start : 0);
    TypSwiadectwaComboBoxChange();
}

void TFKalibracja::TypSwiadectwaComboBoxChange()
{
    fillItemList();
    VariableComboBox->setCurrentIndex(0);
    VariableComboBoxChange();
    // The group buttons are enabled by the chosen type and the advanced flag. The undo button
    // follows the chosen type's file.
    const std::array<bool, kCalibrationGroupCount> enabled = groupButtonStates(documentType(), advancedFormatting);
    for (int group = 0; group < kCalibrationGroupCount; ++group)
        groupButton(group)->setEnabled(enabled[group]);
    updateUndoButton();
}

void TFKalibracja::fillItemList()
{
    VariableComboBox->clear();
    VariableComboBox->addItems(krevol::vFunWczytajZmienneKalibracji(calibrationFilePath(documentType()),
                                                                    advancedFormatting));
}

void TFKalibracja::VariableComboBoxChange()
{
    const RecordLookup lookup =
        findCalibrationRecord(calibrationFilePath(documentType()), VariableComboBox->currentText(), m_record);
    // An unreadable file stops here without a preview. Any other result that is not Found leaves
    // the edits as they were, but still shows the preview.
    if (lookup == RecordLookup::Unreadable)
        return;
    if (lookup == RecordLookup::Found)
        showRecord(m_record);
    showPreview();
}

void TFKalibracja::showRecord(const CalibrationRecord &record)
{
    X1Edit->setText(QString::number(record.x1));
    Y1Edit->setText(QString::number(record.y1));
    X2Edit->setText(QString::number(record.x2));
    Y2Edit->setText(QString::number(record.y2));
    FontSizeEdit->setText(QString::number(record.fontSize));
    showFontName(record.fontName);
    // An alignment from 0 to 3 selects its entry. Any other value clears the selection.
    AdjustmentComboBox->setCurrentIndex(record.alignment >= 0 && record.alignment <= 3 ? record.alignment : -1);
    PogrubienieCheckBox->setChecked(record.bold != 0);
    KursywaCheckBox->setChecked(record.italic != 0);
    PodkreslenieCheckBox->setChecked(record.underline != 0);
    PrzekreslenieCheckBox->setChecked(record.strikeout != 0);
}

void TFKalibracja::showPreview()
{
    const int document = catalogueIndexOfCalibrationType(documentType());
    if (document < 0)
        return;
    // The student's page (or the sample texts) as the window shows it, the
    // selected item framed in red.
    m_preview.show({.document = &m_session.document(document),
                    .mode = RenderMode::Preview,
                    .crossOutEmpty = m_session.crossOutEmpty,
                    .selectedItem = VariableComboBox->currentText(),
                    .scanView = m_session.scanPreview});
}

// Warns with the field's name and returns no value when the text is not a whole number.
std::optional<qint32> TFKalibracja::fieldNumber(QLineEdit *edit, const QString &fieldName)
{
    const std::optional<qint32> value = wholeNumber(edit->text());
    if (!value)
        tellInvalidInput(notWholeNumberMessage(fieldName));
    return value;
}

// Reads X1, Y1, X2, Y2 in that order and stops at the first bad one, so only one warning is shown.
std::optional<PlacementBox> TFKalibracja::boxFromEdits()
{
    PlacementBox box;
    const std::pair<QLineEdit *, qint32 *> fields[] = {{X1Edit, &box.x1}, {Y1Edit, &box.y1}, {X2Edit, &box.x2},
                                                       {Y2Edit, &box.y2}};
    const QString names[] = {QStringLiteral("X1"), QStringLiteral("Y1"), QStringLiteral("X2"), QStringLiteral("Y2")};
    for (int i = 0; i < 4; ++i) {
        const std::optional<qint32> value = fieldNumber(fields[i].first, names[i]);
        if (!value)
            return std::nullopt;
        *fields[i].second = *value;
    }
    return box;
}

std::optional<GroupFont> TFKalibracja::fontFromControls()
{
    const std::optional<qint32> size = fieldNumber(FontSizeEdit, QStringLiteral("Rozmiar czcionki"));
    if (!size)
        return std::nullopt;
    // A comma would end the font name early and shift every later field of the record.
    if (FontsNameComboBox->currentText().contains(QLatin1Char(','))) {
        tellInvalidInput(QStringLiteral("Nazwa czcionki nie może zawierać przecinka."));
        return std::nullopt;
    }
    GroupFont font;
    font.fontName = FontsNameComboBox->currentText();
    font.fontSize = *size;
    font.alignment = AdjustmentComboBox->currentIndex();
    font.bold = PogrubienieCheckBox->isChecked();
    font.italic = KursywaCheckBox->isChecked();
    font.underline = PodkreslenieCheckBox->isChecked();
    font.strikeout = PrzekreslenieCheckBox->isChecked();
    return font;
}

// Returns false only when the edits do not hold numbers. At the page's edge it still returns true,
// so a key press still saves the box unchanged.
bool TFKalibracja::moveItem(BoxMove move)
{
    std::optional<PlacementBox> box = boxFromEdits();
    if (!box)
        return false;
    if (!moveBox(*box, move, calibrationPageSize(documentType()))) {
        QApplication::beep(); // the page's edge: the item stays where it is
        return true;
    }
    showBox(*box);
    return true;
}

void TFKalibracja::showBox(const PlacementBox &box)
{
    X1Edit->setText(QString::number(box.x1));
    Y1Edit->setText(QString::number(box.y1));
    X2Edit->setText(QString::number(box.x2));
    Y2Edit->setText(QString::number(box.y2));
}

void TFKalibracja::LeftSpeedButtonClick() { moveItem(BoxMove::Left); }
void TFKalibracja::RightSpeedButtonClick() { moveItem(BoxMove::Right); }
void TFKalibracja::UpSpeedButtonClick() { moveItem(BoxMove::Up); }
void TFKalibracja::DownSpeedButtonClick() { moveItem(BoxMove::Down); }

void TFKalibracja::stepFont(int delta)
{
    std::optional<qint32> size = fieldNumber(FontSizeEdit, QStringLiteral("Rozmiar czcionki"));
    if (!size)
        return;
    if (!stepFontSize(*size, delta)) {
        QApplication::beep(); // no font smaller than 1 point
        return;
    }
    FontSizeEdit->setText(QString::number(*size));
}

void TFKalibracja::UpFontSizeSpeedButtonClick() { stepFont(1); }
void TFKalibracja::DownFontSizeSpeedButtnClick() { stepFont(-1); }

// The box is read before the font, so a bad coordinate is reported first. m_record is updated in
// place, so its other fields keep the values of the last lookup.
void TFKalibracja::SaveButtonClick()
{
    const std::optional<PlacementBox> box = boxFromEdits();
    if (!box)
        return;
    const std::optional<GroupFont> font = fontFromControls();
    if (!font)
        return;
    CalibrationRecord &record = m_record;
    record.name = VariableComboBox->currentText();
    record.x1 = box->x1;
    record.y1 = box->y1;
    record.x2 = box->x2;
    record.y2 = box->y2;
    record.fontName = font->fontName;
    record.fontSize = font->fontSize;
    record.alignment = font->alignment;
    record.bold = font->bold ? 1 : 0;
    record.italic = font->italic ? 1 : 0;
    record.underline = font->underline ? 1 : 0;
    record.strikeout = font->strikeout ? 1 : 0;
    const QString path = calibrationFilePath(documentType());
    // The write goes through m_undo, which makes it undoable for this calibration file.
    m_undo.recordWrite(path, [&] { return bFunZapiszRekordKalibracji(record, path); });
    updateUndoButton();
    showPreview();
}

QPushButton *TFKalibracja::groupButton(int group) const
{
    QPushButton *const buttons[] = {ZastosujGrupa0Button, ZastosujGrupa1Button, ZastosujGrupa2Button,
                                    ZastosujGrupa3Button};
    // Groups 0 to 3 map to the four apply buttons.
    return buttons[group];
}

void TFKalibracja::ZastosujGrupaButtonClick(int group)
{
    const std::optional<GroupFont> font = fontFromControls();
    if (!font)
        return;
    const QString path = calibrationFilePath(documentType());
    const GroupApply applied = m_undo.recordWrite(path, [&] { return krevol::vFunZastosujGrupowo(group, path, *font); });
    updateUndoButton();
    if (applied != GroupApply::Applied)
        return;
    showPreview();
    // After applying, the preview turns to page 1 for groups 1 and 3, and to page 0 for groups 0
    // and 2.
    m_preview.turnTo(group == 1 || group == 3 ? 1 : 0);
}

void TFKalibracja::PrzywrocUstawieniaButtonClick()
{
    const CalibrationRestore restored = m_undo.recordWrite(calibrationFilePath(documentType()),
                                                           [this] { return restoreDefaultCalibration(documentType()); });
    updateUndoButton();
    if (restored != CalibrationRestore::Restored)
        return;
    // After a restore, the item list is rebuilt from the restored file.
    TypSwiadectwaComboBoxChange();
    VariableComboBox->setCurrentIndex(3);
    VariableComboBoxChange();
}

void TFKalibracja::CofnijButtonClick()
{
    const CalibrationUndo::Undo undone = m_undo.undo(calibrationFilePath(documentType()));
    updateUndoButton();
    if (undone != CalibrationUndo::Undo::Undone)
        return;
    // The item list and the shown record as the file now has them; the item
    // stays chosen where the file still lists it.
    const QString item = VariableComboBox->currentText();
    fillItemList();
    // When the item is no longer listed, findText gives -1 and std::max selects the first item
    // instead.
    VariableComboBox->setCurrentIndex(std::max(0, VariableComboBox->findText(item, Qt::MatchExactly | Qt::MatchCaseSensitive)));
    VariableComboBoxChange();
}

void TFKalibracja::updateUndoButton()
{
    CofnijButton->setEnabled(m_undo.canUndo(calibrationFilePath(documentType())));
}

void TFKalibracja::CloseButtonClick()
{
    // The student list is read again before closing; the result of the read is not checked.
    StudentStore(m_session).bFunWczytajListeUczniow();
    accept();
}

// Every way of finishing, whether accept, reject or a close, passes through done, so the preview
// is blanked each time.
void TFKalibracja::done(int result)
{
    // FormClose: both preview pages are blanked.
    m_preview.blank();
    QDialog::done(result);
}

bool TFKalibracja::eventFilter(QObject *watched, QEvent *event)
{
    // X1EditKeyDown: an arrow moves the item and saves at once; the key still
    // reaches the edit.
    if (watched == X1Edit && event->type() == QEvent::KeyPress) {
        static const QHash<int, BoxMove> moves = {{Qt::Key_Left, BoxMove::Left},
                                                  {Qt::Key_Up, BoxMove::Up},
                                                  {Qt::Key_Right, BoxMove::Right},
                                                  {Qt::Key_Down, BoxMove::Down}};
        const auto move = moves.constFind(static_cast<QKeyEvent *>(event)->key());
        // The arrow saves only when the edits hold a valid box. The focus returns to X1, so
        // further arrows keep moving the item.
        if (move != moves.constEnd() && moveItem(*move)) {
            SaveButtonClick();
            X1Edit->setFocus();
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace krevol
