/*
 * Keeps an in-memory history of the editor's file writes as before-and-after byte pairs, capped at
 * kUndoDepth steps across all files. An undo restores a file's newest step, and only if the file
 * on disk still holds exactly that step's after bytes.
 */
#include "CalibrationUndo.h"

#include "system/ErrorReport.h"
#include "system/FileOps.h"
#include "system/RegularFile.h"
#include "system/Runtime.h"

namespace krevol {

std::optional<QByteArray> CalibrationUndo::readForUndo(const QString &path)
{
    // The program's own file: a link put in its place is not followed.
    QByteArray bytes;
    // Reads at most kUndoFileLimit bytes. A refused link or a failed read gives no value, which
    // never compares equal to a step's bytes.
    if (!readRegularFile(path, bytes, Links::Refuse, kUndoFileLimit))
        return std::nullopt;
    return bytes;
}

void CalibrationUndo::remember(const QString &path, const QByteArray &before, const QByteArray &after)
{
    m_steps.append({path, before, after});
    // Once the cap is exceeded, the oldest steps are dropped first, whatever file they belong to.
    while (m_steps.size() > kUndoDepth)
        m_steps.removeFirst();
}

bool CalibrationUndo::canUndo(const QString &path) const
{
    for (const Step &step : m_steps)
        if (step.path == path)
            return true;
    return false;
}

void CalibrationUndo::dropStepsOf(const QString &path)
{
    m_steps.removeIf([&](const Step &step) { return step.path == path; });
}

CalibrationUndo::Undo CalibrationUndo::undo(const QString &path)
{
    qsizetype newest = -1;
    // The forward scan keeps the last match, so newest ends up as the most recent step for this
    // path.
    for (qsizetype i = 0; i < m_steps.size(); ++i)
        if (m_steps[i].path == path)
            newest = i;
    if (newest < 0)
        return Undo::Nothing;
    const Step step = m_steps[newest];
    // Only what the editor wrote is taken back: a file changed since (by
    // hand, by another program) is not overwritten with an older version.
    if (readForUndo(path) != step.after) {
        // Every step for this file is dropped, so no undo is offered for it any more.
        dropStepsOf(path);
        runtime::prompter().message(QStringLiteral("Nie można cofnąć zmiany: plik kalibracji został od tego czasu "
                                                   "zmieniony poza edytorem.\n")
                                        + path,
                                    QStringLiteral("Cofnij"), MessageIcon::Warning, MessageButtons::Ok);
        return Undo::ChangedSince;
    }
    const FileResult written = writeFileAtomically(path, step.before);
    if (!written) {
        reportError(QStringLiteral("Funkcja: CofnijButtonClick()\n\nBłąd podczas próby zapisu pliku\n") + path
                    + QStringLiteral("\nKod błędu: ") + QString::number(written.code));
        return Undo::Failed;
    }
    // The step is removed only after a successful write, so a failed write leaves it available for
    // another try.
    m_steps.removeAt(newest);
    return Undo::Undone;
}

} // namespace krevol
