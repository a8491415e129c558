#pragma once
// The progress of a batch print: the student being drawn and "Anuluj",
// which ends the job cleanly at the next student.
#include "print/PrintDocuments.h"

#include <QProgressDialog>

namespace krevol {

class PrintProgressDialog : public QProgressDialog, public PrintProgress
{
    Q_OBJECT
public:
    explicit PrintProgressDialog(QWidget *parent = nullptr);
    bool step(int done, int total, const QString &label) override;
};

} // namespace krevol
