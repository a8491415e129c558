/*
 * Holds the values of one document's items, at the same indexes as definition.items: a text for
 * each edit or combo box, a list of lines for each memo, and the caption for each label. The
 * accessors find the index through the definition's name lookup, and the setters return false for
 * unknown names or the wrong kind. Memo lines are wrapped when their memo always wraps, then cut
 * to its line limit. During readSection the cuts are gathered and logged once at the end.
 */
#include "ItemValues.h"

#include "FieldLine.h"
#include "LineSource.h"
#include "MemoWrap.h"
#include "system/ProgramLog.h"

namespace krevol {

ItemValues::ItemValues(const DocumentDefinition &definition)
    : m_definition(&definition)
    , m_texts(definition.items.size())
    , m_lines(definition.items.size())
{
    // What each item writes, by its name's kind, found once: a class has
    // thousands of blocks to write.
    m_writtenAs.reserve(definition.items.size());
    for (const ItemDefinition &item : definition.items) {
        // Edit and combo suffixes are tested before the memo suffix; any other name, such as a
        // label's, writes nothing.
        if (item.name.contains(kEditSuffix) || item.name.contains(kComboSuffix))
            m_writtenAs << WrittenAs::Text;
        else if (item.name.contains(kMemoSuffix))
            m_writtenAs << WrittenAs::Lines;
        else
            m_writtenAs << WrittenAs::Nothing;
    }
}

QStringList ItemValues::splitMemoText(const QString &text)
{
    // Empty text is no lines at all, not one empty line.
    if (text.isEmpty())
        return {};
    QStringList lines = withPlainLineBreaks(text).split(QLatin1Char('\n'));
    // A trailing break adds no line: "a\nb\n" gives "a", "b", and "\n" gives one empty line.
    if (lines.size() > 1 && lines.constLast().isEmpty())
        lines.removeLast();
    return lines;
}

QString ItemValues::text(const QString &name) const
{
    const int index = m_definition->itemIndex(name);
    if (index < 0)
        return QString();
    const ItemDefinition &item = m_definition->items[index];
    switch (item.kind) {
    case ItemKind::Label: return item.caption;
    case ItemKind::Memo: return m_lines[index].join(QLatin1Char('\n'));
    default: return m_texts[index];
    }
}

QStringList ItemValues::lines(const QString &name) const
{
    const int index = m_definition->itemIndex(name);
    if (index < 0)
        return {};
    if (m_definition->items[index].isMemo())
        return m_lines[index];
    // A non-memo item is one line; for a label that line is its caption.
    return {text(name)};
}

bool ItemValues::setText(const QString &name, const QString &text)
{
    const int index = m_definition->itemIndex(name);
    if (index < 0 || !m_definition->items[index].isVariable())
        return false;
    if (m_definition->items[index].isMemo())
        return setLines(name, splitMemoText(text));
    // Breaks in a one-line item become blanks, so the stored value cannot split its field line.
    m_texts[index] = oneLineValue(text);
    return true;
}

bool ItemValues::setLines(const QString &name, const QStringList &lines)
{
    const int index = m_definition->itemIndex(name);
    if (index < 0 || !m_definition->items[index].isMemo())
        return false;
    // A line holding a break is as many lines as the break makes.
    QStringList memoLines;
    memoLines.reserve(lines.size());
    for (const QString &line : lines) {
        // For example "a\nb", "c" becomes "a", "b", "c".
        if (isOneLine(line))
            memoLines << line;
        else
            memoLines << splitMemoText(line);
    }
    m_lines[index] = heldLines(index, memoLines);
    // The limit is applied after wrapping, so it counts the wrapped lines.
    noteCut(index, limitLines(index));
    return true;
}

bool ItemValues::appendLine(const QString &name, const QString &line)
{
    const int index = m_definition->itemIndex(name);
    if (index < 0 || !m_definition->items[index].isMemo())
        return false;
    // During a read every memo line of the file arrives here one at a time, so wrapping and the
    // limit apply line by line.
    m_lines[index].append(heldLines(index, {line}));
    noteCut(index, limitLines(index));
    return true;
}

QStringList ItemValues::heldLines(int index, const QStringList &lines) const
{
    const ItemDefinition &item = m_definition->items[index];
    // Wrapping needs wrapsAlways and a positive editor width; otherwise the lines stay as given.
    if (!item.wrapsAlways || item.editorRect.width() <= 0)
        return lines;
    QStringList shown;
    for (const QString &line : lines)
        shown += wrapMemoLine(line, item.editorRect.width());
    return shown;
}

QStringList ItemValues::limitLines(int index)
{
    // vFunOgraniczLinie: a memo keeps only its first N lines.
    const int limit = m_definition->items[index].lineLimit;
    // A limit of 0 means no limit. With a limit of 3 and 5 lines, the first 3 stay and the last 2
    // are returned.
    if (limit <= 0 || m_lines[index].size() <= limit)
        return {};
    const QStringList cut = m_lines[index].mid(limit);
    m_lines[index].resize(limit);
    return cut;
}

void ItemValues::noteCut(int index, const QStringList &cut)
{
    const ItemDefinition &item = m_definition->items[index];
    // Outside a read the memo has just been set anew, so any note of lines cut on the last read of
    // it is dropped, whether or not this setting cut lines too.
    if (!m_reading) {
        m_cutOnRead.removeIf([&](const CutLines &noted) { return noted.itemName == item.name; });
        return;
    }
    if (cut.isEmpty())
        return;
    // Repeated cuts of one item during one read gather into one note, keeping the cut lines in
    // file order.
    for (CutLines &noted : m_cutOnRead)
        if (noted.itemName == item.name) {
            noted.lines += cut;
            return;
        }
    m_cutOnRead.append({item.name, item.lineLimit, cut});
}

void ItemValues::writeFieldLines(QStringList &out) const
{
    for (qsizetype i = 0; i < m_definition->items.size(); ++i) {
        const QString &name = m_definition->items[i].name;
        if (m_writtenAs[i] == WrittenAs::Text) {
            // A text item always writes one line, even an empty one; a memo writes one line per
            // line, and none when it is empty.
            out << fieldLine(name, m_texts[i]);
        } else if (m_writtenAs[i] == WrittenAs::Lines) {
            for (const QString &line : m_lines[i])
                out << fieldLine(name, line);
        }
    }
}

void ItemValues::readSection(LineSource &in, const QString &closingTag)
{
    m_reading = true;
    m_cutOnRead.clear();
    QString line;
    while (in.nextLine(line)) {
        // The closing line is the whole line, so a value holding the closing
        // tag cannot end the section early.
        if (line.trimmed() == closingTag)
            break;
        QString name;
        QString value;
        if (splitFieldLine(line, name, value))
            applyFieldLine(name, value);
    }
    m_reading = false;
    // A file written elsewhere may hold more than the form does: the text
    // cut on reading is kept in the log (and told by the command line's check).
    for (const CutLines &cut : std::as_const(m_cutOnRead))
        vFunZapiszLog(memoCutLogEntry(cut.itemName, cut.lineLimit, cut.lines));
}

void ItemValues::applyFieldLine(const QString &name, const QString &value)
{
    // Values are dispatched by name suffix. A text value goes straight into m_texts without
    // setText's line-break handling. Memo lines are added to whatever the memo already holds.
    if (name.contains(kEditSuffix) || name.contains(kComboSuffix)) {
        const int index = m_definition->itemIndex(name);
        // A name carrying an edit or combo suffix that belongs to a label or a memo is ignored.
        if (index >= 0 && !m_definition->items[index].isMemo() && m_definition->items[index].isVariable())
            m_texts[index] = value;
    } else if (name.contains(kMemoSuffix)) {
        appendLine(name, value);
    }
}

} // namespace krevol
