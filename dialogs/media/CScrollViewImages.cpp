/*
 * Shows a scrolling grid of thumbnails and turns mouse and keyboard input into selection changes.
 * The input handlers pass a cell index or a key to m_logic, which owns the items and the selection
 * and reports changes back through the two On...Changed methods. AfterChange then brings the
 * scroll bar, the visible position and the drawing up to date. m_layout does the geometry in
 * content coordinates, and m_nScroll is the offset between those and the client area. While
 * painting, the painter calls back into GetThumbnail and GetIcon for pixels; a finished worker
 * reaches the view only through m_client.
 */
#include "dialogs/media/CScrollViewImages.h"

#include <algorithm>
#include <cmath>

#include <wx/dcbuffer.h>
#include <wx/settings.h>

#include "platform/image/PixelScaling.h"
#include "platform/ui/CWxDrawingSurface.h"
#include "platform/ui/CWxUserInterface.h"
#include "platform/ui/PictureResources.h"
#include "platform/ui/PixelImages.h"

wxDEFINE_EVENT(WM_MEDIA_CURRENT_CHANGED, wxCommandEvent);
wxDEFINE_EVENT(WM_MEDIA_SELECTION_CHANGED, wxCommandEvent);

namespace {

// Keys of the numeric pad count as their twins on the main block. A key without a meaning here
// becomes Other, which OnKeyDown still hands to the logic.
ThumbnailNavigation NavigationOf(int key) {
    switch (key) {
    case WXK_PAGEUP:
    case WXK_NUMPAD_PAGEUP:
        return ThumbnailNavigation::PageUp;
    case WXK_PAGEDOWN:
    case WXK_NUMPAD_PAGEDOWN:
        return ThumbnailNavigation::PageDown;
    case WXK_HOME:
    case WXK_NUMPAD_HOME:
        return ThumbnailNavigation::Home;
    case WXK_END:
    case WXK_NUMPAD_END:
        return ThumbnailNavigation::End;
    case WXK_UP:
    case WXK_NUMPAD_UP:
        return ThumbnailNavigation::Up;
    case WXK_DOWN:
    case WXK_NUMPAD_DOWN:
        return ThumbnailNavigation::Down;
    case WXK_LEFT:
    case WXK_NUMPAD_LEFT:
        return ThumbnailNavigation::Left;
    case WXK_RIGHT:
    case WXK_NUMPAD_RIGHT:
        return ThumbnailNavigation::Right;
    default:
        return ThumbnailNavigation::Other;
    }
}

// These keys send a key-down of their own. Without this test, pressing Ctrl ahead of a Ctrl+click
// would already reach the logic as an Other key.
bool IsModifierKey(int key) {
    switch (key) {
    case WXK_SHIFT:
    case WXK_CONTROL:
    case WXK_ALT:
    case WXK_WINDOWS_LEFT:
    case WXK_WINDOWS_RIGHT:
    case WXK_WINDOWS_MENU:
    case WXK_CAPITAL:
    case WXK_NUMLOCK:
    case WXK_SCROLL:
        return true;
    default:
        return false;
    }
}

} // namespace

