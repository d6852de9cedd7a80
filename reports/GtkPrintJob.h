#pragma once
// One print job through the toolkit's GTK printing: with the system's print dialog, straight to
// the printer the settings name, or exported into a PDF file without any printer (the way GTK
// prints to a file). The job keeps the settings the dialog ended with, so that a second run
// (the other side of a manual duplex) goes to the same printer. Also tells the printable area of
// the page GTK prints on, which the toolkit's printer context does not.

#include <wx/cmndata.h>
#include <wx/print.h>
#include <wx/string.h>

#include "reports/core/CReportDevice.h"

class CGtkPrintJob {
public:
    enum class Mode { Dialog, Direct, ExportPdf };
    enum class Result { Printed, Cancelled, Failed };

    explicit CGtkPrintJob(const wxPrintData& data);
    ~CGtkPrintJob();
    CGtkPrintJob(const CGtkPrintJob&) = delete;
    CGtkPrintJob& operator=(const CGtkPrintJob&) = delete;

    // Runs the job; exportPath is the PDF file of ExportPdf. parent may be null.
    Result Run(wxPrintout& printout, Mode mode, const wxString& exportPath, wxWindow* parent);
    // Cancels the running job (from the progress dialog).
    void Cancel();
    // The settings after the last run (printer, paper, orientation the user chose).
    const wxPrintData& GetPrintData() const { return m_data; }
    // Whether the last run printed into a file rather than on paper.
    bool PrintedToFile() const { return m_bToFile; }
    wxString GetPrinterName() const;
    wxString GetErrorText() const { return m_strError; }

    // The device of the page being printed: the sheet at the context's resolution, and the
    // printable area GTK's page setup leaves inside it. Valid while a run prints.
    DeviceCaps CurrentCaps(wxPrintout& printout) const;
    // Whether the running job writes a file ("Print to File" in the dialog, or an export).
    bool IsPrintingToFile() const;

    // What GTK leaves unprintable at each edge of a sheet by default, in millimetres.
    static constexpr double kDefaultMarginMm = 6.35;

private:
    wxPrintData m_data;
    void* m_pOperation = nullptr;
    void* m_pPrinter = nullptr; // the toolkit's printer of the running job
    bool m_bToFile = false;
    wxString m_strError;
};
