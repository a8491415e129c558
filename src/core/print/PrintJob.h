#pragma once
// The print job: the completed page pictures of one document stretched into
// the margin rectangles of a preset on the target's sheets. The print dialog,
// its PDF entry and the command-line tool all print through it.
#include "render/MarginPresets.h"

#include <QString>

namespace krevol {

class PageSurfaces;
class PrintDocuments;
class PrintProgress;
class PrintTarget;

// Without duplex a batch prints every first page, then, once the stack is
// turned over, every second page in this order.
enum class SecondPagesOrder { Same, Reversed };

struct PrintRequest
{
    int pageCount = 2;     // 2 for the certificates, 1 for a grade sheet page
    bool duplex = false;   // the user asked the printer to print both sides
    MarginPreset preset;
    QString title;         // the job's name in the printing system
    // A user answers: asked whether to print texts that would be cut, and to
    // turn the sheet over between two jobs. The command line is only warned
    // of the cut texts and prints the second job straight after the first.
    bool interactive = true;
    // The texts that would be cut on paper, one line each ("" when all fit).
    QString overflows;
    SecondPagesOrder secondPages = SecondPagesOrder::Same;
    // What the user is asked to turn over between two jobs; "" for a
    // certificate (or a stack of them). A sheet that is not one says so.
    QString turnOverMessage;
};

inline const QString kTurnOverMessage =
    QStringLiteral("Gdy zakończy się drukowanie pierwszej strony, proszę odwrócić \n świadectwo i nacisnąć OK");
inline const QString kTurnOverStackMessage = QStringLiteral(
    "Gdy zakończy się drukowanie pierwszych stron, proszę odwrócić \n stos świadectw i nacisnąć OK");
inline const QString kTurnOverCaption = QStringLiteral("Alert");

// The report of a job that could not be printed: log entry and error box.
void reportPrintFailure(const QString &printerName, const QString &reason);

// Prints the pages. Texts that would be cut are asked about first (No
// prints nothing). With duplex one job of both pages, a single page in one
// job (a landscape one 200 pixels narrower and 20 shorter), two pages without
// duplex in two jobs with the turn-over message between them. A target that
// cannot print both sides is said so and gets the two jobs. Every failure is
// reported ("Błąd drukowania"); true only when every job was delivered.
bool runPrintJob(PrintTarget &target, const PageSurfaces &pages, const PrintRequest &request);
// The same for one document or a batch, streamed: each document is drawn,
// put on the device and dropped before the next. A batch without duplex
// prints all first pages in one job, all second pages in the other. A
// cancel from `progress` drops the job unreported (a PDF is not written).
bool runPrintJob(PrintTarget &target, PrintDocuments &documents, const PrintRequest &request,
                 PrintProgress *progress = nullptr);

} // namespace krevol
