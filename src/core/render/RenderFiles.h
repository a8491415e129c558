#pragma once
// The pictures the renderers read from the working folder.
#include <QString>

namespace krevol::render_files {

inline const QString kSealPicture = QStringLiteral("grafika/m_p.bmp");
// The emblem is a vector picture; this platform has no metafile reader, so it is SVG.
inline const QString kEmblemPicture = QStringLiteral("grafika/orzel.svg");
// The preview backgrounds of the two certificate pages, shared by the three certificates.
inline const QString kCertificatePreviewPage1 = QStringLiteral("grafika/sw_str1_prw.bmp");
inline const QString kCertificatePreviewPage2 = QStringLiteral("grafika/sw_str2_prw.bmp");
// The preview backgrounds of the grade-sheet pages: every portrait page, and the landscape page 5.
inline const QString kSheetPreviewPortrait = QStringLiteral("grafika/arkusz_pionowa_prw.bmp");
inline const QString kSheetPreviewLandscape = QStringLiteral("grafika/arkusz_pozioma_prw.bmp");

} // namespace krevol::render_files
