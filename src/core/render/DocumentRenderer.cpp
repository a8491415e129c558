#include "DocumentRenderer.h"

#include "CalibrationFile.h"
#include "CalibrationPass.h"
#include "PageTarget.h"
#include "RenderFiles.h"
#include "SelectionHighlight.h"
#include "documents/DocumentModel.h"
#include "system/ErrorReport.h"
#include "system/ProgramLog.h"
#include "system/TextFile.h"

#include <QPainter>
#include <algorithm>

namespace krevol {
namespace {

// The seal place's bitmap is laid under everything else on page 1: a text
// moved into its box still shows over it.
bool hasSealUnderPage(const RenderRequest &request, const RenderStyle &style, const QStringList &lines, int page,
                      LineClasses &classes)
{
    if (page != 0 || request.mode != RenderMode::Print || request.dataOnly)
        return false;
    quint32 sealBits = 0;
    for (qsizetype i = 0; i < style.rules->graphics.size(); ++i)
        if (style.rules->graphics[i].kind == GraphicKind::Seal)
            sealBits |= 1u << i;
    return sealBits != 0 && std::any_of(lines.cbegin(), lines.cend(), [&](const QString &line) {
               return classes.of(*style.rules, line).graphics & sealBits;
           });
}

void walk(CalibrationPass &pass, const QStringList &lines)
{
    for (const QString &line : lines)
        pass.drawRecord(line);
}

} // namespace

RenderStyle renderStyleFor(const DocumentDefinition &definition)
{
    RenderStyle style;
    if (definition.family == DocumentFamily::Certificate) {
        style.backgrounds[0] = render_files::kCertificatePreviewPage1;
        style.backgrounds[1] = render_files::kCertificatePreviewPage2;
        style.rules = &certificatePassRules();
        return style;
    }
    style.orientation = definition.portrait ? PageOrientation::Portrait : PageOrientation::Landscape;
    style.backgrounds[0] = definition.portrait ? render_files::kSheetPreviewPortrait : render_files::kSheetPreviewLandscape;
    style.pageCount = 1;
    style.rules = &sheetPassRules(definition.family != DocumentFamily::SheetFirstPage);
    return style;
}

DocumentRenderer::DocumentRenderer(CalibrationReading reading) : m_reading(reading) {}

std::optional<QStringList> DocumentRenderer::calibrationLines(const QString &path)
{
    if (m_reading == CalibrationReading::OncePerJob && path == m_readPath)
        return m_readLines;
    TextLineReader calibration(path);
    if (!calibration.open()) {
        const QString text = QStringLiteral("Funkcja: vFunRysujSwiadectwo()\n\n")
            + QStringLiteral("Błąd podczas próby otwarcia pliku do odczytu\n") + path
            + QStringLiteral("\nKod błędu :") + QString::number(calibration.errorCode());
        // Logged first, then the box; nothing reaches the target.
        vFunZapiszLog(text);
        showErrorBox(text);
        return std::nullopt;
    }
    QStringList lines;
    QString line;
    while (calibration.readLine(line))
        lines << line;
    if (m_reading == CalibrationReading::OncePerJob) {
        m_readPath = path;
        m_readLines = lines;
    }
    return lines;
}

RenderResult DocumentRenderer::vFunRysujSwiadectwo(const RenderRequest &request, PageTarget *target)
{
    RenderResult result;
    const DocumentModel &document = *request.document;
    const RenderStyle style = renderStyleFor(document.definition());
    const std::optional<QStringList> read =
        calibrationLines(calibrationFilePathFor(document.definition().calibrationFile));
    if (!read)
        return result;
    const QStringList &lines = *read;

    m_resources.fonts.trim();
    result.drawn = true;
    // Lines a memo of the file held beyond its limit were left out on
    // reading: they are not printed either, and are told with the texts cut
    // on paper, by the render of the memo's page (a print in two jobs tells
    // them once).
    for (const ItemValues::CutLines &cut : document.cutOnRead()) {
        const int page = style.pageCount > 1 ? pageOfItemName(cut.itemName) : 0;
        if (includesPage(request.pages, page))
            result.overflows.append(
                {.recordName = cut.itemName, .text = cut.lines.join(QLatin1Char(' ')), .page = page});
    }
    for (int page = 0; page < style.pageCount; ++page) {
        if (!includesPage(request.pages, page))
            continue;
        if (request.mode == RenderMode::Measure || !target) {
            CalibrationPass pass(request, *style.rules, m_resources, result, page, nullptr);
            walk(pass, lines);
        } else if (!drawPage(request, style, lines, page, *target, result)) {
            result.drawn = false;
            break;
        }
    }
    return result;
}

bool DocumentRenderer::drawPage(const RenderRequest &request, const RenderStyle &style, const QStringList &lines,
                                int page, PageTarget &target, RenderResult &result)
{
    QPainter *canvas = target.beginPage(page, pageSizeFor(style.orientation));
    if (!canvas)
        return false;
    if (hasSealUnderPage(request, style, lines, page, m_resources.lines)) {
        RenderResult unused;
        CalibrationPass under(request, *style.rules, m_resources, unused, page, canvas, PassLayer::SealBitmaps);
        walk(under, lines);
    }
    CalibrationPass pass(request, *style.rules, m_resources, result, page, canvas);
    walk(pass, lines);
    result.pageRects[page] = target.endPage(page);
    return true;
}

} // namespace krevol
