#include "PdfFileTarget.h"

#include "render/PrintGeometry.h"
#include "system/SideFileDevice.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>

namespace krevol {
namespace {

QString notWritten(const QString &path, int code)
{
    return QStringLiteral("nie można zapisać pliku ") + path + QStringLiteral("\nKod błędu: ") + QString::number(code);
}

// A job drawn into the side file, put in place of the PDF on delivery.
class PdfFileJob : public TargetJob
{
public:
    PdfFileJob(std::unique_ptr<SideFileDevice> file, const QString &creator, const SheetSetup &setup,
               const QString &title)
        : m_file(std::move(file)), m_writer(std::make_unique<QPdfWriter>(m_file.get()))
    {
        m_writer->setCreator(creator);
        m_writer->setTitle(title);
        m_writer->setResolution(kPdfResolution);
        m_writer->setPageLayout(QPageLayout(QPageSize(QPageSize::A4),
                                            setup.portrait ? QPageLayout::Portrait : QPageLayout::Landscape,
                                            QMarginsF(0, 0, 0, 0)));
    }
    ~PdfFileJob() override
    {
        m_writer.reset();
        m_file.reset(); // a side file never committed goes with it
    }

    QPagedPaintDevice *device() override { return m_writer.get(); }

    bool complete(QString &problem) override
    {
        m_writer.reset(); // the painter has ended: the whole PDF has gone to the device
        if (m_file->error() == 0)
            return true;
        problem = notWritten(m_file->target(), m_file->error());
        return false;
    }

    bool deliver(QString &problem) override
    {
        const FileResult committed = m_file->commit();
        if (!committed)
            problem = notWritten(m_file->target(), committed.code);
        return bool(committed);
    }

private:
    std::unique_ptr<SideFileDevice> m_file;
    std::unique_ptr<QPdfWriter> m_writer;
};

} // namespace

PdfFileTarget::PdfFileTarget(QString path, QString creator) : m_path(std::move(path)), m_creator(std::move(creator))
{
}

std::unique_ptr<TargetJob> PdfFileTarget::beginJob(const SheetSetup &setup, const QString &title, QString &problem)
{
    auto file = std::make_unique<SideFileDevice>(m_path);
    if (!file->open(QIODevice::WriteOnly)) {
        problem = QStringLiteral("nie można utworzyć pliku ") + m_path + QStringLiteral("\nKod błędu: ")
            + QString::number(file->error());
        return nullptr;
    }
    return std::make_unique<PdfFileJob>(std::move(file), m_creator, setup, title);
}

} // namespace krevol
