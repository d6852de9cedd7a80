/*
 * Gives the scale held by the running user interface, and reads the primary display's factor, with
 * 1.0 as the fallback for both.
 */
#include "platform/ui/DisplayScale.h"

#include <wx/display.h>

#include "platform/ui/CWxUserInterface.h"

double DisplayScaleFactor() {
    const CUserInterfaceRun* run = CUserInterfaceRun::Current();
    return run ? run->DisplayScale() : 1.0;
}

double ReadDisplayScaleFactor() {
    double factor = 1.0;
    if (wxDisplay::GetCount() > 0)
        factor = wxDisplay(0u).GetScaleFactor();
    return factor > 0.0 ? factor : 1.0;
}
