#pragma once
// TFImport: the students of a lower-secondary school file (".dlm") or of a
// class list (".csv"); one student at a time into the student data form, or
// the whole list as new students at once.
#include "datafile/import/StudentImport.h"

#include <QDialog>

class QListWidget;
class QPushButton;

namespace krevol {

class Session;
class TFDaneUcznia;

class TFImport : public QDialog
{
    Q_OBJECT
public:
    // "Importuj ucznia" fills `studentForm` and shows it without waiting:
    // the list stays usable while the form is open.
    TFImport(Session &session, TFDaneUcznia *studentForm, QWidget *parent = nullptr);

    QListWidget *ListaUczniowListBox = nullptr;
    QPushButton *WczytajPlikButton = nullptr;
    QPushButton *AddButton = nullptr;
    QPushButton *ImportujWszystkichButton = nullptr;
    QPushButton *Button3 = nullptr;

    void WczytajPlikButtonClick();
    void AddButtonClick();
    void ImportujWszystkichButtonClick();

    // Closing the dialog leaves a student form still open to be finished,
    // modal to the main window.
    void done(int result) override;

private:
    // The student form as a window of this dialog (so it is usable while
    // this dialog is modal), shown and brought to the front.
    void showStudentForm();
    // Whether the open student form may take another student: asked when
    // what was typed into it has not been stored yet.
    bool mayReplaceOpenStudent(const QString &newKey);

    Session &m_session;
    TFDaneUcznia *m_studentForm;
    QWidget *m_studentFormParent; // where the form belongs when no import shows it
    StudentImportFile m_file; // the file last chosen; stays while the program runs
    int m_rowInForm = -1;     // the row the open student form was filled from
};

} // namespace krevol
