#pragma once
// The preview images of the main window's "Strona 1" and "Strona 2": each
// page drawn straight onto a picture of the form, the page's unit (0, 0) at
// pixel (74, 74); or, with the preview on the scans of the blank forms, onto
// the scan where the print job puts the page on paper.
#include "PageUnits.h"
#include "RenderRequest.h"

#include <QImage>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <array>

namespace krevol {

class DocumentRenderer;

struct PreviewImages
{
    std::array<QImage, kPageCount> images;
    // Where each page lies on its image (for finding the item under the mouse).
    std::array<QRectF, kPageCount> pageRects;
};

// (74, 74)-(957, 1388) for a portrait page, (74, 74)-(1388, 957) for a landscape one.
QRect previewRectangle(PageOrientation orientation);
// The size a preview image is made when it has none: the page rectangle with
// the same margin around it.
QSize blankPreviewSize(PageOrientation orientation);

// Draws the request's document (in preview mode) onto the preview images.
// Each drawn page first gets its background: the picture of the form when
// its file exists and reads as a picture (else the image keeps what it
// showed, a white page when it showed nothing), or the page's scan. When the
// calibration file cannot be read the images are left as they were.
RenderResult drawPreview(DocumentRenderer &renderer, const RenderRequest &request, PreviewImages &preview);

// Shows the pictures of the form alone: each preview image becomes its
// background (a white page where the file is missing), nothing drawn over it.
// `catalogueIndex` outside the catalogue shows two white portrait pages.
void showPreviewBackgrounds(PreviewImages &preview, int catalogueIndex);

} // namespace krevol
