/*
 * Gives one editor page's background picture. The working picture file is scaled to the page's
 * editor size when its size differs; when the file does not load, a plain paper-coloured pixmap of
 * that size is used instead.
 */
#include "EditorBackground.h"

#include "documents/DocumentDefinition.h"
#include "render/EditorPictures.h"
#include "system/Folders.h"

#include <QColor>

namespace krevol {

QPixmap editorBackground(const DocumentDefinition &definition, int page)
{
    // Page 2 has its own size only when the definition gives a valid one.
    const QSize size = page == 2 && definition.editorPage2Size.isValid() ? definition.editorPage2Size
                                                                        : definition.editorPageSize;
    QPixmap picture(workingFile(editorPictureFile(definition, page)));
    if (!picture.isNull())
        return picture.size() == size ? picture : picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QPixmap paper(size);
    paper.fill(QColor(0xfb, 0xf8, 0xef));
    return paper;
}

} // namespace krevol
