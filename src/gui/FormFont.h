#pragma once
// The forms' font lives in the core: the calibration of memo lines is sized by it too.
#include "system/Fonts.h"
