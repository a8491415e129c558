/*
 * Looks up a document's items by name with ASCII-only case folding, and finds document types in
 * the catalogue by index, caption or form name. indexItems builds two hashes once the item list is
 * complete: one maps each folded name to its first item, the other maps each item's own spelling
 * to that same index. itemIndex uses the hashes only while the item count still matches, and
 * otherwise searches in order, so both paths find the same first match.
 */
#include "DocumentDefinition.h"

namespace krevol {

// Only a to z change; Polish and other non-ASCII letters keep their case, so "Klasa_ż" becomes
// "KLASA_ż".
QString asciiUpper(const QString &text)
{
    QString result = text;
    for (QChar &c : result)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - ('a' - 'A'));
    return result;
}

namespace {
// A per-character form of the same folding, so the comparison below needs no folded copies of its
// strings.
char16_t asciiUpper(char16_t c)
{
    return c >= u'a' && c <= u'z' ? char16_t(c - (u'a' - u'A')) : c;
}
} // namespace

bool equalIgnoringAsciiCase(const QString &a, const QString &b)
{
    // Folding never changes the length, so strings of different sizes cannot match.
    if (a.size() != b.size())
        return false;
    const QChar *x = a.constData();
    const QChar *y = b.constData();
    for (qsizetype i = 0; i < a.size(); ++i)
        if (asciiUpper(x[i].unicode()) != asciiUpper(y[i].unicode()))
            return false;
    return true;
}

int DocumentDefinition::searchItems(const QString &name) const
{
    for (qsizetype i = 0; i < items.size(); ++i)
        if (equalIgnoringAsciiCase(items[i].name, name))
            return int(i);
    return -1;
}

void DocumentDefinition::indexItems()
{
    m_exactIndex.clear();
    m_foldedIndex.clear();
    // The first item of a name wins, as the search in order finds it.
    for (qsizetype i = 0; i < items.size(); ++i) {
        const QString folded = krevol::asciiUpper(items[i].name);
        if (!m_foldedIndex.contains(folded))
            m_foldedIndex.insert(folded, int(i));
    }
    // Each spelling maps to the index its folded form found, so items named "a" and "A" both
    // resolve to the first of them, as searchItems would.
    for (const ItemDefinition &item : items)
        m_exactIndex.insert(item.name, m_foldedIndex.value(krevol::asciiUpper(item.name)));
    // itemIndex trusts the hashes only while items.size() equals this count; the default -1 makes
    // an unindexed definition always search.
    m_indexedCount = items.size();
}

int DocumentDefinition::itemIndex(const QString &name) const
{
    if (m_indexedCount != items.size())
        return searchItems(name);
    // An exact hit skips folding; otherwise "zmienna_x" still finds "ZMIENNA_X" through the folded
    // hash.
    if (const auto exact = m_exactIndex.constFind(name); exact != m_exactIndex.constEnd())
        return *exact;
    return m_foldedIndex.value(krevol::asciiUpper(name), -1);
}

const ItemDefinition *DocumentDefinition::item(const QString &name) const
{
    const int i = itemIndex(name);
    return i < 0 ? nullptr : &items[i];
}

QList<const ItemDefinition *> DocumentDefinition::variableItems() const
{
    QList<const ItemDefinition *> result;
    for (const ItemDefinition &item : items)
        if (item.isVariable())
            result << &item;
    return result;
}

const DocumentDefinition &documentDefinition(int index)
{
    return documentCatalogue().at(index);
}

const DocumentDefinition *documentByCaption(const QString &mainCaption)
{
    // Captions and form names compare exactly, letter case included; the first match wins.
    for (const DocumentDefinition &definition : documentCatalogue())
        if (definition.mainCaption == mainCaption)
            return &definition;
    return nullptr;
}

const DocumentDefinition *documentByForm(const QString &formName)
{
    for (const DocumentDefinition &definition : documentCatalogue())
        if (definition.formName == formName)
            return &definition;
    return nullptr;
}

} // namespace krevol
