/*
 * Builds the school data template form: a painted blank sheet with the form's printed words and
 * dotted lines, the editable fields laid over it by EditorFields, and the Zapisz and Anuluj
 * buttons below. The session's school template definition supplies the picture size, the fields'
 * rectangles, and the form's object name and caption. At each opening, FormShow empties the
 * template, reads it again, fills empty school years from the current time, and hands the values
 * to the fields. Zapisz asks the fields whether their contents are acceptable, stores them into
 * the template, and closes the form only when the template reports a successful write.
 */
#include "SchoolTemplateDialog.h"
#include "FormOpening.h"

#include "Accelerators.h"
#include "system/Fonts.h"
#include "Session.h"
#include "system/Runtime.h"
#include "system/Settings.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>

namespace krevol {
namespace {

// One fixed word of the printed form: its UTF-8 text, the rectangle it is drawn in over the
// picture, its horizontal alignment (vertical centring is added when drawing), and its font size
// in pixels.
struct PrintedWord
{
    const char *text;
    QRect place;
    Qt::Alignment alignment;
    int pixelSize;
};

// The words of the form beside its fields (left, top, width, height over the picture).
constexpr PrintedWord kWords[] = {
    {"uczęszczała/uczęszczał w roku szkolnym", {8, 87, 257, 21}, Qt::AlignRight, 14},
    {"/", {332, 87, 9, 21}, Qt::AlignHCenter, 14},
    {"do klasy", {405, 87, 55, 21}, Qt::AlignRight, 14},
    {"nr", {40, 162, 37, 21}, Qt::AlignRight, 14},
    {"im.", {161, 162, 23, 21}, Qt::AlignHCenter, 14},
    {"w", {40, 214, 31, 21}, Qt::AlignRight, 14},
    {"woj.", {300, 214, 31, 21}, Qt::AlignRight, 14},
    {"otrzymała/otrzymał promocję do klasy", {8, 316, 309, 21}, Qt::AlignRight, 14},
    {"dnia", {259, 341, 34, 21}, Qt::AlignHCenter, 14},
    {"r", {567, 341, 18, 21}, Qt::AlignLeft, 14},
    {"(miejscowość)", {58, 364, 201, 14}, Qt::AlignHCenter, 11},
};

// A sheet of paper with the form's words and the dotted lines the fields stand on.
QPixmap templatePicture(const DocumentDefinition &definition)
{
    // The picture takes the definition's editor page size, so kWords and each item's editorRect
    // share its coordinates.
    QPixmap picture(definition.editorPageSize);
    picture.fill(QColor(0xfb, 0xf8, 0xef));
    QPainter painter(&picture);
    painter.setPen(QColor(0xb8, 0xb0, 0x9a));
    // The frame is inset from every edge. For a 672-wide picture, the rectangle runs from x 6 to x
    // 664.
    painter.drawRect(picture.rect().adjusted(6, 6, -7, -7));
    QFont title(QStringLiteral("Times New Roman"));
    title.setPixelSize(22);
    title.setBold(true);
    painter.setFont(title);
    painter.setPen(Qt::black);
    painter.drawText(QRect(0, 28, picture.width(), 32), Qt::AlignHCenter | Qt::AlignVCenter,
                     QStringLiteral("DANE SZKOŁY NA ŚWIADECTWA"));
    // Each word sets its own font because the sizes differ, for example 14 for the field words and
    // 11 for "(miejscowość)".
    for (const PrintedWord &word : kWords) {
        QFont font(QStringLiteral("Times New Roman"));
        font.setPixelSize(word.pixelSize);
        painter.setFont(font);
        // The texts hold Polish letters, so they are read as UTF-8.
        painter.drawText(word.place, word.alignment | Qt::AlignVCenter, QString::fromUtf8(word.text));
    }
    painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
    // Each field stands on a dotted line one pixel below its rectangle, so the field's widget does
    // not cover the line. A rectangle with top 87 and height 21 has bottom() 107, so its line is
    // drawn at y 108.
    for (const ItemDefinition &item : definition.items) {
        const QRect place = item.editorRect;
        painter.drawLine(place.left(), place.bottom() + 1, place.right(), place.bottom() + 1);
    }
    return picture;
}

} // namespace

TFDaneSzkoly::TFDaneSzkoly(Session &session, QWidget *parent) : QDialog(parent), m_session(session)
{
    const DocumentDefinition &definition = session.schoolTemplate().definition();
    setObjectName(definition.formName);
    // The opening work runs through FormShow, which is handed to a FormOpening created as a child
    // of this dialog.
    new FormOpening(this, [this] { FormShow(); });
    setWindowTitle(definition.formCaption);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(672, 677);
    setFont(formFont());

    auto *tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("PageControl1"));
    // The tab widget leaves a 41-pixel strip at the bottom: 677 - 41 = 636. The buttons sit 8
    // pixels into that strip, at y 644.
    tabs->setGeometry(0, 0, 672, 677 - 41);
    auto *surface = new QLabel;
    surface->setObjectName(QStringLiteral("Image1"));
    surface->setPixmap(templatePicture(definition));
    // The painted sheet is stretched to the label's size, and the fields built next are placed
    // over this label.
    surface->setScaledContents(true);
    tabs->addTab(surface, QStringLiteral("Szablon danych szkoły"));
    // The fields come back in their tab order. The buttons are appended to that list, then the
    // whole list is chained below.
    QList<QWidget *> tabOrder = m_fields.build(definition, 1, surface);

