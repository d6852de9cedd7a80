/*
 * Shows a local page in a wxHtmlWindow and filters what a click or a load may do. OnLinkClicked
 * leaves "#" anchors to the base class and hands other links to FollowLink, which passes web
 * addresses to a replaceable launcher. OnOpeningURL decides what the page loader itself may open.
 */
#include "app/startup/CHHCtrl.h"

#include <wx/filename.h>
#include <wx/utils.h>

#include "app/startup/AboutLayout.h"
#include "platform/ui/PictureResources.h"

namespace {

bool LaunchBrowser(const wxString& address) {
    return wxLaunchDefaultBrowser(address);
}

// Shared by all controls, so a replaced launcher stays in force until it is set back with the
// returned pointer.
CHHCtrl::BrowserLauncher g_launcher = LaunchBrowser;

} // namespace

CHHCtrl::CHHCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size)
    : wxHtmlWindow(parent, id, pos, size, wxHW_SCROLLBAR_AUTO | wxBORDER_NONE) {
    EnsureImageHandlers();
}

CHHCtrl::BrowserLauncher CHHCtrl::SetBrowserLauncher(BrowserLauncher launcher) {
    BrowserLauncher previous = g_launcher;
    // Null restores the default, which lets FollowLink call the pointer without a check.
    g_launcher = launcher ? launcher : LaunchBrowser;
    return previous;
}

bool CHHCtrl::Navigate(const wxString& path) {
    return LoadFile(wxFileName(path));
}

bool CHHCtrl::FollowLink(const wxString& address) {
    if (!IsWebLink(address.ToStdWstring()))
        return false;
    return g_launcher(address);
}

void CHHCtrl::OnLinkClicked(const wxHtmlLinkInfo& link) {
    const wxString href = link.GetHref();
    // A place within the page.
    if (href.StartsWith("#")) {
        wxHtmlWindow::OnLinkClicked(link);
        return;
    }
    FollowLink(href);
}

wxHtmlOpeningStatus CHHCtrl::OnOpeningURL(wxHtmlURLType type, const wxString& url, wxString* redirect) const {
    // The page may show its own pictures and nothing from elsewhere: no network, no other pages.
    if (type == wxHTML_URL_IMAGE && !IsWebLink(url.ToStdWstring()))
        return wxHtmlWindow::OnOpeningURL(type, url, redirect);
    if (type == wxHTML_URL_PAGE)
        return wxHtmlWindow::OnOpeningURL(type, url, redirect);
    return wxHTML_BLOCK;
}
