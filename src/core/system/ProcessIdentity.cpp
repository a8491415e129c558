#include "ProcessIdentity.h"

#include "RegularFile.h"

#include <QByteArray>
#include <QFile>
#include <QList>

#include <cerrno>
#ifdef Q_OS_UNIX
#include <signal.h>
#endif

namespace krevol::process {
namespace {

// The system's small text files: a few hundred bytes.
constexpr qint64 kMostProcBytes = 4096;

QByteArray procFile(const QString &path)
{
    QByteArray bytes;
#ifdef Q_OS_LINUX
    // The system's files report a size of 0: read what they give.
    QFile file;
    if (openRegularFile(file, path, Links::Follow))
        bytes = file.read(kMostProcBytes);
#else
    Q_UNUSED(path);
#endif
    return bytes;
}

QString procPath(qint64 pid, const char *entry)
{
    return QStringLiteral("/proc/%1/").arg(pid) + QLatin1String(entry);
}

} // namespace

QString bootId()
{
    return QString::fromLatin1(procFile(QStringLiteral("/proc/sys/kernel/random/boot_id")).trimmed());
}

qint64 startTicks(qint64 pid)
{
    if (pid <= 0)
        return 0;
    // "pid (name) state ppid ...": the name may hold blanks and brackets, so
    // the fields are counted after the last ')'; the start time is field 22.
    const QByteArray stat = procFile(procPath(pid, "stat"));
    const qsizetype nameEnd = stat.lastIndexOf(')');
    if (nameEnd < 0)
        return 0;
    const QList<QByteArray> fields = stat.mid(nameEnd + 1).simplified().split(' ');
    constexpr int kStartTimeAfterName = 22 - 3;
    if (fields.size() <= kStartTimeAfterName)
        return 0;
    bool number = false;
    const qint64 ticks = fields.at(kStartTimeAfterName).toLongLong(&number);
    return number && ticks > 0 ? ticks : 0;
}

QString name(qint64 pid)
{
    return pid > 0 ? QString::fromLocal8Bit(procFile(procPath(pid, "comm")).trimmed()) : QString();
}

bool isRunning(qint64 pid)
{
#ifdef Q_OS_UNIX
    if (pid <= 0 || pid_t(pid) != pid)
        return false;
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
#else
    Q_UNUSED(pid);
    return true;
#endif
}

} // namespace krevol::process
