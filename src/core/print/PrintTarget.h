#pragma once
// Where a print job goes: a printer of the printing system or a PDF file.
// A job is drawn into a side file first (the PDF itself, or the PDF handed to
// the printing system); only when it is whole, and the user has agreed to
// print it, is it delivered: renamed into place or sent to the printer. A job
// given up, or dropped by its owner, leaves nothing behind.
#include <QString>
#include <memory>

class QPagedPaintDevice;

namespace krevol {

// The sheet a job is laid out for: always A4.
struct SheetSetup
{
    bool portrait = true;
    bool duplex = false; // both pages on one sheet, turned over by the printer
};

class TargetJob
{
public:
    // Drops the side file unless the job was delivered.
    virtual ~TargetJob() = default;
    // The device to paint on, its page laid out for the job's sheet with no
    // margins beyond what the target cannot print.
    virtual QPagedPaintDevice *device() = 0;
    // Once the painter has ended: the side file complete on disk; false and
    // the reason when it could not be written.
    virtual bool complete(QString &problem) = 0;
    // Renames the file into place, or hands it to the printing system; false
    // and the reason when the target refused or lost it.
    virtual bool deliver(QString &problem) = 0;
};

class PrintTarget
{
public:
    virtual ~PrintTarget() = default;

    // The name shown to the user (the printer's name, or the file's path).
    virtual QString name() const = 0;
    // Whether the target prints both sides of a sheet by itself.
    virtual bool canPrintDuplex() const = 0;
    // Starts a job; nullptr and the reason when none can start.
    virtual std::unique_ptr<TargetJob> beginJob(const SheetSetup &setup, const QString &title, QString &problem) = 0;
};

} // namespace krevol
