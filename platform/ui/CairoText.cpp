/*
 * Reaches the cairo context behind a device context, checking the renderer's name first because
 * the native pointer is untyped.
 */
#include "platform/ui/CairoText.h"

#include <wx/graphics.h>

namespace cairotext {

cairo_t* CairoContextOf(wxDC& dc) {
    wxGraphicsContext* gc = dc.GetGraphicsContext();
    if (!gc || !gc->GetRenderer() || gc->GetRenderer()->GetName() != "cairo")
        return nullptr;
    return static_cast<cairo_t*>(gc->GetNativeContext());
}

} // namespace cairotext
