/*
 * A fixed-size dialog whose text box is filled from the program log in the working folder. The
 * filling happens each time the dialog is opened, through FormOpening, not on every show.
 */
#include "LogViewer.h"

#include "ScreenFit.h"
#include "FormOpening.h"

#include "Accelerators.h"
#include "system/Folders.h"
#include "system/ProgramLog.h"
#include "system/TextFile.h"

#include <QPlainTextEdit>
#include <QPushButton>

namespace krevol {

TFLogi::TFLogi(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TFLogi"));
    // FormOpening takes the dialog as its QObject parent, so the dialog owns it and deletes it.
    new FormOpening(this, [this] { FormShow(); });
    setWindowTitle(QStringLiteral("Logi programu"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    setFixedSize(818, 450);
    RichEdit1 = new QPlainTextEdit(this);
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    RichEdit1->setGeometry(8, 8, 801, 401);
    RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    RichEdit1->setLineWrapMode(QPlainTextEdit::NoWrap);
    auto *close = new QPushButton(QStringLiteral("Zamknij"), this);
    close->setObjectName(QStringLiteral("BitBtn1"));
    close->setGeometry(712, 416, 91, 25);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    giveAccelerators(this);
}

void TFLogi::FormShow()
{
    // At a larger scale the window may be wider than a small screen; the log
    // scrolls inside it anyway.
    keepOnScreen(this);
    RichEdit1->clear();
    TextLineReader reader(workingFile(kLogFileName));
    // The box was cleared first, so a log that cannot be opened leaves it empty.
    if (!reader.open())
        return;
    QStringList lines;
    QString line;
    while (reader.readLine(line))
        lines << line;
    // The lines are gathered first and then set in one call, joined by newlines.
    RichEdit1->setPlainText(lines.join(QLatin1Char('\n')));
}

} // namespace krevol
