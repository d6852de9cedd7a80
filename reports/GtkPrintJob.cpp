/*
 * Runs a GTK print operation around the toolkit's wxGtkPrinter, which supplies the native settings
 * and draws the pages. Run turns m_data into GTK settings, connects three signal handlers and
 * blocks in gtk_print_operation_run; GTK calls the handlers from there, and they reach the printer
 * and the printout through a Hand on Run's stack. Cancel, IsPrintingToFile and CurrentCaps find
 * the running job through m_pOperation and m_pPrinter, which are null outside a run. At the end
 * the settings GTK finished with replace m_data, so a second run starts from them.
 */
#include "reports/GtkPrintJob.h"

#include <cmath>
#include <memory>

#include <wx/dcprint.h>
#include <wx/gtk/print.h>
#include <wx/paper.h>
#include <wx/window.h>

// The project installs no GTK development files; these are the few stable entry points of GTK 3
// and GLib that the toolkit's printing is built on (the library is loaded with the toolkit).
extern "C" {
typedef struct _GtkPageSetup GtkPageSetup;
typedef struct _GtkWidget GtkWidget;
typedef struct _GtkPaperSize GtkPaperSize;
// Has the layout of GLib's GError, whose fields GTK fills in; the order and types of the members
// must stay as they are.
struct PrintGError {
    unsigned domain;
    int code;
    char* message;
};
// With C linkage neither compiler nor linker checks these signatures against the library, so each
// must match GTK's own exactly.
GtkPrintOperation* gtk_print_operation_new(void);
void gtk_print_operation_set_print_settings(GtkPrintOperation*, GtkPrintSettings*);
GtkPrintSettings* gtk_print_operation_get_print_settings(GtkPrintOperation*);
void gtk_print_operation_set_export_filename(GtkPrintOperation*, const char*);
void gtk_print_operation_set_job_name(GtkPrintOperation*, const char*);
int gtk_print_operation_run(GtkPrintOperation*, int action, GtkWidget* parent, PrintGError** error);
void gtk_print_operation_cancel(GtkPrintOperation*);
GtkPageSetup* gtk_print_context_get_page_setup(GtkPrintContext*);
GtkPageSetup* gtk_page_setup_new(void);
void gtk_page_setup_set_orientation(GtkPageSetup*, int orientation);
void gtk_page_setup_set_paper_size_and_default_margins(GtkPageSetup*, GtkPaperSize*);
GtkPaperSize* gtk_print_settings_get_paper_size(GtkPrintSettings*);
int gtk_print_settings_get_orientation(GtkPrintSettings*);
void gtk_paper_size_free(GtkPaperSize*);
void gtk_print_operation_set_default_page_setup(GtkPrintOperation*, GtkPageSetup*);
double gtk_page_setup_get_left_margin(GtkPageSetup*, int unit);
double gtk_page_setup_get_top_margin(GtkPageSetup*, int unit);
double gtk_page_setup_get_right_margin(GtkPageSetup*, int unit);
double gtk_page_setup_get_bottom_margin(GtkPageSetup*, int unit);
const char* gtk_print_settings_get(GtkPrintSettings*, const char* key);
const char* gtk_print_settings_get_printer(GtkPrintSettings*);
GtkWidget* gtk_widget_get_toplevel(GtkWidget*);
unsigned long g_signal_connect_data(void* instance, const char* signal, void (*handler)(), void* data,
                                    void* destroy, int flags);
void g_object_unref(void* object);
void g_error_free(PrintGError* error);
}

