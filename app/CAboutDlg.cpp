/*
 * Builds the about box entirely in the constructor: picture on the left, three text lines beside
 * it, OK below. There is no event code, because wxDialog itself closes on wxID_OK.
 */
#include "app/CAboutDlg.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include "platform/loc/Localization.h"
#include "platform/ui/DialogHelpers.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/PictureResources.h"

namespace {

constexpr int kCaptionText = 15; // "Über der 'Velmora 8'"
constexpr int kVersionText = 1;  // "Velmora, Version 8.0"
constexpr int kLine2Text = 2;
constexpr int kLine3Text = 3;
constexpr int kOkText = 900; // "OK"

wxString Text(int id) {
    return wxString(LoadLocalizedString(id));
}

} // namespace

CAboutDlg::CAboutDlg(wxWindow* parent) : wxDialog(parent, 100, Text(kCaptionText)) {
    // Set before the controls are made, since children take their parent's font at creation. A
    // null font leaves the toolkit's default.
    if (wxFont* font = GetGlobalFont(0))
        SetFont(*font);
    SetWindowBigIcon(this);
    const int gap = FromDIP(8);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    wxImage icon;
    // The picture is optional: if it cannot be loaded, the row holds just the texts.
    if (LoadPictureResource(IDR_MAINFRAME, icon, GetContentScaleFactor()))
        row->Add(new wxStaticBitmap(this, wxID_ANY, wxBitmap(icon, -1, GetContentScaleFactor())), 0,
                 wxALIGN_TOP | wxRIGHT, 2 * gap);
    auto* lines = new wxBoxSizer(wxVERTICAL);
    auto* version = new wxStaticText(this, IDC_VERSION, Text(kVersionText));
    version->SetFont(version->GetFont().Bold());
    lines->Add(version, 0, wxBOTTOM, gap);
    lines->Add(new wxStaticText(this, IDC_LINE_2, Text(kLine2Text)), 0, wxBOTTOM, gap / 2);
    lines->Add(new wxStaticText(this, IDC_LINE_3, Text(kLine3Text)), 0);
    row->Add(lines, 1);
    auto* main = new wxBoxSizer(wxVERTICAL);
    main->Add(row, 0, wxEXPAND | wxALL, 2 * gap);
    auto* ok = new wxButton(this, wxID_OK, Text(kOkText));
    ok->SetDefault();
    main->Add(ok, 0, wxALIGN_RIGHT | wxLEFT | wxRIGHT | wxBOTTOM, 2 * gap);
    // The size must be final before centring, which works from the dialog's current size.
    SetSizerAndFit(main);
    CentreOnParent();
}
