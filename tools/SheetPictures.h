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

// The lines that every one of the files holds, in the first file's order.
QStringList sharedLines(const QList<QStringList> &files);

} // namespace krevol::tools
