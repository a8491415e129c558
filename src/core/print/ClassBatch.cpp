#include "ClassBatch.h"

#include "OverflowReport.h"
#include "Session.h"
#include "documents/DocumentDefinition.h"
#include "render/DocumentRenderer.h"
#include "system/ErrorReport.h"

namespace krevol {

ClassBatch::ClassBatch(Session &session, int documentIndex, QStringList keys)
    : m_session(session), m_documentIndex(documentIndex), m_keys(std::move(keys)), m_students(session)
{
}

bool ClassBatch::open()
{
    return m_students.open();
}

QStringList ClassBatch::missingStudents() const
{
    QStringList missing;
    for (const QString &key : m_keys)
        if (!m_students.contains(key))
            missing << key;
    return missing;
}

const DocumentDefinition &ClassBatch::definition() const
{
    return documentDefinition(m_documentIndex);
}

bool ClassBatch::portrait() const
{
    return definition().portrait;
}

const PageSurfaces *ClassBatch::draw(int index)
{
    if (!m_students.load(m_keys.at(index))) {
        reportError(QStringLiteral("Brak ucznia: ") + m_keys.at(index));
        return nullptr;
    }
    // Drawn as it is printed, emblem and seal included.
    const bool wasPrinting = m_session.printing;
    const bool wasDataOnly = m_session.dataOnly;
    m_session.printing = true;
    m_session.dataOnly = dataOnly;
    const RenderResult rendered = renderDocument(m_session, m_documentIndex, definition().printRenderMode);
    m_session.printing = wasPrinting;
    m_session.dataOnly = wasDataOnly;
    return rendered == RenderResult::Drawn ? &m_session.pages : nullptr;
}

std::optional<QString> ClassBatch::overflows(PrintProgress *progress)
{
    QStringList lines;
    for (int i = 0; i < count(); ++i) {
        if (progress && !progress->step(i, count(), label(i)))
            return std::nullopt;
        m_session.measuringOnly = true;
        const bool drawn = draw(i) != nullptr;
        m_session.measuringOnly = false;
        if (!drawn)
            continue; // reported; the job stops there
        const QString list = overflowList(definition(), m_session.overflows);
        for (const QString &line : list.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            lines << label(i) + QStringLiteral(" – ") + line;
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace krevol
