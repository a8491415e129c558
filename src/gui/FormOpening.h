#pragma once
// A form's show logic (filling its lists, loading what it shows, starting a
// download) runs once each time the form is opened: not again when the
// window system shows it after a minimise, nor when the program shows it
// again after hiding it for a while (a grade sheet page behind the
// calibration editor). An opening ends when the dialog is finished: OK,
// "Anuluj", Escape or its close box.
#include <QObject>
#include <functional>

class QDialog;

namespace krevol {

class FormOpening : public QObject
{
public:
    // Runs `showLogic` when `form` is shown and is not open yet, before the
    // form's own show event; owned by the form.
    FormOpening(QDialog *form, std::function<void()> showLogic);

    // Shown since its last opening and not finished yet (it may be hidden or minimised).
    bool isOpen() const { return m_open; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::function<void()> m_showLogic;
    bool m_open = false;
};

} // namespace krevol
