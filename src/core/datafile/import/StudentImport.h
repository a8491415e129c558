#pragma once
// The students of an import file (a lower-secondary school ".dlm" file or a
// ".csv" class list): listing them, copying one into the student data form,
// and adding many as new students at once.
#include "ImportRow.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class QIODevice;

namespace krevol {

class Session;
class StudentModel;

inline const QString kDlmFilter = QStringLiteral("Dolmenta|*.dlm");
inline const QString kClassListFilter = QStringLiteral("Lista uczniów CSV|*.csv");

// Bounds no school reaches: an import file lists at most this many students,
// a class list is at most 16 MiB, a lower-secondary school file 256 MiB.
inline constexpr qsizetype kMaxImportRows = 5000;
inline constexpr qint64 kMaxClassListBytes = 16 * 1024 * 1024;
inline constexpr qint64 kMaxDlmBytes = 256 * 1024 * 1024;

struct ImportSummary
{
    int imported = 0;
    QStringList skipped;       // keys already in the data file (or earlier in the list)
    QStringList errors;        // "wiersz N: why" for rows that were not imported
    QStringList peselWarnings; // "wiersz N: key – why" for rows imported with a PESEL number that failed its check
    bool writeFailed = false;
    int writeErrorCode = 0;
    QString readProblem;       // the data file could not be read whole: nothing was written
    // "Zaimportowano N uczniów." with the skipped keys, the rows not imported
    // and those imported with a doubtful PESEL number (each list cut after
    // a screenful, with how many more there are).
    QString message() const;
};

// Decides once, for all of them, whether the rows whose PESEL number failed
// its check ("wiersz N: key – why" each) are imported as they are (true) or
// left out (false).
using PeselDecision = std::function<bool(const QStringList &rows)>;
// The window's question about them: "Tak" imports them as they are, "Nie" leaves them out.
QString doubtfulPeselQuestion(const QStringList &rows);

class StudentImportFile
{
public:
    // Lists the students of the file; false (and an empty list) when it
    // cannot be read or is refused (problem() says why).
    // A ".csv" name is a class list, anything else a ".dlm" file.
    bool load(const QString &path);
    const QString &path() const { return m_path; }
    const QStringList &keys() const { return m_keys; }
    // Why the last load refused the file, naming it: no regular file (a
    // FIFO, a folder, a device), or beyond the bounds above; "" for an
    // ordinary failure such as a missing file.
    const QString &problem() const { return m_problem; }
    // Why the entry at `index` cannot be imported; empty when it can.
    QString refusal(int index) const;
    bool isClassList() const { return m_classList; }

    // Fills the student data from the entry at `index`; false (the student
    // data left as it was) when the file no longer holds it.
    bool importInto(int index, StudentModel &student) const;

    // Appends every listed student (or, for each key given, the first entry
    // whose key matches, a to z case-insensitively) to the session's working
    // copy as new students, written once and atomically. A key that exists
    // already is skipped; a row that cannot be stored is an error. Rows whose
    // PESEL number fails its check are imported when `decide` says so (or
    // when there is no `decide`).
    ImportSummary importAll(Session &session, const QStringList &onlyKeys = {},
                            const PeselDecision &decide = {}) const;

private:
    bool loadClassList(QIODevice &file);
    bool loadDlm(QIODevice &file);
    bool withinRowLimit(); // false, with the problem, beyond kMaxImportRows

    QString m_path;
    QString m_problem;
    QStringList m_keys;
    bool m_classList = false;
    QList<ImportRow> m_rows; // one per listed key
};

// "Importuj ucznia": empties the eleven forms, puts the student data into add
// mode, sets the changed flag, and fills it from the entry at `index`.
void importStudentForEditing(Session &session, const StudentImportFile &file, int index);

} // namespace krevol
