#pragma once
// What the user is told about texts that would be cut on paper: each one by
// its place on the form (the caption of the constant text printed nearest to
// the item by the document's calibration, or the item's name) and the text.
#include "render/TextFit.h"

#include <QList>
#include <QString>

namespace krevol {

struct DocumentDefinition;

// The place on the form of the item a record prints.
QString overflowPlace(const DocumentDefinition &document, const QString &recordName);
// One line per overflow: place + ": \"" + text + "\"".
QString overflowList(const DocumentDefinition &document, const QList<TextOverflow> &overflows);
// The question asked before a print job that would cut texts.
QString overflowQuestion(const QString &list);
inline const QString kOverflowCaption = QStringLiteral("Drukowanie");

} // namespace krevol
