#pragma once
// Opens a page of the user manual in the desktop's browser; when the manual
// is missing or nothing can open it, a message says where it is.
#include <QString>

namespace krevol {

inline const QString kManualCaption = QStringLiteral("Instrukcja obsługi");

// True when the desktop took the page.
bool openManualPage(const QString &page);

} // namespace krevol
