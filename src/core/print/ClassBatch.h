#pragma once
// A batch print: one document type for many students of the session's
// working copy, in the order given (the tree's). The working copy is read
// once; each student is loaded and drawn only when the job reaches them.
#include "PrintDocuments.h"
#include "datafile/StudentBatch.h"

#include <QStringList>
#include <optional>

namespace krevol {

class Session;
struct DocumentDefinition;

class ClassBatch : public PrintDocuments
{
public:
    ClassBatch(Session &session, int documentIndex, QStringList keys);

    // Reads where the students are; false after the message when the file
    // cannot be read. The keys the file does not hold.
    bool open();
    QStringList missingStudents() const;

    const DocumentDefinition &definition() const;
    int count() const override { return int(m_keys.size()); }
    bool portrait() const override;
    QString label(int index) const override { return m_keys.at(index); }
    const PageSurfaces *draw(int index) override;

    // Draws every student first: the texts that would be cut, one a line,
    // each led by the student's key ("" when all fit). `progress` may cancel
    // (nullopt).
    std::optional<QString> overflows(PrintProgress *progress = nullptr);

    // "Drukuj tylko dane": the variable items only.
    bool dataOnly = false;

private:
    Session &m_session;
    int m_documentIndex;
    QStringList m_keys;
    StudentBatch m_students;
};

} // namespace krevol
