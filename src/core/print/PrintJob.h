#pragma once
// The print job: the completed page pictures of one document stretched into
// the margin rectangles of a preset on the target's sheets. The print dialog,
// its PDF entry and the command-line tool all print through it.
#include "render/MarginPresets.h"

#include <QString>

namespace krevol {

class PageSurfaces;
class PrintTarget;

struct PrintRequest
{
    int pageCount = 2;     // 2 for the certificates, 1 for a grade sheet page
    bool duplex = false;   // the user asked the printer to print both sides
    MarginPreset preset;
    QString title;         // the job's name in the printing system
    // Without duplex, ask the user to turn the sheet over between the two jobs;
    // the command line prints the second job straight after the first.
    bool askToTurnOver = true;
};

inline const QString kTurnOverMessage =
    QStringLiteral("Gdy zakończy się drukowanie pierwszej strony, proszę odwrócić \n świadectwo i nacisnąć OK");
inline const QString kTurnOverCaption = QStringLiteral("Alert");

// The report of a job that could not be printed: log entry and error box.
void reportPrintFailure(const QString &printerName, const QString &reason);

// Prints the pages: with duplex one job of both pages, a single page in one
// job (a landscape one 200 pixels narrower and 20 shorter), two pages without
// duplex in two jobs with the turn-over message between them. A target that
// cannot print both sides is said so and gets the two jobs. Every failure is
// reported ("Błąd drukowania"); true only when every job was delivered.
bool runPrintJob(PrintTarget &target, const PageSurfaces &pages, const PrintRequest &request);

} // namespace krevol
