#include "DocumentRenderer.h"

#include "CertificateRenderer.h"
#include "Preview.h"
#include "RenderFiles.h"
#include "Session.h"

namespace krevol {

bool canRenderDocument(int catalogueIndex)
{
    if (catalogueIndex < 0 || catalogueIndex >= int(documentCatalogue().size()))
        return false;
    return documentDefinition(catalogueIndex).family == DocumentFamily::Certificate;
}

RenderResult renderDocument(Session &session, int catalogueIndex, int renderMode)
{
    if (!canRenderDocument(catalogueIndex))
        return RenderResult::NotAvailable;
    return vFunRysujSwiadectwo(session, catalogueIndex, renderMode) ? RenderResult::Drawn
                                                                     : RenderResult::Failed;
}

void showDocumentBackgrounds(Session &session, int catalogueIndex)
{
    if (canRenderDocument(catalogueIndex))
        showPreviewBackgrounds(session, render_files::kCertificatePreviewPage1, render_files::kCertificatePreviewPage2,
                               true);
    else
        showPreviewBackgrounds(session, QString(), QString(), true);
}

} // namespace krevol
