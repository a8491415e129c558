/*
 * Keeps one table of Windows font families and their metric twins, which both feeds Qt's font
 * substitution and gives the list of mapped names, so the two cannot disagree.
 */
#include "Fonts.h"

#include <QFont>

namespace krevol {

namespace {

// Each Windows family and its metric twin.
const struct
{
    const char *windows;
    const char *twin;
} kSubstitutions[] = {
    {"Times New Roman", "Liberation Serif"},
    {"Arial", "Liberation Sans"},
    {"MS Sans Serif", "Liberation Sans"},
    {"Courier New", "Liberation Mono"},
};

} // namespace

void installFontSubstitutions()
{
    for (const auto &substitution : kSubstitutions)
        QFont::insertSubstitution(QLatin1String(substitution.windows), QLatin1String(substitution.twin));
}

QStringList mappedFontFamilies()
{
    QStringList families;
    for (const auto &substitution : kSubstitutions)
        families << QLatin1String(substitution.windows);
    return families;
}

QFont formFont()
{
    // The table is installed before the font is built, so the family resolves to its twin even
    // when nothing installed it earlier.
    installFontSubstitutions();
    QFont font(QStringLiteral("MS Sans Serif"));
    // A pixel size rather than a point size keeps the text width independent of the screen's DPI.
    font.setPixelSize(11);
    return font;
}

} // namespace krevol
