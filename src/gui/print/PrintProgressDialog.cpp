/*
 * Shows a window-modal batch-print progress dialog: each step() sets range, value and label,
 * processes pending events so a cancel click is seen, and returns false once the dialog was
 * cancelled.
 */
#include "PrintProgressDialog.h"

#include <QCoreApplication>

namespace krevol {

PrintProgressDialog::PrintProgressDialog(QWidget *parent) : QProgressDialog(parent)
{
    setObjectName(QStringLiteral("PrintProgressDialog"));
    setWindowTitle(QStringLiteral("Drukowanie"));
    setCancelButtonText(QStringLiteral("Anuluj"));
    setWindowModality(Qt::WindowModal);
    setMinimumDuration(0);
    setAutoClose(false);
    setAutoReset(false);
}

bool PrintProgressDialog::step(int done, int total, const QString &label)
{
    setMaximum(total);
    setValue(done);
    setLabelText(QStringLiteral("Drukowanie: ") + label);
    QCoreApplication::processEvents();
    return !wasCanceled();
}

} // namespace krevol
