/*
 * Draws one pass over the lines of a calibration file. LineClasses classifies each line once per
 * rule set and caches the result. The line is then parsed into the current record and sent to the
 * graphic rules that match it and to the first record rule that matches. The rule set depends on
 * the document family. A pass keeps the current record, the memo line counter and the face last
 * set on the canvas across calls, so lines must come in file order: a line that leaves fields out,
 * and each memo line, depend on the lines before it.
 */
#include "CalibrationPass.h"

#include "DrawingHelpers.h"
#include "RenderResources.h"
#include "documents/DocumentDefinition.h"
#include "documents/DocumentModel.h"

namespace krevol {

const PassRules &certificatePassRules()
{
    // Graphic rules match anywhere in the line (inName false). Record rules are tried in order,
    // and the first whose fragment is in the record's name wins; the number is the page passed to
    // the drawing call.
    static const PassRules rules{
        {{"GRAFIKA: ORZELEK", GraphicKind::Emblem, false}, {"GRAFIKA: PIECZATKA", GraphicKind::Seal, false}},
        {
            {"_STR1_DATA_LABEL", RecordAction::Text, 0},
            {"_STR2_DATA_LABEL", RecordAction::Text, 1},
            {"_STR1_DATA_EDIT", RecordAction::EditText, 0},
            {"_STR2_DATA_EDIT", RecordAction::Text, 1},
            {"_STR1_DATA_COMBOBOX", RecordAction::Text, 0},
            {"_STR2_DATA_COMBOBOX", RecordAction::Text, 1},
            {"STR2_DATA_MEMO", RecordAction::MemoLine, 1},
            {"_STR1_LINIA_Z_KROPEK", RecordAction::DottedLine, 0},
            {"_STR2_LINIA_Z_KROPEK", RecordAction::DottedLine, 1},
        },
    };
    return rules;
}

const PassRules &sheetPassRules(bool memoLines)
{
    // Frames are matched in the record's name only, not in the whole line.
    static const QList<GraphicRule> frames{{"GRAFIKA: RAMKA", GraphicKind::Frame, true}};
    static const PassRules withMemos{
        frames,
        {
            {"_DATA_LABEL", RecordAction::Text, 0},
            {"_DATA_EDIT", RecordAction::EditText, 0},
            {"_DATA_COMBOBOX", RecordAction::Text, 0},
            {"_DATA_MEMO", RecordAction::MemoLine, 0},
            {"_LINIA_Z_KROPEK", RecordAction::DottedLine, 0},
        },
    };
    // A memo record matches no rule, so it draws nothing (nor does it reach
    // the dotted-line rule after it).
    static const PassRules withoutMemos{
        frames,
        {
            {"_DATA_LABEL", RecordAction::Text, 0},
            {"_DATA_EDIT", RecordAction::EditText, 0},
            {"_DATA_COMBOBOX", RecordAction::Text, 0},
            {"_LINIA_Z_KROPEK", RecordAction::DottedLine, 0},
        },
    };
    // Both sets are built once; callers get a reference to one of them.
    return memoLines ? withMemos : withoutMemos;
}

const PassRules &passRulesFor(const DocumentModel &document)
{
    // The sheet's first page family draws no memo lines; every family other than Certificate and
    // SheetFirstPage draws them.
    switch (document.definition().family) {
    case DocumentFamily::Certificate: return certificatePassRules();
    case DocumentFamily::SheetFirstPage: return sheetPassRules(false);
    default: return sheetPassRules(true);
    }
}

const LineClass &LineClasses::of(const PassRules &rules, const QString &line)
{
    // One table per rule set holds at most 4096 lines, and reaching that clears it whole. A
    // returned reference is therefore to be relied on only until the next call for the same rules.
    constexpr qsizetype kMostLines = 4096;
    // Keyed by the rule set's address, because the same line classifies differently under
    // different rules.
    QHash<QString, LineClass> &classes = m_classes[&rules];
    const auto known = classes.constFind(line);
    if (known != classes.constEnd())
        return *known;
    if (classes.size() >= kMostLines)
        classes.clear();
    LineClass found;
    // The name runs from the second character to the first ">": "<ABC>…" gives "ABC"; a line
    // starting with ">" gives an empty name.
    const qsizetype close = line.indexOf(QLatin1Char('>'));
    if (close >= 0) {
        found.holdsRecord = true;
        // The first character is dropped unseen, as the parser drops it.
        const QString name = close > 0 ? line.mid(1, close - 1) : QString();
        // Bit i is set for each graphic rule i that matches, so one line can draw several
        // graphics.
        for (qsizetype i = 0; i < rules.graphics.size(); ++i)
            if ((rules.graphics[i].inName ? name : line).contains(QLatin1String(rules.graphics[i].marker)))
                found.graphics |= 1u << i;
        // The loop stops at the first match; rule stays negative when none matches.
        for (qsizetype i = 0; i < rules.records.size() && found.rule < 0; ++i)
            if (name.contains(QLatin1String(rules.records[i].nameContains)))
                found.rule = int(i);
        // Only a line that supplies every field is parsed ahead of time. A partial line takes
        // values from the record before it, so it is parsed when drawn.
        if (suppliesEveryField(line)) {
            CalibrationRecord record;
            vFunWczytajRekordKalibracji(record, line);
            found.record = record;
        }
    }
    // The new class is stored and the stored copy returned.
    return *classes.insert(line, found);
}

CalibrationPass::CalibrationPass(const RenderRequest &request, const PassRules &rules, RenderResources &resources,
                                 RenderResult &result, int page, QPainter *canvas, PassLayer layer)
    : m_request(request), m_document(*request.document), m_rules(rules), m_resources(resources), m_result(result),
      m_page(page), m_canvas(canvas), m_layer(layer), m_canvasFont(initialCanvasFontKey())
{
}

bool CalibrationPass::printing() const
{
    // Print and Measure both count as printing; only Preview does not.
    return m_request.mode != RenderMode::Preview;
}

void CalibrationPass::setCanvasFont(const FontKey &key)
{
    m_canvasFont = key;
}

FontFace &CalibrationPass::face(const FontKey &key)
{
    return m_resources.fonts.face(key);
}

FontFace &CalibrationPass::canvasFace()
{
    // The font is set on the canvas only when the face differs, by address, from the one set last,
    // not again for every record.
    FontFace &face = m_resources.fonts.face(m_canvasFont);
    if (m_canvas && &face != m_faceOnCanvas) {
        m_canvas->setFont(face.font());
        m_faceOnCanvas = &face;
    }
    return face;
}

bool CalibrationPass::recordIsSelected() const
{
    // An empty selection matches nothing, not even a record with an empty name.
    return !m_request.selectedItem.isEmpty() && m_record.name == m_request.selectedItem;
}

void CalibrationPass::noteSelected(SelectedKind kind, int page)
{
    // Keeps the current record's name and box with the kind and page.
    m_result.selected = SelectedItem{m_record.name, kind, page, m_record.x1, m_record.y1, m_record.x2, m_record.y2};
}

bool CalibrationPass::printsData(RecordAction action, const QString &name) const
{
    // Dotted lines are never data and memo lines always are. Any other record is data only when
    // the definition knows its name as a variable item.
    if (action == RecordAction::DottedLine)
        return false;
    if (action == RecordAction::MemoLine)
        return true;
    const ItemDefinition *item = m_document.definition().item(name);
    return item && item->isVariable();
}

void CalibrationPass::drawRecord(const QString &line)
{
    const LineClass &kind = m_resources.lines.of(m_rules, line);
    // A line without ">" holds no record: drawing it would draw the record
    // before it a second time (and move a memo on by a line).
    if (!kind.holdsRecord)
        return;
    // A fully parsed line replaces the whole record; otherwise parsing goes over the previous
    // record, so the fields the line leaves out keep their old values.
    if (kind.record)
        m_record = *kind.record;
    else
        vFunWczytajRekordKalibracji(m_record, line);
    const int ruleIndex = kind.rule;
    const quint32 graphics = kind.graphics; // the class is not used past the next line
    const QString name = m_record.name;
    // A form that already carries the constant texts, dotted lines, emblem,
    // seal place and frames gets the variable items alone.
    const bool dataOnly = m_request.mode == RenderMode::Print && m_request.dataOnly;
    // Graphics are skipped in data-only printing and in Measure mode.
    if (!dataOnly && m_request.mode != RenderMode::Measure)
        for (qsizetype i = 0; i < m_rules.graphics.size(); ++i)
            if (graphics & (1u << i))
                drawGraphic(m_rules.graphics[i].kind);

    // A graphics record is still tested by its name, as every other record.
    if (ruleIndex < 0)
        return;
    const RecordRule &rule = m_rules.records[ruleIndex];
    // In data-only printing, records that are not data draw nothing.
    if (dataOnly && !printsData(rule.action, name))
        return;
    switch (rule.action) {
    case RecordAction::Text: drawItemText(name, rule.page); break;
    case RecordAction::EditText: drawEditText(name, rule.page); break;
    case RecordAction::MemoLine: drawMemoLine(name, rule.page); break;
    case RecordAction::DottedLine: drawDottedLine(rule.page); break;
    }
}

void CalibrationPass::drawGraphic(GraphicKind kind)
{
    const CalibrationRecord &r = m_record;
    switch (kind) {
    case GraphicKind::Emblem: vFunRysujOrzelka(*this, r.x1, r.y1, r.x2, r.y2); break;
    case GraphicKind::Seal: vFunRysujPieczatke(*this, r.x1, r.y1, r.x2, r.y2); break;
    case GraphicKind::Frame: vFunRysujRamke(*this, r.x1, r.y1, r.x2, r.y2); break;
    }
}

void CalibrationPass::drawItemText(const QString &name, int page)
{
    // A name the document does not hold draws nothing.
    if (m_document.hasItem(name))
        vFunRysujTekst(*this, m_document.text(name), page);
}

void CalibrationPass::drawEditText(const QString &name, int page)
{
    if (!m_document.hasItem(name))
        return;
    const QString text = m_document.text(name);
    // The ending "e" of "we" is no field of its own on paper: left empty it
    // is neither printed nor crossed out.
    const bool endingOfPreposition = name.contains(QLatin1String("ZMIENNA_UrWE"))
        || name.contains(QLatin1String("ZMIENNA_SzkolaWE"));
    if (endingOfPreposition && text.isEmpty())
        return;
    vFunRysujTekst(*this, text, page);
}

void CalibrationPass::drawMemoLine(const QString &name, int page)
{
    // The last two characters are dropped to get the memo's item name, e.g. "NAME07" gives "NAME".
    const QString memoName = name.chopped(2);
    const ItemDefinition *memo = m_document.definition().item(memoName);
    if (!memo || !memo->isMemo())
        return;
    const QStringList lines = m_document.lines(memoName);
    if (memoName == m_memo.memoName) {
        ++m_memo.lineNumber;
    } else {
        m_memo.lineNumber = 0;
        m_memo.memoName = memoName;
    }
    // A calibrated line beyond the memo's text draws the empty text, so it is
    // crossed out when empty fields are.
    const QString text = m_memo.lineNumber < lines.size() ? lines.at(m_memo.lineNumber) : QString();
    vFunRysujTekst(*this, text, page);
}

void CalibrationPass::drawDottedLine(int page)
{
    const CalibrationRecord &r = m_record;
    // The record's box gives the line's two end points.
    vFunRysujLinieZKropek(*this, r.x1, r.y1, r.x2, r.y2, page);
}

} // namespace krevol
