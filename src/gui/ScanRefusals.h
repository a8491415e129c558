#pragma once
// Tells the user why a scan read in the background cannot be shown on the
// preview: one message at a time, in the order the reads ended, so that a
// read ending while a message is open does not open a second one over it.
#include <QObject>
#include <QStringList>
#include <functional>

namespace krevol {

class ScanRefusals : public QObject
{
    Q_OBJECT
public:
    // `wanted` says whether the preview still shows pages on their scans.
    ScanRefusals(std::function<bool()> wanted, QObject *parent);

private:
    void refused(const QString &problem);

    std::function<bool()> m_wanted;
    QStringList m_waiting;
    bool m_telling = false;
};

} // namespace krevol
