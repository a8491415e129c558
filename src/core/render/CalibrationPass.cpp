#include "CalibrationPass.h"

#include "DrawingHelpers.h"
#include "Session.h"
#include "documents/DocumentDefinition.h"
#include "documents/DocumentModel.h"

namespace krevol {

const PassRules &certificatePassRules()
{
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
    return memoLines ? withMemos : withoutMemos;
}

const PassRules &passRulesFor(const DocumentModel &document)
{
    switch (document.definition().family) {
    case DocumentFamily::Certificate: return certificatePassRules();
    case DocumentFamily::SheetFirstPage: return sheetPassRules(false);
    default: return sheetPassRules(true);
    }
}

CalibrationPass::CalibrationPass(Session &session, const DocumentModel &document)
    : CalibrationPass(session, document, passRulesFor(document))
{
}

QPainter &CalibrationPass::canvas(int page)
{
    return m_session.pages.canvas(page);
}

bool CalibrationPass::printsData(RecordAction action, const QString &name) const
{
    if (action == RecordAction::DottedLine)
        return false;
    if (action == RecordAction::MemoLine)
        return true;
    const ItemDefinition *item = m_document.definition().item(name);
    return item && item->isVariable();
}

void CalibrationPass::drawRecord(const QString &line)
{
    // A line without ">" holds no record: drawing it would draw the record
    // before it a second time (and move a memo on by a line).
    if (!line.contains(QLatin1Char('>')))
        return;
    vFunWczytajRekordKalibracji(m_session.calibration, line);
    const QString name = m_session.calibration.name;
    // A form that already carries the constant texts, dotted lines, emblem,
    // seal place and frames gets the variable items alone.
    const bool dataOnly = m_session.printing && m_session.dataOnly;
    const bool measuring = m_session.measuringOnly;
    if (!dataOnly && !measuring)
        for (const GraphicRule &graphic : m_rules.graphics)
            if ((graphic.inName ? name : line).contains(QLatin1String(graphic.marker)))
                drawGraphic(graphic.kind);

    // A graphics record is still tested by its name, as every other record.
    for (const RecordRule &rule : m_rules.records) {
        if (!name.contains(QLatin1String(rule.nameContains)))
            continue;
        if (dataOnly && !printsData(rule.action, name))
            return;
        if (measuring && rule.action == RecordAction::DottedLine)
            return;
        switch (rule.action) {
        case RecordAction::Text: drawItemText(name, rule.page); break;
        case RecordAction::EditText: drawEditText(name, rule.page); break;
        case RecordAction::MemoLine: drawMemoLine(name, rule.page); break;
        case RecordAction::DottedLine: drawDottedLine(rule.page); break;
        }
        return;
    }
}

void CalibrationPass::drawGraphic(GraphicKind kind)
{
    const CalibrationRecord &r = m_session.calibration;
    switch (kind) {
    case GraphicKind::Emblem: vFunRysujOrzelka(m_session, r.x1, r.y1, r.x2, r.y2, canvas(0)); break;
    case GraphicKind::Seal: vFunRysujPieczatke(m_session, r.x1, r.y1, r.x2, r.y2, canvas(0)); break;
    case GraphicKind::Frame: vFunRysujRamke(m_session, r.x1, r.y1, r.x2, r.y2, canvas(0)); break;
    }
}

void CalibrationPass::drawItemText(const QString &name, int page)
{
    if (m_document.hasItem(name))
        vFunRysujTekst(m_session, m_document.text(name), canvas(page));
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
    vFunRysujTekst(m_session, text, canvas(page));
}

void CalibrationPass::drawMemoLine(const QString &name, int page)
{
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
    vFunRysujTekst(m_session, text, canvas(page));
}

void CalibrationPass::drawDottedLine(int page)
{
    const CalibrationRecord &r = m_session.calibration;
    vFunRysujLinieZKropek(m_session, r.x1, r.y1, r.x2, r.y2, canvas(page));
}

} // namespace krevol
