#pragma once
// The application object: starts the program, owns the main window and ends cleanly.

#include <wx/app.h>

class CTriboraApp : public wxApp {
public:
    bool OnInit() override;
    int OnExit() override;
};

wxDECLARE_APP(CTriboraApp);
