#pragma once
// The one entry point that draws a document, for the main window's preview,
// its print command, the calibration editor and the command-line tool.
namespace krevol {

class Session;

enum class RenderResult {
    Drawn,        // the page pictures (and in preview mode the preview images) are done
    NotAvailable, // no such document type; nothing was touched
    Failed,       // reported (the calibration file could not be read)
};

// Whether `catalogueIndex` names a document type (0 to 9): every one of them is drawn.
bool canRenderDocument(int catalogueIndex);

// Draws document `catalogueIndex` of the session's current contents in
// `renderMode` (0: preview onto the session's preview images, 1: print, the
// page pictures kept in session.pages for the print job).
RenderResult renderDocument(Session &session, int catalogueIndex, int renderMode);

// Draws the preview again as it was last drawn, with the session's current
// contents (a scan read in the background is ready to be shown); nothing
// while a document is drawn for printing.
void redrawPreview(Session &session);

// The preview of document `catalogueIndex` without any student: its form
// pictures alone (when the student it showed is gone).
void showDocumentBackgrounds(Session &session, int catalogueIndex);

} // namespace krevol
