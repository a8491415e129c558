#pragma once
// The document renderer, one for all ten document types and for every
// caller (the preview, the print job, the command-line tool, the calibration
// editor): a request in, the pages drawn straight onto a target, a result
// out. It walks the document's calibration file, read anew for every render,
// once for each page drawn. What differs between documents is data: the
// pass rules of the family, the orientation and the preview backgrounds.
// The renderer keeps only what does not change the drawing: the fonts with
// the widths measured in them, what each calibration line is, and the
// pictures a job prints.
#include "PageUnits.h"
#include "RenderRequest.h"
#include "RenderResources.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace krevol {

class PageTarget;
struct DocumentDefinition;
struct PassRules;

struct RenderStyle
{
    PageOrientation orientation = PageOrientation::Portrait;
    QString backgrounds[kPageCount]; // behind page 1 and page 2 on the preview; "" loads nothing
    int pageCount = 2;               // the certificates have two pages, the grade sheets one
    const PassRules *rules = nullptr;
};

// Certificates: two portrait pages over "sw_str1_prw.bmp" and "sw_str2_prw.bmp".
// Grade-sheet pages: one page over "arkusz_pionowa_prw.bmp", or for the
// landscape page 5 over "arkusz_pozioma_prw.bmp".
RenderStyle renderStyleFor(const DocumentDefinition &definition);

// How often a renderer reads the calibration file: for every render (a
// preview shows each change the calibration editor makes at once), or once
// for all the renders of one print job.
enum class CalibrationReading { EveryRender, OncePerJob };

class DocumentRenderer
{
public:
    explicit DocumentRenderer(CalibrationReading reading = CalibrationReading::EveryRender);

    // Draws the pages of the request's document onto the target, one after
    // another (a measuring request draws nothing and needs no target). When
    // the calibration file cannot be read the report is made first (log,
    // then the box) and nothing is drawn: the result says so.
    RenderResult vFunRysujSwiadectwo(const RenderRequest &request, PageTarget *target);

private:
    // The lines of the calibration file at `path`; nullopt after the report.
    std::optional<QStringList> calibrationLines(const QString &path);
    bool drawPage(const RenderRequest &request, const RenderStyle &style, const QStringList &lines, int page,
                  PageTarget &target, RenderResult &result);
    CalibrationReading m_reading;
    QString m_readPath; // the file whose lines are kept (once per job)
    QStringList m_readLines;
    RenderResources m_resources;
};

} // namespace krevol
