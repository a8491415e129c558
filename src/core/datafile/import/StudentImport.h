#pragma once
// The students of an import file (a lower-secondary school ".dlm" file or a
// ".csv" class list): listing them, copying one into the student data form,
// and adding many as new students at once.
#include "ClassList.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace krevol {

class Session;
class StudentModel;

inline const QString kDlmFilter = QStringLiteral("Dolmenta|*.dlm");
inline const QString kClassListFilter = QStringLiteral("Lista uczniów CSV|*.csv");

struct ImportSummary
{
    int imported = 0;
    QStringList skipped;  // keys already in the data file (or earlier in the list)
    QStringList errors;   // "wiersz N: why" for rows that could not be read
    bool writeFailed = false;
    int writeErrorCode = 0;
    // "Zaimportowano N uczniów." with the skipped keys and the row errors.
    QString message() const;
};

class StudentImportFile
{
public:
    // Lists the students of the file; false (and an empty list) when it
    // cannot be read. A ".csv" name is a class list, anything else a ".dlm"
    // file.
    bool load(const QString &path);
    // Why the last load refused the file when it is no regular file (a FIFO,
    // a folder, a device), naming it; "" otherwise.
    const QString &problem() const { return m_problem; }
    const QString &path() const { return m_path; }
    const QStringList &keys() const { return m_keys; }
    bool isClassList() const { return m_classList; }

    // Fills the student data from the entry at `index`; false (the student
    // data left as it was) when the file no longer holds it.
    bool importInto(int index, StudentModel &student) const;

    // Appends every listed student (or those whose keys are given, compared
    // a to z case-insensitively) to the session's working copy as new
    // students, written once and atomically. A key that exists already is
    // skipped; a row without surname or first name is an error.
    ImportSummary importAll(Session &session, const QStringList &onlyKeys = {}) const;

private:
    QString m_path;
    QString m_problem;
    QStringList m_keys;
    bool m_classList = false;
    QList<ClassListRow> m_rows; // a class list's rows, one per listed key
};

// "Importuj ucznia": empties the eleven forms, puts the student data into add
// mode, sets the changed flag, and fills it from the entry at `index`.
void importStudentForEditing(Session &session, const StudentImportFile &file, int index);

} // namespace krevol
