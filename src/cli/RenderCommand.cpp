/*
 * Implements the render command, which draws one student's document, or its sample texts, to a PNG
 * page or a PDF file. renderCommand checks the output name, the page and --on-scan against each
 * other before it prepares the working folder and fills a session. A .pdf goes through the same
 * print-job path as printing, with both pages. A .png is a preview of the chosen page, optionally
 * drawn over that page's form scan after scanView has validated it.
 */
#include "RenderCommand.h"

#include "CommandHelp.h"
#include "DocumentArguments.h"
#include "Session.h"
#include "documents/DocumentDefinition.h"
#include "print/MarginPresetStore.h"
#include "print/PdfFileTarget.h"
#include "print/PrintJob.h"
#include "print/StudentDocuments.h"
#include "render/DocumentRenderer.h"
#include "render/Preview.h"
#include "scans/FormScans.h"
#include "scans/ScanSheets.h"
#include "system/StartupLists.h"

namespace krevol {
namespace {

const QString kOut = QStringLiteral("--out");
const QString kPage = QStringLiteral("--page");
const QString kOnScan = QStringLiteral("--on-scan");

// The preview on the page's scan, as a sheet-sized picture: the scan must be
// there and readable, and the preset usable, or the command says why.
std::optional<ScanPreviewSettings> scanView(const DocumentArguments &request, int page)
{
    // ScanSlot takes a zero-based page, so --page 2 becomes slot page 1.
    const ScanSlot slot{request.document, page - 1};
    if (scanFilePath(slot).isEmpty()) {
        fail(QStringLiteral("Brak skanu formularza: ") + scanSlotCaption(slot));
        return std::nullopt;
    }
    // The settings keep the preset name as given, which may be empty.
    const ScanPreviewSettings settings{true, kScanImageDpi, request.preset};
    QString problem;
    // A preset made for pages lying the other way would show the page where
    // no print of it would land.
    const DocumentDefinition &definition = documentDefinition(request.document);
    // When no preset can be chosen, nothing is reported here; this only refuses a preset that is
    // chosen but does not suit this page.
    if (const std::optional<MarginPreset> preset =
            chosenPreset(request.preset, definition.pageCount, definition.portrait, problem)) {
        if (const QString unfit = presetProblemForPages(*preset, {page - 1}, definition.portrait); !unfit.isEmpty()) {
            fail(unfit);
            return std::nullopt;
        }
    }
    // The scan sheets must be able to show this page; otherwise the reason they put into problem
    // is printed.
    if (!scanSheetsFor(settings, request.document, &problem).onScan(page - 1)) {
        fail(problem);
        return std::nullopt;
    }
    return settings;
}

int writePng(const Session &session, const DocumentArguments &request, int page, const ScanPreviewSettings &scans,
             const QString &out)
{
    DocumentRenderer renderer;
    PreviewImages preview;
    if (!drawPreview(renderer,
                     {.document = &session.document(request.document),
                      .mode = RenderMode::Preview,
                      .crossOutEmpty = request.crossOut,
                      .scanView = scans},
                     preview)
             .drawn)
        return 1; // the report has been printed
    // preview.images is indexed from 0, so page 1 is at index 0; a failed save gives 1 with a
    // message.
    if (!preview.images.at(page - 1).save(out, "PNG"))
        return fail(QStringLiteral("Nie można zapisać pliku: ") + out);
    return 0;
}

// The document as it is printed, both pages in one PDF, through the print job.
int writePdf(const Session &session, const DocumentArguments &request, const QString &out)
{
    QString problem;
    const DocumentDefinition &definition = documentDefinition(request.document);
    const std::optional<MarginPreset> preset =
        chosenPreset(request.preset, definition.pageCount, definition.portrait, problem);
    if (!preset)
        return fail(problem);
    CurrentDocument document(session.document(request.document), {.crossOutEmpty = request.crossOut});
    PdfFileTarget target(out, QStringLiteral("krevol-przys-cli"));
    // The PDF target receives the same kind of print request as a printer, so the chosen preset
    // positions the text as on paper.
    return printDocuments(target, document,
                          {.title = document.definition().mainCaption,
                           .preset = *preset,
                           .duplex = true,
                           .interactive = false})
        ? 0
        : 1;
}

} // namespace

int renderCommand(const QStringList &arguments)
{
    QString problem;
    const std::optional<DocumentArguments> request =
        parseDocumentArguments(arguments, {kOut, kPage}, {kOnScan}, true, problem);
    // Without a parsed request, out stays empty and the checks below are skipped.
    const QString out = request ? request->values.value(kOut) : QString();
    // The extension test ignores case, so out.PDF counts as a PDF.
    const bool pdf = out.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive);
    int page = 1;
    // --page arrives from the parser as text and is validated here: only 1 or 2, and 2 only for
    // documents of two pages.
    if (request && request->values.contains(kPage)) {
        bool ok = false;
        page = request->values.value(kPage).toInt(&ok);
        if (!ok)
            problem = QStringLiteral("opcja --page wymaga liczby");
        else if (page != 1 && page != 2)
            problem = QStringLiteral("--page przyjmuje 1 albo 2");
        else if (page > documentDefinition(request->document).pageCount)
            problem = QStringLiteral("--page %1: dokument %2 ma jedną stronę").arg(page).arg(request->document);
    }
    // Each check runs only while no earlier problem is set, so the first problem found is the one
    // reported.
    if (request && problem.isEmpty() && !pdf && !out.endsWith(QLatin1String(".png"), Qt::CaseInsensitive))
        problem = QStringLiteral("--out wymaga pliku .png albo .pdf");
    const bool onScan = request && request->flags.contains(kOnScan);
    // --on-scan draws onto a single page picture, so it is refused for a PDF, which holds every
    // page.
    if (request && problem.isEmpty() && onScan && pdf)
        problem = QStringLiteral("--on-scan wymaga pliku .png");
    if (!request || !problem.isEmpty())
        return usageError(QStringLiteral("render"), problem);
    // The working folder is prepared as the program prepares it at start-up:
    // calibration files, pictures and presets come from there.
    if (!bFunSprawdzPlikiKatalogi())
        return 1;
    Session session;
    if (const int failed = fillDocument(session, *request))
        return failed;
    // A PDF is written before any scan is looked at.
    if (pdf)
        return writePdf(session, *request, out);
    // Without --on-scan, the default scan settings are passed.
    ScanPreviewSettings scans;
    if (onScan) {
        const std::optional<ScanPreviewSettings> onScans = scanView(*request, page);
        if (!onScans)
            return 1;
        scans = *onScans;
    }
    return writePng(session, *request, page, scans, out);
}

} // namespace krevol
