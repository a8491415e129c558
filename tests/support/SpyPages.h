#pragma once
// A render's pages drawn onto two spies in page units: what each page holds,
// and the result of the render beside it.
#include "PaintSpy.h"
#include "render/DocumentRenderer.h"
#include "render/RenderRequest.h"

namespace krevol::test {

struct SpyPages
{
    QList<PaintEvent> pageEvents[2];
    RenderResult result;

    // The texts of a page, without the blanks of justified text.
    QStringList texts(int page) const;
    const QList<PaintEvent> &events(int page) const { return pageEvents[page]; }
};

// Renders the request onto the spies, with `renderer` or a fresh one.
SpyPages renderOntoSpies(const RenderRequest &request, DocumentRenderer *renderer = nullptr);

} // namespace krevol::test