// The layout gets the display scale as a fraction: at 150 % FromDIP(1000) is 1500, which gives
// 1.5. Asking for 1000 rather than 1 keeps three decimals, as FromDIP returns whole pixels.
// Without a current run m_pCache is null, and GetThumbnail then has no picture to give until a
// cache is set.
CScrollViewImages::CScrollViewImages(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size)
    : wxWindow(parent, id, pos, size, wxVSCROLL | wxWANTS_CHARS | wxBORDER_NONE | wxFULL_REPAINT_ON_RESIZE),
      m_layout(FromDIP(1000) / 1000.0),
      m_pCache(CUserInterfaceRun::Current() ? &CUserInterfaceRun::Current()->Thumbnails() : nullptr) {
    // wxAutoBufferedPaintDC in OnPaint requires this style. The system no longer erases the
    // background, so the painter is given the background colour.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW));
    // Thumbnails are made on worker threads; the view is only asked to draw again.
    m_client = std::make_shared<CThumbnailCache::Client>([this] {
        // Many thumbnails may finish before the GUI thread gets its turn; only the first finds the
        // flag false and queues a call, the others add nothing. CallAfter moves the work to the
        // GUI thread, where Refresh has to run.
        if (!m_bRefreshQueued.exchange(true))
            CallAfter([this] {
                // Cleared before Refresh, so that a thumbnail finished from here on queues a new
                // redraw and is not lost.
                m_bRefreshQueued = false;
                Refresh();
            });
    });
    Bind(wxEVT_PAINT, &CScrollViewImages::OnPaint, this);
    Bind(wxEVT_SIZE, &CScrollViewImages::OnSize, this);
    Bind(wxEVT_LEFT_DOWN, &CScrollViewImages::OnLeftDown, this);
    Bind(wxEVT_LEFT_DCLICK, &CScrollViewImages::OnLeftDoubleClick, this);
    Bind(wxEVT_KEY_DOWN, &CScrollViewImages::OnKeyDown, this);
    Bind(wxEVT_MOTION, &CScrollViewImages::OnMotion, this);
    Bind(wxEVT_LEAVE_WINDOW, &CScrollViewImages::OnLeave, this);
    Bind(wxEVT_MOUSEWHEEL, &CScrollViewImages::OnWheel, this);
    // All the scroll bar's events share one handler, which tells them apart by their type.
    for (wxEventType type : {wxEVT_SCROLLWIN_TOP, wxEVT_SCROLLWIN_BOTTOM, wxEVT_SCROLLWIN_LINEUP,
                             wxEVT_SCROLLWIN_LINEDOWN, wxEVT_SCROLLWIN_PAGEUP, wxEVT_SCROLLWIN_PAGEDOWN,
                             wxEVT_SCROLLWIN_THUMBTRACK, wxEVT_SCROLLWIN_THUMBRELEASE})
        Bind(wxEventTypeTag<wxScrollWinEvent>(type), &CScrollViewImages::OnScroll, this);
    m_logic.SetOwner(this);
    const wxSize client = GetClientSize();
    m_layout.SetClientSize(client.x, client.y);
    UpdateScrolling();
}

CScrollViewImages::~CScrollViewImages() {
    // The callback holds a plain pointer to the view, while the client is shared and handed to the
    // cache, so it can outlive the view. It has to be cut off before the members are destroyed.
    m_client->Disconnect();
}

void CScrollViewImages::SetMedia(const std::vector<CMedia*>& media,
                                 const std::function<std::wstring(const CMedia&)>& info) {
    SetItems(ThumbnailItemsFromMedia(media, info));
}

void CScrollViewImages::SetFiles(const std::vector<std::wstring>& paths) {
    std::vector<ThumbnailItem> items;
    items.reserve(paths.size());
    for (const std::wstring& path : paths)
        items.push_back(ThumbnailItemFromFile(path));
    SetItems(std::move(items));
}

void CScrollViewImages::SetItems(std::vector<ThumbnailItem> items) {
    m_logic.SetItems(std::move(items));
    AfterChange();
}

bool CScrollViewImages::AddPictureItem(const std::wstring& link, const std::wstring& info,
                                       const std::wstring& title, const std::wstring& date) {
    const bool added = m_logic.AddPictureItem(link, info, title, date);
    AfterChange();
    return added;
}

bool CScrollViewImages::AddIconItem(int icon, const std::wstring& link, const std::wstring& info,
                                    const std::wstring& title, const std::wstring& date) {
    const bool added = m_logic.AddIconItem(icon, link, info, title, date);
    AfterChange();
    return added;
}

