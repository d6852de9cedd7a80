#pragma once
// The main frame's own events, named after the window messages they stand for. Each carries a
// path in its string: the family folder to open (WM_OPEN_LAST_FAMILY) or the GEDCOM file to
// import (WM_LOAD_GEDCOM_FILE). Like commands they go to the document first.

#include <wx/event.h>

wxDECLARE_EVENT(WM_OPEN_LAST_FAMILY, wxCommandEvent);
wxDECLARE_EVENT(WM_LOAD_GEDCOM_FILE, wxCommandEvent);
