/*
 * Sets up a throwaway HTTPS update server in a temporary folder. start() writes a Python server
 * script, makes a self-signed TLS certificate and an Ed25519 signing key with openssl, launches
 * the script and reads the port it chose. put() and served() place files under the served "www"
 * folder, and sign() and signFile() make raw signatures with the same key. server() packs the
 * address, certificate and public key for the client, so it needs a successful start() first,
 * since only start() sets the port and key.
 */
#include "LocalUpdateServer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSslCertificate>

namespace krevol::test {
namespace {

// The script binds port 0 so the system picks a free port, prints that port as its first stdout
// line for start(), and exits on its own once its parent process changes.
const char *kServerScript = R"(import http.server, ssl, sys, os, time, threading
root, cert, key = sys.argv[1], sys.argv[2], sys.argv[3]
class Handler(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        path = os.path.join(root, self.path.lstrip('/'))
        if not os.path.isfile(path):
            self.send_error(404)
            return
        length = os.path.getsize(path)
        if os.path.isfile(path + '.announce'):
            length = int(open(path + '.announce').read())
        pause = float(open(path + '.trickle').read()) if os.path.isfile(path + '.trickle') else 0
        self.send_response(200)
        self.send_header('Content-Length', str(length))
        self.end_headers()
        self.wfile.flush()
        self.close_connection = True
        try:
            with open(path, 'rb') as body:
                while True:
                    piece = body.read(1 if pause else 1 << 20)
                    if not piece:
                        break
                    self.wfile.write(piece)
                    self.wfile.flush()
                    time.sleep(pause)
        except (BrokenPipeError, ConnectionResetError, ssl.SSLError):
            pass
    def log_message(self, *args):
        pass
# Ends with the test that started it, even when that test was killed.
def watch(parent=os.getppid()):
    while os.getppid() == parent:
        time.sleep(0.5)
    os._exit(0)
threading.Thread(target=watch, daemon=True).start()
server = http.server.ThreadingHTTPServer(('127.0.0.1', 0), Handler)
context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
context.load_cert_chain(cert, key)
server.socket = context.wrap_socket(server.socket, server_side=True)
print(server.server_address[1], flush=True)
server.serve_forever()
)";

// The server and its tools run without the fault library a test may have
// preloaded: their own files are not the test's to fail.
QProcessEnvironment cleanEnvironment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // keys() returns a list, so removing entries while looping over it leaves the loop intact.
    for (const QString &name : environment.keys())
        if (name == QLatin1String("LD_PRELOAD") || name.startsWith(QLatin1String("KREVOL_FAULT_")))
            environment.remove(name);
    return environment;
}

bool run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.setProcessEnvironment(cleanEnvironment());
    process.start(program, arguments);
    // A helper counts as successful only if it ends within 30 s, normally, with exit code 0.
    return process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

} // namespace

LocalUpdateServer::LocalUpdateServer() = default;

LocalUpdateServer::~LocalUpdateServer()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill(); // this server's own process, by its id
        m_process.waitForFinished(5000);
    }
}

bool LocalUpdateServer::start()
{
    const QString dir = m_dir.path();
    QDir().mkpath(dir + QStringLiteral("/www"));
    QFile script(dir + QStringLiteral("/server.py"));
    if (!script.open(QIODevice::WriteOnly) || script.write(kServerScript) < 0)
        return false;
    script.close();
    if (!run(QStringLiteral("openssl"),
             {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes", "-days", "2",
              "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1", "-keyout", dir + "/tls.key",
              "-out", dir + "/tls.crt"})
        || !run(QStringLiteral("openssl"), {"genpkey", "-algorithm", "ed25519", "-out", dir + "/sign.key"})
        || !run(QStringLiteral("openssl"),
                {"pkey", "-in", dir + "/sign.key", "-pubout", "-outform", "DER", "-out", dir + "/sign.pub"}))
        return false;
    QFile publicKey(dir + QStringLiteral("/sign.pub"));
    if (!publicKey.open(QIODevice::ReadOnly))
        return false;
    // The DER SubjectPublicKeyInfo of an Ed25519 key ends with the 32-byte raw key, and right(32)
    // keeps just that.
    m_publicKey = publicKey.readAll().right(32);
    m_process.setProcessEnvironment(cleanEnvironment());
    m_process.start(QStringLiteral("python3"), {dir + "/server.py", dir + "/www", dir + "/tls.crt", dir + "/tls.key"});
    // Waits up to 15 s for the script to print its port; if nothing is printed, the server did not
    // come up.
    if (!m_process.waitForReadyRead(15000))
        return false;
    m_port = m_process.readLine().trimmed().toInt();
    // A first line that is not a number parses as 0, which counts as failure.
    return m_port > 0;
}

void LocalUpdateServer::put(const QString &path, const QByteArray &bytes)
{
    // Parent folders are made as needed; if the file cannot be opened, nothing is written and no
    // error is reported.
    const QString file = served(path);
    QDir().mkpath(QFileInfo(file).absolutePath());
    QFile out(file);
    if (out.open(QIODevice::WriteOnly))
        out.write(bytes);
}

QByteArray LocalUpdateServer::sign(const QByteArray &bytes)
{
    // Each call overwrites the same "to-sign" file before signing it.
    QFile data(m_dir.path() + QStringLiteral("/to-sign"));
    if (!data.open(QIODevice::WriteOnly))
        return {};
    data.write(bytes);
    data.close();
    return signFile(data.fileName());
}

QByteArray LocalUpdateServer::signFile(const QString &file)
{
    const QString dir = m_dir.path();
    // -rawin signs the input bytes themselves, as Ed25519 requires; an empty result means openssl
    // failed or the shared "signature" file could not be read.
    if (!run(QStringLiteral("openssl"), {"pkeyutl", "-sign", "-inkey", dir + "/sign.key", "-rawin", "-in", file,
                                         "-out", dir + "/signature"}))
        return {};
    QFile signature(dir + QStringLiteral("/signature"));
    return signature.open(QIODevice::ReadOnly) ? signature.readAll() : QByteArray();
}

QString LocalUpdateServer::served(const QString &path) const
{
    // `path` is appended as is, so "/a.bin" maps to <dir>/www/a.bin.
    return m_dir.path() + QStringLiteral("/www") + path;
}

UpdateServer LocalUpdateServer::server() const
{
    UpdateServer server;
    server.base = QUrl(QStringLiteral("https://127.0.0.1:%1").arg(m_port));
    server.publicKey = m_publicKey;
    // The certificate made in start() is read back from disk for the client to trust.
    server.trustedCertificates = QSslCertificate::fromPath(m_dir.path() + QStringLiteral("/tls.crt"));
    server.timeoutMs = 10000;
    return server;
}

} // namespace krevol::test
