#include "PrintFitMarker.h"

#include "documents/DocumentDefinition.h"
#include "render/CalibrationFile.h"
#include "render/TextFit.h"

#include <QLineEdit>

namespace krevol {
namespace {

// A page's 885 units span about 200 mm of a printed sheet.
constexpr double kMillimetresPerUnit = 200.0 / 885.0;
const QString kTooWideStyle = QStringLiteral("QLineEdit { border: 2px solid red; }");

} // namespace

const QString PrintFitMarker::kTooWideTip =
    QStringLiteral("Tekst nie zmieści się na druku i zostanie obcięty: jest o około %1 mm za szeroki.");

void PrintFitMarker::watch(const QList<std::pair<QString, QLineEdit *>> &fields)
{
    for (const auto &[name, edit] : fields) {
        m_fields.append({name, edit});
        QObject::connect(edit, &QLineEdit::textChanged, edit, [this, name = name, edit = edit] { mark(name, edit); });
    }
}

void PrintFitMarker::refresh()
{
    m_records = readCalibrationRecords(calibrationFilePathFor(m_definition.calibrationFile));
    for (const auto &[name, edit] : m_fields)
        mark(name, edit);
}

void PrintFitMarker::mark(const QString &itemName, QLineEdit *edit) const
{
    const auto record = m_records.constFind(itemName);
    const std::optional<TextOverflow> overflow =
        record == m_records.constEnd() ? std::nullopt : textOverflow(*record, edit->text());
    if (!overflow) {
        edit->setStyleSheet(QString());
        edit->setToolTip(QString());
        return;
    }
    const double millimetres = (overflow->widthNeeded - overflow->widthAvailable) * kMillimetresPerUnit;
    edit->setStyleSheet(kTooWideStyle);
    edit->setToolTip(kTooWideTip.arg(QString::number(std::max(0.5, millimetres), 'f', 1).replace('.', ',')));
}

} // namespace krevol
