/*
 * Shows the about box in one of two forms. ShowAboutBox resolves the page's path against the
 * program folder and opens CAboutFile with the page when the file is present, else CAboutDlg with
 * an icon and three texts. Both dialogs build their controls in the constructor and run modally;
 * their OK button relies on the standard wxID_OK handling of wxDialog, so neither needs a handler.
 */
#include "app/startup/CAboutFile.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include "app/startup/AboutLayout.h"
#include "app/startup/CHHCtrl.h"
#include "platform/files/PathHelpers.h"
#include "platform/loc/Localization.h"
#include "platform/ui/DialogHelpers.h"
#include "platform/ui/DisplayScale.h"
#include "platform/ui/PictureResources.h"
#include "platform/ui/Pictures.h"
#include "resources/texts/TextIds.h"

namespace {

// The page area when the packed size leaves a side to the dialog.
constexpr int kDefaultPageWidth = 300;
constexpr int kDefaultPageHeight = 200;

} // namespace

CAboutFile::CAboutFile(const wxString& htmlFile, int pageSize, wxWindow* parent)
    : wxDialog(parent, wxID_ANY, UiText(TextId::AboutCaption), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE),
      m_strHtmlFile(htmlFile), m_nPageSize(pageSize) {
    SetWindowBigIcon(this);
    // The size is given for the screen's pixels; the window is measured in logical ones.
    const AboutPageSize wanted = UnpackAboutPageSize(m_nPageSize, DisplayScaleFactor());
    const double scale = std::max(1.0, GetContentScaleFactor());
    wxSize area(FromDIP(kDefaultPageWidth), FromDIP(kDefaultPageHeight));
    // Each side is decided on its own, so a packed size may set one and leave the other at its
    // default.
    if (wanted.width > 0)
        area.x = static_cast<int>(wanted.width / scale);
    if (wanted.height > 0)
        area.y = static_cast<int>(wanted.height / scale);
    m_pBrowser = new CHHCtrl(this, wxID_ANY, wxDefaultPosition, area);
    // The sizer takes this minimum when the dialog is fitted below; without it the fit would not
    // be bound to the wanted area.
    m_pBrowser->SetMinSize(area);
    if (!m_pBrowser->Navigate(m_strHtmlFile)) {
        // An unreadable page leaves the area empty; the box still opens.
        m_pBrowser->SetPage(wxString());
    }
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_pBrowser, 1, wxEXPAND);
    auto* ok = new wxButton(this, wxID_OK, UiText(TextId::Ok));
    sizer->Add(ok, 0, wxALIGN_CENTRE_HORIZONTAL | wxALL, FromDIP(8));
    SetSizerAndFit(sizer);
    ok->SetDefault();
    CentreOnScreen();
}

// Turns the browser's current logical size back into screen pixels with the same factor, at least
// 1, by which the constructor divided. Both ways truncate, so a result can be a pixel short of the
// wanted size.
wxSize CAboutFile::GetPageAreaSize() const {
    const double scale = std::max(1.0, GetContentScaleFactor());
    const wxSize size = m_pBrowser->GetSize();
    return wxSize(static_cast<int>(size.x * scale), static_cast<int>(size.y * scale));
}

CAboutDlg::CAboutDlg(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, UiText(TextId::AboutCaption), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE) {
    SetWindowBigIcon(this);
    const int gap = FromDIP(12);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    wxImage icon;
    // When the picture can't be loaded, the row simply starts with the texts. The bitmap gets the
    // same scale the picture was loaded for, so that its logical size fits its pixels.
    if (LoadPictureResource(IDR_MAINFRAME, icon, std::max(1.0, GetContentScaleFactor())))
        row->Add(
            new wxStaticBitmap(this, wxID_ANY,
                               wxBitmap(icon, wxBITMAP_SCREEN_DEPTH, std::max(1.0, GetContentScaleFactor()))),
            0, wxALIGN_TOP | wxRIGHT, gap);
    auto* texts = new wxBoxSizer(wxVERTICAL);
    auto* name = new wxStaticText(this, 220, UiText(TextId::ProgramTitle));
    name->SetFont(name->GetFont().Bold());
    texts->Add(name, 0, wxBOTTOM, FromDIP(6));
    texts->Add(new wxStaticText(this, 221, UiText(TextId::ProgramSlogan)), 0, wxBOTTOM, FromDIP(6));
    texts->Add(new wxStaticText(this, 222, UiText(TextId::ProgramCopyright)));
    row->Add(texts, 1, wxEXPAND);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(row, 1, wxEXPAND | wxALL, gap);
    auto* ok = new wxButton(this, wxID_OK, UiText(TextId::Ok));
    sizer->Add(ok, 0, wxALIGN_RIGHT | wxLEFT | wxRIGHT | wxBOTTOM, gap);
    SetSizerAndFit(sizer);
    ok->SetDefault();
    CentreOnScreen();
}

void ShowAboutBox(wxWindow* parent) {
    std::wstring folder;
    GetProgramFolder(folder);
    const std::wstring page = ResolveAboutPagePath(LoadLocalizedString(TextId::AboutPagePath), folder);
    // An empty path means that the localised text is empty; it is tested first, so no file is
    // looked for then.
    if (!page.empty() && IsFilePresent(page)) {
        CAboutFile about(wxString(page), kAboutPageSize, parent);
        about.ShowModal();
        return;
    }
    CAboutDlg about(parent);
    about.ShowModal();
}
