#pragma once
// A printer of the CUPS printing system. A job is laid out on a PDF page the
// size of the sheet whose margins are the printer's unprintable margins, so
// the device offset is the printer's own; the finished file is handed to the
// printing system, whose answer (a job number or a refusal) is checked.
#include "PrintTarget.h"

#include <QMarginsF>

namespace krevol {

struct CupsPrinterInfo
{
    QString name;
    QMarginsF margins;       // unprintable margins of an A4 sheet, millimetres, portrait
    int resolution = 600;    // dots per inch
    bool duplex = false;     // the printer can print both sides
};

class CupsPrinterTarget : public PrintTarget
{
public:
    explicit CupsPrinterTarget(CupsPrinterInfo info);

    QString name() const override { return m_info.name; }
    bool canPrintDuplex() const override { return m_info.duplex; }
    std::unique_ptr<TargetJob> beginJob(const SheetSetup &setup, const QString &title, QString &problem) override;

    const CupsPrinterInfo &info() const { return m_info; }

private:
    CupsPrinterInfo m_info;
};

} // namespace krevol
