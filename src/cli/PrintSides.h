#pragma once
// The sides of a print on a printer: a printer that does not print both
// sides itself gets the first sides, then, once the user has turned the
// sheets over at the terminal and pressed Enter, the second sides. A script
// with nobody at a terminal prints each side by its own command (--side 1,
// --side 2), or asks for --duplex.
#include "print/PrintJob.h"

#include <QString>

namespace krevol {

struct DocumentArguments;
class PrintTarget;

inline const QString kSideOption = QStringLiteral("--side");
inline const QString kReverseSecondPages = QStringLiteral("--reverse-second-pages");

// Reads --side (and the batch's --reverse-second-pages) into the job, whose
// duplex is set, of documents of `pageCount` pages: the problem when they
// cannot be used.
QString readSideOptions(const DocumentArguments &arguments, int pageCount, PrintRequest &job);
// Reads the value of --side into the job, whose duplex is set, of
// `document` of `pageCount` pages: the problem when it cannot be used.
QString readSide(const QString &side, int pageCount, const QString &document, PrintRequest &job);
// Makes the job wait at the terminal for the sheets to be turned over where
// it needs that: 0, or 2 after saying why it cannot be printed so (standard
// input is no terminal). Called before anything is drawn.
int prepareTurnOver(const PrintTarget &target, int pageCount, PrintRequest &job);

} // namespace krevol
