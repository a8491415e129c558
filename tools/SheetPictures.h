#pragma once
// Pictures of the grade-sheet pages drawn from their default calibration
// lines: the editors' backgrounds (one per group of pages that share one) and
// the two preview backgrounds. A picture shared by several pages carries only
// the lines those pages have alike.
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace krevol::tools {

struct NamedPicture
{
    QString relativePath; // in the data folder: "grafika/..."
    QImage image;
    const char *format;
};

// `calibration` gives the lines of a calibration file by its name.
QList<NamedPicture> sheetPictures(const std::function<QStringList(const QString &fileName)> &calibration);

// What a picture shared by several documents may carry: the records every
// one of their calibration files (`files`, of the documents `documents`)
// holds alike whose texts are alike too (a title differs from document to
// document although its place does not), in the first file's order. Dotted
// lines only `withDottedLines`: a preview's calibration draws them over the
// background anyway, and two sets of dots would never quite agree.
QStringList sharedLines(const QList<QStringList> &files, const QList<int> &documents, bool withDottedLines);

} // namespace krevol::tools
