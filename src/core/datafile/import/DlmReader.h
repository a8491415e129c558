#pragma once
// The student blocks of a lower-secondary school file (".dlm"): the same
// block framing as a data file, with the student section the import reader of
// the student data takes. The file is only read and never trusted: each
// reader stops at the edge of its block, so a block that lacks its closing
// line lends nothing to the next student.
#include <QByteArray>
#include <QStringList>
#include <functional>

class QIODevice;

namespace krevol {

class StudentModel;

// The keys of the blocks in file order ("Wczytaj plik").
QStringList dlmStudentKeys(QIODevice &in);
QStringList dlmStudentKeys(const QByteArray &bytes);

// Runs the student data's import reader on the first block whose upper-cased
// header names the key (a to z upper-cased); false, with the student data
// untouched, when no block does.
bool dlmImportStudent(QIODevice &in, const QString &key, StudentModel &student);

// Every block in file order, in one pass: the student data is filled from the
// block, then `each` gets the block's key, the line number of its header, and
// whether every line of it was read whole (none over the line limit); the
// pass ends when it returns false.
void forEachDlmStudent(QIODevice &in, StudentModel &student,
                       const std::function<bool(const QString &key, int line, bool whole)> &each);

} // namespace krevol
