#include "DataFileLock.h"

#include "system/Cp1250.h"
#include "system/FileOps.h"
#include "system/ProgramLog.h"
#include "system/Runtime.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

#include <cerrno>
#ifdef Q_OS_UNIX
#include <pwd.h>
#include <signal.h>
#include <unistd.h>
#endif

namespace krevol {
namespace {

const QString kLockTimeFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");
// A lock is one short line; more than this is no lock of ours.
constexpr qint64 kMostLockBytes = 4096;

QString systemUserName()
{
    for (const char *variable : {"USER", "USERNAME", "LOGNAME"}) {
        const QString name = qEnvironmentVariable(variable);
        if (!name.isEmpty())
            return name;
    }
#ifdef Q_OS_UNIX
    if (const passwd *entry = ::getpwuid(::getuid()))
        return QString::fromLocal8Bit(entry->pw_name);
#endif
    return QStringLiteral("?");
}

QDateTime nowToTheSecond()
{
    QDateTime now = runtime::clock().nowUtc().toLocalTime();
    return now.addMSecs(-now.time().msec());
}

QString encodable(const QString &text)
{
    QString result = text;
    for (QChar &c : result)
        if (!cp1250::canEncode(QString(c)) || c == QLatin1Char('\n'))
            c = QLatin1Char('?');
    return result;
}

QByteArray lockBytesAt(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.read(kMostLockBytes);
}

} // namespace

LockOwner LockOwner::thisProgram()
{
    return {systemUserName(), QSysInfo::machineHostName(), QCoreApplication::applicationPid(), QDateTime()};
}

QString lockFilePathFor(const QString &dataFile)
{
    const QFileInfo file(dataFile);
    return file.dir().filePath(QStringLiteral(".~lock.") + file.fileName() + QLatin1Char('#'));
}

QByteArray lockLine(const LockOwner &owner)
{
    QByteArray bytes;
    cp1250::encode(encodable(owner.user) + QLatin1Char(',') + encodable(owner.host) + QLatin1Char(',')
                       + QString::number(owner.pid) + QLatin1Char(',') + owner.since.toString(kLockTimeFormat),
                   bytes);
    return bytes + "\r\n";
}

std::optional<LockOwner> parseLockLine(const QByteArray &bytes)
{
    QByteArray line = bytes.left(kMostLockBytes);
    line.truncate(line.indexOf('\n') < 0 ? line.size() : line.indexOf('\n'));
    if (line.endsWith('\r'))
        line.chop(1);
    const QString text = cp1250::decode(line);
    // From the right: time, process, computer; the rest is the user's name.
    const qsizetype timeAt = text.lastIndexOf(QLatin1Char(','));
    const qsizetype pidAt = timeAt > 0 ? text.lastIndexOf(QLatin1Char(','), timeAt - 1) : -1;
    const qsizetype hostAt = pidAt > 0 ? text.lastIndexOf(QLatin1Char(','), pidAt - 1) : -1;
    if (hostAt <= 0)
        return std::nullopt;
    LockOwner owner;
    owner.user = text.left(hostAt);
    owner.host = text.mid(hostAt + 1, pidAt - hostAt - 1);
    bool number = false;
    owner.pid = text.mid(pidAt + 1, timeAt - pidAt - 1).toLongLong(&number);
    owner.since = QDateTime::fromString(text.mid(timeAt + 1), kLockTimeFormat);
    if (owner.host.isEmpty() || !number || owner.pid <= 0 || !owner.since.isValid())
        return std::nullopt;
    return owner;
}

bool lockMayBeHeld(const LockOwner &owner)
{
    if (owner.host != QSysInfo::machineHostName())
        return true; // another computer's processes cannot be seen from here
#ifdef Q_OS_UNIX
    if (owner.pid > 0 && pid_t(owner.pid) == owner.pid)
        return ::kill(pid_t(owner.pid), 0) == 0 || errno == EPERM;
    return false;
#else
    return true;
#endif
}

DataFileLock::DataFileLock(LockOwner self) : m_self(std::move(self)) {}

DataFileLock::~DataFileLock()
{
    release();
}

DataFileLock::Attempt DataFileLock::take(const QString &dataFile)
{
    if (!m_dataFile.isEmpty() && m_dataFile == dataFile)
        return {Outcome::Taken, {}};
    const QString path = lockFilePathFor(dataFile);
    LockOwner self = m_self;
    self.since = nowToTheSecond();
    const QByteArray bytes = lockLine(self);
    FileResult written = writeNewFileAtomically(path, bytes);
    if (!written && written.code == EEXIST) {
        const std::optional<LockOwner> holder = parseLockLine(lockBytesAt(path));
        if (holder && !holder->sameProgram(m_self) && lockMayBeHeld(*holder))
            return {Outcome::HeldByOther, *holder};
        // Our own lock from before, one a crash left behind, or one that
        // names no one: the lock writer never leaves a half line, so no
        // running program keeps such a lock. It is taken over.
        if (!holder)
            vFunZapiszLog(QStringLiteral("Nieczytelna blokada pliku przejęta: ") + path);
        written = writeFileAtomically(path, bytes);
        // Two programs taking over the same lock at once: the later one wins.
        const std::optional<LockOwner> now = parseLockLine(lockBytesAt(path));
        if (written && now && !now->sameProgram(m_self))
            return {Outcome::HeldByOther, *now};
    }
    if (!written)
        return {Outcome::NotLocked, {}};
    release();
    m_dataFile = dataFile;
    return {Outcome::Taken, {}};
}

void DataFileLock::release()
{
    if (m_dataFile.isEmpty())
        return;
    const QString path = lockFilePathFor(m_dataFile);
    m_dataFile.clear();
    const std::optional<LockOwner> holder = parseLockLine(lockBytesAt(path));
    if (holder && holder->sameProgram(m_self))
        removeFile(path);
}

std::optional<LockOwner> otherHolderOf(const QString &dataFile, const LockOwner &self)
{
    const std::optional<LockOwner> holder = parseLockLine(lockBytesAt(lockFilePathFor(dataFile)));
    if (holder && !holder->sameProgram(self) && lockMayBeHeld(*holder))
        return holder;
    return std::nullopt;
}

QString openedByText(const LockOwner &holder)
{
    return QStringLiteral("Plik jest otwarty przez użytkownika ") + holder.user + QStringLiteral(" na komputerze ")
        + holder.host + QStringLiteral(" (od ") + holder.since.toString(QStringLiteral("yyyy.MM.dd HH:mm:ss"))
        + QStringLiteral(").");
}

OpenMode lockForOpening(DataFileLock &lock, const QString &dataFile)
{
    const DataFileLock::Attempt attempt = lock.take(dataFile);
    if (attempt.outcome == DataFileLock::Outcome::Taken)
        return OpenMode::Normal;
    if (attempt.outcome == DataFileLock::Outcome::NotLocked) {
        lock.release();
        return OpenMode::Normal;
    }
    const LockOwner &holder = attempt.holder;
    const MessageAnswer answer = runtime::prompter().message(
        openedByText(holder) + QStringLiteral("\nCzy otworzyć go tylko do odczytu ?"),
        QStringLiteral("Plik w użyciu"), MessageIcon::Question, MessageButtons::YesNo);
    if (answer != MessageAnswer::Yes)
        return OpenMode::Cancelled;
    lock.release();
    return OpenMode::ReadOnly;
}

} // namespace krevol
