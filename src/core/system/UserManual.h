#pragma once
// The user manual: HTML pages in the program folder's "instrukcja" folder.
#include <QString>

namespace krevol {

inline const QString kManualFolder = QStringLiteral("instrukcja");
inline const QString kManualStartPage = QStringLiteral("index.html");
inline const QString kManualPrintingPage = QStringLiteral("drukowanie.html");

// The path of a page of the manual in the program folder.
QString manualPagePath(const QString &page);

} // namespace krevol
