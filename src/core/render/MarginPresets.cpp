/*
 * Keeps the margin preset file as lines and turns a named line into a checked preset. Names and
 * values are parsed from those lines on every call, so read() must come first, and a failed read
 * leaves no presets. Parsing has two stages: marginPresetFromTexts turns the eight texts into
 * millimetres, then presetProblemForPages checks each page's rectangle. chooseName uses that check
 * to prefer a preset that fits the document.
 */
#include "MarginPresets.h"

#include "system/Settings.h"
#include "system/TextFile.h"

namespace krevol {

namespace {
// No sheet the program prints on is larger than this in either direction.
constexpr int kLargestMillimetres = 500;
} // namespace

bool MarginPresetFile::read()
{
    // Cleared before opening, so a failed open leaves no presets from an earlier read.
    m_lines.clear();
    TextLineReader reader(m_path);
    if (!reader.open()) {
        m_errorCode = reader.errorCode();
        return false;
    }
    QString line;
    while (reader.readLine(line))
        m_lines << line;
    return true;
}

QStringList MarginPresetFile::names() const
{
    QStringList result;
    for (const QString &line : m_lines) {
        // The name starts at index 1, so the line's first character is skipped whatever it is. A
        // line starting with ">" yields an empty name, and lines without ">" hold no preset.
        const qsizetype close = line.indexOf(QLatin1Char('>'));
        if (close >= 0)
            result << (close > 0 ? line.mid(1, close - 1) : QString());
    }
    return result;
}

QString MarginPresetFile::chooseName(const QString &remembered) const
{
    const QStringList all = names();
    if (all.isEmpty())
        return QString();
    return all.contains(remembered) ? remembered : all.first();
}

QString MarginPresetFile::chooseName(const QString &remembered, int pageCount, bool portrait) const
{
    const auto fits = [&](const QString &name) {
        const std::optional<MarginPreset> values = preset(name);
        return values && presetFitsPages(*values, pageCount, portrait);
    };
    const QStringList all = names();
    // The remembered name is kept only if it also fits. Otherwise the first fitting preset in file
    // order wins, and when none fits the fallback ignores fit so there is still a name.
    if (all.contains(remembered) && fits(remembered))
        return remembered;
    for (const QString &name : all)
        if (fits(name))
            return name;
    return chooseName(remembered);
}

std::optional<QStringList> MarginPresetFile::valueTexts(const QString &name) const
{
    return valueTextsForKey(QLatin1Char('<') + name + QLatin1Char('>'));
}

std::optional<QStringList> MarginPresetFile::valueTextsForKey(const QString &key) const
{
    std::optional<QStringList> values;
    for (const QString &line : m_lines) {
        if (!line.contains(key))
            continue;
        QString rest = strFunPoZnaczniku(line);
        QStringList fields;
        // Seven comma cuts and then the remainder always give eight fields. Once the commas run
        // out, each later field repeats the remainder: "10,200,15" gives 10, 200, 15, 15, 15, 15,
        // 15, 15. With extra commas, the last field keeps them, e.g. "8,9".
        for (int i = 0; i < 7; ++i) {
            const qsizetype comma = rest.indexOf(QLatin1Char(','));
            if (comma < 0) {
                fields << rest; // a value without its comma takes all that is left, which stays
                continue;
            }
            fields << rest.left(comma);
            rest = rest.mid(comma + 1);
        }
        fields << rest;
        values = fields; // the last line holding the key wins
    }
    return values;
}

std::optional<MarginPreset> MarginPresetFile::preset(const QString &name, QString *problem) const
{
    const std::optional<QStringList> texts = valueTexts(name);
    if (!texts)
        return std::nullopt;
    MarginTexts values;
    // valueTextsForKey always yields eight texts, so the copy fills the array exactly.
    std::copy(texts->begin(), texts->end(), values.begin());
    QString why;
    std::optional<MarginPreset> result = marginPresetFromTexts(name, values, why);
    // On success the message stays empty, since marginPresetFromTexts sets it only on failure.
    if (problem)
        *problem = why;
    return result;
}

std::optional<MarginPreset> marginPresetFromTexts(const QString &name, const MarginTexts &texts, QString &problem)
{
    const QString prefix = QStringLiteral("Ustawienia marginesów \"") + name + QStringLiteral("\" są nieprawidłowe:\n");
    MarginPreset preset;
    preset.name = name;
    for (int i = 0; i < 8; ++i) {
        bool ok = false;
        // Trimmed, so spaces around commas are allowed. An empty text fails, and checking stops at
        // the first bad value in the order left1 to bottom2.
        const int value = texts[i].trimmed().toInt(&ok);
        if (!ok) {
            problem = prefix + QStringLiteral("\"") + texts[i] + QStringLiteral("\" nie jest liczbą całkowitą.");
            return std::nullopt;
        }
        if (value < 0 || value > kLargestMillimetres) {
            problem = prefix + QStringLiteral("wartość ") + QString::number(value)
                + QStringLiteral(" leży poza zakresem od 0 do %1 mm.").arg(kLargestMillimetres);
            return std::nullopt;
        }
        // i / 4 picks the page and i % 4 the edge, matching MarginTexts' order: i = 6 is page 2's
        // top.
        PageMargins &page = preset.pages[i / 4];
        int *const edges[] = {&page.left, &page.right, &page.top, &page.bottom};
        *edges[i % 4] = value;
    }
    return preset;
}

QString presetProblemForPages(const MarginPreset &preset, const QList<int> &pages, std::optional<bool> portrait)
{
    for (const int page : pages) {
        const PageMargins &m = preset.pages.at(page);
        // Right and bottom are positions, so an equal pair means no width or height. This is
        // checked even when the orientation is not given.
        if (m.left >= m.right || m.top >= m.bottom)
            return QStringLiteral("Ustawienia marginesów \"") + preset.name
                + QStringLiteral("\" są nieprawidłowe:\nna stronie %1 lewa krawędź musi leżeć przed prawą, "
                                 "a górna nad dolną.")
                      .arg(page + 1);
        const int width = m.right - m.left;
        const int height = m.bottom - m.top;
        // With no orientation, or with a square rectangle, any shape passes. For a portrait page,
        // 190 × 277 mm passes and 277 × 190 fails.
        if (!portrait || (*portrait ? width <= height : width >= height))
            continue;
        const QString made = *portrait ? QStringLiteral("poziomej") : QStringLiteral("pionowej");
        const QString printed = *portrait ? QStringLiteral("pionowa") : QStringLiteral("pozioma");
        const QString wanted = *portrait ? QStringLiteral("pionowej") : QStringLiteral("poziomej");
        // The name goes in last: a "%" in it is no place marker.
        return QStringLiteral("Ustawienia marginesów \"") + preset.name
            + QStringLiteral("\" są dla strony %1, a drukowana strona jest %2:\n"
                             "na stronie %3 wydruk ma %4 × %5 mm (szerokość × wysokość).\n"
                             "Wybierz ustawienia dla strony %6.")
                  .arg(made, printed)
                  .arg(page + 1)
                  .arg(width)
                  .arg(height)
                  .arg(wanted);
    }
    return QString();
}

bool presetFitsPages(const MarginPreset &preset, int pageCount, bool portrait)
{
    QList<int> pages;
    // Capped at two, the pages a preset holds, so a larger pageCount checks only pages 1 and 2 and
    // stays within the array.
    for (int page = 0; page < pageCount && page < 2; ++page)
        pages << page;
    // The bool becomes a set optional, so the orientation is always checked here.
    return presetProblemForPages(preset, pages, portrait).isEmpty();
}

} // namespace krevol
