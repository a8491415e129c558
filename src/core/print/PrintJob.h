#pragma once
// The one front door for printing: the print dialog (a printer or "Plik
// PDF…"), the class print, the alignment sheet and the command line's
// print, render and batch all print through printDocuments.
#include "render/MarginPresets.h"

#include <QString>
#include <functional>

namespace krevol {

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
    QString title = {};       // the job's name in the printing system
    MarginPreset preset = {}; // where the pages go on the sheet
    bool duplex = false;      // the user asked the printer to print both sides
    // A user answers: asked whether to print texts that would be cut, and to
    // turn the sheet over between two jobs. The command line is only warned
    // of the cut texts and prints the second job straight after the first.
    bool interactive = true;
    SecondPagesOrder secondPages = SecondPagesOrder::Same;
    PrintSides sides = PrintSides::Both;
    // Where set, waits between the two jobs instead of the message box until
    // the user has turned the sheets over (the command line at a terminal);
    // false stops the print before the second job.
    std::function<bool(const QString &message)> waitForTurnOver = {};
};

inline const QString kTurnOverMessage =
    QStringLiteral("Gdy zakończy się drukowanie pierwszej strony, proszę odwrócić \n świadectwo i nacisnąć OK");
inline const QString kTurnOverStackMessage = QStringLiteral(
    "Gdy zakończy się drukowanie pierwszych stron, proszę odwrócić \n stos świadectw i nacisnąć OK");
inline const QString kTurnOverCaption = QStringLiteral("Alert");

// The report of a job that could not be printed: log entry and error box.
void reportPrintFailure(const QString &printerName, const QString &reason);

// What the user is asked to turn over between the two jobs of a print.
QString turnOverMessage(const PrintDocuments &documents);
// Whether the print of documents of `pageCount` pages goes as two jobs, the
// sheets turned over by hand between them: both sides without duplex, or on
// a target that cannot print both sides.
bool turnsSheetsOver(const PrintTarget &target, const PrintRequest &request, int pageCount);

// Prints the documents. A preset that cannot print the job's pages (see
// presetProblemForPages) is refused first. With duplex (or a single page)
// one job, both sides without duplex in two jobs: all first pages, then all
// second pages (a landscape page alone 200 pixels narrower and 20 shorter).
// A target that cannot print both sides is said so and gets the two jobs.
// Every job is drawn into its side file first, the texts that would be cut
// noted while it is drawn; then the user is asked about them (the command
// line warned), and only then is anything delivered: "Nie" drops every side
// file. Between two jobs the user turns the sheets over. Every failure is
// reported ("Błąd drukowania"); a cancel from `progress` drops the job
// unreported. True only when every job was delivered.
bool printDocuments(PrintTarget &target, PrintDocuments &documents, const PrintRequest &request,
                    PrintProgress *progress = nullptr);

} // namespace krevol
