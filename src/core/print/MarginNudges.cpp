#include "MarginNudges.h"

#include <array>

namespace krevol {
namespace {

using E = MarginEdge;
constexpr bool kStop = true;
constexpr bool kGo = false;

// Up, down, left and right move the rectangle; the size buttons move one edge
// outwards or inwards and the opposite edge with it.
const std::array<MarginNudge, 16> kNudges = {{
    {0, {E::Top, -1, kStop}, {E::Bottom, -1, kGo}},     // 1: page 1 up
    {0, {E::Left, -1, kStop}, {E::Right, -1, kStop}},   // 2: page 1 left
    {0, {E::Top, +1, kGo}, {E::Bottom, +1, kGo}},       // 3: page 1 down
    {0, {E::Left, +1, kGo}, {E::Right, +1, kGo}},       // 4: page 1 right
    {1, {E::Top, -1, kStop}, {E::Bottom, -1, kGo}},     // 5: page 2 up
    {1, {E::Left, -1, kStop}, {E::Right, -1, kGo}},     // 6: page 2 left
    {1, {E::Top, +1, kGo}, {E::Bottom, +1, kGo}},       // 7: page 2 down
    {1, {E::Left, +1, kGo}, {E::Right, +1, kGo}},       // 8: page 2 right
    {0, {E::Left, -1, kStop}, {E::Right, +1, kGo}},     // 9: page 1 wider
    {0, {E::Right, -1, kStop}, {E::Left, +1, kGo}},     // 10: page 1 narrower
    {0, {E::Top, -1, kStop}, {E::Bottom, +1, kGo}},     // 11: page 1 taller
    {0, {E::Top, +1, kGo}, {E::Bottom, -1, kStop}},     // 12: page 1 shorter
    {1, {E::Left, -1, kStop}, {E::Right, +1, kGo}},     // 13: page 2 wider
    {1, {E::Left, +1, kGo}, {E::Right, -1, kGo}},       // 14: page 2 narrower
    {1, {E::Top, +1, kGo}, {E::Bottom, -1, kGo}},       // 15: page 2 shorter
    {1, {E::Top, -1, kStop}, {E::Bottom, +1, kGo}},     // 16: page 2 taller
}};

} // namespace

const MarginNudge &speedButtonNudge(int number)
{
    return kNudges.at(number - 1);
}

int marginTextIndex(int page, MarginEdge edge)
{
    return page * 4 + int(edge);
}

bool applyNudge(const MarginNudge &nudge, MarginTexts &texts, QString &notANumber)
{
    for (const NudgeStep &step : {nudge.first, nudge.second}) {
        QString &text = texts[marginTextIndex(nudge.page, step.edge)];
        bool ok = false;
        const int value = text.trimmed().toInt(&ok);
        if (!ok) {
            notANumber = text;
            return false;
        }
        // At 1 the edge goes no further; a value already below (0 from a
        // preset) stops too, so no edge is ever nudged off the sheet.
        if (step.stopAtOne && value <= 1)
            return true;
        text = QString::number(value + step.delta);
    }
    return true;
}

} // namespace krevol
