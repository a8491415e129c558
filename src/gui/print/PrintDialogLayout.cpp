// The print dialog's controls, each at its place on the 608 x 284 client area.
#include "PrintDialog.h"

#include "FormControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

namespace krevol {
namespace {

QPushButton *makeButton(QWidget *parent, const QString &name, const QString &caption, QRect geometry,
                        QStyle::StandardPixmap picture = QStyle::SP_CustomBase)
{
    // SP_CustomBase serves as the "no picture" default, so buttons given no picture keep a
    // text-only face.
    QPushButton *button = placeButton(parent, name, caption, geometry);
    if (picture != QStyle::SP_CustomBase)
        button->setIcon(parent->style()->standardIcon(picture));
    return button;
}

QLineEdit *makeMarginEdit(QWidget *parent, const QString &name, QPoint at, int width)
{
    // Each edit shows "0" until a preset fills it.
    auto *edit = new QLineEdit(QStringLiteral("0"), parent);
    edit->setObjectName(name);
    edit->setGeometry(at.x(), at.y(), width, 21);
    edit->setAlignment(Qt::AlignCenter);
    // The values change only through the nudge buttons and the presets.
    edit->setReadOnly(true);
    // Disabled as well as read-only, so the edits take no focus and are passed over by Tab.
    edit->setEnabled(false);
    return edit;
}

} // namespace

// The four direction words give arrows; any other string becomes the button's text, as "+" and the
// minus sign do.
QToolButton *TFDrukuj::makeSpeedButton(QWidget *parent, int number, QRect geometry, const QString &picture)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QStringLiteral("SpeedButton%1").arg(number));
    button->setGeometry(geometry);
    button->setAutoRaise(true);
    if (picture == QLatin1String("up"))
        button->setArrowType(Qt::UpArrow);
    else if (picture == QLatin1String("down"))
        button->setArrowType(Qt::DownArrow);
    else if (picture == QLatin1String("left"))
        button->setArrowType(Qt::LeftArrow);
    else if (picture == QLatin1String("right"))
        button->setArrowType(Qt::RightArrow);
    else
        button->setText(picture);
    // number is captured by value, so each button reports its own number to speedButtonClick.
    connect(button, &QToolButton::clicked, this, [this, number] { speedButtonClick(number); });
    // Numbers run from 1 to 16, so speedButtons[0] holds SpeedButton1.
    speedButtons[number - 1] = button;
    return button;
}

QGroupBox *TFDrukuj::buildPositionBox(int page, const QString &caption, QPoint at)
{
    auto *box = new QGroupBox(caption, this);
    box->setObjectName(page == 0 ? QStringLiteral("GroupBox1") : QStringLiteral("GroupBox3"));
    box->setGeometry(at.x(), at.y(), 193, 137);
    const QString prefix = QStringLiteral("Strona%1").arg(page + 1);
    // The edits sit around the arrow cross, left, right, above and below, and are stored in the
    // left, right, top, bottom order marginTexts reads.
    marginEdits[page][0] = makeMarginEdit(box, prefix + QStringLiteral("LewyEdit"), {11, 63}, 50);
    marginEdits[page][1] = makeMarginEdit(box, prefix + QStringLiteral("PrawyEdit"), {134, 63}, 48);
    marginEdits[page][2] = makeMarginEdit(box, prefix + QStringLiteral("GornyEdit"), {66, 18}, 57);
    marginEdits[page][3] = makeMarginEdit(box, prefix + QStringLiteral("DolnyEdit"), {68, 108}, 57);
    // Buttons 1 to 4 move page 1 up, left, down and right; 5 to 8 page 2.
    const int first = page * 4 + 1;
    makeSpeedButton(box, first, {85, 40, 23, 22}, QStringLiteral("up"));
    makeSpeedButton(box, first + 1, {62, 63, 23, 22}, QStringLiteral("left"));
    makeSpeedButton(box, first + 2, {85, 86, 23, 22}, QStringLiteral("down"));
    makeSpeedButton(box, first + 3, {109, 63, 23, 22}, QStringLiteral("right"));
    return box;
}

QGroupBox *TFDrukuj::buildSizeBox(int page, const QString &caption, QPoint at)
{
    auto *box = new QGroupBox(caption, this);
    box->setObjectName(page == 0 ? QStringLiteral("GroupBox2") : QStringLiteral("GroupBox4"));
    box->setGeometry(at.x(), at.y(), 193, 89);
    placeLabel(box, QStringLiteral("Szerokość"), {37, 28}, QStringLiteral("LabelSzerokosc%1").arg(page + 1));
    placeLabel(box, QStringLiteral("Wysokość"), {37, 52}, QStringLiteral("LabelWysokosc%1").arg(page + 1));
    const QString wider = QStringLiteral("+");
    // U+2212, the minus sign, matches the plus sign's width better than a hyphen.
    const QString narrower = QStringLiteral("\u2212");
    // Page 1 uses 9 and 10 for width and 11 and 12 for height.
    if (page == 0) {
        makeSpeedButton(box, 9, {95, 24, 23, 22}, wider);
        makeSpeedButton(box, 10, {126, 24, 23, 22}, narrower);
        makeSpeedButton(box, 11, {95, 48, 23, 22}, wider);
        makeSpeedButton(box, 12, {126, 48, 23, 22}, narrower);
    } else {
        // Page 2's height row puts 16 on "+" and 15 on "−"; the number, not the place, decides
        // which nudge speedButtonNudge applies, so swapping them changes behaviour.
        makeSpeedButton(box, 13, {95, 24, 23, 22}, wider);
        makeSpeedButton(box, 14, {126, 24, 23, 22}, narrower);
        makeSpeedButton(box, 16, {95, 48, 23, 22}, wider);
        makeSpeedButton(box, 15, {126, 48, 23, 22}, narrower);
    }
    return box;
}

