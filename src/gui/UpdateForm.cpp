/*
 * Shows the download of an update installer. The constructor lays out captions, version labels, a
 * progress bar, a status line and a button that stays disabled until the download ends. FormShow
 * resets the state and starts the download on a detached task. Each progress, range or status
 * report from that task, and its end, is posted back to the form as a queued call on the
 * application object and dropped if the form is gone. While m_running is set, reject ignores
 * closing. After a successful download, the button reads "Uruchom"; clicking it writes the update
 * setting, calls closeWithoutAsking, opens the installer and closes the form.
 */
#include "UpdateForm.h"
#include "FormOpening.h"

#include "Accelerators.h"
#include "system/Settings.h"
#include "update/DetachedTasks.h"
#include "update/UpdateCheck.h"
#include "update/UpdateDownload.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include "system/Fonts.h"

#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QUrl>

#include <algorithm>

namespace krevol {

TFAktualizacja::TFAktualizacja(std::function<void()> closeWithoutAsking, QWidget *parent)
    : QDialog(parent), m_closeWithoutAsking(std::move(closeWithoutAsking))
{
    setObjectName(QStringLiteral("TFAktualizacja"));
    new FormOpening(this, [this] { FormShow(); });
    setWindowTitle(QStringLiteral("Aktualizacja"));
    // With CustomizeWindowHint and no close-button hint, the title bar has no close box.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    setFont(formFont()); // the design's sizes are for the forms' small font
    setFixedSize(402, 118);
    auto label = [this](const char *name, const QString &text, int x, int y) {
        auto *l = new QLabel(text, this);
        l->setObjectName(QString::fromLatin1(name));
        l->move(x, y);
        l->adjustSize();
        return l;
    };
    // The captions end a few pixels before the values and the gauge, whatever
    // the width of this computer's font.
    auto caption = [&label](const char *name, const QString &text, int y) {
        QLabel *l = label(name, text, 0, y);
        l->move(std::max(4, 102 - l->width()), y);
    };
    caption("Label1", QStringLiteral("Aktualna wersja:"), 10);
    AWersjaLabel = label("AWersjaLabel", QStringLiteral("1.0.0"), 106, 10);
    caption("Label2", QStringLiteral("Nowa wersja:"), 28);
    NWersjaLabel = label("NWersjaLabel", QStringLiteral("2.0.0"), 106, 28);
    caption("Label3", QStringLiteral("Postęp pobierania:"), 58);
    Postep = new QProgressBar(this);
    Postep->setObjectName(QStringLiteral("Postep"));
    Postep->setGeometry(107, 56, 286, 20);
    Postep->setTextVisible(false);
    StatusLabel = label("StatusLabel", QStringLiteral("Status"), 17, 90);
    StatusLabel->setFixedWidth(290);
    ZamknijButton = new QPushButton(QStringLiteral("Zamknij"), this);
    ZamknijButton->setObjectName(QStringLiteral("ZamknijButton"));
    ZamknijButton->setGeometry(320, 88, 75, 25);
    ZamknijButton->setEnabled(false);
    connect(ZamknijButton, &QPushButton::clicked, this, &TFAktualizacja::ZamknijButtonClick);
    // A later check may open the form again once this one is closed.
    connect(this, &QDialog::finished, this, [] { releaseUpdateForm(); });
    giveAccelerators(this);
}

void TFAktualizacja::setVersions(const ProgramVersion &program, const ProgramVersion &server)
{
    AWersjaLabel->setText(program.text());
    AWersjaLabel->adjustSize();
    NWersjaLabel->setText(server.text());
    NWersjaLabel->adjustSize();
}

void TFAktualizacja::FormShow()
{
    // Reset at each showing, so a form opened again starts with the button disabled and no earlier
    // result.
    ZamknijButton->setEnabled(false);
    ZamknijButton->setText(QStringLiteral("Zamknij"));
    m_succeeded = false;
    m_running = true;
    // The download runs on its own thread; what it shows is posted to this
    // form through the application, which outlives it: the download may go on
    // after the form is gone (the program closing meanwhile).
    const QPointer<TFAktualizacja> form(this);
    // Each change runs on the main thread as a queued call on the application object. The QPointer
    // becomes null once the form is destroyed, and the change is then skipped.
    const auto post = [form](std::function<void(TFAktualizacja &)> change) {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [form, change = std::move(change)] {
                if (form)
                    change(*form);
            },
            Qt::QueuedConnection);
    };
    DownloadObserver observer;
    observer.setRange = [post](qint64 maximum) {
        post([maximum](TFAktualizacja &shown) {
            // QProgressBar takes int, so sizes over INT_MAX are capped. Progress values are capped
            // the same way, so the bar stays within its range.
            shown.Postep->setRange(0, int(qMin<qint64>(maximum, INT_MAX)));
            shown.Postep->setValue(0);
        });
    };
    observer.setProgress = [post](qint64 received) {
        post([received](TFAktualizacja &shown) { shown.Postep->setValue(int(qMin<qint64>(received, INT_MAX))); });
    };
    observer.setStatus = [post](const QString &text) {
        post([text](TFAktualizacja &shown) { shown.StatusLabel->setText(text); });
    };
    // The server and target are copied into the task, so the download thread reads nothing from
    // the form.
    const UpdateServer server = m_server;
    const QString target = downloadedInstallerPath();
    startDetachedTask([post, server, target, observer] {
        const bool succeeded = vFunPobierzAktualizacje(server, target, observer);
        post([succeeded](TFAktualizacja &shown) { shown.downloadEnded(succeeded); });
    });
}

void TFAktualizacja::downloadEnded(bool succeeded)
{
    m_running = false;
    m_succeeded = succeeded;
    ZamknijButton->setEnabled(true);
    if (succeeded)
        ZamknijButton->setText(QStringLiteral("Uruchom"));
}

// Escape and other rejections are ignored while m_running is set, because downloadEnded clears it
// only at the download's end.
void TFAktualizacja::reject()
{
    if (!m_running)
        QDialog::reject();
}

void TFAktualizacja::ZamknijButtonClick()
{
    // Only a successful download runs the installer. After a failure, the button simply closes the
    // form.
    if (m_succeeded) {
        bFunZapiszDanaDoPlikuUstawien(settings::kUpdate, settings::kTrue);
        if (m_closeWithoutAsking)
            m_closeWithoutAsking();
        // The desktop's handler for the file starts the installer.
        QDesktopServices::openUrl(QUrl::fromLocalFile(downloadedInstallerPath()));
    }
    accept();
}

} // namespace krevol
