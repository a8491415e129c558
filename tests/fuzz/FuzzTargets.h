#pragma once
// The parsers' fuzz entry points. Each takes any bytes as the content of the
// file its parser reads, runs the parser and the writers that follow it, and
// aborts when a promise breaks (a student lost, a value not read back, a
// rectangle off the sheet). libFuzzer drives them when built with clang
// (-DKREVOL_FUZZ=ON); the test suite replays the stored corpus through them.
#include <QByteArray>
#include <QList>
#include <QString>

namespace krevol::fuzz {

struct FuzzTarget
{
    const char *name; // also the corpus folder: tests/fuzz/corpus/<name>
    void (*run)(const QByteArray &input);
};

const QList<FuzzTarget> &fuzzTargets();
const FuzzTarget *fuzzTargetNamed(const QString &name);

// Makes the isolated folders and the application the targets need; once.
void prepareFuzzing();

} // namespace krevol::fuzz
