/*
 * Turns a page's item definitions into widgets over its picture. Constant items become labels.
 * Variable items become line edits, combo boxes or line-limited memos, and are recorded as name
 * and widget pairs in m_fields across every page built, with the memos also kept in m_memos.
 * Lookup, showing, storing and checking all walk that list in item order. Memos move their values
 * as lines; the other fields move theirs as one string.
 */
#include "EditorFields.h"

#include "EditorLabelPlacement.h"
#include "FieldRefusal.h"
#include "LineLimitedMemo.h"
#include "TypingLimit.h"
#include "documents/DocumentDefinition.h"
#include "documents/ItemValues.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

namespace krevol {
namespace {

// Gives nullptr for a label; build calls this only for variable items.
QWidget *makeField(const ItemDefinition &item, QWidget *surface)
{
    switch (item.kind) {
    case ItemKind::Edit: {
        auto *edit = new QLineEdit(surface);
        setTypingLimit(edit, item.maxLength);
        edit->setReadOnly(item.source == ItemSource::Derived);
        return edit;
    }
    case ItemKind::ComboBox: {
        auto *combo = new QComboBox(surface);
        // A pick-only combo box has no line edit, so it gets no typing limit. NoInsert keeps typed
        // text out of the suggestion list.
        combo->setEditable(!item.pickOnly);
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->addItems(item.suggestions);
        combo->setMaxVisibleItems(16);
        if (combo->lineEdit())
            setTypingLimit(combo->lineEdit(), item.maxLength);
        return combo;
    }
    case ItemKind::Memo: {
        auto *memo = new LineLimitedMemo(item.lineLimit, surface);
        memo->setWordWrap(item.wrapsAlways);
        return memo;
    }
    case ItemKind::Label:
        break;
    }
    return nullptr;
}

} // namespace

// Laid transparently over its printed place.
QLabel *EditorFields::addLabel(const DocumentDefinition &definition, const ItemDefinition &item, QWidget *surface)
{
    auto *label = new QLabel(item.caption, surface);
    label->setObjectName(item.name);
    QFont font(item.font.family);
    // A pixel height of 0 or less falls back to 11.
    font.setPixelSize(item.font.pixelHeight > 0 ? item.font.pixelHeight : 11);
    font.setBold(item.font.bold);
    font.setItalic(item.font.italic);
    label->setFont(font);
    // Clicks pass through the label to whatever lies below it.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    const std::optional<LabelPlacement> place = editorLabelPlacement(definition, item, font);
    // A label without a place is still created and returned, only hidden, so callers such as
    // addDottedLine can still use it.
    if (!place) {
        label->hide();
        return label;
    }
    label->setGeometry(place->rect);
    label->setAlignment(place->alignment);
    return label;
}

// Pick-only combo boxes have no line edit and are left out.
QList<std::pair<QString, QLineEdit *>> EditorFields::lineEdits() const
{
    QList<std::pair<QString, QLineEdit *>> edits;
    for (const auto &[name, widget] : m_fields) {
        QLineEdit *edit = qobject_cast<QLineEdit *>(widget);
        if (auto *combo = qobject_cast<QComboBox *>(widget))
            edit = combo->lineEdit();
        if (edit)
            edits.append({name, edit});
    }
    return edits;
}

QList<QWidget *> EditorFields::build(const DocumentDefinition &definition, int page, QWidget *surface)
{
    QList<std::pair<int, QWidget *>> tabbed;
    for (const ItemDefinition &item : definition.items) {
        // build runs once per page and appends, so m_fields gathers every page's fields.
        if (item.editorPage != page)
            continue;
        if (!item.isVariable()) {
            addLabel(definition, item, surface);
            continue;
        }
        QWidget *widget = makeField(item, surface);
        widget->setObjectName(item.name);
        widget->setGeometry(item.editorRect);
        m_fields.append({item.name, widget});
        if (auto *memo = qobject_cast<LineLimitedMemo *>(widget))
            m_memos << memo;
        tabbed.append({item.tabOrder, widget});
    }
    // The sort is stable: fields with equal tabOrder keep their definition order. For example, A,
    // B and C with tabOrders 2, 1 and 2 give B, A, C.
    std::stable_sort(tabbed.begin(), tabbed.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    QList<QWidget *> order;
    for (const auto &entry : tabbed)
        order << entry.second;
    return order;
}

QWidget *EditorFields::field(const QString &itemName) const
{
    // The first name that matches, ignoring ASCII case. An unknown name gives nullptr, so text
    // returns an empty string and setText does nothing.
    for (const auto &[name, widget] : m_fields)
        if (equalIgnoringAsciiCase(name, itemName))
            return widget;
    return nullptr;
}

QString EditorFields::text(const QString &itemName) const
{
    QWidget *widget = field(itemName);
    if (auto *edit = qobject_cast<QLineEdit *>(widget))
        return edit->text();
    if (auto *combo = qobject_cast<QComboBox *>(widget))
        return combo->currentText();
    if (auto *memo = qobject_cast<LineLimitedMemo *>(widget))
        return memo->memoLines().join(QLatin1Char('\n'));
    return QString();
}

void EditorFields::setText(const QString &itemName, const QString &text)
{
    QWidget *widget = field(itemName);
    if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
        setWholeText(edit, text);
    } else if (auto *combo = qobject_cast<QComboBox *>(widget)) {
        // For a pick-only combo box, text missing from its list makes findText return -1, which
        // leaves no current item.
        if (combo->lineEdit())
            setWholeText(combo->lineEdit(), text);
        else
            combo->setCurrentIndex(combo->findText(text));
    } else if (auto *memo = qobject_cast<LineLimitedMemo *>(widget)) {
        memo->showLines(ItemValues::splitMemoText(text));
    }
}

void EditorFields::showValues(const ItemValues &values)
{
    for (const auto &[name, widget] : m_fields) {
        // Memos take their lines directly, so a value is not joined and split again along the way.
        if (auto *memo = qobject_cast<LineLimitedMemo *>(widget))
            memo->showLines(values.lines(name));
        else
            setText(name, values.text(name));
    }
}

void EditorFields::storeValues(ItemValues &values) const
{
    for (const auto &[name, widget] : m_fields) {
        if (auto *memo = qobject_cast<LineLimitedMemo *>(widget))
            values.setLines(name, memo->memoLines());
        else
            values.setText(name, text(name));
    }
}

bool EditorFields::acceptable() const
{
    for (const auto &[name, widget] : m_fields) {
        QString refusal = unencodableRefusal(text(name));
        auto *memo = qobject_cast<LineLimitedMemo *>(widget);
        // The line-limit check runs only when the encoding check passes, so each field gets at
        // most one warning.
        if (refusal.isEmpty() && memo && memo->isOverLimit())
            refusal = QStringLiteral("Pole zawiera więcej wierszy, niż mieści się w tym miejscu dokumentu (najwyżej %1).\n"
                                     "Skróć tekst.")
                          .arg(memo->lineLimit());
        if (!refusal.isEmpty()) {
            refuseField(widget, refusal);
            // The first refused field ends the check; the later fields are not looked at.
            return false;
        }
    }
    return true;
}

} // namespace krevol
