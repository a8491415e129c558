#include "BackupCopies.h"

#include "CrashRecovery.h"
#include "DataFile.h"
#include "Session.h"
#include "StudentBlock.h"
#include "BackupOrder.h"
#include "system/Folders.h"
#include "system/ProgramLog.h"
#include "system/RegularFile.h"
#include "system/SideFiles.h"
#include "system/Runtime.h"
#include "system/TextFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <cerrno>

namespace krevol {
namespace {

const QString kStampFormat = QStringLiteral("yyyy-MM-dd_HHmmss");
// More copies of one file in one second than this is no save a user makes.
constexpr int kMostCopiesPerSecond = 1000;

QString dataFileStem(const QString &dataFile)
{
    const QString name = QFileInfo(dataFile).fileName();
    const QString suffix = QLatin1Char('.') + kDataFileSuffix;
    return name.endsWith(suffix, Qt::CaseInsensitive) ? name.chopped(suffix.size()) : name;
}

QString copyName(const QString &stem, const QDateTime &made, int serial)
{
    QString name = stem + QLatin1Char('_') + made.toString(kStampFormat);
    if (serial > 1)
        name += QLatin1Char('-') + QString::number(serial);
    return name + QLatin1Char('.') + kDataFileSuffix;
}

// "<stem>_<stamp>[-<serial>].kbrp"; the stem is any text when not given.
QRegularExpression copyPattern(const QString &stem)
{
    const QString head = stem.isEmpty() ? QStringLiteral("(.+)") : QLatin1Char('(') + QRegularExpression::escape(stem) + QLatin1Char(')');
    return QRegularExpression(QLatin1Char('^') + head
                              + QStringLiteral("_(\\d{4}-\\d{2}-\\d{2}_\\d{6})(?:-(\\d+))?\\.") + kDataFileSuffix
                              + QLatin1Char('$'));
}

// The copies made in the order list come after (are newer than) those made
// before the list was kept, in the list's order; among the others the date
// in the name decides.
bool newerFirst(const BackupCopy &a, const BackupCopy &b)
{
    if (a.listPosition != b.listPosition)
        return a.listPosition > b.listPosition;
    if (a.made != b.made)
        return a.made > b.made;
    if (a.serial != b.serial)
        return a.serial > b.serial;
    return a.path < b.path;
}

QString logBackupProblem(const QString &dataFile, const QString &why)
{
    vFunZapiszLog(QStringLiteral("Nie utworzono kopii zapasowej pliku ") + dataFile + why);
    return QString();
}

// The copies' folder when it is a real folder of the working folder (made
// when missing); "" otherwise. A link or a file in its place is never
// written or deleted through.
QString usableBackupFolder(const QString &dataFile)
{
    const QString folder = backupFolder();
    if (folder.isEmpty() || isRealFolder(folder))
        return folder;
    const QFileInfo info(folder);
    if (info.exists() || info.isSymLink())
        return logBackupProblem(dataFile, QStringLiteral(": ") + folder
                                              + QStringLiteral(" nie jest zwykłym katalogiem (to dowiązanie albo plik),"
                                                               " więc kopie nie są w nim zapisywane ani usuwane."));
    const FileResult made = makeDirectory(folder);
    if (!made)
        return logBackupProblem(dataFile, QStringLiteral(" w katalogu ") + folder + QStringLiteral("\nKod błędu: ")
                                              + QString::number(made.code));
    return folder;
}

QList<BackupCopy> copiesIn(const QString &folder, const QString &stem, const QStringList &order)
{
    QHash<QString, int> position;
    for (int i = 0; i < order.size(); ++i)
        position.insert(order.at(i), i);
    QList<BackupCopy> copies;
    const QRegularExpression pattern = copyPattern(stem);
    const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files | QDir::Hidden);
    for (const QFileInfo &file : files) {
        const QRegularExpressionMatch match = pattern.match(file.fileName());
        if (!match.hasMatch() || file.isSymLink())
            continue;
        BackupCopy copy;
        copy.made = QDateTime::fromString(match.captured(2), kStampFormat);
        if (!copy.made.isValid())
            continue;
        copy.path = QDir::toNativeSeparators(file.absoluteFilePath());
        copy.dataFileName = match.captured(1);
        copy.serial = match.captured(3).isEmpty() ? 1 : qMax(1, match.captured(3).toInt());
        copy.size = file.size();
        copy.listPosition = position.value(file.fileName(), -1);
        copies << copy;
    }
    std::sort(copies.begin(), copies.end(), newerFirst);
    return copies;
}

struct KeptCopy
{
    QString folder;
    QString name; // "" when no copy was made
    QByteArray bytes; // the version it holds
};

// The copy of the version about to be replaced; no name when there is none
// (a new file) or it could not be made (then logged).
KeptCopy keepBackupCopy(const QString &dataFile)
{
    KeptCopy copy;
    if (!fileExists(dataFile))
        return copy;
    const RegularFileResult read = readRegularFile(dataFile, copy.bytes);
    if (!read) {
        logBackupProblem(dataFile, QStringLiteral("\nKod błędu: ") + QString::number(read.code));
        return copy;
    }
    copy.folder = usableBackupFolder(dataFile);
    if (copy.folder.isEmpty())
        return copy;
    const QDateTime now = runtime::clock().nowUtc().toLocalTime();
    const QString stem = dataFileStem(dataFile);
    FileResult result;
    for (int serial = 1; serial <= kMostCopiesPerSecond; ++serial) {
        const QString name = copyName(stem, now, serial);
        result = writeNewFileAtomically(joinPath(copy.folder, name), copy.bytes);
        if (result) {
            copy.name = name;
            return copy;
        }
        if (result.code != EEXIST)
            break;
    }
    logBackupProblem(dataFile, QStringLiteral(" w katalogu ") + copy.folder + QStringLiteral("\nKod błędu: ")
                                   + QString::number(result.code));
    return copy;
}

// Whether the data file still holds the version the copy keeps.
bool stillHolds(const QString &dataFile, const QByteArray &bytes)
{
    QByteArray now;
    return readRegularFile(dataFile, now) && now == bytes;
}

// Notes the copy just made as the newest in the order list, then deletes the
// copies of the same data file beyond the newest kBackupCopiesKept (never the
// one just made) and what killed copies left half-written.
void recordAndPrune(const KeptCopy &copy, const QString &dataFile)
{
    const QString stem = dataFileStem(dataFile);
    QStringList order = readBackupOrder(copy.folder);
    order.removeAll(copy.name);
    order << copy.name;
    const QList<BackupCopy> copies = copiesIn(copy.folder, stem, order);
    QSet<QString> pruned;
    for (qsizetype i = kBackupCopiesKept; i < copies.size(); ++i)
        pruned.insert(QFileInfo(copies.at(i).path).fileName());
    pruned.remove(copy.name);
    QStringList kept;
    for (const QString &name : std::as_const(order))
        if (!pruned.contains(name) && isRegularFileNoFollow(joinPath(copy.folder, name)))
            kept << name;
    // Written before anything is deleted: a copy deleted is never one the list still ranks as new.
    if (const FileResult recorded = writeBackupOrder(copy.folder, kept); !recorded)
        vFunZapiszLog(QStringLiteral("Nie zapisano kolejności kopii zapasowych w pliku ")
                      + joinPath(copy.folder, kBackupOrderFileName) + QStringLiteral("\nKod błędu: ")
                      + QString::number(recorded.code));
    for (const QString &name : std::as_const(pruned))
        removeRegularFileIn(copy.folder, name);
    QFile made;
    const QRegularExpression copyOfThisFile = copyPattern(stem);
    if (openRegularFile(made, joinPath(copy.folder, copy.name), Links::Refuse))
        removeStaleSideFiles(copy.folder, [&](const QString &target) { return copyOfThisFile.match(target).hasMatch(); },
                             made.handle());
}

} // namespace

