#pragma once
// Units of the report and chart pages: the layouts work in tenths of a millimetre and draw in the
// pixels of whatever device they are given; fonts are sized in points, RTF in twips.

#include "platform/graphics/Geometry.h"

// TenthMmToPixels (platform/graphics/Geometry.h) gives the other direction.
// pixels / dpi x 254, divided first, truncated toward zero.
int PixelsToTenthMm(int dpi, int pixels);
// pixels / dpi x 72, not rounded.
float PixelsToPoints(int dpi, int pixels);
// A length in pixels at dpi in twips (1/1440 inch), truncated.
int PixelsToTwips(int dpi, int pixels);
