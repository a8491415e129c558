/*
 * Renders a print job into a PDF file through a side-file device that only endJob commits.
 * beginJob sets up a fresh writer over that device, and abortJob or the destructor drop both.
 */
#include "PdfFileTarget.h"

#include "render/PrintGeometry.h"
#include "system/SideFileDevice.h"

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
    // A job left open by an earlier beginJob is dropped first, so its side file never reaches the
    // path.
    abortJob();
    m_file = std::make_unique<SideFileDevice>(m_path);
    if (!m_file->open(QIODevice::WriteOnly)) {
        problem = QStringLiteral("nie można utworzyć pliku ") + m_path + QStringLiteral("\nKod błędu: ")
            + QString::number(m_file->error());
        // Resetting m_file here makes a later endJob return false when no job is open.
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
    m_writer.reset(); // the painter has ended: the whole PDF has gone to the device
    const FileResult committed = m_file->commit();
    if (!committed)
        problem = QStringLiteral("nie można zapisać pliku ") + m_path + QStringLiteral("\nKod błędu: ")
            + QString::number(committed.code);
    m_file.reset();
    return bool(committed);
}

void PdfFileTarget::abortJob()
{
    // The writer is dropped before the device it writes into.
    m_writer.reset();
    m_file.reset(); // its side file goes with it
}

} // namespace krevol
