#include "CupsPrinterTarget.h"

#include <QDir>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTemporaryFile>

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

// A job drawn into a temporary PDF, handed to the printing system on delivery.
class CupsJob : public TargetJob
{
public:
    CupsJob(const CupsPrinterInfo &info, std::unique_ptr<QTemporaryFile> file, const SheetSetup &setup,
            const QString &title)
        : m_printer(info.name), m_setup(setup), m_title(title), m_file(std::move(file)),
          m_writer(std::make_unique<QPdfWriter>(m_file.get()))
    {
        m_writer->setCreator(QStringLiteral("krevol-przys"));
        m_writer->setTitle(title);
        m_writer->setResolution(info.resolution);
        const QPageLayout::Orientation orientation = setup.portrait ? QPageLayout::Portrait : QPageLayout::Landscape;
        QPageLayout layout(QPageSize(QPageSize::A4), orientation, QMarginsF(), QPageLayout::Millimeter);
        layout.setMode(QPageLayout::FullPageMode); // the printer's margins are set as they are, not checked
        layout.setMargins(marginsFor(info.margins, setup.portrait));
        m_writer->setPageLayout(layout);
    }

    QPagedPaintDevice *device() override { return m_writer.get(); }

    bool complete(QString &problem) override
    {
        m_writer.reset(); // the painter has ended: the PDF is complete
        if (m_file->flush())
            return true;
        problem = QStringLiteral("nie można zapisać pliku tymczasowego wydruku");
        return false;
    }

    bool deliver(QString &problem) override
    {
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
        const QByteArray printer = m_printer.toUtf8();
        const QByteArray file = QFile::encodeName(m_file->fileName());
        const QByteArray title = m_title.toUtf8();
        const int job = cupsPrintFile2(CUPS_HTTP_DEFAULT, printer.constData(), file.constData(), title.constData(),
                                       count, options);
        cupsFreeOptions(count, options);
        m_file.reset(); // the printing system keeps its own copy
        if (job <= 0) {
            problem = lastCupsError();
            return false;
        }
        return true;
    }

private:
    QString m_printer;
    SheetSetup m_setup;
    QString m_title;
    std::unique_ptr<QTemporaryFile> m_file;
    std::unique_ptr<QPdfWriter> m_writer;
};

} // namespace

CupsPrinterTarget::CupsPrinterTarget(CupsPrinterInfo info) : m_info(std::move(info)) {}

std::unique_ptr<TargetJob> CupsPrinterTarget::beginJob(const SheetSetup &setup, const QString &title, QString &problem)
{
    auto file = std::make_unique<QTemporaryFile>(QDir::tempPath() + QStringLiteral("/krevol-druk-XXXXXX.pdf"));
    if (!file->open()) {
        problem = QStringLiteral("nie można utworzyć pliku tymczasowego wydruku (") + file->errorString()
            + QLatin1Char(')');
        return nullptr;
    }
    return std::make_unique<CupsJob>(m_info, std::move(file), setup, title);
}

} // namespace krevol
