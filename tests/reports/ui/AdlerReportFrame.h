#pragma once
// A frame of the tests in the part of the main frame for the reports of the family Adler: it
// opens a report as the frame's presentation commands do (OpenReport), shows the preview in
// place of the view and ends it. Its report services show the real option dialogs, which the
// test drives or confirms with OK while they run.

#include <functional>
#include <memory>

#include <wx/frame.h>
#include <wx/sizer.h>

#include "reports/CDialogReportOptions.h"
#include "reports/CDialogReportShortOptions.h"
#include "reports/CReportServices.h"
#include "reports/CReportViewWindow.h"
#include "reports/CTriboraPreview.h"
#include "reports/IPreviewHost.h"
#include "reports/ReportLauncher.h"
#include "tests/platform/ui/UiTestSupport.h"
#include "tests/reports/support/CAdlerFamily.h"

// The real dialogs, run modally while the test's action works them; without an action they are
// confirmed with OK.
class CDrivenReportServices : public CReportServices {
public:
    bool RunReportOptions(CReportOptionsController& controller) override {
        CDialogReportOptions dialog(nullptr, controller);
        return ShowModalAndDo(dialog, [&] {
                   if (options)
                       options(dialog);
                   else
                       dialog.OnOK();
               }) == wxID_OK;
    }
    bool RunShortReportOptions(CShortReportOptionsController& controller) override {
        CDialogReportShortOptions dialog(nullptr, controller);
        return ShowModalAndDo(dialog, [&] {
                   if (shortOptions)
                       shortOptions(dialog);
                   else if (dialog.Validate() && dialog.TransferDataFromWindow())
                       dialog.EndModal(wxID_OK);
               }) == wxID_OK;
    }

    std::function<void(CDialogReportOptions&)> options;
    std::function<void(CDialogReportShortOptions&)> shortOptions;
};

class CAdlerReportFrame : public wxFrame, public IPreviewHost {
public:
    explicit CAdlerReportFrame(wxSize size = wxSize(900, 700))
        : wxFrame(nullptr, wxID_ANY, "Velmora - Familie Adler", wxPoint(40, 40), size) {
        SetSizer(new wxBoxSizer(wxVERTICAL));
    }
    ~CAdlerReportFrame() override {
        if (preview)
            preview->Destroy();
    }

    // The report of the kind with its preview, as the frame's command opens it.
    CReportViewWindow* Open(EReportKind kind) {
        view = OpenReport(this, this, &adler.Document(), kind);
        if (preview) {
            // The rest of the pages, as the preview lays them out while the program is idle.
            while (preview->LayOutMore()) {
            }
        }
        return view;
    }

    bool OpenPreview(CReportViewWindow& window) override {
        preview = new CTriboraPreview(this, window, this);
        window.Hide();
        GetSizer()->Add(preview, 1, wxEXPAND);
        Layout();
        return true;
    }
    void ClosePreview() override {
        if (preview) {
            GetSizer()->Detach(preview);
            preview->Destroy();
            preview = nullptr;
        }
        if (view) {
            view->Destroy();
            view = nullptr;
        }
        ++closed;
    }
    bool RunOptionsSheet(int) override { return true; }
    void PreviewCommandsChanged() override {}
    bool CanPrint() const override { return true; }
    bool IsDirectPrint() const override { return false; }

    CAdlerFamily adler;
    CDrivenReportServices services;
    CReportViewWindow* view = nullptr;
    CTriboraPreview* preview = nullptr;
    int closed = 0;
};
