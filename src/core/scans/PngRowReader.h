#pragma once
// A PNG picture scaled down while it is read, row by row: only one row of
// the file's picture is held at a time, however large the picture is.
#include <QImage>
#include <QSize>
#include <QString>
#include <optional>

namespace krevol {

// The PNG file at `path` scaled down to `size` (no larger than the file's
// picture): each pixel is the average of the pixels it covers, transparent
// parts on white. A null image when the file cannot be read; nothing for an
// interlaced file, whose rows come in passes over the whole picture. A grey
// picture stays grey, any other becomes RGB.
std::optional<QImage> readPngScaledDown(const QString &path, QSize size);

} // namespace krevol
