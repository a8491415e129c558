/*
 * While the wanted callback allows it, turns each refused scan sheet into a warning. Problems that
 * arrive while a warning is open are queued, and a problem already in the queue is dropped.
 */
#include "ScanRefusals.h"

#include "scans/FormScans.h"
#include "scans/ScanSheets.h"
#include "system/ErrorReport.h"

namespace krevol {

ScanRefusals::ScanRefusals(std::function<bool()> wanted, QObject *parent)
    : QObject(parent), m_wanted(std::move(wanted))
{
    connect(&scanSheetReads(), &ScanSheetReads::sheetRefused, this, &ScanRefusals::refused);
}

void ScanRefusals::refused(const QString &problem)
{
    if (!m_wanted() || m_waiting.contains(problem))
        return;
    m_waiting.append(problem);
    if (m_telling)
        return; // told when the message open now is closed
    m_telling = true;
    while (!m_waiting.isEmpty()) {
        reportWarning(m_waiting.first(), kScanCaption);
        // A problem leaves the queue only after its warning closes, so the same problem arriving
        // meanwhile is not told twice.
        m_waiting.removeFirst();
    }
    m_telling = false;
}

} // namespace krevol
