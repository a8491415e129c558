#pragma once
// TFImport: the students of a lower-secondary school file (".dlm") or of a
// class list (".csv"); one student at a time into the student data form, or
// the whole list as new students at once.
#include "datafile/import/StudentImport.h"

#include <QDialog>
#include <functional>

class QListWidget;
class QPushButton;

namespace krevol {

class Session;

class TFImport : public QDialog
{
    Q_OBJECT
public:
    // `showStudentForm` shows the student data form without waiting for it.
    TFImport(Session &session, std::function<void()> showStudentForm, QWidget *parent = nullptr);

    QListWidget *ListaUczniowListBox = nullptr;
    QPushButton *WczytajPlikButton = nullptr;
    QPushButton *AddButton = nullptr;
    QPushButton *ImportujWszystkichButton = nullptr;
    QPushButton *Button3 = nullptr;

    void WczytajPlikButtonClick();
    void AddButtonClick();
    void ImportujWszystkichButtonClick();

private:
    Session &m_session;
    std::function<void()> m_showStudentForm;
    StudentImportFile m_file; // the file last chosen; stays while the program runs
};

} // namespace krevol
