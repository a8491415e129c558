#include "CupsPrinterTarget.h"

#include <QDir>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>

#include <cups/cups.h>

namespace krevol {
namespace {

// The unprintable margins of the sheet as the page lies: a landscape page is
// the portrait sheet turned a quarter counter-clockwise.
QMarginsF marginsFor(const QMarginsF &portrait, bool isPortrait)
{
    if (isPortrait)
        return portrait;
    return QMarginsF(portrait.bottom(), portrait.left(), portrait.top(), portrait.right());
}

QString lastCupsError()
{
    const QString reason = QString::fromUtf8(cupsLastErrorString());
    return reason.isEmpty() ? QStringLiteral("system drukowania odrzucił zadanie") : reason;
}

} // namespace

CupsPrinterTarget::CupsPrinterTarget(CupsPrinterInfo info) : m_info(std::move(info)) {}

CupsPrinterTarget::~CupsPrinterTarget()
{
    abortJob();
}

QPagedPaintDevice *CupsPrinterTarget::beginJob(const SheetSetup &setup, const QString &title, QString &problem)
{
    abortJob();
    m_setup = setup;
    m_title = title;
    m_file = std::make_unique<QTemporaryFile>(QDir::tempPath() + QStringLiteral("/krevol-druk-XXXXXX.pdf"));
    if (!m_file->open()) {
        problem = QStringLiteral("nie można utworzyć pliku tymczasowego wydruku (") + m_file->errorString()
            + QLatin1Char(')');
        m_file.reset();
        return nullptr;
    }
    m_writer = std::make_unique<QPdfWriter>(m_file.get());
    m_writer->setCreator(QStringLiteral("krevol-przys"));
    m_writer->setTitle(title);
    m_writer->setResolution(m_info.resolution);
    const QPageLayout::Orientation orientation = setup.portrait ? QPageLayout::Portrait : QPageLayout::Landscape;
    QPageLayout layout(QPageSize(QPageSize::A4), orientation, QMarginsF(), QPageLayout::Millimeter);
    layout.setMode(QPageLayout::FullPageMode); // the printer's margins are set as they are, not checked
    layout.setMargins(marginsFor(m_info.margins, setup.portrait));
    m_writer->setPageLayout(layout);
    return m_writer.get();
}

bool CupsPrinterTarget::endJob(QString &problem)
{
    if (!m_file || !m_writer) {
        problem = QStringLiteral("zadanie nie zostało rozpoczęte");
        return false;
    }
    m_writer.reset(); // the painter has ended: the PDF is complete
    if (!m_file->flush()) {
        problem = QStringLiteral("nie można zapisać pliku tymczasowego wydruku");
        abortJob();
        return false;
    }
    cups_option_t *options = nullptr;
    int count = 0;
    count = cupsAddOption("media", "iso_a4_210x297mm", count, &options);
    count = cupsAddOption("sides",
                          !m_setup.duplex   ? "one-sided"
                          : m_setup.portrait ? "two-sided-long-edge"
                                             : "two-sided-short-edge",
                          count, &options);
    // The page is already laid out to the millimetre: no filter may scale it.
    count = cupsAddOption("print-scaling", "none", count, &options);
    count = cupsAddOption("fit-to-page", "false", count, &options);
    const QByteArray printer = m_info.name.toUtf8();
    const QByteArray file = QFile::encodeName(m_file->fileName());
    const QByteArray title = m_title.toUtf8();
    const int job = cupsPrintFile2(CUPS_HTTP_DEFAULT, printer.constData(), file.constData(), title.constData(), count,
                                   options);
    cupsFreeOptions(count, options);
    m_file.reset(); // the printing system keeps its own copy
    if (job <= 0) {
        problem = lastCupsError();
        return false;
    }
    return true;
}

void CupsPrinterTarget::abortJob()
{
    m_writer.reset();
    m_file.reset();
}

} // namespace krevol
