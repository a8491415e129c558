#pragma once
// The lock on an open data file: a small file ".~lock.<file name>#" beside
// it, naming who has it open (user, computer, process, since when), so that
// a second program on a shared drive does not overwrite the first one's work.
// The lock is advice between programs: it never stops a file being read and
// never touches the data file's bytes.
//
// Its first line is "user,host,pid,YYYY-MM-DD HH:MM:SS", as every version
// writes and reads it. A second line, "program,boot id,start ticks", tells
// the holding process from a later one that got the same number (after a
// restart of the computer, for one). Older versions read the first line
// only and treat such a lock as before; a lock of an older version (one
// line) is read as before, except that a process of its number that is
// plainly not one of these programs does not hold it.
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
    // From the second line ("" and 0 in a lock of an older version).
    QString program = {};  // the holding program's executable name
    QString bootId = {};   // the start of the computer it runs in
    qint64 startTicks = 0; // when its process started, in clock ticks since boot

    // The user, computer and process of this program (with its program,
    // boot id and start time), since now.
    static LockOwner thisProgram();
    bool sameProgram(const LockOwner &other) const
    {
        return user == other.user && host == other.host && pid == other.pid;
    }
};

// ".~lock.<file name>#" in the data file's folder.
QString lockFilePathFor(const QString &dataFile);
// "user,host,pid,YYYY-MM-DD HH:MM:SS" in Windows-1250 with CR LF, and
// "program,boot id,start ticks" below it when the owner names them;
// characters the code page cannot hold become "?". The user name may hold
// commas: the other fields of the first line are read from the right (so
// the program's name on the second).
QByteArray lockLine(const LockOwner &owner);
// The owner a lock file's bytes name; nothing when they name none. A second
// line that does not read is left out (the owner then reads as an older
// version's).
std::optional<LockOwner> parseLockLine(const QByteArray &bytes);
// Whether a lock names a program that may still run. On this computer it
// does not when its process is gone (a crash left the lock behind), when the
// computer has started again since, or when the process of that number is
// another one than wrote the lock.
bool lockMayBeHeld(const LockOwner &owner);

class DataFileLock
{
public:
    explicit DataFileLock(LockOwner self = LockOwner::thisProgram());
    ~DataFileLock();
    DataFileLock(const DataFileLock &) = delete;
    DataFileLock &operator=(const DataFileLock &) = delete;

    enum class Outcome {
        Taken,       // the lock is ours (a stale or damaged one taken over)
        NotLocked,   // the folder takes no lock file: the file is used without one
        HeldByOther,
        Unreadable   // something that cannot be read lies in the lock's place
    };
    struct Attempt
    {
        Outcome outcome = Outcome::NotLocked;
        LockOwner holder; // when HeldByOther
        QString problem;  // when Unreadable: what lies there, naming the file
    };
    // Locks `dataFile`; the lock held so far is let go only once the new
    // one is ours (the same file again stays locked). The lock is made with
    // an exclusive create; a stale one is taken over by one program only
    // (the others then find the new holder's lock), and read back after.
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

// Whether another program (not `self`, and not a crashed one) has `dataFile`
// open: the sentence that says so ("" when none). A lock that cannot be read
// counts as held, and the sentence says what lies there.
QString fileInUseText(const QString &dataFile, const LockOwner &self = LockOwner::thisProgram());
// "Plik jest otwarty przez użytkownika <user> na komputerze <host> (od <time>)."
// and, when the lock names it, "\nProgram: <program>, proces <pid>."
QString openedByText(const LockOwner &holder);

// What opening a data file does about its lock: takes it; when another
// program holds it asks "Plik w użyciu" whether to open it read-only; when
// the lock cannot be read says so and opens the file read-only.
enum class OpenMode { Normal, ReadOnly, Cancelled };
OpenMode lockForOpening(DataFileLock &lock, const QString &dataFile);

} // namespace krevol