namespace {

// GtkPrintOperationAction and GtkPrintOperationResult, GtkUnit.
enum : int { ACTION_PRINT_DIALOG = 0, ACTION_PRINT = 1, ACTION_EXPORT = 3 };
enum : int { RESULT_ERROR = 0, RESULT_APPLY = 1, RESULT_CANCEL = 2 };
enum : int { UNIT_POINTS = 1 };

// What the signal handlers get as their data pointer. It can live on Run's stack because the run
// is not asynchronous: the handlers are called before gtk_print_operation_run returns.
struct Hand {
    wxGtkPrinter* printer;
    wxPrintout* printout;
    // The printer's device context that BeginPrint makes: the toolkit frees it only in its own
    // Print, which the job does not use.
    std::unique_ptr<wxDC> dc;
};

void OnBeginPrint(GtkPrintOperation* operation, GtkPrintContext* context, void* data) {
    auto* hand = static_cast<Hand*>(data);
    // The device context from before is remembered so that only one made by BeginPrint is taken
    // over; owning a context that was already there would free it twice.
    wxDC* before = hand->printout->GetDC();
    hand->printer->BeginPrint(hand->printout, operation, context);
    if (wxDC* made = hand->printout->GetDC(); made && made != before)
        hand->dc.reset(made);
}

void OnDrawPage(GtkPrintOperation* operation, GtkPrintContext* context, int page, void* data) {
    auto* hand = static_cast<Hand*>(data);
    hand->printer->DrawPage(hand->printout, operation, context, page);
}

void OnEndPrint(GtkPrintOperation*, GtkPrintContext*, void* data) {
    // Only the printout is told here; the device context stays with the Hand until Run is over.
    static_cast<Hand*>(data)->printout->OnEndPrinting();
}

} // namespace

CGtkPrintJob::CGtkPrintJob(const wxPrintData& data) : m_data(data) {}

CGtkPrintJob::~CGtkPrintJob() = default;

wxString CGtkPrintJob::GetPrinterName() const {
    return m_data.GetPrinterName();
}

void CGtkPrintJob::Cancel() {
    // Outside Run the pointer is null and the call does nothing. Inside, Run still returns by
    // itself and reports the outcome.
    if (m_pOperation)
        gtk_print_operation_cancel(static_cast<GtkPrintOperation*>(m_pOperation));
}

CGtkPrintJob::Result CGtkPrintJob::Run(wxPrintout& printout, Mode mode, const wxString& exportPath,
                                       wxWindow* parent) {
    m_strError.clear();
    wxPrintDialogData dialogData(m_data);
    wxGtkPrinter printer(&dialogData);
    auto* native =
        static_cast<wxGtkPrintNativeData*>(printer.GetPrintDialogData().GetPrintData().GetNativeData());
    // Writes printer, paper and orientation from m_data into the native settings; it must come
    // before they are handed to the operation and read for the page setup below.
    printer.GetPrintDialogData().GetPrintData().ConvertToNative();

    GtkPrintOperation* operation = gtk_print_operation_new();
    m_pOperation = operation;
    native->SetPrintJob(operation);
    GtkPrintSettings* settings = native->GetPrintConfig();
    gtk_print_operation_set_print_settings(operation, settings);
    // The pages take the paper and orientation of the settings, also without the dialog.
    GtkPageSetup* pageSetup = gtk_page_setup_new();
    gtk_page_setup_set_orientation(pageSetup, gtk_print_settings_get_orientation(settings));
    // The paper size is a copy that belongs to the caller, hence the free. Without one the page
    // setup keeps its default paper.
    if (GtkPaperSize* paper = gtk_print_settings_get_paper_size(settings)) {
        gtk_page_setup_set_paper_size_and_default_margins(pageSetup, paper);
        gtk_paper_size_free(paper);
    }
    gtk_print_operation_set_default_page_setup(operation, pageSetup);
    // The operation holds its own reference to the page setup, so this one can go.
    g_object_unref(pageSetup);
    gtk_print_operation_set_job_name(operation, printout.GetTitle().utf8_str());
    // Declared after printer, so it is destroyed first, and its device context with it.
    Hand hand{&printer, &printout, nullptr};
    m_pPrinter = &printer;
    // GTK calls the handlers with the arguments of each signal; the cast hides their types, so
    // their parameters must follow the signal's signature.
    g_signal_connect_data(operation, "begin-print", reinterpret_cast<void (*)()>(&OnBeginPrint), &hand,
                          nullptr, 0);
    g_signal_connect_data(operation, "draw-page", reinterpret_cast<void (*)()>(&OnDrawPage), &hand, nullptr,
                          0);
    g_signal_connect_data(operation, "end-print", reinterpret_cast<void (*)()>(&OnEndPrint), &hand, nullptr,
                          0);

    int action = ACTION_PRINT;
    if (mode == Mode::Dialog)
        action = ACTION_PRINT_DIALOG;
    else if (mode == Mode::ExportPdf) {
        action = ACTION_EXPORT;
        // The export action writes to this file, so the name has to be set before the run.
        gtk_print_operation_set_export_filename(operation, exportPath.utf8_str());
    }
    GtkWidget* window = nullptr;
    if (parent && parent->GetHandle())
        window = gtk_widget_get_toplevel(static_cast<GtkWidget*>(parent->GetHandle()));
    PrintGError* error = nullptr;
    const int result = gtk_print_operation_run(operation, action, window, &error);

    // Whatever is neither a cancel nor an error counts as printed.
    Result outcome = Result::Printed;
    if (result == RESULT_CANCEL) {
        outcome = Result::Cancelled;
    } else if (result == RESULT_ERROR) {
        outcome = Result::Failed;
        if (error)
            m_strError = wxString::FromUTF8(error->message);
    }
    if (error)
        g_error_free(error);
    // Done for every outcome, so m_data also follows the operation's settings after a cancelled or
    // failed run.
    if (GtkPrintSettings* after = gtk_print_operation_get_print_settings(operation)) {
        native->SetPrintConfig(after);
        wxPrintData& data = printer.GetPrintDialogData().GetPrintData();
        data.ConvertFromNative();
        m_data = data;
        const char* uri = gtk_print_settings_get(after, "output-uri");
        m_bToFile = mode == Mode::ExportPdf || (uri && *uri);
    } else {
        m_bToFile = mode == Mode::ExportPdf;
    }
    // The native data and the members let go of the operation before its last reference here is
    // dropped, so that no later call finds a dead pointer.
    native->SetPrintJob(nullptr);
    m_pOperation = nullptr;
    m_pPrinter = nullptr;
    g_object_unref(operation);
    // The context is freed with hand when Run returns, while the printout lives on with the caller
    // and must not keep pointing to it.
    if (hand.dc)
        printout.SetDC(nullptr);
    return outcome;
}

