// The windows the main window opens: help, web pages, the log, the about
// box, the certificate editors and the school data template; and the places
// where the other document windows plug in.
#include "MainWindow.h"

#include "AboutBox.h"
#include "ImportDialog.h"
#include "LogViewer.h"
#include "ManualLauncher.h"
#include "SchoolTemplateDialog.h"
#include "StudentDialog.h"
#include "GuiThreadPrompter.h"
#include "UpdateForm.h"
#include "calibration/CalibrationEditor.h"
#include "editors/DocumentEditors.h"
#include "print/PrintDialog.h"
#include "print/OverflowReport.h"
#include "documents/DocumentDefinition.h"
#include "render/DocumentRenderer.h"
#include "system/Folders.h"
#include "system/UserManual.h"
#include "update/DetachedTasks.h"
#include "update/UpdateCheck.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QPointer>
#include <QTimer>
#include <QUrl>

namespace krevol {
namespace {

const QString kContactPage = QStringLiteral("https://krevol.example.org/kontakt");
const QString kGradebookSite = QStringLiteral("https://kronika.krevol.example.org/");

} // namespace

void TFGlowna::Instrukcjaobsugi1Click()
{
    openManualPage(kManualStartPage);
}

void TFGlowna::KontaktButtonClick()
{
    QDesktopServices::openUrl(QUrl(kContactPage));
}

void TFGlowna::KronikaWebowa1Click()
{
    QDesktopServices::openUrl(QUrl(kGradebookSite));
}

void TFGlowna::Logiprogramu1Click()
{
    m_logViewer->exec();
}

void TFGlowna::Oprogramie1Click()
{
    m_aboutBox->exec();
}

void TFGlowna::Sprawdczyjestnowawersja1Click()
{
    startUpdateCheck(true);
}

void TFGlowna::AktualizacjaTimerTimer()
{
    AktualizacjaTimer->stop();
    showUpdateForm();
    if (m_session.closeWithoutAsking)
        close();
}

bool TFGlowna::renderPreview(const DocumentDefinition &document)
{
    // Grade sheet pages have no renderer yet: the preview keeps what it showed.
    return renderDocument(m_session, document.index, 0) == RenderResult::Drawn;
}

void TFGlowna::showDocumentEditor(const DocumentDefinition &document)
{
    // Each editor is made once and shown again for every later edit.
    DocumentEditor *&editor = m_documentEditors[document.formName];
    if (!editor)
        editor = makeDocumentEditor(
            m_session, document, [this](int calibrationTypeIndex) { showFontCalibration(calibrationTypeIndex); },
            this);
    if (editor)
        editor->exec();
}

void TFGlowna::showFontCalibration(int calibrationTypeIndex)
{
    // "Ustawienia czcionki" of a grade-sheet first page: the calibration
    // editor in its font-only mode, on this page's document type, without
    // sample texts, so the preview shows the student's page. The page's
    // editor hides and shows itself around it.
    calibrationEditor()->showFontOnly(calibrationTypeIndex, nullptr);
}

void TFGlowna::showSchoolTemplate()
{
    if (!m_schoolTemplateForm)
        m_schoolTemplateForm = new TFDaneSzkoly(m_session, this);
    m_schoolTemplateForm->exec();
}

void TFGlowna::showPrintDialog(const DocumentDefinition &document)
{
    // The renderer completes the page pictures the dialog prints; a document
    // no renderer draws yet has nothing to print.
    if (renderDocument(m_session, document.index, document.printRenderMode) != RenderResult::Drawn)
        return;
    printDialog()->setDocument(document.pageCount, document.portrait,
                               m_session.student().currentKey + QStringLiteral(" - ") + document.mainCaption,
                               overflowList(document, m_session.overflows));
    m_printDialog->exec();
}

TFDrukuj *TFGlowna::printDialog()
{
    if (!m_printDialog)
        m_printDialog = new TFDrukuj(m_session.pages, this);
    return m_printDialog;
}

TFKalibracja *TFGlowna::calibrationEditor()
{
    if (!m_calibrationEditor) {
        m_calibrationEditor = new TFKalibracja(m_session, this);
        m_calibrationEditor->attachPreview({Image1, Image2}, [this](bool locked) { lockAroundPreview(locked); });
    }
    return m_calibrationEditor;
}

void TFGlowna::showCalibrationEditor(bool advanced)
{
    calibrationEditor()->showFormatting(advanced);
}

void TFGlowna::showImportDialog()
{
    if (!m_importForm)
        m_importForm = new TFImport(m_session, m_studentForm, this);
    m_importForm->exec();
}

TFAktualizacja *TFGlowna::updateForm()
{
    if (!m_updateForm) {
        m_updateForm = new TFAktualizacja([this] { m_session.closeWithoutAsking = true; }, this);
        m_updateForm->setServer(m_updateServer);
    }
    return m_updateForm;
}

void TFGlowna::showUpdateForm()
{
    updateForm()->exec();
}

void TFGlowna::startUpdateCheck(bool manual)
{
    // The check runs on its own thread; it reads the changed flag and hands
    // the download over on the GUI thread, and only while the window lives.
    QPointer<TFGlowna> window(this);
    UpdateHandOver handOver;
    handOver.changed = [window] {
        bool changed = false;
        QMetaObject::invokeMethod(QCoreApplication::instance(), [&] { changed = window && window->m_session.changed; },
                                  Qt::BlockingQueuedConnection);
        return changed;
    };
    handOver.showUpdateForm = [window](const ProgramVersion &program, const ProgramVersion &server) {
        QMetaObject::invokeMethod(QCoreApplication::instance(), [window, program, server] {
            if (!window) {
                releaseUpdateForm();
                return;
            }
            window->updateForm()->setVersions(program, server);
            window->AktualizacjaTimer->start();
        }, Qt::QueuedConnection);
    };
    const UpdateServer server = m_updateServer;
    const CheckMode mode = manual ? CheckMode::Manual : CheckMode::Automatic;
    startDetachedTask([mode, server, handOver] {
        GuiThreadPrompter prompter;
        vFunSprawdzAktualizacje(mode, server, prompter, handOver);
    });
}

} // namespace krevol
