/*
 * Reads the seal bitmap and the emblem SVG from the working folder on first use and keeps each
 * with a three-state flag, so each file is read, and any failure reported, once per PagePictures
 * object. seal and emblem return a pointer into the object, valid while it lives, or nullptr after
 * a failure.
 */
#include "PagePictures.h"

#include "RenderFiles.h"
#include "system/ErrorReport.h"
#include "system/FileOps.h"
#include "system/Folders.h"

#include <QSvgRenderer>
#include <cerrno>

namespace krevol {
namespace {

// Spelt so on purpose: the designed caption of these two reports.
const QString kPictureErrorCaption = QStringLiteral("Bład");

// The picture's path in the working folder, or "" after the report that it is missing.
QString existingPicture(const QString &relative)
{
    const QString path = workingFile(relative);
    if (fileExists(path))
        return path;
    // The report gives ENOENT as its code, since the file has just been found absent.
    reportError(QStringLiteral("Plik nie istnieje\n") + path + QStringLiteral("\nKod błędu: ") + QString::number(ENOENT),
                kPictureErrorCaption);
    return QString();
}

void reportUnreadablePicture(const QString &path)
{
    reportError(QStringLiteral("Nie można odczytać pliku graficznego\n") + path, kPictureErrorCaption);
}

} // namespace

PagePictures::PagePictures() = default;
PagePictures::~PagePictures() = default;

const QImage *PagePictures::seal()
{
    if (m_sealState == State::NotRead) {
        // Failed is set before the read, so a missing or unreadable file is not tried again; only
        // a successful decode moves the state on to Ready.
        m_sealState = State::Failed;
        const QString path = existingPicture(render_files::kSealPicture);
        if (!path.isEmpty()) {
            m_seal = QImage(path);
            if (m_seal.isNull())
                reportUnreadablePicture(path);
            else
                m_sealState = State::Ready;
        }
    }
    return m_sealState == State::Ready ? &m_seal : nullptr;
}

QSvgRenderer *PagePictures::emblem()
{
    if (m_emblemState == State::NotRead) {
        m_emblemState = State::Failed;
        const QString path = existingPicture(render_files::kEmblemPicture);
        if (!path.isEmpty()) {
            // The renderer is kept even when it is invalid; only the state decides whether it is
            // handed out.
            m_emblem = std::make_unique<QSvgRenderer>(path);
            if (!m_emblem->isValid())
                reportUnreadablePicture(path);
            else
                m_emblemState = State::Ready;
        }
    }
    return m_emblemState == State::Ready ? m_emblem.get() : nullptr;
}

} // namespace krevol
