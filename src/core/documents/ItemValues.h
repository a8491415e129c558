#pragma once
// The values of the items of one form: text for edits and combo boxes, lines
// for memos, with each memo's line limit held on every change (a memo that
// wraps holds the lines it shows, so the limit counts those). What a read
// cuts off is noted in the program log.
#include "DocumentDefinition.h"

#include <QList>
#include <QStringList>

namespace krevol {

class LineSource;

class ItemValues
{
public:
    explicit ItemValues(const DocumentDefinition &definition);

    const DocumentDefinition &definition() const { return *m_definition; }
    bool hasItem(const QString &name) const { return m_definition->itemIndex(name) >= 0; }

    // What the last read of a section cut off a memo that could not hold it,
    // as long as the memo is not set anew.
    struct CutLines
    {
        QString itemName;
        int lineLimit = 0;
        QStringList lines;
    };
    const QList<CutLines> &cutOnRead() const { return m_cutOnRead; }

    // Text of an edit or combo box, the caption of a label, the lines of a memo joined by "\n".
    QString text(const QString &name) const;
    QStringList lines(const QString &name) const; // a memo's lines; one line for other items
    // Edits and combo boxes take the text as one line (a line break becomes a
    // blank); memos take it split into lines (a final line break does not
    // start a line), and a line given with a break in it is split the same
    // way. False when there is no such item.
    bool setText(const QString &name, const QString &text);
    bool setLines(const QString &name, const QStringList &lines);
    bool appendLine(const QString &name, const QString &line);

    // A memo's text as lines: "a\n\nb\n" is three lines, "" none.
    static QStringList splitMemoText(const QString &text);

protected:
    QString &textAt(int index) { return m_texts[index]; }
    QStringList &linesAt(int index) { return m_lines[index]; }
    // Cuts the memo to its line limit; what was cut, in order.
    QStringList limitLines(int index);
    // Writes one field line per edit and combo box and one per memo line, in declaration order.
    void writeFieldLines(QStringList &out) const;
    // Reads field lines up to and including the closing line of `closingTag`
    // (recognised as a whole line) or the end of the source. Each field line
    // is handed to applyFieldLine.
    void readSection(LineSource &in, const QString &closingTag);
    virtual void applyFieldLine(const QString &name, const QString &value);

private:
    // The lines a memo holds of `lines`: those it shows, where it wraps.
    QStringList heldLines(int index, const QStringList &lines) const;
    // While a section is read: the lines cut, per memo; otherwise the memo
    // set anew forgets what its read cut.
    void noteCut(int index, const QStringList &cut);

    enum class WrittenAs : quint8 { Nothing, Text, Lines };
    const DocumentDefinition *m_definition;
    bool m_reading = false;
    QList<CutLines> m_cutOnRead;
    QList<QString> m_texts;
    QList<QStringList> m_lines;
    QList<WrittenAs> m_writtenAs; // per item: a field line, a line per memo line, or none
};

} // namespace krevol
