/*
 * Restyles a whole group of a calibration file. A group index from 0 to 3 selects a marker and a
 * question text, and groupButtonStates decides which of the four buttons are enabled.
 * vFunZastosujGrupowo asks the question, then streams the calibration file line by line through
 * groupRewrittenLine into a scratch file in the working folder. Only once that scratch file has
 * closed without error does it replace the calibration file. Every failure is reported through
 * reportError and returns Failed.
 */
#include "CalibrationGroups.h"

#include "system/ErrorReport.h"
#include "system/FileOps.h"
#include "system/Folders.h"
#include "system/Runtime.h"
#include "system/TextFile.h"

#include <cerrno>

namespace krevol {
namespace {

// Suffix shared by every error report here: a new line, then the numeric error code.
QString codeLine(int code)
{
    return QStringLiteral("\nKod błędu: ") + QString::number(code);
}

void reportScratchUnwritable(const QString &scratchPath, int code)
{
    reportError(QStringLiteral("Funkcja: vFunZastosujGrupowo()\n\n") + QStringLiteral("Błąd otwarcia pliku do zapisu\n")
                + scratchPath + codeLine(code));
}

} // namespace

QString calibrationGroupMarker(int group)
{
    using namespace calibration_group;
    const QString markers[] = {kPage1Variables, kPage2Variables, kPage1Constants, kPage2Constants};
    // Any group outside 0 to 3, such as -1 or 4, gives an empty marker.
    return group >= 0 && group < kCalibrationGroupCount ? markers[group] : QString();
}

QString calibrationGroupQuestion(int group)
{
    static const char *const subjects[] = {
        "zmiennych strony 1",
        "zmiennych strony 2",
        "stałych strony 1",
        "stałych strony 2",
    };
    if (group < 0 || group >= kCalibrationGroupCount)
        return QString();
    return QStringLiteral("Czy na pewno chcesz zmienić ustawienia typu:\n-rozmiar czcionki\n-typ (nazwa) czcionki\n"
                          "-wyrównanie\n-krój czcionki\ndla wszystkich ")
        + QString::fromUtf8(subjects[group]) + QStringLiteral(" na świadectwie ?");
}

std::array<bool, kCalibrationGroupCount> groupButtonStates(int typeIndex, bool advanced)
{
    // Types 0 to 3 are the two-page ones. For example, type 5 with advanced formatting gives
    // {true, false, true, false}.
    const bool twoPages = typeIndex >= 0 && typeIndex <= 3;
    return {true, twoPages, advanced, advanced && twoPages};
}

GroupApply vFunZastosujGrupowo(int group, const QString &calibrationPath, const GroupFont &font)
{
    // Nothing is opened or written until the user answers Yes; any other answer returns Declined.
    if (runtime::prompter().message(calibrationGroupQuestion(group), kGroupApplyCaption, MessageIcon::Question,
                                    MessageButtons::YesNo)
        != MessageAnswer::Yes)
        return GroupApply::Declined;

    TextLineReader source(calibrationPath);
    if (!source.open()) {
        reportError(QStringLiteral("Błąd otwarcia pliku do odczytu\n") + calibrationPath + codeLine(source.errorCode()));
        return GroupApply::Failed;
    }
    const QString scratchPath = workingFile(kGroupScratchName);
    TextLineWriter scratch(scratchPath);
    if (!scratch.open()) {
        reportScratchUnwritable(scratchPath, scratch.errorCode());
        return GroupApply::Failed;
    }
    const QString marker = calibrationGroupMarker(group);
    QString line;
    // A line for which groupRewrittenLine yields no value is not written to the scratch file, so
    // it is absent from the rewritten calibration file.
    while (source.readLine(line))
        if (const std::optional<QString> rewritten = groupRewrittenLine(line, marker, font))
            scratch.writeLine(*rewritten);
    source.close();
    // A scratch file not written whole (a full disk, a font name the code page
    // cannot hold) never replaces the calibration file.
    if (!scratch.close()) {
        // An encoding failure carries no system error code of its own, so EILSEQ is reported in
        // its place.
        reportScratchUnwritable(scratchPath, scratch.encodingError() ? EILSEQ : scratch.errorCode());
        return GroupApply::Failed;
    }
    // The scratch file takes the calibration file's place only here, after it was both written and
    // closed without error.
    const FileResult replaced = replaceFileDurably(scratchPath, calibrationPath);
    if (!replaced) {
        reportError(QStringLiteral("Funkcja: vFunZastosujGrupowo()\n\n")
                    + QStringLiteral("Błąd podczas próby zastąpienia pliku\nCel: ") + scratchPath
                    + QStringLiteral("\nŹródło: ") + calibrationPath + codeLine(replaced.code));
        return GroupApply::Failed;
    }
    return GroupApply::Applied;
}

} // namespace krevol
