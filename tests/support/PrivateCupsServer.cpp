/*
 * Runs a private cupsd for tests and points CUPS command-line tools at it. The constructor records
 * the process's CUPS_SERVER, and the destructor stops the server and puts that variable back.
 * start() checks the binaries, picks a free loopback port, builds the spool, cache, state, tmp,
 * log and ppd folders under the temporary directory, writes both configuration files and launches
 * cupsd in the foreground. It then polls lpstat until the scheduler reports that it is running.
 * addPdfPrinter() needs a started server: it writes a cups-pdf PPD, patched as asked, into the ppd
 * folder and registers it with lpadmin through run(), which passes the server address in the
 * child's own environment.
 */
#include "PrivateCupsServer.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTcpServer>
#include <QThread>

#include <pwd.h>
#include <signal.h>
#include <unistd.h>

namespace krevol::test {
namespace {

// Truncates any earlier file; true when the file opened and write() returned a non-negative count.
bool writeText(const QString &path, const QString &text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text.toUtf8()) >= 0;
}

// Binds an ephemeral loopback port and reads back the number the system chose; the probe closes on
// return, leaving the port for cupsd to bind. 0 means listening failed, and start() reports that
// as no free port.
int freePort()
{
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0))
        return 0;
    return probe.serverPort();
}

} // namespace

// Presence and value are kept apart so the destructor can tell an unset variable from an empty
// one.
PrivateCupsServer::PrivateCupsServer()
{
    m_hadPreviousServer = qEnvironmentVariableIsSet("CUPS_SERVER");
    m_previousServer = qgetenv("CUPS_SERVER");
}

// Whatever this object set, CUPS_SERVER ends as it was found: the old value again, or unset.
PrivateCupsServer::~PrivateCupsServer()
{
    stop();
    if (m_hadPreviousServer)
        qputenv("CUPS_SERVER", m_previousServer);
    else
        qunsetenv("CUPS_SERVER");
}

// The password entry of the real user wins over $HOME; HOME is read only when getpwuid finds no
// entry. The result is that home folder plus "/PDF".
QString PrivateCupsServer::outputFolder()
{
    const passwd *user = getpwuid(getuid());
    const QByteArray home = user ? QByteArray(user->pw_dir) : qgetenv("HOME");
    return QString::fromLocal8Bit(home) + QStringLiteral("/PDF");
}

bool PrivateCupsServer::start(QString &problem)
{
    // Both files are looked up at fixed system paths, so a missing package gives a reason here
    // instead of a failure later.
    if (!QFile::exists(QStringLiteral("/usr/sbin/cupsd")) || !QFile::exists(QStringLiteral("/usr/lib/cups/backend/cups-pdf"))) {
        problem = QStringLiteral("cupsd or the cups-pdf backend is not installed (scripts/install-deps.sh installs them)");
        return false;
    }
    // Every path below lives under this temporary folder, so start() cannot go on without it.
    if (!m_dir.isValid()) {
        problem = QStringLiteral("no temporary folder");
        return false;
    }
    const int port = freePort();
    if (port == 0) {
        problem = QStringLiteral("no free port on 127.0.0.1");
        return false;
    }
    const QString root = m_dir.path();
    for (const char *sub : {"spool", "cache", "state", "tmp", "log", "ppd"})
        QDir(root).mkpath(QString::fromLatin1(sub));
    // The scheduler drops to the lp user, which must reach its folders.
    QFile::setPermissions(root, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                    | QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther
                                    | QFileDevice::ExeOther);
    // Only root can chown; as any other user the folders keep their owner. A missing lp account
    // skips the handover, while any failed chown aborts start().
    if (geteuid() == 0) {
        if (const passwd *lp = getpwnam("lp"))
            for (const char *sub : {"spool", "cache", "tmp", "state"})
                if (chown(QFile::encodeName(root + QLatin1Char('/') + QString::fromLatin1(sub)).constData(),
                          lp->pw_uid, lp->pw_gid) != 0) {
                    problem = QStringLiteral("cannot hand the spool folders to lp");
                    return false;
                }
    }
    m_address = QStringLiteral("127.0.0.1:%1").arg(port);
    // Every operation is allowed from every client with no authentication, so lpadmin and lpstat
    // need no credentials.
    const QString policy = QStringLiteral("<Policy default>\n  <Limit All>\n    Order allow,deny\n    Allow all\n"
                                          "  </Limit>\n</Policy>\n<Location />\n  Order allow,deny\n  Allow all\n"
                                          "</Location>\n");
    // cupsd.conf holds the listener and the access rules. cups-files.conf sends every writable
    // folder and log into the temporary root, while filters and data come from the system
    // installation.
    if (!writeText(root + QStringLiteral("/cupsd.conf"),
                   QStringLiteral("Listen %1\nDefaultAuthType None\nLogLevel warn\nWebInterface No\nBrowsing No\n")
                           .arg(m_address)
                       + policy)
        || !writeText(root + QStringLiteral("/cups-files.conf"),
                      QStringLiteral("ServerRoot %1\nRequestRoot %1/spool\nCacheDir %1/cache\nStateDir %1/state\n"
                                     "TempDir %1/tmp\nAccessLog %1/log/access_log\nErrorLog %1/log/error_log\n"
                                     "PageLog %1/log/page_log\nServerBin /usr/lib/cups\nDataDir /usr/share/cups\n"
                                     "User lp\nGroup lp\n")
                          .arg(root))) {
        problem = QStringLiteral("cannot write the server's configuration");
        return false;
    }
    m_server.setProgram(QStringLiteral("/usr/sbin/cupsd"));
    // -f keeps cupsd in the foreground, so the QProcess child is the scheduler itself; -c and -s
    // select the two files just written.
    m_server.setArguments({QStringLiteral("-f"), QStringLiteral("-c"), root + QStringLiteral("/cupsd.conf"),
                           QStringLiteral("-s"), root + QStringLiteral("/cups-files.conf")});
    m_server.setProcessChannelMode(QProcess::MergedChannels);
    m_server.start();
    if (!m_server.waitForStarted(5000)) {
        problem = QStringLiteral("cupsd did not start: ") + m_server.errorString();
        return false;
    }
    // Kept because stop() signals the process directly by this id.
    m_pid = m_server.processId();
    // Set only after a successful launch, so a failed launch leaves CUPS_SERVER as it was.
    qputenv("CUPS_SERVER", m_address.toLatin1());
    QElapsedTimer waited;
    waited.start();
    QString output;
    // Polls every 100 ms for up to 10 s and succeeds as soon as lpstat -r says the scheduler is
    // running. If cupsd exits early, the loop ends at once instead of waiting out the time.
    while (waited.elapsed() < 10000) {
        if (run(QStringLiteral("lpstat"), {QStringLiteral("-r")}, output) && output.contains(QLatin1String("is running")))
            return true;
        if (m_server.state() == QProcess::NotRunning)
            break;
        QThread::msleep(100);
    }
    // The reason gathers cupsd's merged output and, when it can be read, its error log; stop()
    // then ends a server that is still running.
    problem = QStringLiteral("cupsd did not answer: ") + QString::fromLocal8Bit(m_server.readAll());
    QFile log(root + QStringLiteral("/log/error_log"));
    if (log.open(QIODevice::ReadOnly))
        problem += QString::fromLocal8Bit(log.readAll());
    stop();
    return false;
}

