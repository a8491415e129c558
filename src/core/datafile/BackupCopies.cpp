#include "BackupCopies.h"

#include "CrashRecovery.h"
#include "DataFile.h"
#include "Session.h"
#include "StudentBlock.h"
#include "system/Folders.h"
#include "system/ProgramLog.h"
#include "system/Runtime.h"
#include "system/TextFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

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

bool newerFirst(const BackupCopy &a, const BackupCopy &b)
{
    if (a.made != b.made)
        return a.made > b.made;
    if (a.serial != b.serial)
        return a.serial > b.serial;
    return a.path < b.path;
}

QByteArray bytesOf(const QString &path, bool *ok)
{
    QFile file(path);
    *ok = file.open(QIODevice::ReadOnly);
    const QByteArray bytes = *ok ? file.readAll() : QByteArray();
    *ok = *ok && file.error() == QFile::NoError;
    return bytes;
}

// The copy of the version about to be replaced; "" when there is none (a
// new file) or it could not be made (then logged).
QString keepBackupCopy(const QString &dataFile)
{
    if (!fileExists(dataFile))
        return QString();
    const QString folder = backupFolder();
    if (folder.isEmpty())
        return QString();
    bool read = false;
    const QByteArray bytes = bytesOf(dataFile, &read);
    FileResult result{false, read ? 0 : lastSystemErrorCode(dataFile)};
    if (read && !directoryExists(folder))
        result = makeDirectory(folder);
    if (read && directoryExists(folder)) {
        const QDateTime now = runtime::clock().nowUtc().toLocalTime();
        const QString stem = dataFileStem(dataFile);
        for (int serial = 1; serial <= kMostCopiesPerSecond; ++serial) {
            const QString copy = joinPath(folder, copyName(stem, now, serial));
            result = writeNewFileAtomically(copy, bytes);
            if (result)
                return copy;
            if (result.code != EEXIST)
                break;
        }
    }
    vFunZapiszLog(QStringLiteral("Nie utworzono kopii zapasowej pliku ") + dataFile + QStringLiteral(" w katalogu ") + folder
                  + QStringLiteral("\nKod błędu: ") + QString::number(result.code));
    return QString();
}

void pruneBackupCopies(const QString &dataFile)
{
    const QList<BackupCopy> copies = backupCopiesOf(dataFile);
    for (qsizetype i = kBackupCopiesKept; i < copies.size(); ++i)
        removeFile(copies.at(i).path);
}

} // namespace

QString backupFolder()
{
    return workingFile(kBackupFolderName);
}

QList<BackupCopy> backupCopiesOf(const QString &dataFile)
{
    QList<BackupCopy> copies;
    const QString folder = backupFolder();
    if (folder.isEmpty())
        return copies;
    const QRegularExpression pattern = copyPattern(dataFile.isEmpty() ? QString() : dataFileStem(dataFile));
    const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files | QDir::Hidden);
    for (const QFileInfo &file : files) {
        const QRegularExpressionMatch match = pattern.match(file.fileName());
        if (!match.hasMatch())
            continue;
        BackupCopy copy;
        copy.made = QDateTime::fromString(match.captured(2), kStampFormat);
        if (!copy.made.isValid())
            continue;
        copy.path = QDir::toNativeSeparators(file.absoluteFilePath());
        copy.dataFileName = match.captured(1);
        copy.serial = match.captured(3).isEmpty() ? 1 : qMax(1, match.captured(3).toInt());
        copy.size = file.size();
        copies << copy;
    }
    std::sort(copies.begin(), copies.end(), newerFirst);
    return copies;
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
    const QString copy = keepBackupCopy(dataFile);
    const FileResult written = write();
    if (!written) {
        if (!copy.isEmpty())
            removeFile(copy);
        return written;
    }
    pruneBackupCopies(dataFile);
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
