/*
 * Maps each document family to its editor picture and to where that picture lies on the printed
 * page. The grade-sheet families have fixed picture names, scales and offsets. Every other family
 * is taken as a certificate, whose picture name comes from its calibration file and page number.
 */
#include "EditorPictures.h"

#include "documents/DocumentDefinition.h"

namespace krevol {

QRectF EditorToPage::pageInEditor(QSize pageSize) const
{
    // Inverts page = offset + scale × pixel. For example, scale 1.1, offset (20, 30) and an
    // 885-unit-wide page give a rectangle starting at (-18.18, -27.27) that is 804.5 pixels wide.
    return QRectF(-offset.x() / scale, -offset.y() / scale, pageSize.width() / scale, pageSize.height() / scale);
}

EditorToPage editorToPage(const DocumentDefinition &definition)
{
    switch (definition.family) {
    case DocumentFamily::SheetFirstPage: return {1.04, QPointF(21, 0)};
    case DocumentFamily::SheetPractical: return {1.1, QPointF(20, 30)};
    case DocumentFamily::SheetTwoColumns:
    case DocumentFamily::SheetOneColumn: return {1.0, QPointF(22, 40)};
    default: return {885.0 / 716.0, QPointF(0, 0)};
    }
}

QString editorPictureFile(const DocumentDefinition &definition, int page)
{
    QString picture;
    switch (definition.family) {
    case DocumentFamily::SheetFirstPage: picture = QStringLiteral("arkusz_str1"); break;
    case DocumentFamily::SheetTwoColumns: picture = QStringLiteral("arkusz_wyniki_2kol"); break;
    case DocumentFamily::SheetOneColumn: picture = QStringLiteral("arkusz_wyniki_1kol"); break;
    case DocumentFamily::SheetPractical: picture = QStringLiteral("arkusz_str5b"); break;
    default: {
        QString document = definition.calibrationFile;
        // Strips the fixed prefix and the extension, so "kalibracja_kolbernia_przys_klasaI.set" on
        // page 1 yields "grafika/edytor_klasaI_str1.png". A name without that prefix stays whole.
        document.remove(QStringLiteral("kalibracja_kolbernia_przys_")).remove(QStringLiteral(".set"));
        return QStringLiteral("grafika/edytor_%1_str%2.png").arg(document).arg(page);
    }
    }
    return QStringLiteral("grafika/edytor_%1.png").arg(picture);
}

} // namespace krevol
