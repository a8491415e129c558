#pragma once
// The document renderer, one for all ten document types: walks the
// document's calibration file and draws each record's item onto the page
// surfaces, then paints the preview or leaves the pages for printing. What
// differs between documents is data: the pass rules of the family, the page
// orientation, the preview backgrounds and whether "Strona 2" is shown.
#include <QString>

namespace krevol {

class Session;
struct DocumentDefinition;
struct PassRules;

inline constexpr int kRenderPreview = 0; // paint the pages onto the preview images
inline constexpr int kRenderPrint = 1;   // leave the completed pages for printing

struct RenderStyle
{
    int portraitFlag = 1;            // 1 portrait, 0 landscape
    QString backgrounds[2];          // behind page 1 and page 2; "" loads nothing
    bool secondPageShown = true;     // the certificates have two pages, the grade sheets one
    const PassRules *rules = nullptr;
};

// Certificates: two portrait pages over "sw_str1_prw.bmp" and "sw_str2_prw.bmp".
// Grade-sheet pages: one page over "arkusz_pionowa_prw.bmp", or for the
// landscape page 5 over "arkusz_pozioma_prw.bmp", the second tab hidden.
RenderStyle renderStyleFor(const DocumentDefinition &definition);

// Draws document `catalogueIndex` (0 to 9) of the session's current contents.
// Emblem and seal are drawn only while session.printing is set. False after
// the report that the calibration file cannot be read.
bool vFunRysujSwiadectwo(Session &session, int catalogueIndex, int renderMode);

} // namespace krevol
