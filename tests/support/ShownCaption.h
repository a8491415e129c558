#pragma once
// A caption as the user sees it: without the "&" that marks its accelerator.
#include <QString>

namespace krevol::test {

inline QString shownCaption(const QString &text)
{
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&') && i + 1 < text.size())
            ++i; // "&&" is one shown "&"
        shown += text[i];
    }
    return shown;
}

} // namespace krevol::test
