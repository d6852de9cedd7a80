#pragma once
// The media thumbnail view: a grid of square thumbnails that scrolls vertically and draws its
// cells itself (a picture scaled into the cell, the first frame of a video, or the icon of the
// medium's kind), with selection by mouse and keys, a tool tip per thumbnail and the double
// click that opens the medium. Pictures and frames are made on worker threads and cached, so
// the view answers at once and shows each thumbnail when it is ready (the kind icon until then).
//
// The owner window (the media dialog) receives WM_MEDIA_SELECTION_CHANGED for each selected
// thumbnail just before the selection is dropped and WM_MEDIA_CURRENT_CHANGED after a thumbnail
// was selected; both are command events with the thumbnail's link as their string and its index
// as their int, processed before the call that caused them returns.

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <wx/event.h>
#include <wx/window.h>

#include "dialogs/core/media/ThumbnailLayout.h"
#include "dialogs/core/media/ThumbnailPainter.h"
#include "dialogs/core/media/ThumbnailViewLogic.h"
#include "platform/image/CThumbnailCache.h"

class CMedia;

wxDECLARE_EVENT(WM_MEDIA_CURRENT_CHANGED, wxCommandEvent);
wxDECLARE_EVENT(WM_MEDIA_SELECTION_CHANGED, wxCommandEvent);

class CScrollViewImages : public wxWindow, private IThumbnailOwner, private IThumbnailPictures {
public:
    static constexpr wxWindowID kDefaultId = 1001;

    explicit CScrollViewImages(wxWindow* parent, wxWindowID id = kDefaultId,
                               const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize);
    ~CScrollViewImages() override;

    // The window told of selection changes (null: none).
    void SetOwner(wxEvtHandler* owner) { m_pOwner = owner; }
    // One thumbnail selected at a time (Ctrl and Shift act like a plain click).
    void SetSingleSelection(bool single) { m_logic.SetSingleSelection(single); }

    // Filling. Each call that adds selects the new thumbnail (the last one for a list) without
    // telling the owner, and scrolls to it.
    // One thumbnail per live medium of the list, in order; info makes the tool-tip texts.
    void SetMedia(const std::vector<CMedia*>& media,
                  const std::function<std::wstring(const CMedia&)>& info = {});
    // One thumbnail per file.
    void SetFiles(const std::vector<std::wstring>& paths);
    void SetItems(std::vector<ThumbnailItem> items);
    bool AddPictureItem(const std::wstring& link, const std::wstring& info, const std::wstring& title,
                        const std::wstring& date);
    // Not added when a thumbnail shows the link already.
    bool AddIconItem(int icon, const std::wstring& link, const std::wstring& info, const std::wstring& title,
                     const std::wstring& date);
    void UpdateItem(int index, const std::wstring& link, int icon, const std::wstring& info);
    void RemoveSelectedItems();
    void Clear();
    // Selects a thumbnail as a click does (additive: as with Ctrl) and scrolls to it.
    void Select(int index, bool additive);
    void EnsureVisible(int index);

    int GetCount() const { return m_logic.GetCount(); }
    const ThumbnailItem& GetItem(int index) const { return m_logic.GetItem(index); }
    int GetCurrent() const { return m_logic.GetCurrent(); }
    const std::vector<int>& GetSelection() const { return m_logic.GetSelection(); }
    // The thumbnail under a point of the client area; -1 for none.
    int HitTest(const wxPoint& client) const;
    // The cell of a thumbnail in client coordinates (scrolled).
    wxRect GetCellRect(int index) const;
    int GetScrollPosition() const { return m_nScroll; }
    const CThumbnailLayout& GetLayout() const { return m_layout; }
    const CThumbnailViewLogic& GetLogic() const { return m_logic; }

    // The cache the thumbnails come from (the shared one unless set; tests give their own).
    void SetThumbnailCache(CThumbnailCache* cache) { m_pCache = cache; }
    // The opener of double-clicked media (tests record it).
    void SetOpener(MediaOpenerFunction opener) { m_logic.SetOpener(opener); }

    // Draws the thumbnails that lie in the client area onto dc (client coordinates).
    void DrawThumbnails(wxDC& dc);
    // The same onto any surface (the recording one in tests).
    void DrawThumbnails(gfx::IDrawingSurface& surface);

    // The event handlers, for the tests.
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftDoubleClick(wxMouseEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnMotion(wxMouseEvent& event);

private:
    void OnMediaSelectionChanged(const std::wstring& link, int index) override;
    void OnMediaCurrentChanged(const std::wstring& link, int index) override;
    void Tell(wxEventType type, const std::wstring& link, int index);
    void AfterChange();
    void UpdateScrolling();
    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnScroll(wxScrollWinEvent& event);
    void OnWheel(wxMouseEvent& event);
    void OnLeave(wxMouseEvent& event);
    void ScrollTo(int position);
    wxPoint ToContent(const wxPoint& client) const { return client + wxPoint(0, m_nScroll); }
    const CPixelBuffer* GetThumbnail(int index, gfx::Size place) override;
    const CPixelBuffer* GetIcon(int icon, gfx::Size place) override;

    CThumbnailViewLogic m_logic;
    CThumbnailLayout m_layout;
    wxEvtHandler* m_pOwner = nullptr;
    CThumbnailCache* m_pCache;
    std::shared_ptr<CThumbnailCache::Client> m_client;
    std::atomic<bool> m_bRefreshQueued{false};
    int m_nScroll = 0;
    int m_nTooltipIndex = -2;
    double m_dScale = 1.0;

    // The thumbnails of the drawing under way, kept alive until it is done.
    std::vector<CThumbnailCache::Thumbnail> m_drawn;
    // The kind icons by number and size.
    std::unordered_map<long long, CPixelBuffer> m_icons;
};