QString backupFolder()
{
    return workingFile(kBackupFolderName);
}

QList<BackupCopy> backupCopiesOf(const QString &dataFile)
{
    const QString folder = backupFolder();
    if (folder.isEmpty() || !isRealFolder(folder))
        return {};
    return copiesIn(folder, dataFile.isEmpty() ? QString() : dataFileStem(dataFile), readBackupOrder(folder));
}

int studentCountIn(const QString &path)
{
    TextLineReader reader(path);
    if (!reader.open())
        return -1;
    int count = 0;
    QString line;
    while (reader.readLine(line))
        if (block::isHeader(line))
            ++count;
    return count;
}

FileResult replaceKeepingBackup(const QString &dataFile, const std::function<FileResult()> &write)
{
    const KeptCopy copy = keepBackupCopy(dataFile);
    const FileResult written = write();
    if (copy.name.isEmpty())
        return written;
    // A failure that left the old version in place keeps nothing new. One
    // that came after the new version took its place (the folder's sync, a
    // write in place cut short) keeps the copy: it is the old version's only one.
    if (!written && stillHolds(dataFile, copy.bytes)) {
        removeRegularFileIn(copy.folder, copy.name);
        return written;
    }
    recordAndPrune(copy, dataFile);
    return written;
}

bool openBackupCopy(Session &session, const QString &copy)
{
    if (!bFunOtworzPlikSwiadectw(session, copy))
        return false;
    if (session.workingCopyPath() == strFunSciezkaKopiiRoboczej())
        rememberWorkingCopySource(QString());
    session.dataFilePath.clear();
    session.changed = true;
    session.readOnly = false;
    return true;
}

} // namespace krevol
