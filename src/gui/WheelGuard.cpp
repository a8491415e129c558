#include "WheelGuard.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>

namespace krevol {
namespace {

bool isValueField(const QObject *object)
{
    return qobject_cast<const QComboBox *>(object) || qobject_cast<const QAbstractSpinBox *>(object);
}

class WheelGuard : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::Polish:
            // Such fields take the focus from the wheel itself, before any
            // filter sees the wheel: they take it from a click or Tab only.
            if (isValueField(watched)) {
                auto *field = static_cast<QWidget *>(watched);
                if (field->focusPolicy() == Qt::WheelFocus)
                    field->setFocusPolicy(Qt::StrongFocus);
            }
            break;
        case QEvent::Wheel:
            if (isValueField(watched) && !static_cast<QWidget *>(watched)->hasFocus()) {
                // Not taken here: the application hands it on to the field's parent.
                event->ignore();
                return true;
            }
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void installWheelGuard(QApplication &app)
{
    const QString name = QStringLiteral("WheelGuard");
    if (app.findChild<QObject *>(name, Qt::FindDirectChildrenOnly))
        return;
    auto *guard = new WheelGuard(&app);
    guard->setObjectName(name);
    app.installEventFilter(guard);
}

} // namespace krevol
