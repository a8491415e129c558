// The calibration editor's controls, each at its place. The form shows them
// all, the four group buttons at its foot; only on a screen too low for that
// does it scroll to show them.
#include "CalibrationEditor.h"

#include "FormControls.h"

#include "system/Fonts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace krevol {
namespace {

// Client width of the form in pixels; every control is placed inside it at a fixed position.
constexpr int kClientWidth = 358;
// 570 pixels: the last group button's top (537), plus its height (25), plus an 8-pixel margin
// below it.
constexpr int kContentHeight = 537 + 25 + 8; // down to the last group button

// A number field 21 pixels high, matching the combo boxes. It starts with the text "0" so that
// reading it before a record is shown still gives a whole number.
QLineEdit *makeNumberEdit(QWidget *parent, const QString &name, QPoint at, int width)
{
    auto *edit = new QLineEdit(QStringLiteral("0"), parent);
    edit->setObjectName(name);
    edit->setGeometry(at.x(), at.y(), width, 21);
    return edit;
}

// A 23×22 arrow button. It shows only its arrow, with no caption.
QToolButton *makeSpeedButton(QWidget *parent, const QString &name, QPoint at, Qt::ArrowType arrow)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setGeometry(at.x(), at.y(), 23, 22);
    button->setArrowType(arrow);
    button->setFocusPolicy(Qt::NoFocus); // a speed button takes no focus
    return button;
}

} // namespace