bool PrivateCupsServer::addPdfPrinter(const QString &name, const QString &imageableArea, bool duplex,
                                      QString &problem)
{
    QFile source(QStringLiteral("/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd"));
    if (!source.open(QIODevice::ReadOnly)) {
        problem = QStringLiteral("the cups-pdf PPD is missing");
        return false;
    }
    QByteArray ppd = source.readAll();
    // Only the exact A4 ImageableArea line of the shipped PPD is replaced; if it is not found,
    // nothing changes. For example, "18 18 577 824" leaves 18 points on every side of the 595 by
    // 842 sheet.
    if (!imageableArea.isEmpty())
        ppd.replace("*ImageableArea A4/A4: \"0 0 595 842\"",
                    "*ImageableArea A4/A4: \"" + imageableArea.toLatin1() + "\"");
    // Appends a Duplex option with off, long-edge and short-edge choices, so the queue advertises
    // two-sided printing.
    if (duplex)
        ppd += "*OpenUI *Duplex/Duplex: PickOne\n*DefaultDuplex: None\n"
               "*Duplex None/Off: \"<</Duplex false>>setpagedevice\"\n"
               "*Duplex DuplexNoTumble/Long Edge: \"<</Duplex true/Tumble false>>setpagedevice\"\n"
               "*Duplex DuplexTumble/Short Edge: \"<</Duplex true/Tumble true>>setpagedevice\"\n"
               "*CloseUI: *Duplex\n";
    // Named after the printer, so adding the same name again overwrites the earlier PPD.
    const QString ppdPath = m_dir.path() + QStringLiteral("/ppd/") + name + QStringLiteral(".ppd");
    QFile target(ppdPath);
    // A short write counts as a failure, as does a failed open.
    if (!target.open(QIODevice::WriteOnly) || target.write(ppd) != ppd.size()) {
        problem = QStringLiteral("cannot write the PPD");
        return false;
    }
    target.close();
    QString output;
    // -E enables the queue, -v sends its jobs to the cups-pdf backend and -P installs the PPD just
    // written; on failure lpadmin's merged output becomes the reason.
    if (!run(QStringLiteral("lpadmin"), {QStringLiteral("-p"), name, QStringLiteral("-E"), QStringLiteral("-v"),
                                         QStringLiteral("cups-pdf:/"), QStringLiteral("-P"), ppdPath},
             output)) {
        problem = QStringLiteral("lpadmin failed: ") + output;
        return false;
    }
    return true;
}

bool PrivateCupsServer::run(const QString &program, const QStringList &arguments, QString &output) const
{
    QProcess process;
    // The child inherits the system environment with CUPS_SERVER overridden by this server's
    // address.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("CUPS_SERVER"), m_address);
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    // waitForFinished also returns false for a program that never started, so both that case and a
    // 20 s overrun end here as "timed out".
    if (!process.waitForFinished(20000)) {
        process.kill();
        output = QStringLiteral("timed out");
        return false;
    }
    output = QString::fromLocal8Bit(process.readAll());
    // Success needs a normal exit with code 0; on failure the output is still filled in for the
    // caller's reason.
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

void PrivateCupsServer::stop()
{
    // m_pid is 0 before start() and after a stop, so later calls, including the destructor's, do
    // nothing.
    if (m_pid > 0) {
        ::kill(pid_t(m_pid), SIGTERM);
        if (!m_server.waitForFinished(5000)) {
            ::kill(pid_t(m_pid), SIGKILL);
            m_server.waitForFinished(2000);
        }
        m_pid = 0;
    }
}

} // namespace krevol::test
