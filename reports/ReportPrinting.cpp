/*
 * Prints a report view, or writes it to a PDF file, in one or more runs of the same print job.
 * PrintReport settles orientation and settings, shows the progress window and then gives the job
 * one CReportPrintout per run. The number of runs is known only once the first printout has laid
 * out the report: its page order callback stores the count that the loop in PrintReport tests.
 * Flags on the printout tell the loop how the run went, and the messages wait until the view has
 * had its OnEndPrinting.
 */
#include "reports/ReportPrinting.h"

#include <functional>
#include <memory>
#include <vector>

#include <wx/dcprint.h>
#include <wx/filename.h>
#include <wx/gtk/print.h>
#include <wx/print.h>
#include <wx/toplevel.h>
#include <wx/utils.h>

#include "platform/core/UserInterface.h"
#include "platform/loc/Localization.h"
#include "platform/loc/MessageBoxes.h"
#include "platform/ui/CWxDrawingSurface.h"
#include "reports/CPrinterDefaults.h"
#include "reports/CPrintingDialog.h"
#include "reports/CQXSetupPrint.h"
#include "reports/GtkPrintJob.h"
#include "reports/core/AppPrintSettings.h"
#include "reports/core/CReportViewBase.h"
#include "reports/core/IReportDocument.h"
#include "reports/core/PrintSequence.h"
#include "resources/texts/TextIds.h"
#include "session/settings/CTriboraOptions.h"

namespace {

// One run of the print job: builds the report for the printer's page and prints the pages of the run.
class CReportPrintout : public wxPrintout {
public:
    using PageOrder = std::function<std::vector<unsigned>(unsigned pages, bool toFile)>;

    // The view, the job and the progress window are borrowed and must outlive the printout. A null
    // progress window is allowed and means that no page is announced and Cancel is not polled.
    CReportPrintout(CReportViewBase& view, const wxString& title, PageOrder order, CPrintingDialog* progress,
                    CGtkPrintJob& job, bool toFile)
        : wxPrintout(title), m_view(view), m_order(std::move(order)), m_pProgress(progress), m_job(job),
          m_bToFile(toFile) {}

    // wxWidgets calls this before it asks for page numbers, so m_pages is filled by the time
    // GetPageInfo and HasPage read it.
    void OnPreparePrinting() override {
        m_caps = m_job.CurrentCaps(*this);
        m_bToFile = m_bToFile || m_job.IsPrintingToFile();
        // The orientation chosen in the system's dialog is the view's unless the view keeps its own.
        if (m_view.m_bOrientationChangeable)
            KeepPrintOrientation(m_view.GetDocument(), m_caps.physicalWidth > m_caps.physicalHeight ? 2 : 1);
        // No drawing surface is passed here: this device serves the layout, and OnPrintPage makes
        // one that draws.
        CReportDevice device(m_caps, GetWxTextMeasurer());
        m_info = CPrintInfo{};
        m_view.OnBeginPrinting(device, &m_info);
        // A negative page count becomes 0 before the cast; as unsigned, -1 would ask for over four
        // billion pages.
        m_pages = m_order(static_cast<unsigned>(std::max(0, m_view.m_nPages)), m_bToFile);
        // Set last, so that PrintReport can tell a job that never got as far as the layout.
        m_bPrepared = true;
    }

    // Counts the entries of m_pages, not the pages of the report: with {1, 3, 5} the job runs from
    // 1 to 3. An empty list still reports one page, which HasPage then refuses.
    void GetPageInfo(int* minPage, int* maxPage, int* fromPage, int* toPage) override {
        const int count = std::max<int>(1, static_cast<int>(m_pages.size()));
        *minPage = 1;
        *maxPage = count;
        *fromPage = 1;
        *toPage = count;
    }

    bool HasPage(int page) override { return page >= 1 && page <= static_cast<int>(m_pages.size()); }

