/*
 * Converts device pixels to page units, giving 0 for a resolution of 0 instead of dividing by it.
 */
#include "reports/core/PageUnits.h"

int PixelsToTenthMm(int dpi, int pixels) {
    if (dpi == 0)
        return 0;
    return static_cast<int>(static_cast<double>(pixels) / dpi * 254.0);
}

float PixelsToPoints(int dpi, int pixels) {
    if (dpi == 0)
        return 0.0f;
    return static_cast<float>(static_cast<double>(pixels) / dpi * 72.0);
}

int PixelsToTwips(int dpi, int pixels) {
    if (dpi == 0)
        return 0;
    // Multiplied in 64 bits, as pixels * 1440 overflows a 32-bit int above 1491308 pixels.
    return static_cast<int>(static_cast<long long>(pixels) * 1440 / dpi);
}
