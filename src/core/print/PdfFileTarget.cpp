#include "PdfFileTarget.h"

#include "render/PrintGeometry.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>

namespace krevol {

PdfFileTarget::PdfFileTarget(QString path, QString creator) : m_path(std::move(path)), m_creator(std::move(creator))
{
}

PdfFileTarget::~PdfFileTarget()
{
    abortJob();
}

QPagedPaintDevice *PdfFileTarget::beginJob(const SheetSetup &setup, const QString &title, QString &problem)
{
    abortJob();
    m_file = std::make_unique<QSaveFile>(m_path);
    m_file->setDirectWriteFallback(false);
    if (!m_file->open(QIODevice::WriteOnly)) {
        problem = QStringLiteral("nie można utworzyć pliku ") + m_path + QStringLiteral(" (") + m_file->errorString()
            + QLatin1Char(')');
        m_file.reset();
        return nullptr;
    }
    m_writer = std::make_unique<QPdfWriter>(m_file.get());
    m_writer->setCreator(m_creator);
    m_writer->setTitle(title);
    m_writer->setResolution(kPdfResolution);
    m_writer->setPageLayout(QPageLayout(QPageSize(QPageSize::A4),
                                        setup.portrait ? QPageLayout::Portrait : QPageLayout::Landscape,
                                        QMarginsF(0, 0, 0, 0)));
    return m_writer.get();
}

bool PdfFileTarget::endJob(QString &problem)
{
    if (!m_file)
        return false;
    m_writer.reset(); // the painter has ended: the PDF is complete in the file
    const bool committed = m_file->commit();
    if (!committed)
        problem = QStringLiteral("nie można zapisać pliku ") + m_path + QStringLiteral(" (") + m_file->errorString()
            + QLatin1Char(')');
    m_file.reset();
    return committed;
}

void PdfFileTarget::abortJob()
{
    m_writer.reset();
    if (m_file)
        m_file->cancelWriting();
    m_file.reset();
}

} // namespace krevol
