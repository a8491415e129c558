#pragma once
// The editor of one grade-sheet page: the picture of the page in a scrolling
// area with the fields over it, and a panel of buttons along the bottom. The
// practical classes page is this window as it stands; the first pages and the
// results pages add their own buttons (FirstPageEditor, ResultsPageEditor).
#include "DocumentEditor.h"

#include <functional>

namespace krevol {

class GradeSheetEditor : public DocumentEditor
{
    Q_OBJECT
public:
    GradeSheetEditor(Session &session, const DocumentDefinition &definition, QWidget *parent = nullptr);

    QScrollArea *ScrollBox1 = nullptr;
    QWidget *Panel1 = nullptr;
    QPushButton *OKButton = nullptr;
    QPushButton *AnulujButton = nullptr; // "BitBtn1" on the first pages

    void OKButtonClick();
    void AnulujButtonClick();

    // Shows the window modally; a window hidden for a while by
    // runWhileHidden() comes back without being loaded again.
    int exec() override;

protected:
    // Further buttons of the family's panel, after "Anuluj" in the tab chain.
    void addToTabChain(const QList<QWidget *> &buttons);
    // Hides the window while `action` runs, then shows it again with the
    // fields as the user left them.
    void runWhileHidden(const std::function<void()> &action);

    // Near the top of the screen, almost its height, scrolled to the top,
    // showing the session's page.
    void FormShow() override;

private:
    void showCellEdges();

    QWidget *m_lastInTabChain = nullptr;
    bool m_inModalRun = false;
    bool m_hiddenForAWhile = false;
};

} // namespace krevol
