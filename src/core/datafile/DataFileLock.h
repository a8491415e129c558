#pragma once
// The lock on an open data file: a one-line file ".~lock.<file name>#" beside
// it, naming who has it open (user, computer, process, since when), so that
// a second program on a shared drive does not overwrite the first one's work.
// The lock is advice between programs: it never stops a file being read and
// never touches the data file's bytes.
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <optional>

namespace krevol {

struct LockOwner
{
    QString user;
    QString host;
    qint64 pid = 0;
    QDateTime since; // local time, to the second

    // The user, computer and process of this program, since now.
    static LockOwner thisProgram();
    bool sameProgram(const LockOwner &other) const
    {
        return user == other.user && host == other.host && pid == other.pid;
    }
};

// ".~lock.<file name>#" in the data file's folder.
QString lockFilePathFor(const QString &dataFile);
// "user,host,pid,YYYY-MM-DD HH:MM:SS" in Windows-1250 with CR LF; characters
// the code page cannot hold become "?". The user name may hold commas: the
// other fields are read from the right.
QByteArray lockLine(const LockOwner &owner);
// The owner a lock file's bytes name; nothing when they name none.
std::optional<LockOwner> parseLockLine(const QByteArray &bytes);
// Whether a lock names a program that may still run: one on this computer
// whose process is gone is not (a crash left the lock behind).
bool lockMayBeHeld(const LockOwner &owner);

class DataFileLock
{
public:
    explicit DataFileLock(LockOwner self = LockOwner::thisProgram());
    ~DataFileLock();
    DataFileLock(const DataFileLock &) = delete;
    DataFileLock &operator=(const DataFileLock &) = delete;

    enum class Outcome {
        Taken,     // the lock is ours (a stale or unreadable one taken over)
        NotLocked, // the folder takes no lock file: the file is used without one
        HeldByOther
    };
    struct Attempt
    {
        Outcome outcome = Outcome::NotLocked;
        LockOwner holder; // when HeldByOther
    };
    // Locks `dataFile`; the lock held so far is let go only once the new
    // one is ours (the same file again stays locked).
    Attempt take(const QString &dataFile);
    // Removes the lock file, unless another program has taken it over since.
    void release();
    // The data file this lock is on ("" when none).
    const QString &dataFile() const { return m_dataFile; }
    const LockOwner &self() const { return m_self; }

private:
    LockOwner m_self;
    QString m_dataFile;
};

// The other program that holds the lock of `dataFile` (not `self`, and not
// a crashed one), if any.
std::optional<LockOwner> otherHolderOf(const QString &dataFile, const LockOwner &self = LockOwner::thisProgram());
// "Plik jest otwarty przez użytkownika <user> na komputerze <host> (od <time>)."
QString openedByText(const LockOwner &holder);

// What opening a data file does about its lock: takes it; when another
// program holds it asks "Plik w użyciu" whether to open it read-only.
enum class OpenMode { Normal, ReadOnly, Cancelled };
OpenMode lockForOpening(DataFileLock &lock, const QString &dataFile);

} // namespace krevol
