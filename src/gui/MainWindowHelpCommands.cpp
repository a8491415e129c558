// The main window's help menu: the manual, the contact and web pages, the
// program's log, the about box, and the check for a new version with its
// download window.
#include "MainWindow.h"

#include "AboutBox.h"
#include "GuiThreadPrompter.h"
#include "LogViewer.h"
#include "UpdateForm.h"
#include "system/Folders.h"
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
    QDesktopServices::openUrl(QUrl::fromLocalFile(programFile(QStringLiteral("Swiadectwa.chm"))));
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
