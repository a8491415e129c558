/*
 * Renders students' documents for a print job and gathers the texts that would be cut.
 * StudentDocuments keeps the definition, the options and one renderer that lives as long as the
 * object. drawDocument runs that renderer in print mode and adds one line per overflow to the
 * caller's list. CurrentDocument passes its single document through with no name in front of the
 * lines.
 */
#include "StudentDocuments.h"

#include "OverflowReport.h"
#include "documents/DocumentModel.h"

namespace krevol {

StudentDocuments::StudentDocuments(const DocumentDefinition &definition, PrintOptions options)
    : options(options), m_definition(definition)
{
}

int StudentDocuments::pageCount() const
{
    return m_definition.pageCount;
}

bool StudentDocuments::portrait() const
{
    return m_definition.portrait;
}

bool StudentDocuments::drawDocument(const DocumentModel &document, PageChoice pages, PageTarget &target,
                                    QStringList &cut, const QString &who)
{
    // The job's two options go straight into the request; when the renderer reports nothing drawn,
    // the call returns false and `cut` is left as it was.
    const RenderResult result = m_renderer.vFunRysujSwiadectwo({.document = &document,
                                                                .mode = RenderMode::Print,
                                                                .pages = pages,
                                                                .dataOnly = options.dataOnly,
                                                                .crossOutEmpty = options.crossOutEmpty},
                                                               &target);
    if (!result.drawn)
        return false;
    // overflowList gives one text with a line per cut place; empty lines are skipped, and each
    // line kept is prefixed, e.g. who "3A/12" makes "3A/12 – " + line.
    const QString list = overflowList(m_definition, result.overflows);
    for (const QString &line : list.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        cut << (who.isEmpty() ? line : who + QStringLiteral(" – ") + line);
    return true;
}

CurrentDocument::CurrentDocument(const DocumentModel &document, PrintOptions options)
    : StudentDocuments(document.definition(), options), m_document(document)
{
}

// The index is ignored: count() is 1, so the only document is the one held.
bool CurrentDocument::draw(int, PageChoice pages, PageTarget &target, QStringList &cut)
{
    return drawDocument(m_document, pages, target, cut, QString());
}

} // namespace krevol
