#include "DataFileLock.h"

#include "system/Cp1250.h"
#include "system/ErrorReport.h"
#include "system/FileOps.h"
#include "system/ProcessIdentity.h"
#include "system/ProgramLog.h"
#include "system/RegularFile.h"
#include "system/Runtime.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QThread>

#include <cerrno>
#ifdef Q_OS_UNIX
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace krevol {
namespace {

const QString kLockTimeFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");
// A lock is two short lines; more than this is no lock of ours.
constexpr qint64 kMostLockBytes = 4096;
// The executable names of this program's versions (the desktop program and
// its command-line tool start with it).
const QString kProgramName = QStringLiteral("krevol-przys");
// Another program taking a stale lock over at the same moment finishes in
// milliseconds; this is how long its take-over is waited for.
constexpr int kMostTakeOverRounds = 100;
constexpr int kTakeOverPauseMs = 20;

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
        if (!cp1250::canEncode(QString(c)) || c == QLatin1Char('\n') || c == QLatin1Char('\r'))
            c = QLatin1Char('?');
    return result;
}

QString firstLine(const QByteArray &bytes, qsizetype *next)
{
    qsizetype end = bytes.indexOf('\n');
    *next = end < 0 ? bytes.size() : end + 1;
    QByteArray line = bytes.left(end < 0 ? bytes.size() : end);
    if (line.endsWith('\r'))
        line.chop(1);
    return cp1250::decode(line);
}

// "program,boot id,start ticks", read from the right; false when it does not read.
bool readIdentityLine(const QString &text, LockOwner &owner)
{
    const qsizetype ticksAt = text.lastIndexOf(QLatin1Char(','));
    const qsizetype bootAt = ticksAt > 0 ? text.lastIndexOf(QLatin1Char(','), ticksAt - 1) : -1;
    if (bootAt <= 0)
        return false;
    bool number = false;
    const qint64 ticks = text.mid(ticksAt + 1).toLongLong(&number);
    if (!number || ticks < 0)
        return false;
    owner.program = text.left(bootAt);
    owner.bootId = text.mid(bootAt + 1, ticksAt - bootAt - 1);
    owner.startTicks = ticks;
    return true;
}

struct LockRead
{
    bool ok = false;
    QByteArray bytes;
    QString problem; // when !ok and something other than nothing lies there
};

QString unreadableLockText(const QString &path, const RegularFileResult &opened)
{
    return QStringLiteral("Nie można sprawdzić, czy plik jest otwarty w innym programie.\n")
        + (opened.problem.isEmpty() ? QStringLiteral("Nie można odczytać pliku blokady:\n") + path
                                          + QStringLiteral("\nKod błędu: ") + QString::number(opened.code)
                                    : opened.problem);
}

// The lock's bytes; a lock is never followed through a link or waited for.
LockRead readLock(QFile &file, const QString &path)
{
    LockRead read;
    const RegularFileResult opened = openRegularFile(file, path, Links::Refuse);
    if (!opened) {
        if (opened.code != ENOENT)
            read.problem = unreadableLockText(path, opened);
        return read;
    }
    read.ok = true;
    read.bytes = file.read(kMostLockBytes);
    return read;
}

LockRead readLockAt(const QString &path)
{
    QFile file;
    return readLock(file, path);
}

enum class TakeOver { Replaced, Busy, Moved, Failed };

// Replaces the stale lock `held` (open at `path`) with ours. Programs
// taking over the same stale lock each hold it with flock() in turn; the
// first replaces it, and the others then find that the path names another
// file (ours) and read that instead.
TakeOver replaceStaleLock(QFile &held, const QString &path, const QByteArray &bytes)
{
#ifdef Q_OS_UNIX
    const int fd = held.handle();
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        return TakeOver::Busy;
    // (A file system without flock() takes the lock over unguarded.)
    struct stat heldStatus {};
    struct stat named {};
    if (::fstat(fd, &heldStatus) != 0 || ::lstat(QFile::encodeName(path).constData(), &named) != 0
        || heldStatus.st_dev != named.st_dev || heldStatus.st_ino != named.st_ino)
        return TakeOver::Moved;
#endif
    return writeFileAtomically(path, bytes) ? TakeOver::Replaced : TakeOver::Failed;
}

} // namespace

LockOwner LockOwner::thisProgram()
{
    // The same for the life of the process.
    static const LockOwner identity = [] {
        LockOwner owner;
        owner.bootId = process::bootId();
        owner.startTicks = process::startTicks(QCoreApplication::applicationPid());
        return owner;
    }();
    LockOwner owner = identity;
    if (QCoreApplication::instance())
        owner.program = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    owner.user = systemUserName();
    owner.host = QSysInfo::machineHostName();
    owner.pid = QCoreApplication::applicationPid();
    return owner;
}

QString lockFilePathFor(const QString &dataFile)
{
    const QFileInfo file(dataFile);
    return file.dir().filePath(QStringLiteral(".~lock.") + file.fileName() + QLatin1Char('#'));
}

QByteArray lockLine(const LockOwner &owner)
{
    QString text = encodable(owner.user) + QLatin1Char(',') + encodable(owner.host) + QLatin1Char(',')
        + QString::number(owner.pid) + QLatin1Char(',') + owner.since.toString(kLockTimeFormat) + QStringLiteral("\r\n");
    if (!owner.program.isEmpty() || !owner.bootId.isEmpty() || owner.startTicks > 0) {
        QString boot = encodable(owner.bootId);
        boot.replace(QLatin1Char(','), QLatin1Char('?'));
        text += encodable(owner.program) + QLatin1Char(',') + boot + QLatin1Char(',')
            + QString::number(qMax<qint64>(0, owner.startTicks)) + QStringLiteral("\r\n");
    }
    QByteArray bytes;
    cp1250::encode(text, bytes);
    return bytes;
}

