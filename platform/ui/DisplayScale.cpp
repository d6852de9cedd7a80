#include "platform/ui/DisplayScale.h"

#include <wx/display.h>

namespace {
double g_dDisplayScale = 1.0;
}

double DisplayScaleFactor() {
    return g_dDisplayScale;
}

void StoreDisplayScaleFactor() {
    double factor = 1.0;
    if (wxDisplay::GetCount() > 0)
        factor = wxDisplay(0u).GetScaleFactor();
    SetDisplayScaleFactor(factor);
}

void SetDisplayScaleFactor(double factor) {
    g_dDisplayScale = factor > 0.0 ? factor : 1.0;
}
