#pragma once
// What the render and print commands share: which document of which student
// (or the sample texts), crossing out empty fields and the margin preset,
// read from the arguments; filling a session with it; choosing the preset.
#include "print/MarginPresetStore.h"

#include <QHash>
#include <QStringList>
#include <optional>

namespace krevol {

class Session;

struct DocumentArguments
{
    QString dataFile;
    QString studentKey;
    bool samples = false;
    int document = -1;
    bool crossOut = false;
    QString preset;
    QHash<QString, QString> values;  // the command's own valued options, by option
    QStringList flags;               // the command's own flags that were given
};

// Reads the arguments. `valued` and `flags` are the command's own options
// besides the shared ones; a batch names its students by its own option
// (`studentRequired` false). nullopt and the problem when they do not fit.
std::optional<DocumentArguments> parseDocumentArguments(const QStringList &arguments, const QStringList &valued,
                                                        const QStringList &flags, bool samplesAllowed,
                                                        QString &problem, bool studentRequired = true);

// Fills the session's document: a student of the data file, read in place
// (the user's working copy is never touched), or the sample texts. 0 when
// done, else the exit code after the message.
int fillDocument(Session &session, const DocumentArguments &request);

// Prints the line to stderr and returns `code`.
int fail(const QString &message, int code = 1);

} // namespace krevol
