// The printer list and printer targets of the CUPS printing system.
#include "CupsPrinterTarget.h"
#include "Printers.h"

#include <cups/cups.h>

namespace krevol {
namespace {

// A list of the destinations the printing system knows, freed when it goes.
class Destinations
{
public:
    Destinations() { m_count = cupsGetDests2(CUPS_HTTP_DEFAULT, &m_dests); }
    ~Destinations() { cupsFreeDests(m_count, m_dests); }
    Destinations(const Destinations &) = delete;
    Destinations &operator=(const Destinations &) = delete;

    const cups_dest_t *begin() const { return m_dests; }
    const cups_dest_t *end() const { return m_dests + (m_dests ? m_count : 0); }
    cups_dest_t *find(const QByteArray &name) const
    {
        return cupsGetDest(name.constData(), nullptr, m_count, m_dests);
    }

private:
    cups_dest_t *m_dests = nullptr;
    int m_count = 0;
};

// What the job needs to know of printer `dest`: A4 margins, resolution, duplex.
CupsPrinterInfo describe(cups_dest_t *dest)
{
    CupsPrinterInfo info;
    info.name = QString::fromUtf8(dest->name);
    cups_dinfo_t *details = cupsCopyDestInfo(CUPS_HTTP_DEFAULT, dest);
    if (!details)
        return info;
    cups_size_t size{};
    if (cupsGetDestMediaByName(CUPS_HTTP_DEFAULT, dest, details, CUPS_MEDIA_A4, CUPS_MEDIA_FLAGS_DEFAULT, &size)) {
        // hundredths of a millimetre
        info.margins = QMarginsF(size.left / 100.0, size.top / 100.0, size.right / 100.0, size.bottom / 100.0);
    }
    if (ipp_attribute_t *resolution = cupsFindDestDefault(CUPS_HTTP_DEFAULT, dest, details, "printer-resolution")) {
        ipp_res_t units = IPP_RES_PER_INCH;
        int y = 0;
        const int x = ippGetResolution(resolution, 0, &y, &units);
        const int dpi = units == IPP_RES_PER_CM ? qRound(x * 2.54) : x;
        if (dpi >= 72 && dpi <= 4800)
            info.resolution = dpi;
    }
    info.duplex = cupsCheckDestSupported(CUPS_HTTP_DEFAULT, dest, details, CUPS_SIDES,
                                         CUPS_SIDES_TWO_SIDED_PORTRAIT) != 0;
    cupsFreeDestInfo(details);
    return info;
}

} // namespace

QStringList installedPrinterNames()
{
    QStringList names;
    const Destinations dests;
    for (const cups_dest_t &dest : dests)
        if (!dest.instance) // instances are option sets of a printer, not printers
            names << QString::fromUtf8(dest.name);
    return names;
}

QString defaultPrinterName()
{
    const Destinations dests;
    for (const cups_dest_t &dest : dests)
        if (dest.is_default && !dest.instance)
            return QString::fromUtf8(dest.name);
    return QString();
}

std::unique_ptr<PrintTarget> printerTarget(const QString &name, QString &problem)
{
    const Destinations dests;
    cups_dest_t *dest = name.isEmpty() ? nullptr : dests.find(name.toUtf8());
    if (!dest) {
        problem = QStringLiteral("nie ma takiej drukarki");
        return nullptr;
    }
    return std::make_unique<CupsPrinterTarget>(describe(dest));
}

} // namespace krevol
