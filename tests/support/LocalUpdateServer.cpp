#include "LocalUpdateServer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSslCertificate>

namespace krevol::test {
namespace {

const char *kServerScript = R"(import http.server, ssl, sys, os
root, cert, key = sys.argv[1], sys.argv[2], sys.argv[3]
class Handler(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        path = os.path.join(root, self.path.lstrip('/'))
        if not os.path.isfile(path):
            self.send_error(404)
            return
        body = open(path, 'rb').read()
        length = len(body)
        if os.path.isfile(path + '.announce'):
            length = int(open(path + '.announce').read())
        self.send_response(200)
        self.send_header('Content-Length', str(length))
        self.end_headers()
        self.wfile.write(body)
        self.wfile.flush()
        self.close_connection = True
    def log_message(self, *args):
        pass
server = http.server.ThreadingHTTPServer(('127.0.0.1', 0), Handler)
context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
context.load_cert_chain(cert, key)
server.socket = context.wrap_socket(server.socket, server_side=True)
print(server.server_address[1], flush=True)
server.serve_forever()
)";

bool run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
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
    m_publicKey = publicKey.readAll().right(32);
    m_process.start(QStringLiteral("python3"), {dir + "/server.py", dir + "/www", dir + "/tls.crt", dir + "/tls.key"});
    if (!m_process.waitForReadyRead(15000))
        return false;
    m_port = m_process.readLine().trimmed().toInt();
    return m_port > 0;
}

void LocalUpdateServer::put(const QString &path, const QByteArray &bytes)
{
    const QString file = m_dir.path() + QStringLiteral("/www") + path;
    QDir().mkpath(QFileInfo(file).absolutePath());
    QFile out(file);
    if (out.open(QIODevice::WriteOnly))
        out.write(bytes);
}

QByteArray LocalUpdateServer::sign(const QByteArray &bytes)
{
    const QString dir = m_dir.path();
    QFile data(dir + QStringLiteral("/to-sign"));
    if (!data.open(QIODevice::WriteOnly))
        return {};
    data.write(bytes);
    data.close();
    if (!run(QStringLiteral("openssl"), {"pkeyutl", "-sign", "-inkey", dir + "/sign.key", "-rawin", "-in",
                                         dir + "/to-sign", "-out", dir + "/signature"}))
        return {};
    QFile signature(dir + QStringLiteral("/signature"));
    return signature.open(QIODevice::ReadOnly) ? signature.readAll() : QByteArray();
}

UpdateServer LocalUpdateServer::server() const
{
    UpdateServer server;
    server.base = QUrl(QStringLiteral("https://127.0.0.1:%1").arg(m_port));
    server.publicKey = m_publicKey;
    server.trustedCertificates = QSslCertificate::fromPath(m_dir.path() + QStringLiteral("/tls.crt"));
    server.timeoutMs = 10000;
    return server;
}

} // namespace krevol::test
