#include "DocumentRenderer.h"

#include "CalibrationRenderer.h"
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

} // namespace krevol
