#pragma once
// Pictures of the certificate pages drawn from calibration lines: the
// constant texts and dotted lines as the renderer draws them, stretched into
// the editor's and the preview's backgrounds.
#include <QImage>
#include <QStringList>

class QPainter;

namespace krevol::tools {

// Draws page `page` (0 or 1) of document `catalogueIndex` from the lines onto
// the painter (whose transform takes page units to the picture), as the
// renderer does, with every variable item empty and nothing crossed out, in
// the grey of the printed form.
void drawEmptyForm(QPainter &painter, int catalogueIndex, const QStringList &lines, int page);

// Page `page` (0 or 1) of certificate `catalogueIndex` with nothing filled
// in, rendered from `lines`, stretched into an editor picture of `size`
// (the 885-unit page across its width).
QImage editorBackground(int catalogueIndex, const QStringList &lines, int page, QSize size);
// The same at the preview's placement, on a sheet within a grey margin, in the document's orientation.
QImage previewBackground(int catalogueIndex, const QStringList &lines, int page);
// The seal place: a dashed circle on white.
QImage sealPlacePicture();
// Greys only, 8 bits a pixel: small to store and quick to load.
QImage toGreyPalette(const QImage &image);

} // namespace krevol::tools
