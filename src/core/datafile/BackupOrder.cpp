/*
 * Turns the backup order list into bytes and back. Parsing splits on LF, drops a trailing CR,
 * decodes Windows-1250 and keeps only names that can be one file in the folder; writing does the
 * reverse with CR LF. Reading refuses links and is bounded in bytes and lines.
 */
#include "BackupOrder.h"

#include "system/Cp1250.h"
#include "system/Folders.h"
#include "system/RegularFile.h"

#include <QFile>

namespace krevol {
namespace {

// The longest file name the file systems take.
constexpr qsizetype kMostNameLength = 255;

bool canBeFileName(const QString &name)
{
    return !name.isEmpty() && name.size() <= kMostNameLength && name != QLatin1String(".")
        && name != QLatin1String("..") && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'))
        && !name.contains(QChar(0));
}

} // namespace

QStringList parseBackupOrder(const QByteArray &bytes)
{
    QStringList names;
    // Lines that are skipped do not count toward kMostBackupOrderLines; only kept names do.
    const QByteArray bounded = bytes.left(kMostBackupOrderBytes);
    qsizetype start = 0;
    while (start < bounded.size() && names.size() < kMostBackupOrderLines) {
        qsizetype end = bounded.indexOf('\n', start);
        // A last line with no newline runs to the end. For example, "a\r\nb" gives "a", then "b".
        if (end < 0)
            end = bounded.size();
        QByteArray line = bounded.mid(start, end - start);
        if (line.endsWith('\r'))
            line.chop(1);
        const QString name = cp1250::decode(line);
        if (canBeFileName(name))
            names << name;
        start = end + 1;
    }
    return names;
}

QByteArray backupOrderBytes(const QStringList &names)
{
    QByteArray bytes;
    for (const QString &name : names) {
        QByteArray encoded;
        // A name that is invalid or that Windows-1250 cannot encode is left out, and the other
        // names are still written.
        if (canBeFileName(name) && cp1250::encode(name, encoded))
            bytes += encoded + "\r\n";
    }
    return bytes;
}

QStringList readBackupOrder(const QString &folder)
{
    QFile file;
    // A missing, unreadable or linked list file gives an empty list.
    if (!openRegularFile(file, joinPath(folder, kBackupOrderFileName), Links::Refuse))
        return {};
    return parseBackupOrder(file.read(kMostBackupOrderBytes));
}

FileResult writeBackupOrder(const QString &folder, const QStringList &names)
{
    return writeFileAtomically(joinPath(folder, kBackupOrderFileName), backupOrderBytes(names));
}

} // namespace krevol
