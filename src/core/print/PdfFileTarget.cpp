#include "PdfFileTarget.h"

#include "render/PrintGeometry.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>

namespace krevol {
namespace {

class PdfFileJob : public TargetJob
{
public:
    PdfFileJob(const QString &path, std::unique_ptr<QSaveFile> file, const QString &creator, const SheetSetup &setup,
               const QString &title)
        : m_path(path), m_file(std::move(file)), m_writer(std::make_unique<QPdfWriter>(m_file.get()))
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
        if (m_file)
            m_file->cancelWriting();
    }

    QPagedPaintDevice *device() override { return m_writer.get(); }

    bool complete(QString &problem) override
    {
        m_writer.reset(); // the painter has ended: the PDF is whole in the side file
        if (m_file->error() == QFileDevice::NoError && m_file->flush())
            return true;
        problem = QStringLiteral("nie można zapisać pliku ") + m_path + QStringLiteral(" (") + m_file->errorString()
            + QLatin1Char(')');
        return false;
    }

    bool deliver(QString &problem) override
    {
        const bool committed = m_file->commit();
        if (!committed)
            problem = QStringLiteral("nie można zapisać pliku ") + m_path + QStringLiteral(" (")
                + m_file->errorString() + QLatin1Char(')');
        m_file.reset();
        return committed;
    }

private:
    QString m_path;
    std::unique_ptr<QSaveFile> m_file;
    std::unique_ptr<QPdfWriter> m_writer;
};

} // namespace

PdfFileTarget::PdfFileTarget(QString path, QString creator) : m_path(std::move(path)), m_creator(std::move(creator))
{
}

std::unique_ptr<TargetJob> PdfFileTarget::beginJob(const SheetSetup &setup, const QString &title, QString &problem)
{
    auto file = std::make_unique<QSaveFile>(m_path);
    file->setDirectWriteFallback(false);
    if (!file->open(QIODevice::WriteOnly)) {
        problem = QStringLiteral("nie można utworzyć pliku ") + m_path + QStringLiteral(" (") + file->errorString()
            + QLatin1Char(')');
        return nullptr;
    }
    return std::make_unique<PdfFileJob>(m_path, std::move(file), m_creator, setup, title);
}

} // namespace krevol
