#include "UpdateForm.h"
#include "FormOpening.h"

#include "Accelerators.h"
#include "system/Settings.h"
#include "update/DetachedTasks.h"
#include "update/UpdateCheck.h"
#include "update/UpdateDownload.h"

#include <QDesktopServices>
#include "system/Fonts.h"

#include <QLabel>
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
    ZamknijButton->setEnabled(false);
    ZamknijButton->setText(QStringLiteral("Zamknij"));
    m_succeeded = false;
    m_running = true;
    // The download runs on its own thread; what it shows is posted to this form.
    DownloadObserver observer;
    observer.setRange = [this](qint64 maximum) {
        QMetaObject::invokeMethod(this, [this, maximum] {
            Postep->setRange(0, int(qMin<qint64>(maximum, INT_MAX)));
            Postep->setValue(0);
        }, Qt::QueuedConnection);
    };
    observer.setProgress = [this](qint64 received) {
        QMetaObject::invokeMethod(this, [this, received] { Postep->setValue(int(qMin<qint64>(received, INT_MAX))); },
                                  Qt::QueuedConnection);
    };
    observer.setStatus = [this](const QString &text) {
        QMetaObject::invokeMethod(this, [this, text] { StatusLabel->setText(text); }, Qt::QueuedConnection);
    };
    const UpdateServer server = m_server;
    const QString target = downloadedInstallerPath();
    startDetachedTask([this, server, target, observer] {
        const bool succeeded = vFunPobierzAktualizacje(server, target, observer);
        QMetaObject::invokeMethod(this, [this, succeeded] { downloadEnded(succeeded); }, Qt::QueuedConnection);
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

void TFAktualizacja::reject()
{
    if (!m_running)
        QDialog::reject();
}

void TFAktualizacja::ZamknijButtonClick()
{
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