    // The page is a place in the run, counted from 1: with m_pages {1, 3, 5}, page 2 prints report
    // page 3. Returning false ends the run.
    bool OnPrintPage(int page) override {
        if (!HasPage(page) || !GetDC())
            return false;
        const unsigned reportPage = m_pages[static_cast<std::size_t>(page - 1)];
        if (m_pProgress) {
            m_pProgress->SetPage(reportPage);
            // Asked before anything is drawn, so Cancel takes effect between pages and leaves no
            // half page.
            if (!m_pProgress->KeepPrinting()) {
                m_job.Cancel();
                return false;
            }
        }
        CWxDrawingSurface surface(*GetDC(), m_caps.dpiX, m_caps.dpiY);
        // The page's origin is the corner of the printable area, as on every printer.
        surface.SetBaseTransform(gfx::Point{m_caps.physicalOffsetX, m_caps.physicalOffsetY}, 1.0, 1.0);
        CReportDevice device(m_caps, GetWxTextMeasurer(), &surface);
        m_info.m_nCurPage = reportPage;
        // OnPrepareDC comes first because it gets m_info, whose m_rectDraw is the clip rectangle
        // read next.
        m_view.OnPrepareDC(device, &m_info);
        if (m_view.m_bClipToDrawRect && !m_info.m_rectDraw.IsEmpty())
            surface.SetClipRect(m_info.m_rectDraw);
        // Cleared for each page, so that the test after OnPrint sees only this page's result.
        m_view.m_bDrawFailed = 0;
        m_view.OnPrint(device, &m_info);
        if (m_view.m_bDrawFailed) {
            // A page that could not be drawn whole ends the job instead of printing half of it.
            m_bDrawFailed = true;
            m_job.Cancel();
            return false;
        }
        ++m_nPrinted;
        return true;
    }

    bool Prepared() const { return m_bPrepared; }
    int Printed() const { return m_nPrinted; }
    bool ToFile() const { return m_bToFile; }
    bool DrawFailed() const { return m_bDrawFailed; }
    std::size_t PageCount() const { return m_pages.size(); }

private:
    CReportViewBase& m_view;
    PageOrder m_order;
    CPrintingDialog* m_pProgress;
    CGtkPrintJob& m_job;
    bool m_bToFile;
    DeviceCaps m_caps;
    // Kept from OnBeginPrinting through all pages of the run; only m_nCurPage is set anew here for
    // each page.
    CPrintInfo m_info;
    // Report page numbers in the order they are printed.
    std::vector<unsigned> m_pages;
    bool m_bPrepared = false;
    bool m_bDrawFailed = false;
    int m_nPrinted = 0;
};

// The view's own title wins over the document's, and the window label serves only when there is no
// document.
wxString DocumentName(const CReportViewBase& view, wxWindow* parent) {
    if (!view.m_strTitle.empty())
        return wxString(view.m_strTitle);
    if (view.GetDocument())
        return wxString(view.GetDocument()->GetTitle());
    wxWindow* top = parent ? wxGetTopLevelParent(parent) : nullptr;
    return top ? top->GetLabel() : wxString();
}

} // namespace

