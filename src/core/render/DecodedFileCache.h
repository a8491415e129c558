#pragma once
// The last pictures decoded from files, kept while their file stays the same
// (path, size and modification time) so that a click does not decode the
// same picture again; a changed or replaced file is decoded anew at once.
#include <QDateTime>
#include <QImage>
#include <QString>
#include <array>
#include <functional>

namespace krevol {

class DecodedFileCache
{
public:
    using Decoder = std::function<QImage(const QString &path)>;

    // The picture of `path` as `decode` makes it; `variant` tells apart
    // decodings of one file that differ (size, orientation).
    const QImage &decoded(const QString &path, const QString &variant, const Decoder &decode);

private:
    struct Entry
    {
        QString path;
        QString variant;
        qint64 size = -1;
        QDateTime modified;
        QImage image;
    };
    std::array<Entry, 2> m_entries; // the two pages of a preview
    int m_next = 0;
};

} // namespace krevol
