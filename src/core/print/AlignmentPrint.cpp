/*
 * Adapts the alignment sheet to the print job. AlignmentSides presents the preset's sheet as a
 * single portrait document whose pages are the sheet's sides. printAlignmentSheet hands it,
 * together with the request, to printDocuments, which calls draw.
 */
#include "AlignmentPrint.h"

#include "PrintDocuments.h"
#include "PrintJob.h"
#include "render/AlignmentSheet.h"
#include "render/PageTarget.h"
#include "render/PageUnits.h"

#include <QPainter>

namespace krevol {
namespace {

// The sheet's two sides as the one document of the job.
class AlignmentSides : public PrintDocuments
{
public:
    explicit AlignmentSides(QString presetName) : m_presetName(std::move(presetName)) {}
    int count() const override { return 1; }
    int pageCount() const override { return kPageCount; }
    bool portrait() const override { return true; }
    QString label(int) const override { return QString(); }
    QString turnOverMessage() const override { return kAlignmentTurnOverMessage; }
    // The sheet measures whatever rectangles the preset has.
    bool fitsAnyPreset() const override { return true; }

    // The document index is ignored because count() is 1. Sides not in pages are skipped. If a
    // side's page cannot begin, draw ends with false and the later sides are left undrawn.
    bool draw(int, PageChoice pages, PageTarget &target, QStringList &) override
    {
        for (int side = 0; side < kPageCount; ++side) {
            if (!includesPage(pages, side))
                continue;
            QPainter *painter = target.beginPage(side, kPortraitPageSize);
            if (!painter)
                return false;
            drawAlignmentSide(*painter, side, m_presetName);
            target.endPage(side);
        }
        return true;
    }

private:
    QString m_presetName;
};

} // namespace

bool printAlignmentSheet(PrintTarget &target, PrintRequest request)
{
    AlignmentSides sides(request.preset.name);
    // request is a copy, so the caller's own title is kept.
    request.title = QStringLiteral("Arkusz wyrównania - ") + request.preset.name;
    return printDocuments(target, sides, request);
}

} // namespace krevol
