/*
 * Builds the student data dialog from the student definition's variable items, one row per item: a
 * label and either a line edit or a combo box, kept by item name in m_fields. At each opening,
 * FormShow records the key the student had, reloads the town, voivodeship and birth-year
 * suggestions, and copies the session's student values into the fields. OK runs checkFields and
 * capitalises the names. It then composes the key "surname firstname" and, through StudentStore,
 * replaces an existing block, renames onto another student, rewrites the edited block or appends a
 * new one.
 */
#include "StudentDialog.h"

#include "Accelerators.h"
#include "FieldRefusal.h"
#include "FormOpening.h"
#include "Session.h"
#include "TypingLimit.h"
#include "datafile/StudentBlock.h"
#include "datafile/StudentStore.h"
#include "documents/FieldLine.h"
#include "documents/PeselCheck.h"
#include "documents/SuggestionLists.h"
#include "system/FileOps.h"
#include "system/ErrorReport.h"
#include "system/Runtime.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace krevol {
namespace {

// The rows are laid out vertically: row n has its top at kTop + n * kRowHeight, so row 3 starts at
// 12 + 84 = 96.
constexpr int kRowHeight = 28;
constexpr int kTop = 12;


} // namespace

TFDaneUcznia::TFDaneUcznia(Session &session, QWidget *parent) : QDialog(parent), m_session(session)
{
    setObjectName(QStringLiteral("TFDaneUcznia"));
    m_opening = new FormOpening(this, [this] { FormShow(); });
    setWindowTitle(QStringLiteral("Dane ucznia"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(411, 323);

    // The fields stand top to bottom in tab order, each with its label on the left.
    QList<const ItemDefinition *> items = session.student().definition().variableItems();
    // Sorting by tabOrder makes the top-to-bottom order of the rows the same as the Tab order.
    std::sort(items.begin(), items.end(), [](auto *a, auto *b) { return a->tabOrder < b->tabOrder; });
    QWidget *previous = nullptr;
    for (qsizetype row = 0; row < items.size(); ++row) {
        const ItemDefinition &item = *items[row];
        const int top = kTop + int(row) * kRowHeight;
        auto *label = new QLabel(item.caption, this);
        label->setGeometry(12, top + 3, 160, 17);
        QWidget *widget = nullptr;
        // Only Edit items get a line edit, limited to the item's maxLength. Every other kind
        // becomes a combo box.
        if (item.kind == ItemKind::Edit) {
            auto *edit = new QLineEdit(this);
            setTypingLimit(edit, item.maxLength);
            widget = edit;
        } else {
            auto *combo = new QComboBox(this);
            // A pickOnly item accepts only its listed entries. NoInsert keeps typed text out of
            // the list.
            combo->setEditable(!item.pickOnly);
            combo->addItems(item.suggestions);
            combo->setInsertPolicy(QComboBox::NoInsert);
            combo->setMaxVisibleItems(16);
            widget = combo;
        }
        widget->setObjectName(item.name);
        widget->setGeometry(176, top, 221, 22);
        label->setBuddy(widget);
        m_fields.insert(item.name, widget);
        if (previous)
            setTabOrder(previous, widget);
        previous = widget;
    }
    OKButton = new QPushButton(QStringLiteral("OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setGeometry(230, 288, 80, 25);
    OKButton->setDefault(true);
    AnulujButton = new QPushButton(QStringLiteral("Anuluj"), this);
    AnulujButton->setObjectName(QStringLiteral("AnulujButton"));
    AnulujButton->setGeometry(317, 288, 80, 25);
    setTabOrder(previous, OKButton);
    setTabOrder(OKButton, AnulujButton);
    connect(OKButton, &QPushButton::clicked, this, &TFDaneUcznia::OKButtonClick);
    // "Anuluj" stores nothing: the student data keeps what it held before.
    connect(AnulujButton, &QPushButton::clicked, this, &QDialog::reject);
    giveAccelerators(this);
}

// Returns an empty string for an unknown item name or for a widget that is neither a line edit nor
// a combo box.
QString TFDaneUcznia::fieldText(const QString &itemName) const
{
    QWidget *widget = field(itemName);
    if (auto *edit = qobject_cast<QLineEdit *>(widget))
        return edit->text();
    if (auto *combo = qobject_cast<QComboBox *>(widget))
        return combo->currentText();
    return QString();
}

void TFDaneUcznia::setFieldText(const QString &itemName, const QString &text)
{
    QWidget *widget = field(itemName);
    if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
        setWholeText(edit, text); // a stored value longer than the limit stays whole
    } else if (auto *combo = qobject_cast<QComboBox *>(widget)) {
        // An editable combo box takes the text as it is. A pick-only one selects the matching
        // entry, and when nothing matches, findText gives -1 and the selection is cleared.
        if (combo->isEditable())
            combo->setEditText(text);
        else
            combo->setCurrentIndex(combo->findText(text));
    }
}

void TFDaneUcznia::showFieldsFromModel()
{
    for (auto it = m_fields.cbegin(); it != m_fields.cend(); ++it)
        setFieldText(it.key(), m_session.student().text(it.key()));
}

bool TFDaneUcznia::isOpen() const
{
    return m_opening->isOpen();
}

// Stops at the first field whose text differs from the student data.
bool TFDaneUcznia::hasUnsavedChanges() const
{
    for (auto it = m_fields.cbegin(); it != m_fields.cend(); ++it)
        if (fieldText(it.key()) != m_session.student().text(it.key()))
            return true;
    return false;
}

void TFDaneUcznia::writeFieldsToModel()
{
    for (auto it = m_fields.cbegin(); it != m_fields.cend(); ++it)
        m_session.student().setText(it.key(), fieldText(it.key()));
}

void TFDaneUcznia::FormShow()
{
    // The key is taken before the fields are filled. OK compares the new key with this one to tell
    // a rename from an edit in place.
    m_session.student().keyWhenShown = m_session.student().composedKey();
    vFunWczytajMiasta();
    vFunWczytajWoj();
    // The birth-year suggestions are built around the current year in local time, read from the
    // program's clock.
    replaceSuggestions(student::kBirthYear,
                       birthYearSuggestions(runtime::clock().nowUtc().toLocalTime().date().year()));
    showFieldsFromModel();
    field(student::kSurname)->setFocus();
}

void TFDaneUcznia::refillSuggestions(const QString &itemName, const QString &fileName, const QString &function)
{
    QStringList entries;
    if (readSuggestionList(fileName, function, entries))
        replaceSuggestions(itemName, entries); // else the list keeps its previous entries
}

void TFDaneUcznia::replaceSuggestions(const QString &itemName, const QStringList &entries)
{
    // The current text is saved before clear(), which empties it, and then restored. This way, a
    // value typed or shown before the refill remains.
    auto *combo = static_cast<QComboBox *>(field(itemName));
    const QString text = combo->currentText();
    combo->clear();
    combo->addItems(entries);
    combo->setEditText(text);
}

void TFDaneUcznia::vFunWczytajMiasta()
{
    refillSuggestions(student::kBirthTown, kTownListFile, QStringLiteral("vFunWczytajMiasta"));
}

void TFDaneUcznia::vFunWczytajWoj()
{
    refillSuggestions(student::kBirthVoivodeship, kVoivodeshipListFile, QStringLiteral("vFunWczytajWoj"));
}

void TFDaneUcznia::refuse(const QString &text, const QString &itemName)
{
    refuseField(field(itemName), text);
}

// Checks run in a fixed order and return false at the first failure, so the user is told one
// problem at a time.
bool TFDaneUcznia::checkFields()
{
    if (fieldText(student::kSurname).isEmpty()) {
        refuse(QStringLiteral("Nazwisko ucznia jest wymagane"), student::kSurname);
        return false;
    }
    if (fieldText(student::kFirstName).isEmpty()) {
        refuse(QStringLiteral("Imię ucznia jest wymagane"), student::kFirstName);
        return false;
    }
    // "<" and ">" frame the student's key in the data file.
    for (const QString &name : {student::kSurname, student::kFirstName}) {
        if (!block::isStorableKey(oneLineValue(fieldText(name)))) {
            refuse(QStringLiteral("Nazwisko i imię ucznia nie mogą zawierać znaków < ani >"), name);
            return false;
        }
    }
    if (fieldText(student::kGender).isEmpty()) {
        refuse(QStringLiteral("Płeć ucznia jest wymagana"), student::kGender);
        return false;
    }
    // Only a length under 11 is refused here. The digits themselves are judged by checkPesel
    // below.
    if (fieldText(student::kPesel).size() < 11) {
        refuse(QStringLiteral("Brak numeru PESEL lub jego długość jest niewłaściwa"), student::kPesel);
        return false;
    }
    // The data file holds Windows-1250 text only: refuse what it cannot hold
    // rather than store it changed.
    for (auto it = m_fields.cbegin(); it != m_fields.cend(); ++it) {
        const QString refusal = unencodableRefusal(fieldText(it.key()));
        if (!refusal.isEmpty()) {
            refuse(refusal, it.key());
            return false;
        }
    }
    // A number that fails its own check, or disagrees with the date or the
    // gender, is stored only when the user says so.
    const PeselProblem pesel = checkPesel(fieldText(student::kPesel), fieldText(student::kBirthDay),
                                          fieldText(student::kBirthYear), fieldText(student::kGender));
    // Only a Yes answer lets the student be stored despite the PESEL problem. Any other answer
    // returns to the PESEL field.
    if (pesel != PeselProblem::None
        && runtime::prompter().message(peselQuestion(pesel), QStringLiteral("PESEL"), MessageIcon::Warning,
                                       MessageButtons::YesNo)
            != MessageAnswer::Yes) {
        if (QWidget *peselField = field(student::kPesel))
            peselField->setFocus();
        return false;
    }
    return true;
}

void TFDaneUcznia::OKButtonClick()
{
    if (!checkFields())
        return;
    // The capitalised names are written back into the fields, so both the key below and
    // writeFieldsToModel use them.
    setFieldText(student::kFirstName, StudentModel::capitalised(fieldText(student::kFirstName)));
    setFieldText(student::kSurname, StudentModel::capitalised(fieldText(student::kSurname)));
    StudentModel &data = m_session.student();
    const QString key = fieldText(student::kSurname) + QLatin1Char(' ') + fieldText(student::kFirstName);
    StudentStore store(m_session);
    // The comparison ignores ASCII case. For example, "Nowak Anna" shown and "Nowak Ana" typed
    // counts as a rename.
    const bool renamed = asciiUpper(key) != asciiUpper(data.keyWhenShown);
    // When editing without a rename, the key finds the student's own block, so existence matters
    // only when renamed. When adding, any existing key is a conflict.
    if (data.editMode ? renamed && store.bFunSprawdzCzyInstnieje(key) : store.bFunSprawdzCzyInstnieje(key)) {
        const MessageAnswer answer = runtime::prompter().message(
            QStringLiteral("Uczeń \"") + key + QStringLiteral("\" już istnieje.\n")
                + QStringLiteral("Czy chcesz zastąpić istniejącego ucznia ?\n\nUwaga wszystkie dane zostaną nadpisane."),
            QStringLiteral("Edycja"), MessageIcon::Warning, MessageButtons::YesNo);
        if (answer != MessageAnswer::Yes)
            return;
        writeFieldsToModel();
        data.currentKey = key;
        // Renamed onto another student: that student's block goes, then this one is rewritten.
        if (data.editMode && !store.bFunUsunUcznia(key))
            return;
        // In edit mode, after the other student's block is removed, the block under the old key is
        // rewritten. When adding, the existing student's block under this key is replaced.
        store.vFunZastapUcznia(data.editMode ? data.keyWhenShown : key);
        accept();
        return;
    }
    writeFieldsToModel();
    data.currentKey = key;
    // An edit with no conflict rewrites the block found under the key when shown, even when the
    // key has changed to a free one.
    if (data.editMode) {
        store.vFunZastapUcznia(data.keyWhenShown);
        accept();
        return;
    }
    // A failed append is reported with the system error code, but the list is still read again and
    // the dialog is accepted.
    if (!store.bFunDopiszUcznia(key))
        reportError(QStringLiteral("Funkcja: OKButtonClick()\n\nBłąd podczas próby zapisu danych ucznia\nKod błędu: ")
                    + QString::number(lastSystemErrorCode()));
    if (!store.bFunWczytajListeUczniow())
        emit studentListUnreadable();
    accept();
}

} // namespace krevol
