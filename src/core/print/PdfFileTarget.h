#pragma once
// A print target that writes the job to a PDF file: the whole A4 sheet is
// the page (no unprintable margin, so the offset is 0). The file is written
// beside its target and renamed into place only when every byte of it was
// written and synced, so a failed or cancelled job (a full disk among them)
// leaves the old file as it was.
#include "PrintTarget.h"

#include <memory>

class QPdfWriter;

namespace krevol {

class SideFileDevice;

class PdfFileTarget : public PrintTarget
{
public:
    explicit PdfFileTarget(QString path, QString creator = QStringLiteral("krevol-przys"));
    ~PdfFileTarget() override;

    QString name() const override { return m_path; }
    // Both pages always go into the one file.
    bool canPrintDuplex() const override { return true; }
    QPagedPaintDevice *beginJob(const SheetSetup &setup, const QString &title, QString &problem) override;
    bool endJob(QString &problem) override;
    void abortJob() override;

private:
    QString m_path;
    QString m_creator;
    std::unique_ptr<SideFileDevice> m_file;
    std::unique_ptr<QPdfWriter> m_writer;
};

} // namespace krevol
