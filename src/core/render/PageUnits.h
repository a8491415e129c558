#pragma once
// The page a document is drawn on, in page units: 885 x 1314 for a portrait
// page, 1314 x 885 for a landscape one, 96 units per inch for fonts. A page
// is stretched onto its rectangle on the target (preview image, paper).
#include <QSize>

namespace krevol {

inline constexpr QSize kPortraitPageSize{885, 1314};
inline constexpr QSize kLandscapePageSize{1314, 885};
// A certificate has two pages, a grade-sheet page one.
inline constexpr int kPageCount = 2;

enum class PageOrientation { Portrait, Landscape };

inline QSize pageSizeFor(PageOrientation orientation)
{
    return orientation == PageOrientation::Portrait ? kPortraitPageSize : kLandscapePageSize;
}

} // namespace krevol