bool CGtkPrintJob::IsPrintingToFile() const {
    if (!m_pOperation)
        return false;
    // Asks the running operation rather than m_data, which is not updated until the run has ended.
    GtkPrintSettings* settings =
        gtk_print_operation_get_print_settings(static_cast<GtkPrintOperation*>(m_pOperation));
    const char* uri = settings ? gtk_print_settings_get(settings, "output-uri") : nullptr;
    return uri && *uri;
}

DeviceCaps CGtkPrintJob::CurrentCaps(wxPrintout& printout) const {
    DeviceCaps caps;
    caps.printer = true;
    int ppiX = 0, ppiY = 0;
    printout.GetPPIPrinter(&ppiX, &ppiY);
    // A resolution that is not known yet counts as 300 dpi, and a missing vertical one as equal to
    // the horizontal.
    caps.dpiX = ppiX > 0 ? ppiX : 300;
    caps.dpiY = ppiY > 0 ? ppiY : caps.dpiX;
    int w = 0, h = 0;
    if (wxDC* dc = printout.GetDC())
        dc->GetSize(&w, &h);
    caps.physicalWidth = w;
    caps.physicalHeight = h;
    // Margins in points, 72 to the inch: 6.35 mm * 72 / 25.4 = 18 points. These defaults stand
    // until a print context can give the real ones.
    double left = kDefaultMarginMm * 72 / 25.4, top = left, right = left, bottom = left;
    auto* printer = static_cast<wxGtkPrinter*>(m_pPrinter);
    if (printer && printer->GetPrintContext()) {
        GtkPageSetup* setup = gtk_print_context_get_page_setup(printer->GetPrintContext());
        left = gtk_page_setup_get_left_margin(setup, UNIT_POINTS);
        top = gtk_page_setup_get_top_margin(setup, UNIT_POINTS);
        right = gtk_page_setup_get_right_margin(setup, UNIT_POINTS);
        bottom = gtk_page_setup_get_bottom_margin(setup, UNIT_POINTS);
    }
    // Points to device pixels: 18 points at 300 dpi are 75 pixels, so a sheet 2480 pixels wide
    // with that margin on both sides keeps a horzRes of 2480 - 75 - 75 = 2330.
    const auto px = [](double points, int dpi) { return static_cast<int>(std::lround(points * dpi / 72.0)); };
    caps.physicalOffsetX = px(left, caps.dpiX);
    caps.physicalOffsetY = px(top, caps.dpiY);
    caps.horzRes = w - caps.physicalOffsetX - px(right, caps.dpiX);
    caps.vertRes = h - caps.physicalOffsetY - px(bottom, caps.dpiY);
    return caps;
}
