/*
 * Builds and runs the main window: a status bar with the data file path under the tool bar, a tree
 * of students with their documents, and a preview of two pages in tabs. Choosing a tree item loads
 * that student through StudentStore and renders the chosen document. The session's student list
 * signal rebuilds the tree. Start-up reaches the window only through hooks. Closing is refused
 * while the calibration editor is visible; otherwise it asks about saving and exiting, unless the
 * session says to close without asking.
 */
#include "MainWindow.h"
#include "update/DetachedTasks.h"

#include "AboutBox.h"
#include "LinkedScrollAreas.h"
#include "PreviewPanel.h"
#include "ScanFormsDialog.h"
#include "LogViewer.h"
#include "StudentDialog.h"
#include "calibration/CalibrationEditor.h"
#include "ToolbarIcons.h"
#include "datafile/StudentOrder.h"
#include "datafile/StudentStore.h"
#include "documents/DocumentDefinition.h"
#include "render/DocumentPreview.h"
#include "ScanRefusals.h"
#include "scans/ScanSheets.h"
#include "system/Folders.h"
#include "system/Runtime.h"
#include "system/Settings.h"
#include "system/StartupSequence.h"
#include "system/Version.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QScrollArea>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace krevol {

TFGlowna::TFGlowna(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("TFGlowna"));
    setWindowIcon(programIcon());
    resize(866, 519);
    buildToolBar();
    buildMenus();
    buildCentralArea();
    installTreeKeys();
    // The student form, the log viewer and the about box are created once and kept as children of
    // the window.
    m_studentForm = new TFDaneUcznia(m_session, this);
    m_logViewer = new TFLogi(this);
    m_aboutBox = new TFOProgramie(this);
    // Each change to the session's student list rebuilds the tree from the session's keys, then
    // drops a preview whose student is gone.
    connect(&m_session, &Session::studentListChanged, this, [this] {
        vFunZbudujDrzewo(m_session.studentKeys());
        forgetRemovedPreviewStudent();
    });
    // An empty path also clears the session's data file path and hides the read-only label,
    // because setStatusPath does both.
    connect(m_studentForm, &TFDaneUcznia::studentListUnreadable, this, [this] { setStatusPath(QString()); });
    // The preview reads a page's scan on a worker, showing the page as
    // always meanwhile, and is drawn again on the scan once it is read.
    m_session.scanPreview.inBackground = true;
    // A sheet read in the background only causes a redraw while the preview is set to scans;
    // otherwise the finished read is ignored here.
    connect(&scanSheetReads(), &ScanSheetReads::sheetReady, this, [this] {
        if (m_session.scanPreview.enabled)
            m_preview->redraw();
    });
    new ScanRefusals([this] { return m_session.scanPreview.enabled; }, this);
}

TFGlowna::~TFGlowna()
{
    // An update check or download still running gets a short moment to end
    // before the window it reports to goes away.
    waitForDetachedTasks(2000);
}

