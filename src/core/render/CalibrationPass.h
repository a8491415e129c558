#pragma once
// One pass over a document's calibration lines for one page: each line
// parsed into the pass's calibration record and its item drawn onto the
// page's canvas when the item belongs to that page. Every line is parsed on
// every page's pass, so the record's carry-over (fields a line does not
// supply keep the previous record's values, a text item's drawing moves its
// Y1) and the memo lines' count are the same whichever page is drawn.
//
// What a record draws and on which page is data, the rules of the document's
// family: the certificates tell the page by the name's page infix, the grade
// sheets draw everything on page 1, with frames instead of the emblem and the
// seal place, and without memo lines on their first pages.
#include "CalibrationRecord.h"
#include "FontFaces.h"
#include "RenderRequest.h"

#include <QHash>
#include <QList>
#include <QPainter>
#include <QString>
#include <optional>

namespace krevol {

class DocumentModel;
struct RenderResources;

// What a record draws once its name has selected it.
enum class RecordAction {
    Text,       // the item's text (a label's caption)
    EditText,   // the item's text, except an empty ending of "we", which draws nothing
    MemoLine,   // the next line of a memo
    DottedLine, // a dotted line along the box's bottom
};

struct RecordRule
{
    const char *nameContains; // the first rule whose text the name contains wins
    RecordAction action;
    int page; // 0: page 1, 1: page 2
};

enum class GraphicKind { Emblem, Seal, Frame };

struct GraphicRule
{
    const char *marker; // the record is a graphic when it holds this text
    GraphicKind kind;
    bool inName;        // tested on the record's name; otherwise on the whole line
};

struct PassRules
{
    QList<GraphicRule> graphics; // drawn on page 1, before the name decides
    QList<RecordRule> records;
};

// The two-page certificates: pages told by "_STR1" and "_STR2", memos on page 2.
const PassRules &certificatePassRules();
// A grade-sheet page: everything on page 1; `memoLines` false for the first
// pages, whose memo records draw nothing.
const PassRules &sheetPassRules(bool memoLines);
// The rules for the document's family.
const PassRules &passRulesFor(const DocumentModel &document);

// What a calibration line is under a family's rules, worked out from the
// line alone: whether it holds a record, which graphics it draws, which rule
// its name selects, and the whole record when the line supplies every field
// (the record is then the same whatever came before it).
struct LineClass
{
    bool holdsRecord = false;
    quint32 graphics = 0; // bit i: graphics rule i
    int rule = -1;        // the record rule the name selects; -1 for none
    std::optional<CalibrationRecord> record;
};

// The classes of the lines a renderer has met, kept so that a class printed
// in one job works each line out once; a store grown past its bound starts
// again empty.
class LineClasses
{
public:
    const LineClass &of(const PassRules &rules, const QString &line);

private:
    QHash<const PassRules *, QHash<QString, LineClass>> m_classes;
};

// What a pass puts on its page.
enum class PassLayer {
    Items,       // every item, the seal's bitmap excepted
    SealBitmaps, // the seal place's bitmap alone: it lies under everything else on the page
};

class CalibrationPass
{
public:
    // The pass for page `page` (0 or 1) of the request's document, drawing
    // onto `canvas` (nullptr: nothing is drawn, the texts are only measured).
    CalibrationPass(const RenderRequest &request, const PassRules &rules, RenderResources &resources,
                    RenderResult &result, int page, QPainter *canvas, PassLayer layer = PassLayer::Items);

    // Parses the line into the pass's calibration record and draws it.
    void drawRecord(const QString &line);

    // What the drawing helpers share.
    CalibrationRecord &record() { return m_record; }
    const RenderRequest &request() const { return m_request; }
    RenderResources &resources() { return m_resources; }
    RenderResult &result() { return m_result; }
    int page() const { return m_page; }
    PassLayer layer() const { return m_layer; }
    // Whether an item of page `page` is drawn, and whether its text is measured.
    bool draws(int page) const { return m_canvas && page == m_page && m_layer == PassLayer::Items; }
    bool measures(int page) const { return page == m_page && m_layer == PassLayer::Items; }
    bool printing() const;
    bool hasCanvas() const { return m_canvas != nullptr; }
    // The canvas (only where draws() holds, or hasCanvas() for the seal's layer).
    QPainter &canvas() { return *m_canvas; }
    // The canvas's font: the font name, size and style the last item left on
    // it; the dotted lines and the seal's text take its name.
    const FontKey &canvasFont() const { return m_canvasFont; }
    void setCanvasFont(const FontKey &key);
    // The canvas's font face, set on the canvas when it changed.
    FontFace &canvasFace();
    FontFace &face(const FontKey &key);
    // The calibration editor's item is the current record.
    bool recordIsSelected() const;
    // Notes where the selected item was drawn.
    void noteSelected(SelectedKind kind, int page);

private:
    // Which memo line the next line record prints: only memo records move it,
    // so records of other kinds between two lines of one memo do not restart it.
    struct MemoLineState
    {
        QString memoName;
        int lineNumber = 0;
    };

    // Whether the record prints a variable item (the only ones printed for
    // "Drukuj tylko dane").
    bool printsData(RecordAction action, const QString &name) const;
    void drawGraphic(GraphicKind kind);
    void drawItemText(const QString &name, int page);
    void drawEditText(const QString &name, int page);
    void drawMemoLine(const QString &name, int page);
    void drawDottedLine(int page);

    const RenderRequest &m_request;
    const DocumentModel &m_document;
    const PassRules &m_rules;
    RenderResources &m_resources;
    RenderResult &m_result;
    int m_page;
    QPainter *m_canvas;
    PassLayer m_layer;
    CalibrationRecord m_record;
    MemoLineState m_memo;
    FontKey m_canvasFont;
    const FontFace *m_faceOnCanvas = nullptr;
};

} // namespace krevol
