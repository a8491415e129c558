#pragma once
// What every document editor window shares: it is named after its form and
// captioned with the form caption, holds the entry fields built from the
// document's definition over the pictures of its pages, shows the session's
// document, and on OK stores the whole student.
#include "EditorFields.h"
#include "PrintFitMarker.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QScrollArea;

namespace krevol {

class Session;
struct DocumentDefinition;

class DocumentEditor : public QDialog
{
    Q_OBJECT
public:
    const DocumentDefinition &definition() const { return m_definition; }
    QWidget *field(const QString &itemName) const { return m_fields.field(itemName); }
    const EditorFields &fields() const { return m_fields; }

protected:
    DocumentEditor(Session &session, const DocumentDefinition &definition, Qt::WindowFlags flags, QWidget *parent);

    // A scroll area holding the picture of editor page `page` with that page's
    // fields over it; the fields are appended to `tabOrder` in their tab order.
    QScrollArea *buildPictureArea(int page, QList<QWidget *> &tabOrder);
    // The bottom panel of the buttons, 41 pixels high, laid out for a window
    // `designWidth` wide (0: whatever the window's width).
    // Runs once each time the window is opened (FormOpening).
    virtual void FormShow() = 0;

    static QWidget *buttonPanel(QWidget *parent, int designWidth = 0);
    static QPushButton *panelButton(const char *name, const QString &caption, QRect place, QWidget *panel);
    static void chainTabs(const QList<QWidget *> &order);
    // A row of dots for a signature, shown only in the editor. It is not an
    // item, so nothing stores or prints it.
    // A row of dots the editor shows where a signature or a stamp goes.
    QLabel *addDottedLine(const char *name, int dots, QWidget *surface, QRect place,
                          Qt::Alignment alignment = Qt::AlignLeft);

    // The fields show the session's document of this form.
    void showSessionValues();
    // OK: refuses a field the files cannot hold; otherwise the fields go into
    // the session's document and the whole student block is rewritten. When
    // that fails (reported by the store) the window stays open, so nothing
    // typed is lost.
    void storeAndClose();

    Session &m_session;
    const DocumentDefinition &m_definition;
    EditorFields m_fields;
    PrintFitMarker m_fitMarker{m_definition};
    bool m_fitWatched = false;
};

} // namespace krevol
