/*
 * Renders a request onto two recording paint devices, one per page, then copies their events into
 * SpyPages beside the render's result.
 */
#include "SpyPages.h"

#include "render/PageTarget.h"

#include <QPainter>

namespace krevol::test {

QStringList SpyPages::texts(int page) const
{
    QStringList texts;
    for (const PaintEvent &e : pageEvents[page])
        if (e.kind == PaintEvent::Kind::Text && e.text != QLatin1String(" "))
            texts << e.text;
    return texts;
}

SpyPages renderOntoSpies(const RenderRequest &request, DocumentRenderer *renderer)
{
    SpyPages spied;
    PaintSpy spies[2];
    DocumentRenderer fresh;
    {
        QPainter page1(&spies[0]);
        QPainter page2(&spies[1]);
        PainterPages target(&page1, &page2);
        // The caller's renderer when one is given, otherwise a freshly constructed one.
        spied.result = (renderer ? *renderer : fresh).vFunRysujSwiadectwo(request, &target);
    }
    for (int page = 0; page < 2; ++page)
        spied.pageEvents[page] = spies[page].events;
    return spied;
}

} // namespace krevol::test
