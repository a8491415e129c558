#pragma once
// One pass over a document's calibration lines: each record's item drawn onto
// the open page surfaces. What a record draws and on which page is data, the
// rules of the document's family: the certificates tell the page by the
// name's page infix, the grade sheets draw everything on page 1, with frames
// instead of the emblem and the seal place, and without memo lines on their
// first pages. The renderer feeds the pass the lines of the calibration file;
// the generator of the form pictures feeds it the constant records alone.
#include <QList>
#include <QPainter>
#include <QString>

namespace krevol {

class DocumentModel;
class Session;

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

class CalibrationPass
{
public:
    CalibrationPass(Session &session, const DocumentModel &document);
    CalibrationPass(Session &session, const DocumentModel &document, const PassRules &rules)
        : m_session(session), m_document(document), m_rules(rules)
    {
    }

    // Parses the line into the current calibration record and draws it.
    void drawRecord(const QString &line);

private:
    // Which memo line the next line record prints: only memo records move it,
    // so records of other kinds between two lines of one memo do not restart it.
    struct MemoLineState
    {
        QString memoName;
        int lineNumber = 0;
    };

    QPainter &canvas(int page);
    // Whether the record prints a variable item (the only ones printed for
    // "Drukuj tylko dane").
    bool printsData(RecordAction action, const QString &name) const;
    void drawGraphic(GraphicKind kind);
    void drawItemText(const QString &name, int page);
    void drawEditText(const QString &name, int page);
    void drawMemoLine(const QString &name, int page);
    void drawDottedLine(int page);

    Session &m_session;
    const DocumentModel &m_document;
    const PassRules &m_rules;
    MemoLineState m_memo;
};

} // namespace krevol