// Every control is placed by absolute coordinates on a fixed-size page inside a frameless scroll
// area. The dialog's own layout holds only that scroll area, so no control is resized or moved by
// layout logic.
void TFKalibracja::buildLayout()
{
    setFont(formFont());
    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("ScrollBox"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFocusPolicy(Qt::NoFocus); // the tab order starts at the document type list
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The page keeps its fixed size, so a shorter viewport makes the scroll area scroll rather
    // than squeeze the controls.
    auto *page = new QWidget;
    page->setFixedSize(kClientWidth, kContentHeight);
    scroll->setWidget(page);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);
    // The width adds the vertical scroll bar's width, so a scroll bar that appears covers no part
    // of the 358-pixel page.
    setFixedSize(kClientWidth + scroll->verticalScrollBar()->sizeHint().width(), kContentHeight);

    Label2 = placeLabel(page, QStringLiteral("Typ świadectwa:"), {8, 8}, QStringLiteral("Label2"));
    TypSwiadectwaComboBox = new QComboBox(page);
    TypSwiadectwaComboBox->setObjectName(QStringLiteral("TypSwiadectwaComboBox"));
    TypSwiadectwaComboBox->setGeometry(10, 24, 337, 21);
    Label2->setBuddy(TypSwiadectwaComboBox);
    QLabel *itemLabel = placeLabel(page, QStringLiteral("Obiekt na świadectwie:"), {10, 48}, QStringLiteral("Label4"));
    VariableComboBox = new QComboBox(page);
    VariableComboBox->setObjectName(QStringLiteral("VariableComboBox"));
    VariableComboBox->setGeometry(10, 64, 337, 21);
    itemLabel->setBuddy(VariableComboBox);
    VariableComboBox->setMaxVisibleItems(20);

    GroupBox1 = new QGroupBox(QStringLiteral(" Współrzędne położenia obiektu "), page);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(10, 90, 337, 137);
    // Each entry binds a member pointer by reference, so the loop below fills X1Edit through
    // Y2Edit directly.
    const struct { const char *caption; QLineEdit *&edit; const char *name; QPoint at; int width; } edits[] = {
        {"X1", X1Edit, "X1Edit", {52, 25}, 45},
        {"Y1", Y1Edit, "Y1Edit", {123, 25}, 45},
        {"X2", X2Edit, "X2Edit", {194, 26}, 45},
        {"Y2", Y2Edit, "Y2Edit", {266, 26}, 46},
    };
    for (const auto &spec : edits) {
        spec.edit = makeNumberEdit(GroupBox1, QLatin1String(spec.name), spec.at, spec.width);
        // The label is created first so that its width is known, then moved to end 4 pixels left
        // of its field. For example, a 12-pixel-wide caption for X1 (field at x 52) lands at x 36.
        QLabel *label = placeLabel(GroupBox1, QLatin1String(spec.caption), {0, spec.at.y() + 3});
        label->move(spec.at.x() - label->width() - 4, spec.at.y() + 3);
    }
    placeLabel(GroupBox1, QStringLiteral("Pozycja ( prawo/lewo )"), {16, 67});
    LeftSpeedButton = makeSpeedButton(GroupBox1, QStringLiteral("LeftSpeedButton"), {150, 63}, Qt::LeftArrow);
    RightSpeedButton = makeSpeedButton(GroupBox1, QStringLiteral("RightSpeedButton"), {218, 63}, Qt::RightArrow);
    placeLabel(GroupBox1, QStringLiteral("Pozycja ( góra/dół )"), {16, 94});
    UpSpeedButton = makeSpeedButton(GroupBox1, QStringLiteral("UpSpeedButton"), {150, 90}, Qt::UpArrow);
    DownSpeedButton = makeSpeedButton(GroupBox1, QStringLiteral("DownSpeedButton"), {218, 90}, Qt::DownArrow);

    GroupBox2 = new QGroupBox(QStringLiteral(" Ustawienia czcionki "), page);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    GroupBox2->setGeometry(10, 234, 337, 125);
    placeLabel(GroupBox2, QStringLiteral("Rozmiar czcionki:"), {8, 27});
    UpFontSizeSpeedButton =
        makeSpeedButton(GroupBox2, QStringLiteral("UpFontSizeSpeedButton"), {105, 20}, Qt::UpArrow);
    FontSizeEdit = makeNumberEdit(GroupBox2, QStringLiteral("FontSizeEdit"), {136, 24}, 33);
    // The size is only changed through the two arrow buttons, so the field never holds typed text
    // that is not a number.
    FontSizeEdit->setReadOnly(true);
    DownFontSizeSpeedButton =
        makeSpeedButton(GroupBox2, QStringLiteral("DownFontSizeSpeedButton"), {173, 20}, Qt::DownArrow);
    QLabel *fontLabel = placeLabel(GroupBox2, QStringLiteral("Nazwa czcionki:"), {8, 51});
    FontsNameComboBox = new QComboBox(GroupBox2);
    fontLabel->setBuddy(FontsNameComboBox);
    FontsNameComboBox->setObjectName(QStringLiteral("FontsNameComboBox"));
    // Editable so a font name can be typed and looked up. NoInsert keeps typed names out of the
    // list.
    FontsNameComboBox->setEditable(true);
    FontsNameComboBox->setInsertPolicy(QComboBox::NoInsert);
    FontsNameComboBox->setGeometry(104, 48, 225, 21);
    QLabel *alignmentLabel = placeLabel(GroupBox2, QStringLiteral("Wyrównanie:"), {8, 75});
    AdjustmentComboBox = new QComboBox(GroupBox2);
    alignmentLabel->setBuddy(AdjustmentComboBox);
    AdjustmentComboBox->setObjectName(QStringLiteral("AdjustmentComboBox"));
    // The order of these four entries fixes their indexes 0 to 3 in the combo box.
    AdjustmentComboBox->addItems({QStringLiteral("DO LEWEJ"), QStringLiteral("DO ŚRODKA"), QStringLiteral("DO PRAWEJ"),
                                  QStringLiteral("JUSTYFIKACJA")});
    AdjustmentComboBox->setGeometry(104, 72, 105, 21);
    PogrubienieCheckBox = placeCheckBox(GroupBox2, QStringLiteral("PogrubienieCheckBox"), QStringLiteral("Pogrubienie"), {3, 100});
    KursywaCheckBox = placeCheckBox(GroupBox2, QStringLiteral("KursywaCheckBox"), QStringLiteral("Kursywa"), {80, 100});
    PodkreslenieCheckBox =
        placeCheckBox(GroupBox2, QStringLiteral("PodkreslenieCheckBox"), QStringLiteral("Podkreślenie"), {144, 100});
    PrzekreslenieCheckBox =
        placeCheckBox(GroupBox2, QStringLiteral("PrzekreslenieCheckBox"), QStringLiteral("Przekreślenie"), {232, 100});

    PrzywrocUstawieniaButton = placeButton(page, QStringLiteral("PrzywrocUstawieniaButton"),
                                          QStringLiteral("Przywróć oryginalne ustawienia fomatowania"), {10, 367, 337, 25});
    QFont bold = PrzywrocUstawieniaButton->font();
    bold.setBold(true);
    PrzywrocUstawieniaButton->setFont(bold);
    CofnijButton = placeButton(page, QStringLiteral("CofnijButton"), QStringLiteral("Cofnij"), {104, 398, 75, 25});
    CofnijButton->setToolTip(QStringLiteral("Cofa ostatni zapis ustawień tego dokumentu (Ctrl+Z)"));
    // Starts disabled; updateUndoButton turns it on once a write of the shown document can be
    // taken back.
    CofnijButton->setEnabled(false);
    SaveButton = placeButton(page, QStringLiteral("SaveButton"), QStringLiteral("Zastosuj"), {185, 398, 75, 25});
    // As the default button, Enter pressed in a field applies the values, just as clicking
    // "Zastosuj" does.
    SaveButton->setDefault(true);
    CloseButton = placeButton(page, QStringLiteral("CloseButton"), QStringLiteral("Zamknij"), {266, 398, 75, 25});
    const char *const groupCaptions[] = {
        "Zastosuj do wszystkich zmiennych na pierwszej stronie świadectwa",
        "Zastosuj do wszystkich zmiennych na drugiej stronie świadectwa",
        "Zastosuj do wszystkich stałych na pierwszej stronie świadectwa",
        "Zastosuj do wszystkich stałych na drugiej stronie świadectwa",
    };
    // Tops of the four group buttons, about 30 pixels apart. The last, 537, is the value
    // kContentHeight counts down to.
    const int groupTops[] = {445, 475, 506, 537};
    QPushButton **groupButtons[] = {&ZastosujGrupa0Button, &ZastosujGrupa1Button, &ZastosujGrupa2Button,
                                    &ZastosujGrupa3Button};
    // The buttons are reached through pointers to their members so that one loop sets all four.
    // Each lambda captures `group` by value, so each button passes its own index 0 to 3.
    for (int group = 0; group < 4; ++group) {
        *groupButtons[group] = placeButton(page, QStringLiteral("ZastosujGrupa%1Button").arg(group),
                                          QString::fromUtf8(groupCaptions[group]), {10, groupTops[group], 337, 25});
        connect(*groupButtons[group], &QPushButton::clicked, this, [this, group] { ZastosujGrupaButtonClick(group); });
    }

    // `activated` is emitted only on a user's choice, not when code sets the index. Filling or
    // restoring the lists therefore does not rerun these handlers.
    connect(TypSwiadectwaComboBox, &QComboBox::activated, this, &TFKalibracja::TypSwiadectwaComboBoxChange);
    connect(VariableComboBox, &QComboBox::activated, this, &TFKalibracja::VariableComboBoxChange);
    connect(LeftSpeedButton, &QToolButton::clicked, this, &TFKalibracja::LeftSpeedButtonClick);
    connect(RightSpeedButton, &QToolButton::clicked, this, &TFKalibracja::RightSpeedButtonClick);
    connect(UpSpeedButton, &QToolButton::clicked, this, &TFKalibracja::UpSpeedButtonClick);
    connect(DownSpeedButton, &QToolButton::clicked, this, &TFKalibracja::DownSpeedButtonClick);
    connect(UpFontSizeSpeedButton, &QToolButton::clicked, this, &TFKalibracja::UpFontSizeSpeedButtonClick);
    connect(DownFontSizeSpeedButton, &QToolButton::clicked, this, &TFKalibracja::DownFontSizeSpeedButtnClick);
    connect(SaveButton, &QPushButton::clicked, this, &TFKalibracja::SaveButtonClick);
    connect(PrzywrocUstawieniaButton, &QPushButton::clicked, this, &TFKalibracja::PrzywrocUstawieniaButtonClick);
    connect(CloseButton, &QPushButton::clicked, this, &TFKalibracja::CloseButtonClick);
    connect(CofnijButton, &QPushButton::clicked, this, &TFKalibracja::CofnijButtonClick);
    // Ctrl+Z anywhere in the editor but in a field being typed into, which undoes its own typing.
    auto *undo = new QShortcut(QKeySequence::Undo, this);
    // The shortcut and the "Cofnij" button lead to the same handler.
    connect(undo, &QShortcut::activated, this, &TFKalibracja::CofnijButtonClick);
    // Key presses in X1Edit pass through this dialog's eventFilter first.
    X1Edit->installEventFilter(this);
}

} // namespace krevol
