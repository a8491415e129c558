#include "PrintFitMarker.h"

#include "LineLimitedMemo.h"
#include "documents/DocumentDefinition.h"
#include "render/CalibrationFile.h"
#include "render/TextFit.h"

#include <QLineEdit>

namespace krevol {
namespace {

// A page's 885 units span about 200 mm of a printed sheet.
constexpr double kMillimetresPerUnit = 200.0 / 885.0;

constexpr char kBaseStyleProperty[] = "printFitBaseStyle";

// A field's own style sheet would give it the application's font instead of
// its window's: the field keeps the font it has, as its text is measured and
// wrapped in it.
void setStyleKeepingFont(QWidget *field, const QString &styleSheet)
{
    if (!field->testAttribute(Qt::WA_SetFont))
        field->setFont(field->font());
    field->setStyleSheet(styleSheet);
}

void showMark(QWidget *field, const QString &style, const QString &tip)
{
    const QString base = field->property(kBaseStyleProperty).toString();
    setStyleKeepingFont(field, tip.isEmpty() ? base : base + style);
    field->setToolTip(tip);
}

} // namespace

void PrintFitMarker::setBaseStyle(QWidget *field, const QString &styleSheet)
{
    field->setProperty(kBaseStyleProperty, styleSheet);
    if (field->toolTip().isEmpty())
        setStyleKeepingFont(field, styleSheet);
}

const QString PrintFitMarker::kTooWideTip =
    QStringLiteral("Tekst nie zmieści się na druku i zostanie obcięty: jest o około %1 mm za szeroki.");
const QString PrintFitMarker::kMemoLineTip = QStringLiteral("Wiersz %1: %2");

void PrintFitMarker::watch(const QList<std::pair<QString, QLineEdit *>> &fields)
{
    for (const auto &[name, edit] : fields) {
        m_fields.append({name, edit});
        QObject::connect(edit, &QLineEdit::textChanged, edit, [this, name = name, edit = edit] { mark(name, edit); });
    }
}

void PrintFitMarker::watchMemos(const QList<LineLimitedMemo *> &memos)
{
    for (LineLimitedMemo *memo : memos) {
        m_memos.append(memo);
        QObject::connect(memo, &QTextEdit::textChanged, memo, [this, memo] { markMemo(memo); });
    }
}

void PrintFitMarker::refresh()
{
    m_records = readCalibrationRecords(calibrationFilePathFor(m_definition.calibrationFile));
    for (const auto &[name, edit] : m_fields)
        mark(name, edit);
    for (LineLimitedMemo *memo : std::as_const(m_memos))
        markMemo(memo);
}

QString PrintFitMarker::tooWideTip(const QString &recordName, const QString &text) const
{
    const auto record = m_records.constFind(recordName);
    const std::optional<TextOverflow> overflow =
        record == m_records.constEnd() ? std::nullopt : textOverflow(*record, text);
    if (!overflow)
        return QString();
    const double millimetres = (overflow->widthNeeded - overflow->widthAvailable) * kMillimetresPerUnit;
    return kTooWideTip.arg(QString::number(std::max(0.5, millimetres), 'f', 1).replace('.', ','));
}

void PrintFitMarker::mark(const QString &itemName, QLineEdit *edit) const
{
    showMark(edit, QStringLiteral("QLineEdit { border: 2px solid red; }"), tooWideTip(itemName, edit->text()));
}

// Line n of a memo prints in the record named after the memo and n, two digits.
void PrintFitMarker::markMemo(LineLimitedMemo *memo) const
{
    const QStringList lines = memo->memoLines();
    QStringList tips;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString number = QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0'));
        if (const QString tip = tooWideTip(memo->objectName() + number, lines.at(i)); !tip.isEmpty())
            tips << kMemoLineTip.arg(i + 1).arg(tip);
    }
    // No margin inside the red frame: the text keeps the width it wraps at.
    showMark(memo, QStringLiteral("QTextEdit { border: 2px solid red; margin: 0px; }"), tips.join(QLatin1Char('\n')));
}

} // namespace krevol
