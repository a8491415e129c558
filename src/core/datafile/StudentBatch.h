#pragma once
// Many students of the working copy loaded one after another, as a batch
// print does: the file is read once to find where each block starts, then
// each student's block is read from its place. Loading a class therefore
// takes time in proportion to the file, not to students times file.
#include "StudentStore.h"
#include "system/TextFile.h"

#include <QHash>

namespace krevol {

class StudentBatch
{
public:
    explicit StudentBatch(Session &session);

    // Opens the working copy and finds every block; false after the message
    // when it cannot be read.
    bool open();
    bool contains(const QString &key) const;
    // Loads the student into the forms, as StudentStore::bFunWczytajUcznia
    // does (the first block of a key that occurs twice); false when there is
    // no such student or the file cannot be read any more.
    bool load(const QString &key);

private:
    Session &m_session;
    TextLineReader m_reader;
    QHash<QString, qint64> m_blockStarts; // by the header's key in upper case: the first line after it
};

} // namespace krevol
