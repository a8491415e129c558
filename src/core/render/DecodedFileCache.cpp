/*
 * Keeps decoded images in two slots that are refilled in turn. A hit needs path, variant, size and
 * modification time all to match, and a miss overwrites the slot filled longest ago.
 */
#include "DecodedFileCache.h"

#include <QFileInfo>

namespace krevol {

const QImage &DecodedFileCache::decoded(const QString &path, const QString &variant, const Decoder &decode)
{
    const QFileInfo file(path);
    for (const Entry &entry : m_entries)
        if (entry.path == path && entry.variant == variant && entry.size == file.size()
            && entry.modified == file.lastModified())
            return entry.image;
    Entry &entry = m_entries[m_next];
    m_next = (m_next + 1) % int(m_entries.size());
    // The returned reference holds only until this slot is refilled, which is two misses later.
    entry = {path, variant, file.size(), file.lastModified(), decode(path)};
    return entry.image;
}

} // namespace krevol
