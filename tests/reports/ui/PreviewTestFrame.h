/*
 * Hosts a report view and its preview in one window and records the calls made back into the host.
 * The constructor puts the view into a sizer, OpenPreview hides it and adds the preview, and
 * ClosePreview takes the preview out and shows the view again. Tests read the counters and the
 * preview pointer, which is null while no preview is open.
 */
#pragma once
// A frame of the tests in the part of the main frame: it holds a report view window and shows the
// print preview in its place when the view asks for it.

#include <memory>

#include <wx/frame.h>
#include <wx/sizer.h>

#include "reports/CReportViewWindow.h"
#include "reports/CTriboraPreview.h"
#include "reports/IPreviewHost.h"
#include "reports/core/PreviewCommands.h"
#include "tests/reports/support/CFixtureReportView.h"

class CPreviewTestFrame : public wxFrame, public IPreviewHost {
public:
    explicit CPreviewTestFrame(int lines, wxSize size = wxSize(900, 700))
        : wxFrame(nullptr, wxID_ANY, "Velmora - Familie Adler", wxPoint(40, 40), size) {
        auto report = std::make_unique<CFixtureReportView>(&document, CFixtureReportView::SampleLines(lines));
        // The type is set while this pointer still owns the report; the move below leaves it null.
        report->SetReportType(0, false);
        view = new CReportViewWindow(this, 122, std::move(report), this);
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(view, 1, wxEXPAND);
        SetSizer(sizer);
        Layout();
    }

    bool OpenPreview(CReportViewWindow& window) override {
        ++opened;
        preview = new CTriboraPreview(this, window, this);
        window.Hide();
        GetSizer()->Add(preview, 1, wxEXPAND);
        Layout();
        return true;
    }
    void ClosePreview() override {
        ++closed;
        if (preview) {
            // Taken out of the sizer before it is destroyed; clearing the pointer keeps a second
            // close from touching it.
            GetSizer()->Detach(preview);
            preview->Destroy();
            preview = nullptr;
        }
        view->Show();
        Layout();
    }
    bool RunOptionsSheet(int startPage) override {
        optionsPage = startPage;
        return true;
    }
    void PreviewCommandsChanged() override { ++commandsChanged; }
    bool CanPrint() const override { return true; }
    bool IsDirectPrint() const override { return false; }

    CFixtureDocument document;
    CReportViewWindow* view = nullptr;
    CTriboraPreview* preview = nullptr;
    int opened = 0;
    int closed = 0;
    // Stays -1 until the options sheet is asked for, then holds the start page requested.
    int optionsPage = -1;
    int commandsChanged = 0;
};
