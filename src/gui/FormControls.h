#pragma once
// Controls placed at fixed positions, as the program's dialogs lay them out:
// each with its object name, caption and place.
#include <QPoint>
#include <QRect>
#include <QString>

class QCheckBox;
class QLabel;
class QPushButton;
class QWidget;

namespace krevol {

// A label sized to its caption; `name` may be empty for a label nothing looks up.
QLabel *placeLabel(QWidget *parent, const QString &caption, QPoint at, const QString &name = QString());
// A button that never becomes the dialog's default on its own.
QPushButton *placeButton(QWidget *parent, const QString &name, const QString &caption, QRect geometry);
QCheckBox *placeCheckBox(QWidget *parent, const QString &name, const QString &caption, QPoint at);

} // namespace krevol
