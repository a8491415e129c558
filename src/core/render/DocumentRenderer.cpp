/*
 * Checks the catalogue index against the document catalogue's size before anything touches the
 * session, so an index outside it draws nothing. renderDocument turns vFunRysujSwiadectwo's
 * success or failure into Drawn or Failed. The redraw and background calls build on the same
 * check.
 */
#include "DocumentRenderer.h"

#include "CalibrationRenderer.h"
#include "Preview.h"
#include "Session.h"

namespace krevol {

bool canRenderDocument(int catalogueIndex)
{
    return catalogueIndex >= 0 && catalogueIndex < int(documentCatalogue().size());
}

RenderResult renderDocument(Session &session, int catalogueIndex, int renderMode)
{
    if (!canRenderDocument(catalogueIndex))
        return RenderResult::NotAvailable;
    return vFunRysujSwiadectwo(session, catalogueIndex, renderMode) ? RenderResult::Drawn
                                                                     : RenderResult::Failed;
}

void redrawPreview(Session &session)
{
    // A negative previewedDocument means nothing is previewed. The redraw is skipped while
    // printing or measuring only, always uses mode 0, and its result is dropped.
    if (session.previewedDocument >= 0 && !session.printing && !session.measuringOnly)
        renderDocument(session, session.previewedDocument, 0);
}

void showDocumentBackgrounds(Session &session, int catalogueIndex)
{
    // An unknown index still replaces the preview: no background pictures, portrait.
    if (!canRenderDocument(catalogueIndex)) {
        showPreviewBackgrounds(session, QString(), QString(), true);
        return;
    }
    const RenderStyle style = renderStyleFor(documentDefinition(catalogueIndex));
    showPreviewBackgrounds(session, style.backgrounds[0], style.backgrounds[1], style.portraitFlag == 1);
}

} // namespace krevol
