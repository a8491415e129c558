#include "CalibrationRenderer.h"

#include "CalibrationFile.h"
#include "CalibrationPass.h"
#include "Preview.h"
#include "PreviewViewport.h"
#include "RenderFiles.h"
#include "Session.h"
#include "scans/ScanSheets.h"
#include "system/ErrorReport.h"
#include "system/ProgramLog.h"
#include "system/TextFile.h"

namespace krevol {

RenderStyle renderStyleFor(const DocumentDefinition &definition)
{
    RenderStyle style;
    if (definition.family == DocumentFamily::Certificate) {
        style.backgrounds[0] = render_files::kCertificatePreviewPage1;
        style.backgrounds[1] = render_files::kCertificatePreviewPage2;
        style.rules = &certificatePassRules();
        return style;
    }
    style.portraitFlag = definition.portrait ? 1 : 0;
    style.backgrounds[0] = definition.portrait ? render_files::kSheetPreviewPortrait : render_files::kSheetPreviewLandscape;
    style.secondPageShown = false;
    style.rules = &sheetPassRules(definition.family != DocumentFamily::SheetFirstPage);
    return style;
}

bool vFunRysujSwiadectwo(Session &session, int catalogueIndex, int renderMode)
{
    const DocumentModel &document = session.document(catalogueIndex);
    const RenderStyle style = renderStyleFor(document.definition());
    session.overflows.clear();
    // Lines a memo of the file held beyond its limit were left out on
    // reading: they are not printed either, and are told with the texts cut on paper.
    for (const ItemValues::CutLines &cut : document.cutOnRead())
        session.overflows.append({cut.itemName, cut.lines.join(QLatin1Char(' '))});
    session.pages.vFunRozpocznijStrony(style.portraitFlag);
    const QString path = calibrationFilePathFor(document.definition().calibrationFile);
    TextLineReader calibration(path);
    if (!calibration.open()) {
        const QString text = QStringLiteral("Funkcja: vFunRysujSwiadectwo()\n\n")
            + QStringLiteral("Błąd podczas próby otwarcia pliku do odczytu\n") + path
            + QStringLiteral("\nKod błędu :") + QString::number(calibration.errorCode());
        // Logged first; the pages are completed empty, so nothing reaches the
        // preview and a print prints empty pages; then the box. The tabs stay
        // as they were.
        vFunZapiszLog(text);
        session.pages.closeCanvases();
        showErrorBox(text);
        return false;
    }
    CalibrationPass pass(session, document, *style.rules);
    QString line;
    while (calibration.readLine(line))
        pass.drawRecord(line);
    calibration.close();

    if (session.viewport)
        session.viewport->setSecondPageVisible(style.secondPageShown);
    if (renderMode == kRenderPrint) {
        session.pages.closeCanvases();
        return true;
    }
    // On a page with a scan of the blank form the scan is the sheet; a scan
    // that cannot be shown leaves the page as it always was.
    const ScanSheets scans = scanSheetsFor(session.scanPreview, catalogueIndex);
    for (int page = 0; page < kPageCount; ++page)
        if (!scans.onScan(page) && !style.backgrounds[page].isEmpty())
            loadPreviewBackground(session, page, style.backgrounds[page]);
    vFunPokazPodglad(session, style.portraitFlag, &scans);
    return true;
}

} // namespace krevol
