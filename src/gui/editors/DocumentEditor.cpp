#include "DocumentEditor.h"
#include "FormOpening.h"

#include "EditorBackground.h"
#include "system/Fonts.h"
#include "Session.h"
#include "datafile/StudentStore.h"
#include "documents/DocumentDefinition.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QShowEvent>
#include <QVariant>

#include <algorithm>

namespace krevol {
namespace {

constexpr int kPanelHeight = 41;

// The bottom panel's buttons stand where the window's full width places
// them; on a narrower window (a small screen) those of the panel's right third
// (OK and "Anuluj") keep their distance from its right edge, so that they
// stay in view, and the lists in the middle stay where they are.
class ButtonPanel : public QWidget
{
public:
    ButtonPanel(int designWidth, QWidget *parent) : QWidget(parent), m_designWidth(designWidth) {}

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QWidget::resizeEvent(event);
        if (m_designWidth <= 0)
            return;
        const int narrower = std::max(0, m_designWidth - width());
        for (QWidget *child : findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
            QVariant designX = child->property(kDesignX);
            if (!designX.isValid()) {
                designX = child->x();
                child->setProperty(kDesignX, designX);
            }
            const int x = designX.toInt();
            child->move(x >= m_designWidth * 2 / 3 ? x - narrower : x, child->y());
        }
    }

private:
    static constexpr const char *kDesignX = "designX";
    int m_designWidth;
};

} // namespace

DocumentEditor::DocumentEditor(Session &session, const DocumentDefinition &definition, Qt::WindowFlags flags,
                               QWidget *parent)
    : QDialog(parent, flags)
    , m_session(session)
    , m_definition(definition)
{
    setObjectName(definition.formName);
    new FormOpening(this, [this] { FormShow(); });
    setWindowTitle(definition.formCaption);
    setFont(formFont());
}

QScrollArea *DocumentEditor::buildPictureArea(int page, QList<QWidget *> &tabOrder)
{
    auto *surface = new QLabel;
    surface->setObjectName(QStringLiteral("Image%1").arg(page));
    const QPixmap picture = editorBackground(m_definition, page);
    surface->setPixmap(picture);
    surface->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    tabOrder += m_fields.build(m_definition, page, surface);
    // A field at the bottom edge of a page may reach past the picture; the
    // area grows to hold it whole.
    surface->setFixedSize(surface->childrenRect().united(QRect(QPoint(0, 0), picture.size())).size());

    auto *area = new QScrollArea;
    area->setObjectName(QStringLiteral("ScrollBox%1").arg(page));
    area->setWidget(surface);
    area->setWidgetResizable(false);
    return area;
}

QWidget *DocumentEditor::buttonPanel(QWidget *parent, int designWidth)
{
    auto *panel = new ButtonPanel(designWidth, parent);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setFixedHeight(kPanelHeight);
    return panel;
}

QPushButton *DocumentEditor::panelButton(const char *name, const QString &caption, QRect place, QWidget *panel)
{
    auto *button = new QPushButton(caption, panel);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(place);
    // Enter in an entry field presses no button: nothing is stored by accident.
    button->setAutoDefault(false);
    return button;
}

void DocumentEditor::chainTabs(const QList<QWidget *> &order)
{
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

QLabel *DocumentEditor::addDottedLine(const char *name, int dots, QWidget *surface, QRect place,
                                      Qt::Alignment alignment)
{
    ItemDefinition line;
    line.name = QLatin1String(name);
    line.kind = ItemKind::Label;
    line.caption = QString(dots, QLatin1Char('.'));
    line.font = {QStringLiteral("MS Sans Serif"), 11};
    line.editorRect = place;
    QLabel *label = EditorFields::addLabel(m_definition, line, surface);
    label->setAlignment(alignment | Qt::AlignTop);
    return label;
}

void DocumentEditor::showSessionValues()
{
    if (!m_fitWatched) {
        m_fitMarker.watch(m_fields.lineEdits());
        m_fitMarker.watchMemos(m_fields.memos());
        m_fitWatched = true;
    }
    m_fields.showValues(m_session.document(m_definition.index));
    // The calibration may have changed since the last showing.
    m_fitMarker.refresh();
}

void DocumentEditor::storeAndClose()
{
    if (!m_fields.acceptable())
        return;
    m_fields.storeValues(m_session.document(m_definition.index));
    if (!StudentStore(m_session).vFunZastapUcznia(m_session.student().currentKey))
        return;
    accept();
}

} // namespace krevol
