#pragma once
// The print job: the completed page pictures of one document stretched into
// the margin rectangles of a preset on the target's sheets. The print dialog,
// its PDF entry and the command-line tool all print through it.
#include "render/MarginPresets.h"

#include <QString>

namespace krevol {

class PageSurfaces;
class PrintTarget;

inline const QString kTurnOverMessage =
    QStringLiteral("Gdy zakończy się drukowanie pierwszej strony, proszę odwrócić \n świadectwo i nacisnąć OK");
inline const QString kTurnOverCaption = QStringLiteral("Alert");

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
    // What the user is asked to turn over between two jobs (a sheet that is
    // not a certificate says so).
    QString turnOverMessage = kTurnOverMessage;
};

// The report of a job that could not be printed: log entry and error box.
void reportPrintFailure(const QString &printerName, const QString &reason);

// Prints the pages. Texts that would be cut are asked about first (No
// prints nothing). With duplex one job of both pages, a single page in one
// job (a landscape one 200 pixels narrower and 20 shorter), two pages without
// duplex in two jobs with the turn-over message between them. A target that
// cannot print both sides is said so and gets the two jobs. Every failure is
// reported ("Błąd drukowania"); true only when every job was delivered.
bool runPrintJob(PrintTarget &target, const PageSurfaces &pages, const PrintRequest &request);

} // namespace krevol