void CScrollViewImages::UpdateItem(int index, const std::wstring& link, int icon, const std::wstring& info) {
    m_logic.UpdateItem(index, link, icon, info);
    m_nTooltipIndex = -2; // the tool tip is made anew
    AfterChange();
}

void CScrollViewImages::RemoveSelectedItems() {
    m_logic.RemoveSelectedItems();
    AfterChange();
}

void CScrollViewImages::Clear() {
    m_logic.Clear();
    m_nScroll = 0;
    AfterChange();
}

void CScrollViewImages::Select(int index, bool additive) {
    m_logic.Select(index, additive);
    AfterChange();
}

// Also takes the keyboard focus when the view is on the screen, so a selection made from code can
// move the focus here through AfterChange. An index outside the list is ignored.
void CScrollViewImages::EnsureVisible(int index) {
    if (index < 0 || index >= GetCount())
        return;
    ScrollTo(m_layout.ScrollToShow(index, m_nScroll, GetCount()));
    if (IsShownOnScreen())
        SetFocus();
}

// Has to follow every change to m_logic. The scroll range comes first, because the item count may
// have changed and the bar would otherwise limit the new position by its old range. The last
// Refresh is needed even after scrolling, as ScrollTo does nothing when the position stays the
// same.
void CScrollViewImages::AfterChange() {
    UpdateScrolling();
    const int show = m_logic.TakeIndexToShow();
    if (show >= 0)
        EnsureVisible(show);
    Refresh();
}

// The thumb is as long as the client height and the range is the whole content: with 1000 pixels
// of content in a client area of 400, the bar runs from 0 to 600. Clamping pulls the offset back
// when items go or the window grows; it relies on GetMaxScroll not being negative.
void CScrollViewImages::UpdateScrolling() {
    const int content = m_layout.GetContentHeight(GetCount());
    m_nScroll = std::clamp(m_nScroll, 0, m_layout.GetMaxScroll(GetCount()));
    SetScrollbar(wxVERTICAL, m_nScroll, m_layout.GetClientHeight(), content);
}

// Callers may pass a position beyond either end. The tool tip index is reset because another
// thumbnail may now lie under a mouse that has not moved.
void CScrollViewImages::ScrollTo(int position) {
    position = std::clamp(position, 0, m_layout.GetMaxScroll(GetCount()));
    if (position == m_nScroll)
        return;
    m_nScroll = position;
    SetScrollPos(wxVERTICAL, m_nScroll);
    m_nTooltipIndex = -2;
    Refresh();
}

// Scrolled by 200, a click at y 30 is looked up at y 230 of the content; GetCellRect goes the
// opposite way.
int CScrollViewImages::HitTest(const wxPoint& client) const {
    const wxPoint content = ToContent(client);
    return m_layout.HitTest(content.x, content.y, GetCount());
}

wxRect CScrollViewImages::GetCellRect(int index) const {
    const gfx::Rect cell = m_layout.GetCellRect(index);
    return wxRect(cell.left, cell.top - m_nScroll, cell.Width(), cell.Height());
}

// The logic calls this from inside its own methods, so the owner's handler runs before AfterChange
// has updated the scroll bar and the drawing. The view must still exist when the handler returns.
void CScrollViewImages::Tell(wxEventType type, const std::wstring& link, int index) {
    if (!m_pOwner)
        return;
    wxCommandEvent event(type, GetId());
    event.SetEventObject(this);
    event.SetString(link);
    event.SetInt(index);
    m_pOwner->ProcessEvent(event);
}

void CScrollViewImages::OnMediaSelectionChanged(const std::wstring& link, int index) {
    Tell(WM_MEDIA_SELECTION_CHANGED, link, index);
}

void CScrollViewImages::OnMediaCurrentChanged(const std::wstring& link, int index) {
    Tell(WM_MEDIA_CURRENT_CHANGED, link, index);
}

