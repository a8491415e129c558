/*
 * Measures how one write path holds up when each of its file calls fails in turn. sweepWritePath
 * first runs the path on a fresh copy of the fixture with counting only, to learn the new bytes
 * and the list of calls, then reruns it once per counted call and fault kind, each on its own
 * copy, and classifies what the target file holds afterwards. Every run gets a folder run<N> under
 * scratch, removed when done. The tallies and problems gathered in a FaultRow become one table row
 * through faultTableLine under faultTableHeader.
 */
#include "FaultSweep.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace krevol::test {
namespace {

// A missing or unreadable file reads as empty bytes, the same as an empty file; existedBefore
// tells the two apart.
QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Matches the call names the injection library logs for writes; only these can take a short fault.
bool isWrite(const QString &call)
{
    return call.startsWith(QStringLiteral("write ")) || call.startsWith(QStringLiteral("writev "))
        || call.startsWith(QStringLiteral("pwrite "));
}

} // namespace

FaultRow sweepWritePath(const WritePath &path, const QString &fixture, const QString &scratch,
                        const QStringList &kinds, const FaultRunner &runner)
{
    FaultRow row;
    row.path = path.name;
    const QByteArray oldBytes = bytesOf(fixture + QLatin1Char('/') + path.target);
    // A write that makes a file that was not there leaves, when it fails, no file: the old state.
    const bool existedBefore = QFileInfo::exists(fixture + QLatin1Char('/') + path.target);
    // Numbers the copies so each run gets its own folder: the dry run is run1, the first fault run
    // run2, and so on.
    int serial = 0;
    const auto freshRoot = [&] {
        const QString root = scratch + QStringLiteral("/run") + QString::number(++serial);
        copyFolder(fixture, root);
        return root;
    };

    const QString dryRoot = freshRoot();
    // Call 0 only counts, so the kind given here has no effect.
    const FaultRun dry = runner(path, dryRoot, 0, QStringLiteral("enospc"));
    const QByteArray newBytes = bytesOf(dryRoot + QLatin1Char('/') + path.target);
    // The dry run must both succeed and change the target's bytes, otherwise old and new states
    // cannot be told apart.
    if (!dry.reportedOk || newBytes == oldBytes)
        row.problems << QStringLiteral("without a fault the write did not succeed or changed nothing");
    if (path.alsoKept)
        row.problems << path.alsoKept(fixture, dryRoot, dry.reportedOk, dry.killed);
    // The calls with their paths relative to the run's folder ("fsync /dane").
    QStringList calls = dry.calls;
    calls.replaceInStrings(dryRoot, QString());
    const QString target = QLatin1Char('/') + path.target;
    // For target "data/list.json" this is "fsync /data", the sync of the folder that holds the
    // renamed file.
    const QString folderSync = QStringLiteral("fsync ") + QFileInfo(target).path();
    if (!calls.contains(folderSync) && !calls.contains(QStringLiteral("fsync ") + target))
        row.problems << QStringLiteral("neither the file nor its folder is synced: ") + calls.join(QLatin1String("; "));
    QDir(dryRoot).removeRecursively();

    // Call numbers follow the dry run's order; each one is injected on a fresh copy.
    for (int call = 1; call <= calls.size(); ++call) {
        const QString what = calls.at(call - 1);
        for (const QString &kind : kinds) {
            if (kind == QStringLiteral("short") && !isWrite(what))
                continue;
            const QString root = freshRoot();
            const FaultRun run = runner(path, root, call, kind);
            const QString file = root + QLatin1Char('/') + path.target;
            Outcome outcome = classify(file, oldBytes, newBytes, path.comparable);
            // For a target that did not exist before, a missing file is the old state.
            if (outcome == Outcome::Missing && !existedBefore)
                outcome = Outcome::Old;
            ++row.faults;
            switch (outcome) {
            case Outcome::Old: ++row.old; break;
            case Outcome::New: ++row.fresh; break;
            case Outcome::Half: ++row.half; break;
            case Outcome::Missing: ++row.missing; break;
            }
            const int lost = studentsLost(file, oldBytes, newBytes);
            row.studentsLost += lost;
            const QString where = kind + QStringLiteral(" at call ") + QString::number(call) + QStringLiteral(" (")
                + what + QStringLiteral("): ");
            if (outcome != Outcome::Old && outcome != Outcome::New)
                row.problems << where + outcomeName(outcome);
            if (lost > 0)
                row.problems << where + QString::number(lost) + QStringLiteral(" students lost");
            if (path.alsoKept)
                for (const QString &problem : path.alsoKept(fixture, root, run.reportedOk, run.killed))
                    row.problems << where + problem;
            // After a kill the process reports nothing, so only the file's state above is judged.
            if (!run.killed) {
                // Success is told only for the new file; a failure leaves the
                // old one, unless only the folder's sync after the rename failed.
                if (run.reportedOk && outcome != Outcome::New)
                    row.problems << where + QStringLiteral("success reported, file ") + outcomeName(outcome);
                if (run.reportedOk && what == folderSync)
                    row.problems << where + QStringLiteral("the failed sync of the folder reported as success");
                // Failure with the new file in place is accepted only when the failing call was
                // the folder sync after the rename.
                if (!run.reportedOk && outcome == Outcome::New && what != folderSync)
                    row.problems << where + QStringLiteral("failure reported, but the new file is in place");
            }
            QDir(root).removeRecursively();
        }
    }
    return row;
}

QString faultTableHeader()
{
    return QStringLiteral("| write path | faults injected | old | new | half | missing | students lost |");
}

// Columns follow the header order; fresh fills the "new" column.
QString faultTableLine(const FaultRow &row)
{
    return QStringLiteral("| %1 | %2 | %3 | %4 | %5 | %6 | %7 |")
        .arg(row.path)
        .arg(row.faults)
        .arg(row.old)
        .arg(row.fresh)
        .arg(row.half)
        .arg(row.missing)
        .arg(row.studentsLost);
}

} // namespace krevol::test
