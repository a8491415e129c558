/*
 * Example: "index.html" gives programFile("instrukcja/index.html").
 */
#include "UserManual.h"

#include "Folders.h"

namespace krevol {

QString manualPagePath(const QString &page)
{
    return programFile(kManualFolder + QLatin1Char('/') + page);
}

} // namespace krevol