// The event is not skipped, so the focus has to be set by hand. A click between or below the
// thumbnails leaves the selection as it is.
void CScrollViewImages::OnLeftDown(wxMouseEvent& event) {
    SetFocus();
    const int index = HitTest(event.GetPosition());
    if (index >= 0) {
        m_logic.Click(index, event.ControlDown(), event.ShiftDown());
        AfterChange();
    }
}

void CScrollViewImages::OnLeftDoubleClick(wxMouseEvent& event) {
    const int index = HitTest(event.GetPosition());
    if (index < 0) {
        event.Skip();
        return;
    }
    m_logic.Open(index);
    AfterChange();
    SetFocus();
}

void CScrollViewImages::OnKeyDown(wxKeyEvent& event) {
    const int key = event.GetKeyCode();
    // Tab leaves the view as everywhere else; modifiers alone and Alt combinations (mnemonics,
    // accelerators) are not keys of the view; Escape closes the dialog.
    if (key == WXK_TAB) {
        // With wxWANTS_CHARS the Tab key arrives here instead of moving the focus, so the move is
        // started explicitly.
        Navigate(event.ShiftDown() ? wxNavigationKeyEvent::IsBackward : wxNavigationKeyEvent::IsForward);
        return;
    }
    if (IsModifierKey(key) || event.AltDown() || key == WXK_ESCAPE) {
        event.Skip();
        return;
    }
    // The column count is read at each key press, since it can change with the window's width.
    m_logic.Key(NavigationOf(key), m_layout.GetColumns(), event.ControlDown(), event.ShiftDown());
    AfterChange();
}

void CScrollViewImages::OnMotion(wxMouseEvent& event) {
    event.Skip();
    const int index = HitTest(event.GetPosition());
    // HitTest gives -1 for empty space, so -2 stands for "not known" and differs from both: the
    // next motion then sets or removes the tool tip in any case.
    if (index == m_nTooltipIndex)
        return;
    m_nTooltipIndex = index;
    if (index < 0)
        UnsetToolTip();
    else
        SetToolTip(wxString(m_logic.GetTooltip(index)));
}

void CScrollViewImages::OnLeave(wxMouseEvent& event) {
    event.Skip();
    m_nTooltipIndex = -2;
}

// With a row step of 90 and a delta of 120, a rotation of 120 moves up 90 pixels and one of 30
// moves up 22. Multiplying before dividing keeps such small rotations from becoming 0. The test
// for a zero delta guards the division.
void CScrollViewImages::OnWheel(wxMouseEvent& event) {
    if (event.GetWheelAxis() != wxMOUSE_WHEEL_VERTICAL || event.GetWheelDelta() == 0) {
        event.Skip();
        return;
    }
    // A notch scrolls one row; finer wheels and touch pads in proportion.
    ScrollTo(m_nScroll - event.GetWheelRotation() * m_layout.GetLineStep() / event.GetWheelDelta());
}

// Line and page events move from the current offset, while dragging the thumb brings its own
// position. The sum may leave the range, as when a step of 90 up from 10 gives -80; ScrollTo makes
// that 0.
void CScrollViewImages::OnScroll(wxScrollWinEvent& event) {
    if (event.GetOrientation() != wxVERTICAL)
        return;
    const wxEventType type = event.GetEventType();
    int position = m_nScroll;
    if (type == wxEVT_SCROLLWIN_TOP)
        position = 0;
    else if (type == wxEVT_SCROLLWIN_BOTTOM)
        position = m_layout.GetMaxScroll(GetCount());
    else if (type == wxEVT_SCROLLWIN_LINEUP)
        position -= m_layout.GetLineStep();
    else if (type == wxEVT_SCROLLWIN_LINEDOWN)
        position += m_layout.GetLineStep();
    else if (type == wxEVT_SCROLLWIN_PAGEUP)
        position -= m_layout.GetPageStep();
    else if (type == wxEVT_SCROLLWIN_PAGEDOWN)
        position += m_layout.GetPageStep();
    else
        position = event.GetPosition();
    ScrollTo(position);
}

