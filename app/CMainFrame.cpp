#include "app/CMainFrame.h"

CMainFrame::CMainFrame() : wxFrame(nullptr, wxID_ANY, "Velmora 8", wxDefaultPosition, wxSize(1024, 768)) {}
