#pragma once
// What a print job prints: one document or a batch of them (a class), each
// drawn only when the job reaches it, so a batch never holds more than one
// student's pages. A progress watcher is told of every document and may
// cancel the job.
#include <QString>

namespace krevol {

class PageSurfaces;

class PrintDocuments
{
public:
    virtual ~PrintDocuments() = default;
    virtual int count() const = 0;
    virtual bool portrait() const = 0;
    // Whose document it is, shown while it is drawn.
    virtual QString label(int index) const = 0;
    // Draws document `index`: its page pictures, valid until the next call;
    // nullptr when it could not be drawn (already reported).
    virtual const PageSurfaces *draw(int index) = 0;
};

// The pictures a renderer has just completed: one document.
class DrawnDocument : public PrintDocuments
{
public:
    explicit DrawnDocument(const PageSurfaces &pages) : m_pages(pages) {}
    int count() const override { return 1; }
    bool portrait() const override;
    QString label(int) const override { return QString(); }
    const PageSurfaces *draw(int) override { return &m_pages; }

private:
    const PageSurfaces &m_pages;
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
