#pragma once
// TFAktualizacja: the installer download with its progress; "Uruchom" starts
// the installer and ends the program.
#include "system/Version.h"
#include "update/UpdateServer.h"

#include <QDialog>
#include <functional>

class QLabel;
class QProgressBar;
class QPushButton;

namespace krevol {

class TFAktualizacja : public QDialog
{
    Q_OBJECT
public:
    // `closeWithoutAsking` marks the main window to close without questions.
    TFAktualizacja(std::function<void()> closeWithoutAsking, QWidget *parent = nullptr);

    void setServer(const UpdateServer &server) { m_server = server; }
    void setVersions(const ProgramVersion &program, const ProgramVersion &server);
    bool downloadSucceeded() const { return m_succeeded; }

    QLabel *AWersjaLabel = nullptr;
    QLabel *NWersjaLabel = nullptr;
    QProgressBar *Postep = nullptr;
    QLabel *StatusLabel = nullptr;
    QPushButton *ZamknijButton = nullptr;

    void ZamknijButtonClick();

    void reject() override; // no way out while the download runs

private:
    // Starts the download.
    void FormShow();
    void downloadEnded(bool succeeded);

    std::function<void()> m_closeWithoutAsking;
    UpdateServer m_server = UpdateServer::builtIn();
    bool m_succeeded = false;
    bool m_running = false;
};

} // namespace krevol