void CScrollViewImages::OnSize(wxSizeEvent& event) {
    event.Skip();
    const wxSize client = GetClientSize();
    // The layout needs the new size first, because UpdateScrolling takes the content height and
    // the greatest offset from it.
    m_layout.SetClientSize(client.x, client.y);
    UpdateScrolling();
    Refresh();
}

void CScrollViewImages::OnPaint(wxPaintEvent&) {
    wxAutoBufferedPaintDC dc(this);
    DrawThumbnails(dc);
}

void CScrollViewImages::DrawThumbnails(wxDC& dc) {
    // The surface's units are the client area's pixels.
    CWxDrawingSurface surface(dc, 96, 96);
    DrawThumbnails(surface);
}

void CScrollViewImages::DrawThumbnails(gfx::IDrawingSurface& surface) {
    const wxColour background = GetBackgroundColour();
    ::DrawThumbnails(surface, m_layout, m_logic, m_nScroll, GetContentScaleFactor(),
                     gfx::Colour{background.Red(), background.Green(), background.Blue()}, *this);
    // Only now may the shared thumbnails be let go: the painter was working with plain pointers to
    // their pixels.
    m_drawn.clear();
}

// Null means there is nothing to draw yet or at all. The request carries m_client, whose callback
// leads to a redraw that asks again. The size is part of the key, so one link shown at two sizes
// makes two entries.
const CPixelBuffer* CScrollViewImages::GetThumbnail(int index, gfx::Size place) {
    if (!m_pCache)
        return nullptr;
    const ThumbnailKey key{GetItem(index).link,
                           m_logic.GetContent(index) == ThumbnailContent::VideoFrame
                               ? ThumbnailSource::VideoFrame
                               : ThumbnailSource::Picture,
                           place.cx, place.cy};
    CThumbnailCache::Thumbnail pixels;
    if (m_pCache->Get(key, m_client, pixels) != CThumbnailCache::State::Ready || !pixels)
        return nullptr;
    // The returned pointer is only as good as this reference, which keeps the pixels alive even if
    // the cache drops them during the drawing.
    m_drawn.push_back(pixels);
    return pixels.get();
}

// Icon number, width and height share one key, with 20 bits for each side, so keys stay distinct
// while both sides are below 1048576 pixels. Entries stay for the life of the view, and pointers
// to them remain valid when the map grows.
const CPixelBuffer* CScrollViewImages::GetIcon(int icon, gfx::Size place) {
    const long long key =
        (static_cast<long long>(icon) << 40) | (static_cast<long long>(place.cx) << 20) | place.cy;
    auto found = m_icons.find(key);
    if (found == m_icons.end()) {
        // Drawn anew at the size it is shown at, so that it stays sharp.
        CPixelBuffer pixels;
        const wxSize own = GetPictureResourceSize(icon);
        wxImage image;
        // The scale sets the icon's longer side against the shorter side of the place: an icon of
        // 32 x 16 in a place of 96 x 64 is loaded at 64 / 32 = 2. The test for a positive size
        // keeps the division from meeting a zero.
        if (own.x > 0 && own.y > 0 &&
            LoadPictureResource(icon, image,
                                static_cast<double>(std::min(place.cx, place.cy)) / std::max(own.x, own.y))) {
            const PixelSize fit = FitPictureInto(image.GetWidth(), image.GetHeight(), place.cx, place.cy);
            if (fit.width > 0 && fit.height > 0 &&
                (fit.width != image.GetWidth() || fit.height != image.GetHeight()))
                image.Rescale(fit.width, fit.height, wxIMAGE_QUALITY_HIGH);
            PixelsFromImage(image, pixels);
        }
        // A failed load is stored as an empty buffer too, so it is not tried again at each
        // painting; the caller gets null for it.
        found = m_icons.emplace(key, std::move(pixels)).first;
    }
    return found->second.IsEmpty() ? nullptr : &found->second;
}
