#pragma once
// Runs one write path with each of its file calls failed in turn and tells
// how its target came out: the fault table's row.
#include "WritePaths.h"

#include <QStringList>
#include <functional>

namespace krevol::test {

struct FaultRun
{
    bool reportedOk = false;
    bool killed = false;
    QStringList calls; // the counted calls as "name path" (a run without a fault)
};

// Runs the path in the prepared folder `root`, failing call `failAt` (0: none)
// the way `kind` says ("enospc", "short", "kill").
using FaultRunner = std::function<FaultRun(const WritePath &path, const QString &root, int failAt, const QString &kind)>;

struct FaultRow
{
    QString path;
    int faults = 0;
    int old = 0;
    int fresh = 0; // new
    int half = 0;
    int missing = 0;
    int studentsLost = 0;
    QStringList problems; // every broken promise, readable
};

// `fixture` is a prepared folder (prepareFaultFixture); every run gets a copy
// of it under `scratch`. Short writes are tried on the writing calls only.
FaultRow sweepWritePath(const WritePath &path, const QString &fixture, const QString &scratch,
                        const QStringList &kinds, const FaultRunner &runner);

QString faultTableHeader();
QString faultTableLine(const FaultRow &row);

} // namespace krevol::test
