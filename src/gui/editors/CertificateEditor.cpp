/*
 * Builds the two-page certificate editor and handles its buttons. Each page's picture with its
 * fields goes into its own tab, and both scroll areas are handed to one LinkedScrollAreas. The
 * combo boxes among the fields are given to it as wheel sources. Focus moves through the fields of
 * page 1, then page 2, then the panel's controls. Each showing sizes the window to the screen,
 * applies the shared word-wrap setting and shows the session's document. OK stores the student and
 * Cancel discards the edits.
 */
#include "CertificateEditor.h"

#include "LineLimitedMemo.h"
#include "LinkedScrollAreas.h"
#include "Session.h"
#include "documents/DocumentDefinition.h"
#include "system/Settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

namespace krevol {
namespace {

// The fixed window width in pixels. Both the constructor's resize and FormShow's setFixedSize use
// it, so only the height follows the screen.
constexpr int kClientWidth = 745;

} // namespace

CertificateEditor::CertificateEditor(Session &session, const DocumentDefinition &definition, QWidget *parent)
    : DocumentEditor(session, definition,
                     Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint,
                     parent)
{

    // The order matters here. addDottedLines reaches into ScrollBox1 and ScrollBox2, and
    // LinkedScrollAreas needs both areas, so the pages are built first.
    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    QList<QWidget *> tabOrder;
    ScrollBox1 = buildPage(1, QStringLiteral("Strona 1"), tabOrder);
    ScrollBox2 = buildPage(2, QStringLiteral("Strona2"), tabOrder);
    addDottedLines();
    m_scrolling = new LinkedScrollAreas(PageControl, {ScrollBox1, ScrollBox2}, this);
    // Only combo boxes are wheel sources; edits and memos are left out.
    for (QWidget *field : tabOrder)
        if (qobject_cast<QComboBox *>(field))
            m_scrolling->addWheelSource(field); // the wheel scrolls the pages, never changes a grade
    QWidget *panel = buildBottomPanel();
    // The list now holds page 1's fields, then page 2's fields, then these four controls, and
    // chainTabs links each one to the next.
    tabOrder << OKButton << CancelButton << LoadSchoolDataButton << AutoWordWrapCheckBox;
    chainTabs(tabOrder);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(PageControl, 1);
    layout->addWidget(panel);
    // A starting height only; FormShow replaces it with one taken from the screen.
    resize(kClientWidth, 600);
}

// The labels are created, with their names and places, but stay hidden.
void CertificateEditor::addDottedLines()
{
    // The certificate prints these lines, so its pictures already show them.
    addDottedLine("Label56", 48, ScrollBox1->widget(), {418, 904, 150, 13})->hide();
    addDottedLine("Label2", 48, ScrollBox2->widget(), {440, 1042, 150, 13})->hide();
}

QScrollArea *CertificateEditor::buildPage(int page, const QString &caption, QList<QWidget *> &tabOrder)
{
    QScrollArea *area = buildPictureArea(page, tabOrder);
    PageControl->addTab(area, caption);
    return area;
}

// buttonPanel gets no design width here, so ButtonPanel's resize handler returns at once and never
// shifts these controls. They keep the x given below.
QWidget *CertificateEditor::buildBottomPanel()
{
    QWidget *panel = buttonPanel(this);
    OKButton = panelButton("OKButton", QStringLiteral("OK"), {512, 8, 89, 25}, panel);
    CancelButton = panelButton("CancelButton", QStringLiteral("Anuluj"), {608, 8, 91, 25}, panel);
    LoadSchoolDataButton =
        panelButton("LoadSchoolDataButton", QStringLiteral("Załaduj szablon danych szkoły"), {24, 8, 185, 25}, panel);
    AutoWordWrapCheckBox = new QCheckBox(QStringLiteral("Automatyczne zwijanie wierszy"), panel);
    AutoWordWrapCheckBox->setObjectName(QStringLiteral("AutoWordWrapCheckBox"));
    AutoWordWrapCheckBox->setGeometry(232, 8, 193, 17);
    connect(OKButton, &QPushButton::clicked, this, &CertificateEditor::OKButtonClick);
    connect(CancelButton, &QPushButton::clicked, this, &CertificateEditor::CancelButtonClick);
    connect(LoadSchoolDataButton, &QPushButton::clicked, this, &CertificateEditor::LoadSchoolDataButtonClick);
    connect(AutoWordWrapCheckBox, &QCheckBox::clicked, this, &CertificateEditor::AutoWordWrapCheckBoxClick);
    return panel;
}

// Example: an available height of 1040 gives a fixed 745 by 990 window, whose centre is then moved
// onto the available area's centre. With no screen, the size set by the constructor stays.
void CertificateEditor::FormShow()
{
    if (const QScreen *display = screen()) {
        const QRect available = display->availableGeometry();
        setFixedSize(kClientWidth, available.height() - 50);
        move(available.center() - rect().center());
    }
    AutoWordWrapCheckBox->setChecked(settingIsTrue(settings::kAutoWordWrap));
    // The memos get the setting before the values are shown.
    applyWordWrap(AutoWordWrapCheckBox->isChecked());
    showSessionValues();
}

void CertificateEditor::AutoWordWrapCheckBoxClick()
{
    // One setting for the three certificates: the next one shown takes it over.
    writeBoolSetting(settings::kAutoWordWrap, AutoWordWrapCheckBox->isChecked());
    applyWordWrap(AutoWordWrapCheckBox->isChecked());
}

// This runs for every memo of both pages and overrides the wrapsAlways that makeField set. Once
// the window is shown, the check box alone decides each memo's wrapping.
void CertificateEditor::applyWordWrap(bool on)
{
    for (LineLimitedMemo *memo : m_fields.memos())
        memo->setWordWrap(on);
}

void CertificateEditor::LoadSchoolDataButtonClick()
{
    // The file, not what the template form showed last, is the source; a
    // missing file is reported and leaves the template, and so these items, empty.
    SchoolTemplate &schoolTemplate = m_session.schoolTemplate();
    // The template is cleared before it is loaded, so a failed load leaves no stale values behind.
    schoolTemplate.vFunWyczyscSzablonDanychSzkoly();
    schoolTemplate.vFunWczytajSzablonDanychSzkoly();
    // Only the items that certificateValues returns are overwritten; every other field keeps what
    // was typed. setText puts each value in whole, without cutting it to the typing limit.
    for (const auto &[item, value] : schoolTemplate.certificateValues(m_definition))
        m_fields.setText(item, value);
}

void CertificateEditor::OKButtonClick()
{
    // The window may stay open here, when a field is refused or the student cannot be stored.
    storeAndClose();
}

void CertificateEditor::CancelButtonClick()
{
    // The session's document is left as it was, since field values reach it only through
    // storeAndClose.
    reject();
}

} // namespace krevol
