#pragma once
// A CUPS server of the test's own: its configuration, spool and logs in a
// temporary folder, listening on a free port of 127.0.0.1, with virtual PDF
// printers whose jobs land as PDF files. The process's printer list follows
// it (CUPS_SERVER) while it runs; it is stopped by its process id.
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace krevol::test {

class PrivateCupsServer
{
public:
    PrivateCupsServer();
    ~PrivateCupsServer();

    // Starts the server; false and the reason when it cannot run here.
    bool start(QString &problem);
    // Adds a virtual PDF printer; `imageableArea` ("left bottom right top" in
    // points) gives its A4 sheet unprintable margins, empty for none;
    // `duplex` lets it take two-sided jobs.
    bool addPdfPrinter(const QString &name, const QString &imageableArea, bool duplex, QString &problem);
    // Runs a CUPS command-line tool against this server.
    bool run(const QString &program, const QStringList &arguments, QString &output) const;
    QString address() const { return m_address; }
    void stop();

    // Where the virtual printers put the jobs of the user running the tests.
    static QString outputFolder();

private:
    QTemporaryDir m_dir;
    QString m_address;
    qint64 m_pid = 0;
    QProcess m_server;
    QByteArray m_previousServer;
    bool m_hadPreviousServer = false;
};

} // namespace krevol::test
