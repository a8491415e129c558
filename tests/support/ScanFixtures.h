#pragma once
// Scan files made by the tests: small PDFs written byte by byte (a page of
// any size, content that is hostile to a renderer), and pictures whose
// header claims any size.
#include <QByteArray>
#include <QList>
#include <QSize>
#include <QString>

namespace krevol::test {

// A PDF of one page with `mediaBox` (e.g. "0 0 595 842") whose content
// stream is `content` (compressed); `resources` is the page's resource
// dictionary, `objects` more objects numbered from 5 on.
void writeOnePagePdf(const QString &path, const QByteArray &mediaBox, const QByteArray &content,
                     const QByteArray &resources = "<< >>", const QList<QByteArray> &objects = {});
// An A4 page that saves the graphics state `saves` times without restoring
// it: a few kilobytes that take gigabytes to render.
void writeNestedStatePdf(const QString &path, int saves = 3000000);
// An A4 page that draws a form that draws another ten times, eight levels
// deep: a few kilobytes that take hours to render, in little memory.
void writeSlowPdf(const QString &path);
// A PNG whose header claims `size` and that holds no picture data.
void writePngHeader(const QString &path, QSize size);

} // namespace krevol::test
