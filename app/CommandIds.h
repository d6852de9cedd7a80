#pragma once
// The identifiers of the commands the family document and the application carry out.

#include <wx/event.h>

enum : int {
    ID_FILE_NEW = 57600,         // new family (the document's; the application's at start-up)
    ID_FILE_OPEN = 57601,        // open a family folder
    ID_FILE_SAVE = 57603,        // save
    ID_FILE_SAVE_AS = 57604,     // save as
    ID_FILE_PRINT_SETUP = 57606, // print setup
    ID_APP_ABOUT = 57664,        // about box
    ID_FAMILY_RENAME = 32770,    // rename the family
    ID_IMPORT_GEDCOM = 32773,    // GEDCOM import
    ID_EXPORT_GEDCOM = 32774,    // GEDCOM export
    ID_FAMILY_DATE_CHECK = 32902 // date check
};

// The document sends the main window its messages (open the last family, import the command
// line's GEDCOM file) as the frame's own events.
#include "app/FrameEvents.h"
