// The main window's help menu: the manual, the contact and web pages, the
// program's log, the about box, and the check for a new version with its
// download window.
#include "MainWindow.h"

#include "AboutBox.h"
#include "GuiThreadPrompter.h"
#include "LogViewer.h"
#include "ManualLauncher.h"
#include "UpdateForm.h"
#include "system/UserManual.h"
#include "update/DetachedTasks.h"
#include "update/UpdateCheck.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QLabel>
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
    if (manual)
        showUpdateCheckProgress(handOver);
    const UpdateServer server = m_updateServer;
    const CheckMode mode = manual ? CheckMode::Manual : CheckMode::Automatic;
    startDetachedTask([mode, server, handOver] {
        GuiThreadPrompter prompter;
        vFunSprawdzAktualizacje(mode, server, prompter, handOver);
    });
}

// The status bar says at once that the check runs, says so again when the
// server keeps silent for a third of the time-out (long before the check
// gives up), and then gives the answer.
void TFGlowna::showUpdateCheckProgress(UpdateHandOver &handOver)
{
    static const QString checking = QStringLiteral("Sprawdzanie…");
    m_updateStatusLabel->setText(checking);
    if (!m_updateWaitTimer) {
        m_updateWaitTimer = new QTimer(this);
        m_updateWaitTimer->setSingleShot(true);
        connect(m_updateWaitTimer, &QTimer::timeout, this, [this] {
            if (m_updateStatusLabel->text() == checking)
                m_updateStatusLabel->setText(checking + QStringLiteral(" serwer aktualizacji nie odpowiada"));
        });
    }
    m_updateWaitTimer->start(std::max(1, m_updateServer.timeoutMs / 3));
    QPointer<TFGlowna> window(this);
    handOver.answered = [window](const QString &answer) {
        QMetaObject::invokeMethod(QCoreApplication::instance(), [window, answer] {
            if (!window)
                return;
            window->m_updateWaitTimer->stop();
            window->m_updateStatusLabel->setText(answer);
        }, Qt::QueuedConnection);
    };
}

} // namespace krevol
