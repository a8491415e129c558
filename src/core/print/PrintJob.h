#pragma once
// The one front door for printing: the print dialog (a printer or "Plik
// PDF…"), the class print, the alignment sheet and the command line's
// print, render and batch all print through printDocuments.
#include "render/MarginPresets.h"

#include <QString>

namespace krevol {

class PrintDocuments;
class PrintProgress;
class PrintTarget;

// Without duplex a batch prints every first page, then, once the stack is
// turned over, every second page in this order.
enum class SecondPagesOrder { Same, Reversed };

struct PrintRequest
{
    QString title = {};    // the job's name in the printing system
    MarginPreset preset = {}; // where the pages go on the sheet
    bool duplex = false;   // the user asked the printer to print both sides
    // A user answers: asked whether to print texts that would be cut, and to
    // turn the sheet over between two jobs. The command line is only warned
    // of the cut texts and prints the second job straight after the first.
    bool interactive = true;
    SecondPagesOrder secondPages = SecondPagesOrder::Same;
};

inline const QString kTurnOverMessage =
    QStringLiteral("Gdy zakończy się drukowanie pierwszej strony, proszę odwrócić \n świadectwo i nacisnąć OK");
inline const QString kTurnOverStackMessage = QStringLiteral(
    "Gdy zakończy się drukowanie pierwszych stron, proszę odwrócić \n stos świadectw i nacisnąć OK");
inline const QString kTurnOverCaption = QStringLiteral("Alert");

// The report of a job that could not be printed: log entry and error box.
void reportPrintFailure(const QString &printerName, const QString &reason);

// Prints the documents: with duplex (or a single page) one job, two pages
// without duplex in two jobs, all first pages and then all second pages. A
// target that cannot print both sides is said so and gets the two jobs.
// Every job is drawn into its side file first, the texts that would be cut
// noted while it is drawn; then the user is asked about them (the command
// line warned), and only then is anything delivered: "Nie" drops every side
// file. Between two jobs the user turns the sheets over. Every failure is
// reported ("Błąd drukowania"); a cancel from `progress` drops the job
// unreported. True only when every job was delivered.
bool printDocuments(PrintTarget &target, PrintDocuments &documents, const PrintRequest &request,
                    PrintProgress *progress = nullptr);

} // namespace krevol
