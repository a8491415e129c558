#pragma once
// One render of a document, as a call: the request holds everything the
// render reads besides the calibration file (the document with the
// student's data, the pages, the mode and the options), the result what it
// found while drawing. Nothing else is read, nothing else is written: the
// caller decides what to do with the result (ask about cut texts, scroll the
// preview to the selected item).
#include "PageUnits.h"
#include "RenderMode.h"
#include "ScanView.h"
#include "TextFit.h"

#include <QList>
#include <QRectF>
#include <QString>
#include <array>
#include <optional>

namespace krevol {

class DocumentModel;

// Which of the document's pages are drawn.
enum class PageChoice { All, FirstOnly, SecondOnly };

inline bool includesPage(PageChoice choice, int page)
{
    return choice == PageChoice::All || (choice == PageChoice::FirstOnly) == (page == 0);
}

struct RenderRequest
{
    // The document drawn, holding the student's data (or the sample texts).
    const DocumentModel *document = nullptr;
    RenderMode mode = RenderMode::Preview;
    PageChoice pages = PageChoice::All;
    // Printing on forms that already carry the constant texts, dotted lines,
    // emblem, seal place and frames: the variable items alone.
    bool dataOnly = false;
    bool crossOutEmpty = false; // "Wykreskuj puste pola": an empty text is struck through
    // The calibration editor's item: its record is framed in red ("" for none).
    QString selectedItem = {};
    // The preview on the scans of the blank forms, placed by its margin preset.
    ScanPreviewSettings scanView = {};
};

// How the selected item is drawn, which tells where the preview turns to.
enum class SelectedKind { Text, DottedLine, Graphic, Frame };

// The selected item as it was drawn: its record's box after drawing (a text
// item's top is computed), in page units.
struct SelectedItem
{
    QString name;
    SelectedKind kind = SelectedKind::Text;
    int page = 0;
    qint32 x1 = 0;
    qint32 y1 = 0;
    qint32 x2 = 0;
    qint32 y2 = 0;
};

struct RenderResult
{
    // False when the calibration file could not be read (reported; nothing drawn).
    bool drawn = false;
    // The texts that do not fit their boxes, in drawing order.
    QList<TextOverflow> overflows;
    // Where each drawn page lies on its target (empty for a page not drawn).
    std::array<QRectF, kPageCount> pageRects{};
    // The selected item, when a record of it was drawn (the last one).
    std::optional<SelectedItem> selected;
};

} // namespace krevol
