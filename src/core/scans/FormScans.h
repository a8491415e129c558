#pragma once
// Scans of the school's blank forms, one per document page, kept in the
// working folder's "grafika/skany" folder: "<form>_str<page>.<ext>" where
// <form> is the document form's name without its "TF" prefix, in lower case
// ("klasa1_str1.png", "arkuszstr5b_str1.pdf"). A scan is a PNG or JPEG
// picture, or a PDF of one page, of the whole A4 sheet, read within the
// bounds of ScanDecoding.h by the scan reader (ScanReader.h).
#include "ScanDecoding.h"

#include <QImage>
#include <QList>
#include <QString>

namespace krevol {

inline const QString kScanFolder = QStringLiteral("grafika/skany");
inline const QString kScanCaption = QStringLiteral("Skany formularzy");

// One page of one document (catalogue index 0 to 9, page 0 or 1).
struct ScanSlot
{
    int document = -1;
    int page = 0;
    bool operator==(const ScanSlot &) const = default;
};

// Every page of every document in catalogue order.
QList<ScanSlot> scanSlots();
// "MEN-I/19/2 świadectwo kl. 1, strona 1"; a one-page document by its caption alone.
QString scanSlotCaption(const ScanSlot &slot);
// "klasa1_str1": the file name without its extension.
QString scanBaseName(const ScanSlot &slot);
// Whether the page is a landscape one (MEN-I/41b/2 page 5).
bool scanSlotLandscape(const ScanSlot &slot);

// The scan of that page in the working folder; "" when it has none.
QString scanFilePath(const ScanSlot &slot);

// Whether `source` may be a scan at all (a PNG, JPEG or PDF file); a refusal
// is told to the user.
bool scanSourceAccepted(const QString &source);
// Stores `source`, which was read as `read` (ScanReader.h), as the scan of
// the page: the read must have given a picture in the page's orientation.
// The file is copied into the scan folder under the page's name, replacing
// the scan it had; a scan of the page in another format is removed once the
// new one is in place. A refusal or a failure is told to the user; false
// then, the old scan kept.
bool storeReadScan(const ScanSlot &slot, const QString &source, const ScanPicture &read);
// Reads `source` in the scan reader, waiting for it, and stores it as above
// (the dialog reads in the background first and calls storeReadScan).
bool bFunZapiszSkanFormularza(const ScanSlot &slot, const QString &source);
// Removes the scan of the page; true when it has none afterwards.
bool bFunUsunSkanFormularza(const ScanSlot &slot);

} // namespace krevol
