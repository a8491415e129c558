#pragma once
// Where a print job goes: a printer of the printing system or a PDF file.
// The job function lays out the pages the same way on every target; a target
// only sets the sheet up, hands out the device to paint on and delivers it.
#include <QString>

class QPagedPaintDevice;

namespace krevol {

// The sheet a job is laid out for: always A4.
struct SheetSetup
{
    bool portrait = true;
    bool duplex = false; // both pages on one sheet, turned over by the printer
};

class PrintTarget
{
public:
    virtual ~PrintTarget() = default;

    // The name shown to the user (the printer's name, or the file's path).
    virtual QString name() const = 0;
    // Whether the target prints both sides of a sheet by itself.
    virtual bool canPrintDuplex() const = 0;
    // Starts a job: the device to paint on, its page laid out for `setup`
    // with no margins beyond what the target cannot print; nullptr and the
    // reason when no job can start.
    virtual QPagedPaintDevice *beginJob(const SheetSetup &setup, const QString &title, QString &problem) = 0;
    // Delivers the job once its painter has ended: false and the reason when
    // the target refused or lost it.
    virtual bool endJob(QString &problem) = 0;
    // Drops a job that was begun but cannot be completed.
    virtual void abortJob() = 0;
};

} // namespace krevol
