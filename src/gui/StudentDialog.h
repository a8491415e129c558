#pragma once
// TFDaneUcznia: adding a new student or editing the selected one's personal
// data. The fields show the session's student data and write it back on OK.
#include <QDialog>
#include <QHash>

class QComboBox;
class QLineEdit;
class QPushButton;
class QWidget;

namespace krevol {

class FormOpening;
class Session;

class TFDaneUcznia : public QDialog
{
    Q_OBJECT
public:
    explicit TFDaneUcznia(Session &session, QWidget *parent = nullptr);

    // The field of an item, by the item's name.
    QWidget *field(const QString &itemName) const { return m_fields.value(itemName); }
    QPushButton *OKButton = nullptr;
    QPushButton *AnulujButton = nullptr;

    void vFunWczytajMiasta();
    void vFunWczytajWoj();

    // What every opening shows: the student data of the session, the town
    // and voivodeship lists read again. The key when shown is taken here.
    void FormShow();
    // Opened and not finished yet (also while hidden or minimised).
    bool isOpen() const;
    // Whether a field differs from the student data it was filled from.
    bool hasUnsavedChanges() const;

signals:
    // Listing the students after a store failed: the open file's name is cleared.
    void studentListUnreadable();

private:
    void OKButtonClick();
    bool checkFields();
    void showFieldsFromModel();
    void writeFieldsToModel();
    QString fieldText(const QString &itemName) const;
    void setFieldText(const QString &itemName, const QString &text);
    void refuse(const QString &text, const QString &itemName);
    void refillSuggestions(const QString &itemName, const QString &fileName, const QString &function);
    void replaceSuggestions(const QString &itemName, const QStringList &entries); // keeps the typed text

    Session &m_session;
    QHash<QString, QWidget *> m_fields;
    FormOpening *m_opening = nullptr;
};

} // namespace krevol
