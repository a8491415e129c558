#pragma once
// The pictures of the official pages that the document editors show behind
// their fields (in the working folder's "grafika" folder), and where such a
// picture lies on the printed page.
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>

namespace krevol {

struct DocumentDefinition;

// Where an editor's picture lies on the printed page: page unit = offset +
// scale * editor pixel, the same scale across and down. The default
// calibration places the items where the editor shows them, so the editor
// can place its constant texts from that calibration by the same mapping.
struct EditorToPage
{
    double scale = 1;
    QPointF offset;

    int x(double editorX) const { return qRound(offset.x() + scale * editorX); }
    int y(double editorY) const { return qRound(offset.y() + scale * editorY); }
    // The page rectangle of `pageSize` units in editor pixels.
    QRectF pageInEditor(QSize pageSize) const;
};

// Certificates: the 716-pixel-wide page across the 885-unit page. Grade
// sheets: each picture set on its page with a margin.
EditorToPage editorToPage(const DocumentDefinition &definition);

// A certificate's page is named after its calibration file:
// "grafika/edytor_klasaI_str1.png". Grade-sheet pages that share a picture
// share its name: both first pages "grafika/edytor_arkusz_str1.png", the
// two-column results pages "grafika/edytor_arkusz_wyniki_2kol.png", the
// one-column ones "grafika/edytor_arkusz_wyniki_1kol.png", and page 5
// "grafika/edytor_arkusz_str5b.png".
QString editorPictureFile(const DocumentDefinition &definition, int page);

} // namespace krevol
