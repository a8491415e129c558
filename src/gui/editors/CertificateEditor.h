#pragma once
// TFKlasa1, TFKlasa2 and TFKoniec: the editor of a two-page certificate, built
// from the certificate's definition. Both pages of the form are shown with the
// entry fields over their printed places; the fields show the session's
// document when the window is shown, and OK stores the whole student.
#include "DocumentEditor.h"

class QCheckBox;
class QTabWidget;

namespace krevol {

class LinkedScrollAreas;

class CertificateEditor : public DocumentEditor
{
    Q_OBJECT
public:
    CertificateEditor(Session &session, const DocumentDefinition &definition, QWidget *parent = nullptr);

    QTabWidget *PageControl = nullptr;
    QScrollArea *ScrollBox1 = nullptr;
    QScrollArea *ScrollBox2 = nullptr;
    QPushButton *OKButton = nullptr;
    QPushButton *CancelButton = nullptr;
    QPushButton *LoadSchoolDataButton = nullptr;
    QCheckBox *AutoWordWrapCheckBox = nullptr;

    void OKButtonClick();
    void CancelButtonClick();
    void LoadSchoolDataButtonClick();
    void AutoWordWrapCheckBoxClick();

private:
    void FormShow() override;
    QScrollArea *buildPage(int page, const QString &caption, QList<QWidget *> &tabOrder);
    QWidget *buildBottomPanel();
    void addDottedLines();
    void applyWordWrap(bool on);

    LinkedScrollAreas *m_scrolling = nullptr;
};

} // namespace krevol
