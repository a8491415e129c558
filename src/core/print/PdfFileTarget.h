#pragma once
// A print target that writes the job to a PDF file: the whole A4 sheet is
// the page (no unprintable margin, so the offset is 0). The file is written
// beside its target and renamed into place only when delivered, every byte
// of it written and synced, so a failed, cancelled or refused job (a full
// disk among them) leaves the old file as it was.
#include "PrintTarget.h"

namespace krevol {

class PdfFileTarget : public PrintTarget
{
public:
    explicit PdfFileTarget(QString path, QString creator = QStringLiteral("krevol-przys"));

    QString name() const override { return m_path; }
    // Both pages always go into the one file.
    bool canPrintDuplex() const override { return true; }
    std::unique_ptr<TargetJob> beginJob(const SheetSetup &setup, const QString &title, QString &problem) override;

private:
    QString m_path;
    QString m_creator;
};

} // namespace krevol
