#pragma once
// What a renderer keeps from one render to the next: the fonts with the
// widths measured in them, what each calibration line is, the seal and
// emblem pictures (a job's renderer reads them once for all its pages), and
// the pixels of drawings a preview repeats.
#include "CalibrationPass.h"
#include "FontFaces.h"
#include "PagePictures.h"
#include "RasterMemo.h"

namespace krevol {

struct RenderResources
{
    FontFaces fonts;
    LineClasses lines;
    PagePictures pictures;
    RasterMemo pixels; // what the preview draws the same each time

};

} // namespace krevol
