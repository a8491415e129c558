/*
 * Two command-line commands for lining a printer up with the page. alignment-sheet reads its
 * options, picks a margin preset, prints the alignment sheet to a PDF file or a printer, and
 * writes on stdout where each mark should land on each printed side. preset-from-marks takes the
 * marks measured on such a sheet printed with a named preset, derives a corrected preset, prints
 * its values and saves it. Both check usage first and call bFunSprawdzPlikiKatalogi only
 * afterwards, so a usage error returns before the working folder is checked.
 */
#include "AlignmentCommands.h"

#include "CommandHelp.h"
#include "DocumentArguments.h"
#include "PrintSides.h"
#include "print/AlignmentPrint.h"
#include "print/NewMarginPreset.h"
#include "print/PdfFileTarget.h"
#include "print/Printers.h"
#include "render/AlignmentSolve.h"
#include "system/StartupLists.h"

#include <QHash>
#include <cstdio>

namespace krevol {
namespace {

void printLine(const QString &text)
{
    std::fprintf(stdout, "%s\n", text.toUtf8().constData());
}

// "--option value" pairs and bare flags; the problem when an option is unknown or lacks its value.
QHash<QString, QString> parseOptions(const QStringList &arguments, const QStringList &valued,
                                     const QStringList &flags, QString &problem)
{
    QHash<QString, QString> options;
    // Stops at the first unknown option, or at a valued option with no argument after it, leaving
    // what was read so far; a repeated option keeps its last value, and the argument after a
    // valued option is taken whatever it looks like.
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        if (flags.contains(argument)) {
            options.insert(argument, QString());
        } else if (valued.contains(argument) && i + 1 < arguments.size()) {
            options.insert(argument, arguments[++i]);
        } else {
            problem = valued.contains(argument) ? QStringLiteral("brak wartości opcji ") + argument
                                                : QStringLiteral("nieznana opcja: ") + argument;
            break;
        }
    }
    return options;
}

} // namespace

int alignmentSheetCommand(const QStringList &arguments)
{
    const QString out = QStringLiteral("--out"), printer = QStringLiteral("--printer"),
                  presetOption = QStringLiteral("--preset"), duplex = QStringLiteral("--duplex");
    QString problem;
    const QHash<QString, QString> options =
        parseOptions(arguments, {out, printer, presetOption, kSideOption}, {duplex}, problem);
    // Equal when both or neither are given, so exactly one of --out and --printer is required.
    if (problem.isEmpty() && options.contains(out) == options.contains(printer))
        problem = QStringLiteral("podaj --out ARKUSZ.pdf albo --printer DRUKARKA");
    // A PDF file holds both sides whatever the printer would do.
    PrintRequest job{.duplex = options.contains(duplex) || options.contains(out), .interactive = false};
    // For a printer, readSide reads the side into job for a two-page sheet and returns any problem
    // it finds.
    if (problem.isEmpty() && options.contains(kSideOption))
        problem = options.contains(out)
                    ? QStringLiteral("--side dotyczy drukarki: plik PDF ma zawsze obie strony")
                    : readSide(options.value(kSideOption), 2, QStringLiteral("arkusz wyrównania"), job);
    if (!problem.isEmpty())
        return usageError(QStringLiteral("alignment-sheet"), problem);
    if (!bFunSprawdzPlikiKatalogi())
        return 1;
    const std::optional<MarginPreset> preset = chosenPreset(options.value(presetOption), 2, true, problem);
    if (!preset)
        return fail(problem);
    job.preset = *preset;
    std::unique_ptr<PrintTarget> target;
    // --out and --printer are exclusive by now, so only one branch applies; an unknown printer
    // name ends the command.
    if (options.contains(out))
        target = std::make_unique<PdfFileTarget>(options.value(out), QStringLiteral("krevol-przys-cli"));
    else if (!(target = printerTarget(options.value(printer), problem)))
        return fail(QStringLiteral("Nie ma drukarki: ") + options.value(printer));
    // The second side waits for the sheet turned over, as a document's does.
    if (const int refused = prepareTurnOver(*target, 2, job))
        return refused;
    if (!printAlignmentSheet(*target, job))
        return 1;
    for (int side = 0; side < 2; ++side) {
        // Only the sides actually printed get their mark places listed, side 1 being the first.
        if ((side == 0 && job.sides == PrintSides::SecondOnly) || (side == 1 && job.sides == PrintSides::FirstOnly))
            continue;
        const std::array<QPointF, kAlignmentMarkCount> places = expectedMarkPlaces(*preset, side);
        for (int i = 0; i < kAlignmentMarkCount; ++i)
            printLine(QStringLiteral("%1 %2 %3 %4")
                          .arg(side + 1)
                          .arg(alignmentMarks()[i].label)
                          .arg(places[i].x(), 0, 'f', 1)
                          .arg(places[i].y(), 0, 'f', 1));
    }
    return 0;
}

int presetFromMarksCommand(const QStringList &arguments)
{
    const QString presetOption = QStringLiteral("--preset"), name = QStringLiteral("--name"),
                  side1 = QStringLiteral("--side1"), side2 = QStringLiteral("--side2");
    QString problem;
    const QHash<QString, QString> options = parseOptions(arguments, {presetOption, name, side1, side2}, {}, problem);
    // --side2 may be left out.
    if (problem.isEmpty() && (!options.contains(presetOption) || !options.contains(name) || !options.contains(side1)))
        problem = QStringLiteral("podaj --preset, --name i --side1");
    if (!problem.isEmpty())
        return usageError(QStringLiteral("preset-from-marks"), problem);
    if (!bFunSprawdzPlikiKatalogi())
        return 1;
    const std::optional<MarginPreset> printed = chosenPreset(options.value(presetOption), 2, true, problem);
    if (!printed)
        return fail(problem);
    const std::optional<MarkMeasurements> first =
        measurementsFromTexts(options.value(side1).split(QLatin1Char(',')), 0, problem);
    if (!first)
        return fail(problem);
    std::optional<MarkMeasurements> second;
    // The second side is measured only when given; otherwise second stays empty for
    // presetFromMarks.
    if (options.contains(side2) && !(second = measurementsFromTexts(options.value(side2).split(QLatin1Char(',')), 1, problem)))
        return fail(problem);
    const std::optional<MarginPreset> corrected = presetFromMarks(*printed, options.value(name), *first, second, problem);
    if (!corrected)
        return fail(problem);
    const MarginTexts values = marginTextsOf(*corrected);
    // The values are printed before saving, so they appear even when saving fails and the command
    // returns 1.
    printLine(QStringList(values.begin(), values.end()).join(QLatin1Char(',')));
    return saveNewMarginPreset(*corrected) ? 0 : 1;
}

} // namespace krevol
