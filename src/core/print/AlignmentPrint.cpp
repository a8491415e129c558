#include "AlignmentPrint.h"

#include "PrintJob.h"
#include "render/AlignmentSheet.h"
#include "render/PageSurfaces.h"

namespace krevol {

bool printAlignmentSheet(PrintTarget &target, const MarginPreset &preset, bool duplex, bool interactive)
{
    PageSurfaces pages;
    drawAlignmentSheet(pages, preset.name);
    PrintRequest request{2, duplex, preset, QStringLiteral("Arkusz wyrównania - ") + preset.name, interactive};
    request.turnOverMessage = kAlignmentTurnOverMessage;
    request.anyOrientation = true;
    return runPrintJob(target, pages, request);
}

} // namespace krevol
