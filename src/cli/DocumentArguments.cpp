/*
 * Parses the options shared by the document commands and fills a session from them.
 * parseDocumentArguments walks the arguments once and sorts the shared options, the caller's own
 * valued options and its flags into a DocumentArguments. It stops at the first problem, then lets
 * whatIsMissing check that the source and the document are complete. fillDocument then loads
 * either the sample texts or one student, read in place from the data file, into the session's
 * document. fail is the common way these commands print an error and return an exit code.
 */
#include "DocumentArguments.h"

#include "Session.h"
#include "datafile/StudentStore.h"
#include "documents/DocumentDefinition.h"
#include "system/FileOps.h"
#include "system/Folders.h"
#include "system/Settings.h"
#include "system/TextFile.h"

#include <cstdio>

namespace krevol {
namespace {

// On failure, target still receives toInt's result of 0, and problem names the option.
bool readNumber(const QString &option, const QString &text, int &target, QString &problem)
{
    bool ok = false;
    target = text.toInt(&ok);
    if (!ok)
        problem = QStringLiteral("opcja ") + option + QStringLiteral(" wymaga liczby");
    return ok;
}

QString whatIsMissing(const DocumentArguments &request, bool samplesAllowed, bool studentRequired)
{
    // Without a required student (batch use), the data file is the first thing demanded.
    if (!studentRequired && request.dataFile.isEmpty())
        return QStringLiteral("podaj PLIK");
    // fromFile means a data file plus, where one is required, a student key; for example, print
    // with FILE but no --student has fromFile false.
    const bool fromFile = !request.dataFile.isEmpty() && (!studentRequired || !request.studentKey.isEmpty());
    if (!samplesAllowed && !fromFile)
        return QStringLiteral("podaj PLIK z --student UCZEŃ");
    // Exactly one source is allowed. Both sources, neither source, or --samples next to a data
    // file are rejected; for example, render --samples FILE fails here.
    if (fromFile == request.samples || (request.samples && !request.dataFile.isEmpty()))
        return QStringLiteral("podaj PLIK z --student UCZEŃ albo --samples");
    // The document is checked last, so a missing --document (still -1) is reported only once the
    // source is settled.
    if (request.document < 0 || request.document >= int(documentCatalogue().size()))
        return QStringLiteral("--document wymaga numeru dokumentu od 0 do 9");
    return QString();
}

} // namespace

int fail(const QString &message, int code)
{
    std::fprintf(stderr, "%s\n", message.toUtf8().constData());
    return code;
}

std::optional<DocumentArguments> parseDocumentArguments(const QStringList &arguments, const QStringList &valued,
                                                        const QStringList &flags, bool samplesAllowed,
                                                        QString &problem, bool studentRequired)
{
    DocumentArguments request;
    const QStringList shared = {QStringLiteral("--student"), QStringLiteral("--document"),
                                QStringLiteral("--preset")};
    // The loop stops as soon as a problem is set, so later arguments are never examined.
    for (qsizetype i = 0; i < arguments.size() && problem.isEmpty(); ++i) {
        const QString &argument = arguments[i];
        // Where samples are not allowed, --samples goes on to the caller's flags and is otherwise
        // reported as unknown.
        if (argument == QLatin1String("--samples") && samplesAllowed) {
            request.samples = true;
        } else if (argument == QLatin1String("--cross-out")) {
            // --cross-out is accepted for every caller without being listed in its flags.
            request.crossOut = true;
        } else if (flags.contains(argument)) {
            request.flags << argument;
        } else if (shared.contains(argument) || valued.contains(argument)) {
            // A valued option given as the last argument is reported as missing its value.
            if (i + 1 >= arguments.size()) {
                problem = QStringLiteral("brak wartości opcji ") + argument;
                break;
            }
            const QString value = arguments[++i];
            if (argument == QLatin1String("--student"))
                request.studentKey = value;
            else if (argument == QLatin1String("--preset"))
                request.preset = value;
            else if (argument == QLatin1String("--document"))
                readNumber(argument, value, request.document, problem);
            else
                request.values.insert(argument, value);
        } else if (!argument.startsWith(QLatin1String("--")) && request.dataFile.isEmpty()) {
            // Only the first bare argument becomes the data file; later ones are reported as
            // unknown.
            request.dataFile = argument;
        } else {
            problem = QStringLiteral("nieznany argument ") + argument;
        }
    }
    // Completeness is checked only when every argument was accepted, so the problem reported is
    // always the first one found.
    if (problem.isEmpty())
        problem = whatIsMissing(request, samplesAllowed, studentRequired);
    if (!problem.isEmpty())
        return std::nullopt;
    return request;
}

int fillDocument(Session &session, const DocumentArguments &request)
{
    DocumentModel &document = session.document(request.document);
    // Samples need no file: the sample texts go into the document, and the data file is never
    // opened.
    if (request.samples) {
        document.vFunWstawDanePrzykladowe();
        return 0;
    }
    TextLineReader probe(request.dataFile);
    if (!fileExists(request.dataFile) || !probe.open())
        return fail(QStringLiteral("Nie można odczytać pliku: ") + request.dataFile);
    probe.close();
    // A nonzero result from firstLineTooLong stops the load, and lineTooLongText turns that result
    // into the message.
    if (const int tooLong = firstLineTooLong(request.dataFile))
        return fail(lineTooLongText(tooLong, request.dataFile));
    // The data file itself becomes the working copy, and it is only read from here.
    session.setWorkingCopyPath(request.dataFile);
    // Any failure to read the student, whatever its cause, is reported as a missing student.
    if (!StudentStore(session).bFunWczytajUcznia(request.studentKey))
        return fail(QStringLiteral("Brak ucznia: ") + request.studentKey);
    return 0;
}

} // namespace krevol
