/*
 * Reads the first 12 bytes of the version file, compares them with the running version and leads
 * the user through a chain of answers. A failed fetch, or no newer version, is reported only in
 * Manual mode, so an automatic check stays silent. A newer version asks whether to download it,
 * unsaved changes stop the hand-over with a request to save first, and otherwise the update form
 * is claimed and handed over. The atomic flag lets only one check at a time hand the form over.
 */
#include "UpdateCheck.h"

#include "UpdateServer.h"
#include "UpdateTransfer.h"
#include "VersionFile.h"
#include "system/Prompter.h"

#include <atomic>

namespace krevol {
namespace {

// False while no update form is claimed; only claimUpdateForm sets it and only releaseUpdateForm
// clears it.
std::atomic<bool> updateFormClaimed{false};

QString versionLines(const ProgramVersion &program, const ProgramVersion &server)
{
    return QStringLiteral("Aktualna wersja programu to: ") + program.text() + QLatin1Char('\n')
        + QStringLiteral("Wersja dostępna na serwerze to: ") + server.text() + QStringLiteral("\n\n");
}

} // namespace

bool claimUpdateForm()
{
    bool expected = false;
    // Sets true only while the flag is still false, so of two checks racing here just one gets
    // true.
    return updateFormClaimed.compare_exchange_strong(expected, true);
}

void releaseUpdateForm()
{
    updateFormClaimed = false;
}

void vFunSprawdzAktualizacje(CheckMode mode, const UpdateServer &server, Prompter &prompter,
                             const UpdateHandOver &handOver, const ProgramVersion &program)
{
    // The first 12 bytes are the version; a longer body is no error, and
    // what comes after them is not read.
    TransferOptions options;
    options.maxBytes = 12;
    options.takeFirstBytesOnly = true;
    options.deadlineMs = server.checkDeadlineMs;
    const Transfer transfer = fetchFromUpdateServer(server, kVersionFilePath, options);
    if (!transfer.ok) {
        if (mode == CheckMode::Manual)
            prompter.message(QStringLiteral("Błąd podczas próby połączenia z internetem"), QStringLiteral("Aktualizacja"),
                             MessageIcon::Warning, MessageButtons::Ok);
        return;
    }
    // A body shorter than 12 bytes still parses, with the missing fields 0, so a short answer
    // reads as an older version.
    const ProgramVersion offered = parseVersionFile(transfer.body);
    if (!isNewerVersion(offered, program)) {
        if (mode == CheckMode::Manual)
            prompter.message(versionLines(program, offered) + QStringLiteral("Brak nowej wersji do pobrania."), QString(),
                             MessageIcon::None, MessageButtons::Ok);
        return;
    }
    if (prompter.message(versionLines(program, offered) + QStringLiteral("Czy chcesz pobrać nową wersje programu ?"),
                         QStringLiteral("Nowa wersja"), MessageIcon::Question, MessageButtons::YesNo)
        != MessageAnswer::Yes)
        return;
    // A missing changed callback counts as no unsaved data.
    if (handOver.changed && handOver.changed()) {
        prompter.message(QStringLiteral("Przed aktualizacją programu zapisz dane") + QChar(7)
                             + QStringLiteral(" a następnie uruchom aktualizację.\nPomoc->Sprawdź czy jest nowa wersja"),
                         QStringLiteral("Zapisz dane"), MessageIcon::None, MessageButtons::Ok);
        return;
    }
    // The claim comes first; a second check that finds the flag already true hands nothing over.
    if (claimUpdateForm() && handOver.showUpdateForm)
        handOver.showUpdateForm(program, offered);
}

} // namespace krevol
