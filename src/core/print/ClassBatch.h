#pragma once
// A batch print: one document type for many students of the session's
// working copy, in the order given (the tree's). The working copy is read
// once; each student is loaded and drawn only when the job reaches them.
#include "StudentDocuments.h"
#include "datafile/StudentBatch.h"

#include <QStringList>

namespace krevol {

class Session;

class ClassBatch : public StudentDocuments
{
public:
    ClassBatch(Session &session, int documentIndex, QStringList keys, PrintOptions options = {});

    // Reads where the students are; false after the message when the file
    // cannot be read.
    bool open();

    int count() const override { return int(m_keys.size()); }
    QString label(int index) const override { return m_keys.at(index); }
    // Each cut text is led by the student's key.
    bool draw(int index, PageChoice pages, PageTarget &target, QStringList &cut) override;

private:
    Session &m_session;
    int m_documentIndex;
    QStringList m_keys;
    StudentBatch m_students;
};

} // namespace krevol
