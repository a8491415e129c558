/*
 * Builds and splits the tagged lines stored values take, and turns multi-line text into one-line
 * or plain "\n" form. isOneLine is the quick check the two converters make first, so text without
 * breaks or NULs is returned as it came. splitFieldLine is the inverse of fieldLine and taggedLine
 * for values without ">" in the name.
 */
#include "FieldLine.h"

namespace krevol {
namespace {

bool isLineBreak(QChar c)
{
    switch (c.unicode()) {
    // 0x85 is the next-line control, 0x2028 the line separator, 0x2029 the paragraph separator.
    case '\n': case '\r': case '\v': case '\f': case 0x85: case 0x2028: case 0x2029: return true;
    default: return false;
    }
}

} // namespace

bool isOneLine(const QString &text)
{
    // Every break and NUL is below a blank or one of three code points: one
    // cheap test per character for the usual text.
    for (const QChar ch : text) {
        const char16_t c = ch.unicode();
        // A letter such as 'A' fails the first test at once; only control characters, 0x85 and
        // code points from 0x2028 up reach the full check. A tab is below a blank but no break, so
        // it stays.
        if ((c < u' ' || c == 0x85 || c >= 0x2028) && (c == 0 || isLineBreak(ch)))
            return false;
    }
    return true;
}

QString withPlainLineBreaks(const QString &text)
{
    if (isOneLine(text))
        return text;
    QString plain;
    plain.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isNull())
            continue;
        if (!isLineBreak(c)) {
            plain += c;
            continue;
        }
        plain += QLatin1Char('\n');
        // Thus "a\r\nb" gives "a\nb", while "a\r\rb" gives "a\n\nb".
        if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
            ++i; // CR LF is one break
    }
    return plain;
}

QString oneLineValue(const QString &text)
{
    // For example "a\r\nb" becomes "a b", and "a\n\nb" becomes "a  b" with two blanks.
    return isOneLine(text) ? text : withPlainLineBreaks(text).replace(QLatin1Char('\n'), QLatin1Char(' '));
}

QString taggedLine(const QString &name, const QString &value)
{
    QString line;
    line.reserve(name.size() + value.size() + 2);
    line.append(QLatin1Char('<')).append(name).append(QLatin1Char('>')).append(value);
    return line;
}

QString fieldLine(const QString &name, const QString &value)
{
    QString line;
    line.reserve(name.size() + value.size() + 4);
    line.append(QLatin1String("\t\t<")).append(name).append(QLatin1Char('>')).append(value);
    return line;
}

bool splitFieldLine(const QString &line, QString &name, QString &value)
{
    const qsizetype close = line.indexOf(QLatin1Char('>'));
    if (close < 0)
        return false;
    value = line.mid(close + 1);
    const QString before = line.left(close);
    // Without "<", indexOf gives -1 and the name is the whole text before ">". "\t\t<X>v>w" gives
    // name "X" and value "v>w".
    name = before.mid(before.indexOf(QLatin1Char('<')) + 1);
    return true;
}

} // namespace krevol