bool PrintReport(CReportViewBase& view, wxWindow* parent, const ReportPrintRequest& request) {
    wxBusyCursor busy;
    wxWindow* frame = parent ? wxGetTopLevelParent(parent) : nullptr;
    if (frame && view.GetDocument())
        view.GetDocument()->SetTitle(frame->GetLabel().ToStdWstring());
    // Without options, a view with no forced orientation (-1) prints in orientation 1, which is
    // portrait.
    const CTriboraOptions* options = view.m_pOptions;

    // The orientation the view prints in.
    view.m_nOrientation =
        view.m_nForcedOrientation != -1 ? view.m_nForcedOrientation : (options ? options->m_nPrintOrient : 1);
    SetPrinterOrientation(view.GetDocument(), view.m_nOrientation);
    wxPrintData data = GetAppPrintData();

    AppPrintSettings& settings = GetAppPrintSettings();
    // Direct prints and PDF exports skip this dialog and use the settings as they were last
    // stored.
    if (request.kind == ReportPrintRequest::Kind::Interactive) {
        CPrintSetupController controller(settings);
        controller.m_nPresetOrientation = view.m_nOrientation;
        if (!view.m_bOrientationChangeable)
            controller.LockOrientation();
        QUORLEX::PrintPreview::CQXSetupPrint setup(parent, controller);
        // Leaving here needs no OnEndPrinting, as the view has not begun printing yet, and the
        // settings are stored only after OK.
        if (setup.ShowModal() != wxID_OK)
            return false;
        controller.StoreInto(settings);
        data.SetQuality(QUORLEX::PrintPreview::CQXSetupPrint::ToolkitQuality(controller.m_nPrintQuality));
    }

    const wxString name = DocumentName(view, parent);
    auto progress = std::make_unique<CPrintingDialog>(frame);
    progress->SetDocument(name);
    progress->Show();
    progress->Update();
    // Disables the program's other windows but not the progress window, whose Cancel must stay
    // usable.
    wxWindowDisabler disabler(progress.get());

    // Made after the setup dialog because data carries the quality chosen there.
    CGtkPrintJob job(data);
    bool toFile = request.kind == ReportPrintRequest::Kind::ExportPdf;
    progress->SetPrinter(toFile ? wxString() : job.GetPrinterName());
    progress->SetOutput(toFile ? wxFileName(request.pdfPath).GetFullName() : wxString());
    const PrintRange range{1, 0xFFFF, 1, 0xFFFF};
    // A first guess that gets the loop started; the callback below replaces it during the first
    // run.
    std::size_t runs = 1;
    bool printed = false;
    bool failed = false;
    bool drawFailed = false;
    for (std::size_t run = 0; run < runs; ++run) {
        // Refusing the prompt ends the loop, but printed stays true for the side already done.
        if (run > 0) {
            // Manual duplex: the other side once the stack is turned over.
            if (ShowMessageBoxById(MB_OKCANCEL | MB_ICONINFORMATION, TextId::ManualDuplexPrompt) != IDOK)
                break;
        }
        // Each run has a fresh printout and so lays the report out again. The callback captures
        // run and runs by reference and picks this run's page list, or an empty one if there is
        // none.
        CReportPrintout printout(
            view, name,
            [&](unsigned pages, bool file) {
                const auto all = PrintRuns(range, settings, pages, file);
                runs = all.size();
                return run < all.size() ? all[run] : std::vector<unsigned>{};
            },
            progress.get(), job, toFile);
        // The system's dialog appears for the first run only; the second side goes straight to the
        // printer.
        CGtkPrintJob::Mode mode = CGtkPrintJob::Mode::Direct;
        if (request.kind == ReportPrintRequest::Kind::ExportPdf)
            mode = CGtkPrintJob::Mode::ExportPdf;
        else if (request.kind == ReportPrintRequest::Kind::Interactive && run == 0)
            mode = CGtkPrintJob::Mode::Dialog;
        const CGtkPrintJob::Result result = job.Run(printout, mode, request.pdfPath, frame);
        // A job that claims to have printed without ever preparing the printout counts as a failed
        // start.
        if (result == CGtkPrintJob::Result::Failed ||
            (run == 0 && result == CGtkPrintJob::Result::Printed && !printout.Prepared())) {
            failed = true;
            break;
        }
        // Tested before Cancelled, because the printout itself cancels the job after a failed
        // drawing and the message would be lost.
        if (printout.DrawFailed()) {
            drawFailed = true;
            break;
        }
        if (result == CGtkPrintJob::Result::Cancelled || progress->IsAborted())
            break;
        printed = printed || printout.Printed() > 0;
        // Once the output is a file, later runs are told so from the start.
        toFile = toFile || printout.ToFile();
        if (run == 0 && options && view.m_bOrientationChangeable)
            view.m_nOrientation = options->m_nPrintOrient;
    }
    progress->Hide();
    progress.reset();

    // One OnEndPrinting closes all runs, also after a failure or a cancel, and comes before the
    // messages.
    CReportDevice device(PreviewDeviceCaps(data, view.m_nOrientation), GetWxTextMeasurer());
    CPrintInfo info;
    view.OnEndPrinting(device, &info);
    SetPrinterOrientation(view.GetDocument(), view.m_nOrientation);
    if (failed) {
        ShowMessageBoxById(MB_ICONERROR, TextId::FailedStartPrint);
        return false;
    }
    if (drawFailed) {
        ShowMessageBoxById(MB_ICONERROR, TextId::GraphicDrawFailed);
        return false;
    }
    return printed;
}