    OKButton = new QPushButton(QStringLiteral("Zapisz"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setGeometry(488, 677 - 41 + 8, 75, 25);
    AnulujButton = new QPushButton(QStringLiteral("Anuluj"), this);
    AnulujButton->setObjectName(QStringLiteral("AnulujButton"));
    AnulujButton->setGeometry(568, 677 - 41 + 8, 75, 25);
    // With autoDefault off, neither button becomes the default, so Enter pressed in a field does
    // not press Zapisz or Anuluj.
    for (QPushButton *button : {OKButton, AnulujButton})
        button->setAutoDefault(false);
    tabOrder << OKButton << AnulujButton;
    // The tab order is set pairwise along the list: n widgets take n - 1 calls, ending at Anuluj.
    for (qsizetype i = 1; i < tabOrder.size(); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);
    connect(OKButton, &QPushButton::clicked, this, &TFDaneSzkoly::OKButtonClick);
    connect(AnulujButton, &QPushButton::clicked, this, &TFDaneSzkoly::AnulujButtonClick);
    giveAccelerators(this);
}

// Emptying before reading ensures that no value from an earlier showing survives where the file
// has none. The school years are filled only after the read, so they fill only what the file left
// empty.
void TFDaneSzkoly::FormShow()
{
    SchoolTemplate &schoolTemplate = m_session.schoolTemplate();
    const QDateTime now = runtime::clock().nowUtc();
    schoolTemplate.vFunWyczyscSzablonDanychSzkoly();
    schoolTemplate.vFunWczytajSzablonDanychSzkoly();
    schoolTemplate.fillEmptySchoolYears(now);
    // Once shown, the main window no longer offers to create the template.
    writeBoolSetting(settings::kSchoolTemplate, true);
    m_fields.showValues(schoolTemplate);
    // The focus starts on the first school-year field when the definition has one.
    if (QWidget *first = field(QStringLiteral("ZMIENNA_RokSzkolny1_DATA_EDIT")))
        first->setFocus();
}

// A refusal from the fields leaves both the template and the file untouched. Values are stored
// into the template before the write, because the write saves the template's contents.
void TFDaneSzkoly::OKButtonClick()
{
    if (!m_fields.acceptable())
        return;
    SchoolTemplate &schoolTemplate = m_session.schoolTemplate();
    m_fields.storeValues(schoolTemplate);
    // A failed write is reported and the form stays open with what was typed.
    if (schoolTemplate.vFunZapiszSzablonDanychSzkoly())
        accept();
}

// Nothing is stored back, so the next showing reads the file as it was.
void TFDaneSzkoly::AnulujButtonClick()
{
    reject();
}

} // namespace krevol