void TFGlowna::buildCentralArea()
{
    // The status bar with the data file path sits directly under the tool
    // bar, above the tree and the preview, not at the window's foot.
    auto *central = new QWidget(this);
    auto *column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto *status = new QStatusBar(central);
    status->setObjectName(QStringLiteral("StatusBar"));
    // The size grip is turned off because this bar is not at the window's corner.
    status->setSizeGripEnabled(false);
    status->setFixedHeight(25);
    m_statusLabel = new QLabel(status);
    status->addWidget(m_statusLabel);
    // A file another user has open says so beside its path from the moment
    // it is opened, not only when a save is refused.
    m_readOnlyLabel = new QLabel(QStringLiteral("tylko do odczytu"), status);
    m_readOnlyLabel->setObjectName(QStringLiteral("TylkoDoOdczytuLabel"));
    m_readOnlyLabel->setStyleSheet(QStringLiteral("QLabel { color: #b00000; font-weight: bold; }"));
    m_readOnlyLabel->hide();
    status->addWidget(m_readOnlyLabel);
    // The empty widget takes all the spare width, so the path and read-only labels keep their
    // natural widths on the left.
    status->addWidget(new QWidget(status), 1); // the rest of the bar stays empty
    // "Sprawdź czy jest nowa wersja" shows that it is working, then its answer.
    m_updateStatusLabel = new QLabel(status);
    m_updateStatusLabel->setObjectName(QStringLiteral("AktualizacjaStatusLabel"));
    status->addPermanentWidget(m_updateStatusLabel);
    column->addWidget(status);

    auto *splitter = new QSplitter(central);
    column->addWidget(splitter, 1);
    TreeView = new QTreeWidget(splitter);
    TreeView->setObjectName(QStringLiteral("TreeView"));
    TreeView->setHeaderHidden(true);
    TreeView->setIndentation(19);
    TreeView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TreeView->setContextMenuPolicy(Qt::CustomContextMenu);
    // Long captions scroll rather than being cut off.
    TreeView->header()->setStretchLastSection(false);
    TreeView->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    TreeView->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Clearing and refilling the tree changes the current item many times; m_buildingTree keeps
    // those changes from loading students and rendering previews.
    connect(TreeView, &QTreeWidget::currentItemChanged, this, [this] {
        if (!m_buildingTree)
            TreeViewClick();
    });
    // A right click first makes the item under the cursor current, which loads it through the
    // signal above. It then updates which menu items are enabled before the menu pops up. A click
    // on empty space keeps the current item.
    connect(TreeView, &QTreeWidget::customContextMenuRequested, this, [this](const QPoint &at) {
        if (QTreeWidgetItem *item = TreeView->itemAt(at))
            TreeView->setCurrentItem(item);
        vFunUstawMenuDrzewa();
        TreeViewPopupMenu->popup(TreeView->viewport()->mapToGlobal(at));
    });

    PageControl = new QTabWidget(splitter);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    // Each page is a scroll area holding a label. Because setWidgetResizable is false, the image
    // keeps its own size and scrolls. Page number 2, for example, gets ScrollBox2, Image2 and the
    // tabSheet property TabSheet2.
    const auto addPage = [this](const QString &caption, QScrollArea *&scroll, QLabel *&image, int number) {
        scroll = new QScrollArea;
        scroll->setObjectName(QStringLiteral("ScrollBox%1").arg(number));
        image = new QLabel;
        image->setObjectName(QStringLiteral("Image%1").arg(number));
        image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        scroll->setWidget(image);
        scroll->setWidgetResizable(false);
        PageControl->addTab(scroll, caption);
        scroll->setProperty("tabSheet", QStringLiteral("TabSheet%1").arg(number));
    };
    addPage(QStringLiteral("Strona 1"), ScrollBox1, Image1, 1);
    addPage(QStringLiteral("Strona 2"), ScrollBox2, Image2, 2);
    // The wheel anywhere over the previews moves both pages together.
    m_previewScrolling = new LinkedScrollAreas(PageControl, {ScrollBox1, ScrollBox2}, this);
    m_previewPanel = std::make_unique<PreviewPanel>(PageControl, m_previewScrolling);
    m_preview = new DocumentPreview(this);
    connect(m_preview, &DocumentPreview::changed, this, &TFGlowna::showPreviewImages);
    connect(m_preview, &DocumentPreview::shown, this, &TFGlowna::followPreview);
    // pageWanted makes the panel bring forward the page the preview asks for.
    connect(m_preview, &DocumentPreview::pageWanted, this, [this](int page) { m_previewPanel->showPage(page); });
    TreeView->setMinimumWidth(150);
    splitter->addWidget(TreeView);
    splitter->addWidget(PageControl);
    // Index 1 is the tab widget, so extra width goes to the preview. The starting sizes 233 and
    // 633 add up to the window's 866.
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({233, 633});
    setCentralWidget(central);

    AktualizacjaTimer = new QTimer(this);
    AktualizacjaTimer->setObjectName(QStringLiteral("AktualizacjaTimer"));
    AktualizacjaTimer->setInterval(1000);
    connect(AktualizacjaTimer, &QTimer::timeout, this, &TFGlowna::AktualizacjaTimerTimer);
}

bool TFGlowna::vFunInicjalizujProgram()
{
    StartupHooks hooks;
    hooks.setCaption = [this] { setWindowTitle(mainWindowCaption()); };
    hooks.clearWindowFlags = [this] {
        m_session.closeWithoutAsking = false;
        m_session.changed = false;
    };
    hooks.setTreeMenuState = [this] { vFunUstawMenuDrzewa(); };
    hooks.startUpdateCheck = [this] { startUpdateCheck(false); };
    hooks.setCrossOutBox = [this](bool checked) {
        WykreskujPusteCheckBox->setChecked(checked);
        m_session.crossOutEmpty = checked;
    };
    // Used when start-up must end the program: closeEvent then skips the save offer and the exit
    // question.
    hooks.closeWithoutAsking = [this] {
        m_session.closeWithoutAsking = true;
        close();
    };
    // When start-up fails, the scan preview setting is not read and false is returned.
    if (!krevol::vFunInicjalizujProgram(hooks))
        return false;
    // Missing from an older settings file: the preview as it always was.
    m_session.scanPreview.enabled = settingIsTrue(settings::kScanPreview);
    PodgladNaSkanieCheckBox->setChecked(m_session.scanPreview.enabled);
    return true;
}

QString TFGlowna::statusText() const
{
    return m_statusLabel->text();
}

void TFGlowna::setStatusPath(const QString &path)
{
    // The label and the session's data file path are always set together, so statusText reads back
    // the current path.
    m_session.dataFilePath = path;
    m_statusLabel->setText(path);
    m_statusLabel->repaint();
    showReadOnlyState();
}

void TFGlowna::showReadOnlyState()
{
    // The label shows only when the session is read-only and a data file path is set; an empty
    // path hides it even in read-only mode.
    m_readOnlyLabel->setHidden(!m_session.readOnly || m_session.dataFilePath.isEmpty());
}

bool TFGlowna::showsReadOnly() const
{
    return !m_readOnlyLabel->isHidden();
}

