#pragma once
// TFKalibracja, the calibration editor: the user picks a document type and
// one of its printed items, moves it and changes its font, and sees the
// change at once on the main window's preview, where the item is framed in
// red. The calibration file on disk is the only store: every command writes
// it and draws the preview again.
#include "calibration/CalibrationSteps.h"
#include "calibration/CalibrationUndo.h"
#include "render/CalibrationFile.h"

#include <QDialog>
#include <array>
#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QLabel;

namespace krevol {

class PreviewItemDrag;
class Session;

class TFKalibracja : public QDialog
{
    Q_OBJECT
public:
    explicit TFKalibracja(Session &session, QWidget *parent = nullptr);

    // The editor's settings, kept between showings and set by its callers.
    bool advancedFormatting = false; // every record listed, not only the variable items
    bool hideCoordinates = false;    // the position group hidden (font-only mode)
    bool fillSamples = true;         // the document forms take their sample texts on showing
    int startDocumentType = 0;       // the document type shown first

    // The main menu's two formatting modes: shown modally with the caption
    // "Formatowanie podstawowe" or "Formatowanie zaawansowane". The caller
    // sets and clears the calibration editor flag around it.
    void showFormatting(bool advanced);
    // The font-only mode of the first-page grade sheet editors: the document
    // type fixed to `typeIndex`, the position group hidden, the preview
    // showing the student's own page; `callingEditor` (may be null) is hidden
    // while the editor is open. Sets and clears the calibration editor flag.
    void showFontOnly(int typeIndex, QWidget *callingEditor);

    // The chosen document type (0 to 8); -1 when the list is empty.
    int documentType() const;

    // The main window's preview images, which the editor takes hold of while
    // it is open (click to select an item, drag to move it), and the switch
    // that keeps the rest of the main window still meanwhile. Without them
    // the editor is an ordinary modal dialog.
    void attachPreview(std::array<QLabel *, 2> images, std::function<void(bool locked)> lockMainWindow);
    PreviewItemDrag *previewDrag() const { return m_drag; }
    // Selects the entry in the item list and shows its record, as a choice in the list does.
    void selectItem(const QString &entry);

    QLabel *Label2 = nullptr;
    QComboBox *TypSwiadectwaComboBox = nullptr;
    QComboBox *VariableComboBox = nullptr;
    QGroupBox *GroupBox1 = nullptr;
    QLineEdit *X1Edit = nullptr;
    QLineEdit *Y1Edit = nullptr;
    QLineEdit *X2Edit = nullptr;
    QLineEdit *Y2Edit = nullptr;
    QToolButton *LeftSpeedButton = nullptr;
    QToolButton *RightSpeedButton = nullptr;
    QToolButton *UpSpeedButton = nullptr;
    QToolButton *DownSpeedButton = nullptr;
    QGroupBox *GroupBox2 = nullptr;
    QLineEdit *FontSizeEdit = nullptr;
    QToolButton *UpFontSizeSpeedButton = nullptr;
    QToolButton *DownFontSizeSpeedButton = nullptr;
    QComboBox *FontsNameComboBox = nullptr;
    QComboBox *AdjustmentComboBox = nullptr;
    QCheckBox *PogrubienieCheckBox = nullptr;
    QCheckBox *KursywaCheckBox = nullptr;
    QCheckBox *PodkreslenieCheckBox = nullptr;
    QCheckBox *PrzekreslenieCheckBox = nullptr;
    QPushButton *PrzywrocUstawieniaButton = nullptr;
    QPushButton *CofnijButton = nullptr; // takes back the editor's last write of the shown document
    QPushButton *SaveButton = nullptr;
    QPushButton *CloseButton = nullptr;
    QPushButton *ZastosujGrupa0Button = nullptr;
    QPushButton *ZastosujGrupa1Button = nullptr;
    QPushButton *ZastosujGrupa2Button = nullptr;
    QPushButton *ZastosujGrupa3Button = nullptr;

public slots:
    void FormShow();
    void TypSwiadectwaComboBoxChange();
    void vFunWczytajZmienneKalibracji();
    void VariableComboBoxChange();
    void LeftSpeedButtonClick();
    void RightSpeedButtonClick();
    void UpSpeedButtonClick();
    void DownSpeedButtonClick();
    void UpFontSizeSpeedButtonClick();
    void DownFontSizeSpeedButtnClick();
    void SaveButtonClick();
    void vFunZastosujGrupowo(int group);
    void PrzywrocUstawieniaButtonClick();
    void CofnijButtonClick();
    void CloseButtonClick();

protected:
    void done(int result) override; // FormClose
    bool eventFilter(QObject *watched, QEvent *event) override; // X1EditKeyDown

private:
    void buildLayout();
    QPushButton *groupButton(int group) const;
    void showPreview();
    void fillFontNames();
    void showFontName(const QString &name);
    void fillDocumentTypes();
    void placeAtScreenLeft();
    // The record's values shown in the controls.
    void showRecord(const CalibrationRecord &record);
    // Reads one number field; a text that is not a whole number is told to the
    // user, naming the field, and gives std::nullopt.
    std::optional<qint32> fieldNumber(QLineEdit *edit, const QString &fieldName);
    std::optional<PlacementBox> boxFromEdits();
    std::optional<GroupFont> fontFromControls();
    // Moves the item one unit; false when a field was not a whole number.
    bool moveItem(BoxMove move);
    void stepFont(int delta);
    void showBox(const PlacementBox &box);
    // Shown modally, or beside the live preview when one is attached.
    void run();
    // "Cofnij" may be used when a write of the shown document can be taken back.
    void updateUndoButton();

    Session &m_session;
    PreviewItemDrag *m_drag = nullptr;
    CalibrationUndo m_undo;
    std::function<void(bool)> m_lockMainWindow;
};

} // namespace krevol
