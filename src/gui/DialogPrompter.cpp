#include "DialogPrompter.h"
#include "ScreenFit.h"

#include <QFontMetrics>
#include <QLineEdit>

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QScreen>
#include <QShowEvent>

namespace krevol {
namespace {

// A question opens centred over the window it is asked from (the one in
// front), also where the desktop draws no frames or places windows in a
// corner of its own accord, and lies whole on that window's screen.
template <typename Dialog>
class CentredOverParent : public Dialog
{
public:
    using Dialog::Dialog;

protected:
    void showEvent(QShowEvent *event) override
    {
        Dialog::showEvent(event); // lays the box out at its final size
        QWidget *parent = this->parentWidget();
        if (event->spontaneous() || !parent)
            return;
        const QRect over = parent->window()->frameGeometry();
        QRect placed(QPoint(0, 0), this->frameGeometry().size());
        placed.moveCenter(over.center());
        if (const QScreen *screen = parent->window()->screen())
            placed = movedWithin(placed, screen->availableGeometry());
        this->move(placed.topLeft());
    }
};

} // namespace

QWidget *DialogPrompter::dialogParent() const
{
    if (QWidget *modal = QApplication::activeModalWidget())
        return modal;
    return m_parent;
}

int DialogPrompter::captionWidth(const QWidget &window, const QString &caption)
{
    // The title bar's font is often a bold, larger one; its icon and buttons take about 140 pixels.
    QFont titleFont = window.font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.25);
    return QFontMetrics(titleFont).horizontalAdvance(caption) + 140;
}

QString DialogPrompter::qtFilter(const QString &filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList entries;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        entries << parts[i] + QStringLiteral(" (") + parts[i + 1] + QLatin1Char(')');
    return entries.join(QStringLiteral(";;"));
}

MessageAnswer DialogPrompter::message(const QString &text, const QString &caption, MessageIcon icon,
                                      MessageButtons buttons)
{
    CentredOverParent<QMessageBox> box(dialogParent());
    box.setWindowTitle(caption);
    box.setText(text);
    switch (icon) {
    case MessageIcon::None: box.setIcon(QMessageBox::NoIcon); break;
    case MessageIcon::Information: box.setIcon(QMessageBox::Information); break;
    case MessageIcon::Warning: box.setIcon(QMessageBox::Warning); break;
    case MessageIcon::Error: box.setIcon(QMessageBox::Critical); break;
    case MessageIcon::Question: box.setIcon(QMessageBox::Question); break;
    }
    switch (buttons) {
    case MessageButtons::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case MessageButtons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    case MessageButtons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    }
    // Alt + T, N or A answer from the keyboard, besides Enter and Escape.
    if (QAbstractButton *yes = box.button(QMessageBox::Yes))
        yes->setText(QStringLiteral("&Tak"));
    if (QAbstractButton *no = box.button(QMessageBox::No))
        no->setText(QStringLiteral("&Nie"));
    if (QAbstractButton *cancel = box.button(QMessageBox::Cancel))
        cancel->setText(QStringLiteral("&Anuluj"));
    switch (box.exec()) {
    case QMessageBox::Yes: return MessageAnswer::Yes;
    case QMessageBox::No: return MessageAnswer::No;
    case QMessageBox::Cancel: return MessageAnswer::Cancel;
    default:
        // Closing a question with the window's close button counts as No.
        return buttons == MessageButtons::Ok ? MessageAnswer::Ok
            : buttons == MessageButtons::YesNo ? MessageAnswer::No : MessageAnswer::Cancel;
    }
}

std::optional<QString> DialogPrompter::inputText(const QString &caption, const QString &prompt,
                                                 const QString &defaultText)
{
    CentredOverParent<QInputDialog> dialog(dialogParent());
    dialog.setWindowTitle(caption);
    dialog.setLabelText(prompt);
    dialog.setTextValue(defaultText);
    // The window manager cuts a caption longer than the window ("Nowe …wienia"):
    // the window is made wide enough for it beside the title bar's buttons.
    // The dialog sizes itself to its layout, so it is the entry field that is widened.
    if (auto *entry = dialog.findChild<QLineEdit *>())
        entry->setMinimumWidth(captionWidth(dialog, caption));
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}

std::optional<QString> DialogPrompter::openFileName(const QString &filter)
{
    const QString path = QFileDialog::getOpenFileName(dialogParent(), QString(), QString(), qtFilter(filter));
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

std::optional<QString> DialogPrompter::saveFileName(const QString &filter, const QString &initialName,
                                                    const QString &defaultSuffix)
{
    QFileDialog dialog(dialogParent());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(qtFilter(filter));
    dialog.setDefaultSuffix(defaultSuffix);
    // The question about replacing a file belongs to the program, not the dialog.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    dialog.selectFile(initialName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

} // namespace krevol
