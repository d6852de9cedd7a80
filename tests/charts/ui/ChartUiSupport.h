#pragma once
// Helpers of the chart window tests: the part of the main frame that shows a chart's print preview,
// and the page count of a PDF file.

#include <string>

#include <wx/frame.h>
#include <wx/sizer.h>

#include "reports/CReportViewWindow.h"
#include "reports/CTriboraPreview.h"
#include "reports/IPreviewHost.h"
#include "tests/reports/support/RunCommand.h"

// The part of the main frame: shows the print preview of a chart in its client area.
class ChartFrame : public wxFrame, public IPreviewHost {
public:
    ChartFrame() : wxFrame(nullptr, wxID_ANY, "Velmora - Familie Adler", wxPoint(40, 40), wxSize(1000, 760)) {
        SetSizer(new wxBoxSizer(wxVERTICAL));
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
    }
    bool RunOptionsSheet(int) override { return true; }
    void PreviewCommandsChanged() override {}
    bool CanPrint() const override { return true; }
    bool IsDirectPrint() const override { return false; }

    CTriboraPreview* preview = nullptr;
};

inline int PdfPages(const std::string& file) {
    const std::string info = RunCommandOutput("pdfinfo '" + file + "' 2>&1");
    const std::size_t at = info.find("Pages:");
    return at == std::string::npos ? -1 : std::stoi(info.substr(at + 6));
}
