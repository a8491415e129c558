#pragma once
// The sixteen 1 mm nudge buttons of the print dialog as data: which page's
// edges each one moves, by how much, and where a step must stop.
#include "MarginPresetStore.h"

namespace krevol {

enum class MarginEdge { Left, Right, Top, Bottom };

struct NudgeStep
{
    MarginEdge edge;
    int delta;       // +1 or -1 millimetre
    bool stopAtOne;  // a value already at 1 (or below) ends the click here
};

struct MarginNudge
{
    int page; // 0 or 1
    NudgeStep first;
    NudgeStep second;
};

// The nudge of speed button `number` (1 to 16).
const MarginNudge &speedButtonNudge(int number);

// The index in MarginTexts of an edge of a page.
int marginTextIndex(int page, MarginEdge edge);

// Applies the nudge to the texts, step by step: each step reads its edit as
// a whole number and writes the changed number back. A step that meets a
// value at 1 with stopAtOne, or a text that is not a whole number, ends the
// click; what the first step changed stays. False (with the text that is not
// a number) in the second case.
bool applyNudge(const MarginNudge &nudge, MarginTexts &texts, QString &notANumber);

} // namespace krevol
