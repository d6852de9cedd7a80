#include <cstdlib>
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/init.h>

#include "platform/ui/CWxUserInterface.h"

namespace {

// The controls need a running toolkit: one application object for the whole test program.
class CTestApp : public wxApp {
public:
    bool OnInit() override { return true; }
};

// A failed toolkit assertion fails the running test instead of stopping the program.
void FailOnAssert(const wxString& file, int line, const wxString& func, const wxString& cond,
                  const wxString& msg) {
    ADD_FAILURE_AT(file.utf8_str().data(), line) << "wx assertion in " << func << ": " << cond << " " << msg;
}

} // namespace

// The start of every test program of controls and dialogs.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // No accessibility bus on a test display: GTK's bridge to it would only wait for D-Bus and
    // keep its connection until the process ends.
    ::setenv("NO_AT_BRIDGE", "1", 0);
    wxApp::SetInstance(new CTestApp);
    int wxArgc = 1;
    char* wxArgv[] = {argv[0], nullptr};
    if (!wxEntryStart(wxArgc, wxArgv))
        return 1;
    wxTheApp->CallOnInit();
    wxSetAssertHandler(FailOnAssert);
    auto userInterface = StartUserInterface();
    int result = RUN_ALL_TESTS();
    userInterface.reset();
    wxTheApp->OnExit();
    wxEntryCleanup();
    return result;
}