std::optional<LockOwner> parseLockLine(const QByteArray &bytes)
{
    const QByteArray bounded = bytes.left(kMostLockBytes);
    qsizetype next = 0;
    const QString text = firstLine(bounded, &next);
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
    qsizetype after = 0;
    LockOwner identity;
    if (readIdentityLine(firstLine(bounded.mid(next), &after), identity)) {
        owner.program = identity.program;
        owner.bootId = identity.bootId;
        owner.startTicks = identity.startTicks;
    }
    return owner;
}

bool lockMayBeHeld(const LockOwner &owner)
{
    if (owner.host != QSysInfo::machineHostName())
        return true; // another computer's processes cannot be seen from here
    // Written before this computer last started: no process of that start runs now.
    const QString boot = process::bootId();
    if (!owner.bootId.isEmpty() && !boot.isEmpty() && owner.bootId != boot)
        return false;
    if (!process::isRunning(owner.pid))
        return false;
    // The number given again to a later process.
    if (owner.startTicks > 0) {
        const qint64 ticks = process::startTicks(owner.pid);
        return ticks == 0 || ticks == owner.startTicks;
    }
    // An older version's lock names no start time: a process of its number
    // that is not one of these programs does not hold it.
    if (owner.program.isEmpty()) {
        const QString name = process::name(owner.pid);
        return name.isEmpty() || name.startsWith(kProgramName);
    }
    return true;
}

DataFileLock::DataFileLock(LockOwner self) : m_self(std::move(self)) {}

DataFileLock::~DataFileLock()
{
    release();
}

DataFileLock::Attempt DataFileLock::take(const QString &dataFile)
{
    if (!m_dataFile.isEmpty() && m_dataFile == dataFile)
        return {Outcome::Taken, {}, {}};
    const QString path = lockFilePathFor(dataFile);
    LockOwner self = m_self;
    self.since = nowToTheSecond();
    const QByteArray bytes = lockLine(self);
    for (int round = 0; round < kMostTakeOverRounds; ++round) {
        const FileResult created = writeNewFileAtomically(path, bytes);
        if (!created && created.code != EEXIST)
            return {Outcome::NotLocked, {}, {}};
        if (!created) {
            QFile held;
            const LockRead current = readLock(held, path);
            if (!current.ok) {
                if (current.problem.isEmpty())
                    continue; // let go meanwhile: made anew in the next round
                return {Outcome::Unreadable, {}, current.problem};
            }
            const std::optional<LockOwner> holder = parseLockLine(current.bytes);
            if (holder && !holder->sameProgram(m_self) && lockMayBeHeld(*holder))
                return {Outcome::HeldByOther, *holder, {}};
            // Our own lock from before, one a crash left behind, or one that
            // names no one: the lock writer never leaves a half line, so no
            // running program keeps such a lock. It is taken over.
            const TakeOver takeOver = replaceStaleLock(held, path, bytes);
            if (takeOver == TakeOver::Failed)
                return {Outcome::NotLocked, {}, {}};
            if (takeOver != TakeOver::Replaced) {
                held.close();
                if (takeOver == TakeOver::Busy)
                    QThread::msleep(kTakeOverPauseMs);
                continue;
            }
            if (!holder)
                vFunZapiszLog(QStringLiteral("Nieczytelna blokada pliku przejęta: ") + path);
        }
        // Read back: a program of an older version takes a stale lock over
        // without the guard, and the later one wins.
        const std::optional<LockOwner> now = parseLockLine(readLockAt(path).bytes);
        if (now && !now->sameProgram(m_self))
            return {Outcome::HeldByOther, *now, {}};
        if (!now)
            return {Outcome::NotLocked, {}, {}};
        release();
        m_dataFile = dataFile;
        return {Outcome::Taken, {}, {}};
    }
    return {Outcome::Unreadable, {},
            QStringLiteral("Nie można sprawdzić, czy plik jest otwarty w innym programie.\nBlokada pliku zmienia się bez przerwy:\n")
                + path};
}

void DataFileLock::release()
{
    if (m_dataFile.isEmpty())
        return;
    const QString path = lockFilePathFor(m_dataFile);
    m_dataFile.clear();
    const std::optional<LockOwner> holder = parseLockLine(readLockAt(path).bytes);
    if (holder && holder->sameProgram(m_self))
        removeFile(path);
}

QString fileInUseText(const QString &dataFile, const LockOwner &self)
{
    const LockRead lock = readLockAt(lockFilePathFor(dataFile));
    if (!lock.ok)
        return lock.problem;
    const std::optional<LockOwner> holder = parseLockLine(lock.bytes);
    if (holder && !holder->sameProgram(self) && lockMayBeHeld(*holder))
        return openedByText(*holder);
    return QString();
}

QString openedByText(const LockOwner &holder)
{
    QString text = QStringLiteral("Plik jest otwarty przez użytkownika ") + holder.user + QStringLiteral(" na komputerze ")
        + holder.host + QStringLiteral(" (od ") + holder.since.toString(QStringLiteral("yyyy.MM.dd HH:mm:ss"))
        + QStringLiteral(").");
    if (!holder.program.isEmpty())
        text += QStringLiteral("\nProgram: ") + holder.program + QStringLiteral(", proces ") + QString::number(holder.pid)
            + QLatin1Char('.');
    return text;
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
    if (attempt.outcome == DataFileLock::Outcome::Unreadable) {
        // Whoever may have the file open, its work is not overwritten.
        reportWarning(attempt.problem + QStringLiteral("\nPlik zostanie otwarty tylko do odczytu."),
                      QStringLiteral("Plik w użyciu"));
        lock.release();
        return OpenMode::ReadOnly;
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