void TFDrukuj::buildLayout()
{
    QLabel *printerLabel = placeLabel(this, QStringLiteral("Nazwa drukarki:"), {3, 10}, QStringLiteral("Label1"));
    DrukarkiComboBox = new QComboBox(this);
    DrukarkiComboBox->setObjectName(QStringLiteral("DrukarkiComboBox"));
    DrukarkiComboBox->setGeometry(3, 24, 198, 21);
    // The buddy lets the label's accelerator move focus to the list.
    printerLabel->setBuddy(DrukarkiComboBox);
    DuplexCheck = placeCheckBox(this, QStringLiteral("DuplexCheck"), QStringLiteral("Drukuj w trybie duplex"), {3, 48});
    QLabel *presetLabel = placeLabel(this, QStringLiteral("Ustawienia wydruku"), {5, 86}, QStringLiteral("Label3"));
    MarginesyComboBox = new QComboBox(this);
    MarginesyComboBox->setObjectName(QStringLiteral("MarginesyComboBox"));
    MarginesyComboBox->setGeometry(5, 104, 198, 21);
    presetLabel->setBuddy(MarginesyComboBox);

    ZapiszButton = makeButton(this, QStringLiteral("ZapiszButton"), QStringLiteral("Zapisz jako nowe ustawienia"),
                              {8, 128, 193, 25}, QStyle::SP_DialogSaveButton);
    BitBtn1 = makeButton(this, QStringLiteral("BitBtn1"), QStringLiteral("Zapisz edycje ustawień"), {8, 157, 193, 25},
                         QStyle::SP_DialogApplyButton);
    BitBtn2 = makeButton(this, QStringLiteral("BitBtn2"), QStringLiteral("Usuń ustawienia"), {8, 186, 193, 25},
                         QStyle::SP_TrashIcon);
    ResetButton = makeButton(this, QStringLiteral("ResetButton"), QStringLiteral("Przywróć oryginalne ustawienia"),
                             {8, 216, 193, 25});
    PomocButton = makeButton(this, QStringLiteral("PomocButton"), QStringLiteral("Pomoc"), {8, 248, 89, 25},
                             QStyle::SP_DialogHelpButton);
    DrukujButton = makeButton(this, QStringLiteral("DrukujButton"), QStringLiteral("Drukuj"), {424, 248, 75, 25},
                              QStyle::SP_DialogOkButton);
    // Enter prints, as in every print dialog; Escape cancels.
    DrukujButton->setDefault(true);
    AnulujButton = makeButton(this, QStringLiteral("AnulujButton"), QStringLiteral("Anuluj"), {504, 248, 75, 25},
                              QStyle::SP_DialogCancelButton);
    // In the bottom row's free stretch between "Pomoc" and "Drukuj", under
    // the page 1 boxes' column: no control of the dialog moves.
    ArkuszButton = makeButton(this, QStringLiteral("ArkuszButton"), QStringLiteral("Arkusz wyrównania…"),
                              {208, 248, 193, 25});

    // Page 1 boxes sit in the column at x 208 and page 2 at x 408; position boxes end at y 145 and
    // size boxes at 241, above the bottom row at 248.
    buildPositionBox(0, QStringLiteral(" Pozycjonowanie wydruku str 1 "), {208, 8});
    buildPositionBox(1, QStringLiteral(" Pozycjonowanie wydruku str 2 "), {408, 8});
    buildSizeBox(0, QStringLiteral(" Szerokość / wysokość wydruku str 1"), {208, 152});
    buildSizeBox(1, QStringLiteral(" Szerokość / wysokość wydruku str 2"), {408, 152});
    // Built hidden at y 288 and below, under the 284-high default area; setBatch shows them and
    // grows the dialog to 344.
    buildBatchOptions();
}

void TFDrukuj::buildBatchOptions()
{
    // Below the usual controls; shown only for a batch, the dialog growing to hold them.
    QLabel *orderLabel = placeLabel(this, QStringLiteral("Drugie strony:"), {5, 291}, QStringLiteral("KolejnoscLabel"));
    orderLabel->hide();
    KolejnoscComboBox = new QComboBox(this);
    KolejnoscComboBox->setObjectName(QStringLiteral("KolejnoscComboBox"));
    KolejnoscComboBox->addItems({QStringLiteral("Ta sama kolejność"), QStringLiteral("Odwrotna kolejność")});
    KolejnoscComboBox->setGeometry(84, 288, 150, 21);
    KolejnoscComboBox->hide();
    orderLabel->setBuddy(KolejnoscComboBox);
    TylkoDaneCheck = placeCheckBox(this, QStringLiteral("TylkoDaneCheck"),
                                   QStringLiteral("Drukuj tylko dane (na gotowym druku)"), {250, 290});
    TylkoDaneCheck->hide();
    KolejnoscOpisLabel = placeLabel(
        this,
        QStringLiteral("Bez duplexu drukowane są najpierw pierwsze strony wszystkich uczniów, a po odwróceniu stosu "
                       "drugie strony w wybranej kolejności."),
        {5, 314}, QStringLiteral("KolejnoscOpisLabel"));
    KolejnoscOpisLabel->setWordWrap(true);
    KolejnoscOpisLabel->setFixedWidth(596);
    // With the width fixed at 596, adjustSize takes the height the wrapped text needs, so the
    // label fits inside the batch height.
    KolejnoscOpisLabel->adjustSize();
    KolejnoscOpisLabel->hide();
}

} // namespace krevol
