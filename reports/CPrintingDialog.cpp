/*
 * Lays out a caption-only window with three label and value rows, a page line and Cancel, and
 * keeps it responsive while a print loop occupies the program. The loop writes its progress
 * through the setters and calls KeepPrinting to have waiting events handled. A click on Cancel is
 * delivered inside that call, sets m_bAborted, and makes the same call return false.
 */
#include "reports/CPrintingDialog.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/evtloop.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "platform/loc/Localization.h"
#include "reports/core/ReportFormat.h"
#include "resources/texts/TextIds.h"
#include "platform/ui/DialogHelpers.h"

CPrintingDialog::CPrintingDialog(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, wxTheApp ? wxTheApp->GetAppDisplayName() : wxString(), wxDefaultPosition,
               wxDefaultSize, wxCAPTION) {
    auto* grid = new wxFlexGridSizer(2, wxSize(12, 6));
    const auto row = [&](int label) {
        grid->Add(new wxStaticText(this, wxID_ANY, UiText(label)));
        auto* value = new wxStaticText(this, wxID_ANY, wxString());
        grid->Add(value, 1, wxEXPAND);
        return value;
    };
    m_pDocument = row(TextId::PrintingDocument);
    m_pPrinter = row(TextId::PrintingPrinter);
    m_pOutput = row(TextId::PrintingOutput);
    grid->AddGrowableCol(1);
    m_pPage = new wxStaticText(this, wxID_ANY, wxString());
    auto* cancel = new wxButton(this, wxID_CANCEL, UiText(TextId::Cancel));
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(grid, 0, wxALL | wxEXPAND, 12);
    top->Add(m_pPage, 0, wxLEFT | wxRIGHT | wxEXPAND, 12);
    top->Add(cancel, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, 12);
    SetSizer(top);
    SetMinSize(FromDIP(wxSize(360, -1)));
    Fit();
    CentreOnParent();
    // OnCancel does not skip the event, so wxDialog's own Cancel handling does not run: the click
    // only raises the flag, and the window stays until its owner removes it.
    Bind(wxEVT_BUTTON, &CPrintingDialog::OnCancel, this, wxID_CANCEL);
}

void CPrintingDialog::SetDocument(const wxString& text) {
    m_pDocument->SetLabel(text);
}

void CPrintingDialog::SetPrinter(const wxString& text) {
    m_pPrinter->SetLabel(text);
}

void CPrintingDialog::SetOutput(const wxString& text) {
    m_pOutput->SetLabel(text);
}

void CPrintingDialog::SetPage(unsigned page) {
    m_pPage->SetLabel(wxString(FormatReportTextId(TextId::PrintingPage, {std::to_wstring(page)})));
    Layout();
}

bool CPrintingDialog::KeepPrinting() {
    // Without an active event loop there is nothing to dispatch, and only the flag is reported.
    // Events outside the two categories, such as timers, stay queued.
    if (wxEventLoopBase* loop = wxEventLoopBase::GetActive())
        loop->YieldFor(wxEVT_CATEGORY_UI | wxEVT_CATEGORY_USER_INPUT);
    return !m_bAborted;
}

void CPrintingDialog::OnCancel(wxCommandEvent&) {
    // Nothing resets the flag, so after one Cancel each later KeepPrinting returns false too.
    m_bAborted = true;
}
