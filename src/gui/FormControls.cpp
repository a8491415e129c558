/*
 * Creates a label, button or check box as a child of `parent`, gives it its object name and
 * caption, and places it at a fixed point. Labels and check boxes size themselves to their
 * caption, while buttons take the given rectangle.
 */
#include "FormControls.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

namespace krevol {

QLabel *placeLabel(QWidget *parent, const QString &caption, QPoint at, const QString &name)
{
    auto *label = new QLabel(caption, parent);
    if (!name.isEmpty())
        label->setObjectName(name);
    label->move(at);
    label->adjustSize();
    return label;
}

QPushButton *placeButton(QWidget *parent, const QString &name, const QString &caption, QRect geometry)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(geometry);
    // Otherwise a button that gets focus inside a dialog would take Enter as the dialog's default.
    button->setAutoDefault(false);
    return button;
}

QCheckBox *placeCheckBox(QWidget *parent, const QString &name, const QString &caption, QPoint at)
{
    auto *box = new QCheckBox(caption, parent);
    box->setObjectName(name);
    box->move(at);
    box->adjustSize();
    return box;
}

} // namespace krevol