// The tree has two levels: students at the top and their documents below. For Student, the
// top-level key is returned whether a student or one of its documents is current. For Document,
// only a child's text is returned, so a current student item gives an empty string. Both are empty
// when nothing is current.
QString TFGlowna::strFunWybranyElement(Selected which) const
{
    const QTreeWidgetItem *item = TreeView->currentItem();
    if (!item)
        return QString();
    const QTreeWidgetItem *parent = item->parent();
    if (which == Selected::Student)
        return parent ? parent->text(0) : item->text(0);
    return parent ? item->text(0) : QString();
}

void TFGlowna::vFunZbudujDrzewo(const QStringList &keysInFileOrder)
{
    m_buildingTree = true;
    TreeView->clear();
    for (const QString &key : sortedForTree(keysInFileOrder)) {
        auto *student = new QTreeWidgetItem(TreeView, {key});
        // Certificates, a blank line, then the pages of the grade sheet the tree offers.
        for (int index : {0, 1, 2})
            new QTreeWidgetItem(student, {documentDefinition(index).mainCaption});
        new QTreeWidgetItem(student, {QString()});
        for (const DocumentDefinition &document : documentCatalogue())
            if (document.index > 2 && document.inTree)
                new QTreeWidgetItem(student, {document.mainCaption});
    }
    m_buildingTree = false;
}

void TFGlowna::vFunUstawMenuDrzewa()
{
    // With a document current, both flags are true. With a student current, only student is true.
    // With nothing current, all four menu items are disabled.
    const bool student = !strFunWybranyElement(Selected::Student).isEmpty();
    const bool document = !strFunWybranyElement(Selected::Document).isEmpty();
    Edytujdaneucznia1->setEnabled(student);
    Usudaneucznia1->setEnabled(student);
    Edytujdokument1->setEnabled(document);
    Drukujwybranewiadectwo2->setEnabled(document);
}

void TFGlowna::TreeViewClick()
{
    const QString key = strFunWybranyElement(Selected::Student);
    // Choosing a document item also loads its parent student, because a child item gives its
    // parent's key here.
    if (!key.isEmpty())
        StudentStore(m_session).bFunWczytajUcznia(key);
    // previewShows is called only when a document matches the caption and its preview renders.
    if (const DocumentDefinition *document = documentByCaption(strFunWybranyElement(Selected::Document)))
        if (renderPreview(*document))
            previewShows(key, document->index);
    vFunUstawMenuDrzewa();
}

void TFGlowna::WykreskujPusteCheckBoxClick()
{
    m_session.crossOutEmpty = WykreskujPusteCheckBox->isChecked();
    writeBoolSetting(settings::kCrossOutEmpty, m_session.crossOutEmpty);
    TreeViewClick();
}

void TFGlowna::PodgladNaSkanieCheckBoxClick()
{
    m_session.scanPreview.enabled = PodgladNaSkanieCheckBox->isChecked();
    writeBoolSetting(settings::kScanPreview, m_session.scanPreview.enabled);
    TreeViewClick();
}

void TFGlowna::Skanyformularzy1Click()
{
    scanFormsDialog()->exec();
}

// The dialog is created on first use and then kept, so the scansChanged connection is made only
// once.
TFSkany *TFGlowna::scanFormsDialog()
{
    if (!m_scanForms) {
        m_scanForms = new TFSkany(this);
        // A new or removed scan shows at once when the preview is on scans.
        connect(m_scanForms, &TFSkany::scansChanged, this, [this] {
            if (m_session.scanPreview.enabled)
                TreeViewClick();
        });
    }
    return m_scanForms;
}

// The menus, the window's own tool bars and the tree are disabled while the preview is locked.
// Only direct child tool bars are searched.
void TFGlowna::lockAroundPreview(bool locked)
{
    menuBar()->setEnabled(!locked);
    for (QToolBar *toolBar : findChildren<QToolBar *>(QString(), Qt::FindDirectChildrenOnly))
        toolBar->setEnabled(!locked);
    TreeView->setEnabled(!locked);
}

void TFGlowna::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    arrangeToolBars();
}

void TFGlowna::closeEvent(QCloseEvent *event)
{
    if (m_calibrationEditor && m_calibrationEditor->isVisible()) {
        // The editor is closed by its own "Zamknij" first.
        event->ignore();
        return;
    }
    if (m_session.closeWithoutAsking) {
        // Unsaved work stays in the working copy, to be offered at the next start.
        if (!m_session.changed)
            bFunSkasujKopieRobocza();
        event->accept();
        return;
    }
    // The offer to save is made even when the user then answers No and stays in the program.
    offerToSaveChanges();
    const MessageAnswer answer = runtime::prompter().message(QStringLiteral("Czy na pewno chcesz zakończyć pracę ?"),
                                                             QStringLiteral("Koniec"), MessageIcon::Question,
                                                             MessageButtons::YesNo);
    if (answer == MessageAnswer::Yes) {
        // A clean exit leaves no working copy, so the next start offers nothing.
        bFunSkasujKopieRobocza();
        // The data file lock is released only on an exit the user confirmed; the no-asking path
        // above leaves it as it is.
        m_fileLock.release();
        event->accept();
    } else {
        event->ignore();
    }
}

} // namespace krevol
