#pragma once
// Frames in red a one-line field of a document form whose text would be cut
// on paper (wider than its box in the calibration's font), with a tooltip
// saying by how much, so the user shortens it before printing.
#include "render/CalibrationRecord.h"

#include <QHash>
#include <QList>
#include <QString>
#include <utility>

class QLineEdit;

namespace krevol {

struct DocumentDefinition;

class PrintFitMarker
{
public:
    explicit PrintFitMarker(const DocumentDefinition &definition) : m_definition(definition) {}

    // Watches the fields (item name, the line edit typed into) from now on.
    void watch(const QList<std::pair<QString, QLineEdit *>> &fields);
    // Reads the document's calibration again (it may have been changed) and
    // marks every watched field.
    void refresh();

    static const QString kTooWideTip; // "%1": millimetres too wide

private:
    void mark(const QString &itemName, QLineEdit *edit) const;

    const DocumentDefinition &m_definition;
    QHash<QString, CalibrationRecord> m_records;
    QList<std::pair<QString, QLineEdit *>> m_fields;
};

} // namespace krevol
