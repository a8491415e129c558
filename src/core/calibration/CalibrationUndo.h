#pragma once
// What the calibration editor wrote, to be taken back step by step: before
// every save, group apply or restore the whole calibration file is kept as
// it was, so "Cofnij" puts it back exactly (a restore or a group apply too).
// The history lasts while the program runs and holds the newest
// kUndoDepth writes; a file that could not be read before its write (missing,
// not a regular file, larger than kUndoFileLimit) leaves no step.
#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

namespace krevol {

inline constexpr int kUndoDepth = 20;
inline constexpr qint64 kUndoFileLimit = 4 * 1024 * 1024;

class CalibrationUndo
{
public:
    // Runs `write` on the file at `path`; when the file changed, the version
    // it replaced becomes the newest step. Gives what `write` gave.
    template <typename Write>
    auto recordWrite(const QString &path, Write write)
    {
        const std::optional<QByteArray> before = readForUndo(path);
        auto result = write();
        if (before) {
            const std::optional<QByteArray> after = readForUndo(path);
            if (after && *after != *before)
                remember(path, *before, *after);
        }
        return result;
    }

    // Notes a write of `path` from `before` to `after` as the newest step.
    void remember(const QString &path, const QByteArray &before, const QByteArray &after);

    bool canUndo(const QString &path) const;

    enum class Undo {
        Undone,      // the file holds what it held before the newest write
        Nothing,     // no step kept for the file
        ChangedSince,// told: the file is not as the editor left it, its steps are dropped
        Failed,      // reported; the file and the step are as they were
    };
    // Takes back the newest write of `path` through the atomic writer.
    Undo undo(const QString &path);

    // The file as it is, when a step can be kept of it.
    static std::optional<QByteArray> readForUndo(const QString &path);

private:
    struct Step
    {
        QString path;
        QByteArray before;
        QByteArray after;
    };
    QList<Step> m_steps; // oldest first
    void dropStepsOf(const QString &path);
};

} // namespace krevol
