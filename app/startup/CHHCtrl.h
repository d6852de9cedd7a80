#pragma once
// The page area of the about box: shows a local HTML page (no scripts run; the page can only
// show text, tables and pictures). Links to web addresses open in the desktop's web browser;
// links within the page move to their place; every other link is ignored.

#include <wx/html/htmlwin.h>

class CHHCtrl : public wxHtmlWindow {
public:
    CHHCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size);

    // Shows the page of a file; false when it cannot be read.
    bool Navigate(const wxString& path);
    // What a click on a link does: true when it opened the address in the web browser.
    bool FollowLink(const wxString& address);

    // The browser opener (tests put their own in): gets the address, returns success.
    using BrowserLauncher = bool (*)(const wxString& address);
    static BrowserLauncher SetBrowserLauncher(BrowserLauncher launcher);

protected:
    void OnLinkClicked(const wxHtmlLinkInfo& link) override;
    wxHtmlOpeningStatus OnOpeningURL(wxHtmlURLType type, const wxString& url,
                                     wxString* redirect) const override;
};
