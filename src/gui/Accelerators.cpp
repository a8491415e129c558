#include "Accelerators.h"

#include <QAbstractButton>
#include <QHash>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QSet>

#include <algorithm>
#include <optional>

namespace krevol {
namespace {

bool isKeyLetter(QChar c)
{
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

// The position of the letter to underline, or -1.
qsizetype acceleratorPosition(const QString &caption, const QSet<QChar> &taken)
{
    const auto free = [&](qsizetype i) { return isKeyLetter(caption[i]) && !taken.contains(caption[i].toLower()); };
    for (qsizetype i = 0; i < caption.size(); ++i)
        if ((i == 0 || !caption[i - 1].isLetterOrNumber()) && free(i))
            return i;
    for (qsizetype i = 0; i < caption.size(); ++i)
        if (free(i))
            return i;
    return -1;
}

// The letter a caption already marks with "&", or a null character.
QChar markedLetter(const QString &caption)
{
    const QKeySequence mnemonic = QKeySequence::mnemonic(caption);
    if (mnemonic.isEmpty())
        return QChar();
    return QChar(mnemonic[0].key()).toLower();
}

struct Captioned
{
    QWidget *widget;
    QString caption;
    int rank; // push buttons choose first, then check boxes, then the fields' labels
};

// The widget's caption, when it is one an accelerator can go on.
std::optional<Captioned> captioned(QWidget *widget)
{
    if (auto *button = qobject_cast<QPushButton *>(widget))
        return Captioned{widget, button->text(), 0};
    if (auto *button = qobject_cast<QAbstractButton *>(widget))
        return Captioned{widget, button->text(), 1};
    if (auto *label = qobject_cast<QLabel *>(widget); label && label->buddy() && label->textFormat() != Qt::RichText)
        return Captioned{widget, label->text(), 2};
    return std::nullopt;
}

void setCaption(QWidget *widget, const QString &caption)
{
    if (auto *button = qobject_cast<QAbstractButton *>(widget))
        button->setText(caption);
    else if (auto *label = qobject_cast<QLabel *>(widget))
        label->setText(caption);
}

} // namespace

void giveAccelerators(QWidget *window, const char *taken)
{
    QSet<QChar> used;
    for (const char *c = taken; *c; ++c)
        used.insert(QChar(QLatin1Char(*c)).toLower());
    // Tab order, so the controls met first get the first letters.
    QList<Captioned> controls;
    for (QWidget *widget = window->nextInFocusChain(); widget && widget != window; widget = widget->nextInFocusChain())
        if (const std::optional<Captioned> control = captioned(widget))
            controls << *control;
    std::stable_sort(controls.begin(), controls.end(),
                     [](const Captioned &a, const Captioned &b) { return a.rank < b.rank; });
    for (const Captioned &control : controls)
        if (const QChar letter = markedLetter(control.caption); !letter.isNull())
            used.insert(letter);
    // Controls with one caption (a "Wybierz…" on every row) share its letter:
    // Alt + the letter then steps from one to the next.
    QHash<QString, QString> given;
    for (const Captioned &control : controls) {
        if (!markedLetter(control.caption).isNull() || control.caption.contains(QLatin1Char('&')))
            continue;
        if (given.contains(control.caption)) {
            setCaption(control.widget, given.value(control.caption));
            continue;
        }
        const qsizetype at = acceleratorPosition(control.caption, used);
        if (at < 0)
            continue;
        used.insert(control.caption[at].toLower());
        const QString marked = QString(control.caption).insert(at, QLatin1Char('&'));
        given.insert(control.caption, marked);
        setCaption(control.widget, marked);
    }
}

} // namespace krevol
