#pragma once
// Frames in red a field of a document form whose text would be cut on paper
// (wider than its box in the calibration's font), with a tooltip saying by
// how much, so the user shortens it before printing: a one-line field, or a
// memo whose lines are each measured in the box of the line they print in.
#include "render/CalibrationRecord.h"

#include <QHash>
#include <QList>
#include <QString>
#include <utility>

class QLineEdit;
class QWidget;

namespace krevol {

struct DocumentDefinition;
class LineLimitedMemo;

class PrintFitMarker
{
public:
    explicit PrintFitMarker(const DocumentDefinition &definition) : m_definition(definition) {}

    // Watches the fields (item name, the line edit typed into) from now on.
    void watch(const QList<std::pair<QString, QLineEdit *>> &fields);
    // Watches the memos (named by their items) from now on.
    void watchMemos(const QList<LineLimitedMemo *> &memos);
    // Reads the document's calibration again (it may have been changed) and
    // marks every watched field.
    void refresh();

    // The look a field keeps while it fits (a visible edge where the form's
    // own lines would hide its frame); the red frame is laid over it.
    static void setBaseStyle(QWidget *field, const QString &styleSheet);

    static const QString kTooWideTip;  // "%1": millimetres too wide
    static const QString kMemoLineTip; // "%1": the line's number, "%2": the tip of that line

private:
    void mark(const QString &itemName, QLineEdit *edit) const;
    void markMemo(LineLimitedMemo *memo) const;
    // The tip for a text too wide for the record's box; "" when it fits or there is no record.
    QString tooWideTip(const QString &recordName, const QString &text) const;

    const DocumentDefinition &m_definition;
    QHash<QString, CalibrationRecord> m_records;
    QList<std::pair<QString, QLineEdit *>> m_fields;
    QList<LineLimitedMemo *> m_memos;
};

} // namespace krevol
