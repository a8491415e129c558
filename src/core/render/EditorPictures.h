#pragma once
// The pictures of the official pages that the document editors show behind
// their fields, in the working folder's "grafika" folder.
#include <QString>

namespace krevol {

struct DocumentDefinition;

// A certificate's page is named after its calibration file:
// "grafika/edytor_klasaI_str1.png". Grade-sheet pages that share a picture
// share its name: both first pages "grafika/edytor_arkusz_str1.png", the
// two-column results pages "grafika/edytor_arkusz_wyniki_2kol.png", the
// one-column ones "grafika/edytor_arkusz_wyniki_1kol.png", and page 5
// "grafika/edytor_arkusz_str5b.png".
QString editorPictureFile(const DocumentDefinition &definition, int page);

} // namespace krevol
