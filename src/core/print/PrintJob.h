#pragma once
// The print job: the completed page pictures of one document stretched into
// the margin rectangles of a preset on the target's sheets. The print dialog,
// its PDF entry and the command-line tool all print through it.
#include "render/MarginPresets.h"

#include <QString>
#include <functional>

namespace krevol {

class PageSurfaces;
class PrintDocuments;
class PrintProgress;
class PrintTarget;

// Without duplex a batch prints every first page, then, once the stack is
// turned over, every second page in this order.
enum class SecondPagesOrder { Same, Reversed };

// The sides a job prints: both, or only the first or only the second pages
// (a one-sided printer's stack printed by two commands, turned over between).
enum class PrintSides { Both, FirstOnly, SecondOnly };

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
    PrintSides sides = PrintSides::Both;
    // The alignment sheet measures whatever rectangles the preset has; a
    // document's pages must lie in the preset as the pages do.
    bool anyOrientation = false;
    // Where set, waits between the two jobs instead of the message box until
    // the user has turned the sheets over (the command line at a terminal);
    // false stops the print before the second job.
    std::function<bool(const QString &message)> waitForTurnOver;
};

inline const QString kTurnOverMessage =
    QStringLiteral("Gdy zakończy się drukowanie pierwszej strony, proszę odwrócić \n świadectwo i nacisnąć OK");
inline const QString kTurnOverStackMessage = QStringLiteral(
    "Gdy zakończy się drukowanie pierwszych stron, proszę odwrócić \n stos świadectw i nacisnąć OK");
inline const QString kTurnOverCaption = QStringLiteral("Alert");

// The report of a job that could not be printed: log entry and error box.
void reportPrintFailure(const QString &printerName, const QString &reason);

// What the user is asked to turn over between the two jobs of a print of
// `documentCount` documents.
QString turnOverMessage(const PrintRequest &request, int documentCount);
// Whether the print goes as two jobs, the sheets turned over by hand between
// them: both sides of a two-page document without duplex, or on a target
// that cannot print both sides.
bool turnsSheetsOver(const PrintTarget &target, const PrintRequest &request);

// Prints the pages. A preset that cannot print the job's pages (see
// presetProblemForPages) is refused first, then texts that would be cut are
// asked about (No prints nothing). With duplex one job of both pages, a single page in one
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
