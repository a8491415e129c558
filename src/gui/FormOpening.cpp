/*
 * Filters the form's own events so that its show logic runs only on the first show of each
 * opening, and uses the dialog's finished signal to end that opening.
 */
#include "FormOpening.h"

#include <QDialog>
#include <QEvent>

namespace krevol {

FormOpening::FormOpening(QDialog *form, std::function<void()> showLogic)
    : QObject(form), m_showLogic(std::move(showLogic))
{
    form->installEventFilter(this);
    connect(form, &QDialog::finished, this, [this] { m_open = false; });
}

bool FormOpening::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show && watched == parent() && !m_open) {
        m_open = true;
        m_showLogic();
    }
    return QObject::eventFilter(watched, event);
}

} // namespace krevol
