#pragma once
// What a print job prints: one document or many (a class, the two sides of
// the alignment sheet), each drawn straight onto the job's pages only when
// the job reaches it, so a batch never holds more than one student. A
// progress watcher is told of every document and may cancel the job.
#include "render/RenderRequest.h"

#include <QString>
#include <QStringList>

namespace krevol {

class PageTarget;

class PrintDocuments
{
public:
    virtual ~PrintDocuments() = default;
    virtual int count() const = 0;
    // The pages of each: 2 (a certificate, the alignment sheet) or 1 (a grade-sheet page).
    virtual int pageCount() const = 0;
    virtual bool portrait() const = 0;
    // Whose document it is, shown while it is drawn.
    virtual QString label(int index) const = 0;
    // Draws the chosen pages of document `index` onto the job's pages, and
    // adds to `cut` a line for each text that would be cut on paper. False
    // when it could not be drawn (reported).
    virtual bool draw(int index, PageChoice pages, PageTarget &target, QStringList &cut) = 0;
    // What the user is asked to turn over between the two jobs of a print
    // without duplex; "" for a certificate or a stack of them.
    virtual QString turnOverMessage() const { return QString(); }
    // Whether any rectangles of a preset will do (the alignment sheet measures
    // what it is given); a document's pages must lie in the preset as they lie.
    virtual bool fitsAnyPreset() const { return false; }
};

class PrintProgress
{
public:
    virtual ~PrintProgress() = default;
    // Before document `label` is drawn, the `done`th of `total` drawings;
    // false cancels the job.
    virtual bool step(int done, int total, const QString &label) = 0;
};

} // namespace krevol
