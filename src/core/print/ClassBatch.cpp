/*
 * Prints one document type for a list of student keys. open() reads the working copy through
 * StudentBatch before any draw. Each draw then loads the student at its index and draws the
 * session's document, labelled with that student's key.
 */
#include "ClassBatch.h"

#include "Session.h"
#include "documents/DocumentDefinition.h"
#include "system/ErrorReport.h"

namespace krevol {

ClassBatch::ClassBatch(Session &session, int documentIndex, QStringList keys, PrintOptions options)
    : StudentDocuments(documentDefinition(documentIndex), options), m_session(session),
      m_documentIndex(documentIndex), m_keys(std::move(keys)), m_students(session)
{
}

bool ClassBatch::open()
{
    return m_students.open();
}

bool ClassBatch::draw(int index, PageChoice pages, PageTarget &target, QStringList &cut)
{
    if (!m_students.load(m_keys.at(index))) {
        reportError(QStringLiteral("Brak ucznia: ") + m_keys.at(index));
        return false;
    }
    return drawDocument(m_session.document(m_documentIndex), pages, target, cut, label(index));
}

} // namespace krevol
