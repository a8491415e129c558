#include "GradeSheetEditor.h"

#include "LineLimitedMemo.h"
#include "ScreenFit.h"
#include "documents/DocumentDefinition.h"

#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace krevol {
namespace {

// The window's client area: the page-1 forms, the practical classes page, the results pages.
QSize clientSize(DocumentFamily family)
{
    switch (family) {
    case DocumentFamily::SheetFirstPage: return {819, 706};
    case DocumentFamily::SheetPractical: return {1177, 707};
    default: return {860, 707};
    }
}

} // namespace

GradeSheetEditor::GradeSheetEditor(Session &session, const DocumentDefinition &definition, QWidget *parent)
    // A fixed dialog border with no buttons in the title bar: OK or "Anuluj" close it.
    : DocumentEditor(session, definition,
                     Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint,
                     parent)
{
    QList<QWidget *> tabOrder;
    ScrollBox1 = buildPictureArea(1, tabOrder);
    Panel1 = buttonPanel(this, clientSize(definition.family).width());
    const bool landscape = definition.family == DocumentFamily::SheetPractical;
    OKButton = panelButton("OKButton", QStringLiteral("OK"), {landscape ? 880 : 648, 8, 75, 25}, Panel1);
    AnulujButton = panelButton("AnulujButton", QStringLiteral("Anuluj"), {landscape ? 960 : 728, 8, 75, 25}, Panel1);
    connect(OKButton, &QPushButton::clicked, this, &GradeSheetEditor::OKButtonClick);
    connect(AnulujButton, &QPushButton::clicked, this, &GradeSheetEditor::AnulujButtonClick);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(ScrollBox1, 1);
    layout->addWidget(Panel1);
    chainTabs(tabOrder << OKButton << AnulujButton);
    m_lastInTabChain = AnulujButton;
    // Once the page is in the window, so the memos keep the window's font.
    if (landscape)
        showCellEdges();
    setFixedSize(clientSize(definition.family));
    if (const QScreen *display = screen())
        move(display->availableGeometry().center() - rect().center());
    keepOnScreen(this);
}

void GradeSheetEditor::showCellEdges()
{
    // The practical classes page's memos fill their table cells, so their
    // frames lie on the printed cell lines: an edge just inside in the
    // selection colour shows where to type. Frame and margin take the width
    // of the usual frame, so the text wraps as it prints.
    for (LineLimitedMemo *memo : m_fields.memos())
        PrintFitMarker::setBaseStyle(memo, QStringLiteral("QTextEdit { border: 1px solid %1; margin: 1px; }")
                                               .arg(palette().color(QPalette::Highlight).name()));
}

void GradeSheetEditor::addToTabChain(const QList<QWidget *> &buttons)
{
    chainTabs(QList<QWidget *>{m_lastInTabChain} + buttons);
    if (!buttons.isEmpty())
        m_lastInTabChain = buttons.last();
}

void GradeSheetEditor::OKButtonClick()
{
    storeAndClose();
}

void GradeSheetEditor::AnulujButtonClick()
{
    reject();
}

int GradeSheetEditor::exec()
{
    m_inModalRun = true;
    int result = QDialog::exec();
    // Hiding a modal window ends its modal run; a window hidden only for a
    // while is shown again and goes on, as the user left it.
    while (m_hiddenForAWhile) {
        m_hiddenForAWhile = false;
        result = QDialog::exec();
    }
    m_inModalRun = false;
    return result;
}

void GradeSheetEditor::runWhileHidden(const std::function<void()> &action)
{
    m_hiddenForAWhile = true;
    hide();
    action();
    if (!m_inModalRun) {
        m_hiddenForAWhile = false;
        show();
    }
}

void GradeSheetEditor::FormShow()
{
    // Near the top of the screen and almost its height; the width stays.
    if (const QScreen *display = screen()) {
        const QRect whole = display->geometry();
        setFixedHeight(std::max(200, whole.height() - 100));
        move(x(), whole.top() + 20);
    }
    // The landscape page is wider than a small screen: it scrolls inside the window.
    setFixedWidth(clientSize(m_definition.family).width());
    keepOnScreen(this);
    ScrollBox1->verticalScrollBar()->setValue(0);
    showSessionValues();
}

} // namespace krevol
