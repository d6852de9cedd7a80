#include "platform/ui/CListCtrlQX.h"

#include <algorithm>

#include <wx/settings.h>
#include <wx/utils.h>

#include "platform/ui/CCustomToolTipCtrl.h"
#include "platform/ui/CToolTipHeaderCtrl.h"
#include "platform/ui/CWxUserInterface.h"
#include "platform/ui/ListHelpers.h"

namespace {

// How long the mouse rests on a row before its tooltip opens.
const int kTipDelay = 500;

} // namespace

CListCtrlQX::CListCtrlQX() = default;

CListCtrlQX::CListCtrlQX(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                         long style) {
    Create(parent, id, pos, size, style);
}

CListCtrlQX::~CListCtrlQX() {
    m_timerTip.Stop();
    // The base list still sends events while it takes its rows and windows down; none may
    // reach this part of the object any more.
    Unbind(wxEVT_TIMER, &CListCtrlQX::OnTipTimer, this, m_timerTip.GetId());
    Unbind(wxEVT_LIST_COL_CLICK, &CListCtrlQX::OnColumnClick, this);
    Unbind(wxEVT_LEFT_UP, &CListCtrlQX::OnLeftUp, this);
    Unbind(wxEVT_LEFT_DCLICK, &CListCtrlQX::OnLeftDoubleClick, this);
    Unbind(wxEVT_KEY_DOWN, &CListCtrlQX::OnKeyDown, this);
    Unbind(wxEVT_SET_FOCUS, &CListCtrlQX::OnSetFocus, this);
    Unbind(wxEVT_KILL_FOCUS, &CListCtrlQX::OnFocusChange, this);
    Unbind(wxEVT_MOTION, &CListCtrlQX::OnMotion, this);
    Unbind(wxEVT_LEAVE_WINDOW, &CListCtrlQX::OnLeave, this);
    Unbind(wxEVT_LIST_ITEM_FOCUSED, &CListCtrlQX::OnItemFocused, this);
    Unbind(wxEVT_MOUSEWHEEL, &CListCtrlQX::OnMouseWheel, this);
}

bool CListCtrlQX::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                         long style) {
    if (!wxListCtrl::Create(parent, id, pos, size, style | wxLC_REPORT))
        return false;
    InitHeader();
    m_timerTip.SetOwner(this);
    Bind(wxEVT_TIMER, &CListCtrlQX::OnTipTimer, this, m_timerTip.GetId());
    Bind(wxEVT_LIST_COL_CLICK, &CListCtrlQX::OnColumnClick, this);
    Bind(wxEVT_LEFT_UP, &CListCtrlQX::OnLeftUp, this);
    Bind(wxEVT_LEFT_DCLICK, &CListCtrlQX::OnLeftDoubleClick, this);
    Bind(wxEVT_KEY_DOWN, &CListCtrlQX::OnKeyDown, this);
    Bind(wxEVT_SET_FOCUS, &CListCtrlQX::OnSetFocus, this);
    Bind(wxEVT_KILL_FOCUS, &CListCtrlQX::OnFocusChange, this);
    Bind(wxEVT_MOTION, &CListCtrlQX::OnMotion, this);
    Bind(wxEVT_LEAVE_WINDOW, &CListCtrlQX::OnLeave, this);
    Bind(wxEVT_LIST_ITEM_FOCUSED, &CListCtrlQX::OnItemFocused, this);
    // The rows leave the wheel to the list, as they leave it its scroll bars.
    Bind(wxEVT_MOUSEWHEEL, &CListCtrlQX::OnMouseWheel, this);
    return true;
}

std::unique_ptr<CToolTipHeaderCtrl> MakeListHeader() {
    auto header = std::make_unique<CToolTipHeaderCtrl>();
    CToolTipInfo params;
    params.m_bRoundedCorners = true;
    params.m_nMaxDescrWidth = 0xFFFF;
    header->SetToolTipParams(params);
    return header;
}

void CListCtrlQX::InitHeader() {
    // The run's tooltip, shared by every list; a list made while no user interface runs has one
    // of its own.
    if (CUserInterfaceRun* run = CUserInterfaceRun::Current()) {
        m_pHeader = &run->SharedListHeader();
    } else {
        m_pOwnHeader = MakeListHeader();
        m_pHeader = m_pOwnHeader.get();
    }
    Sort(0, m_bAscending, false);
}

CToolTipHeaderCtrl* CListCtrlQX::GetSharedHeader() {
    CUserInterfaceRun* run = CUserInterfaceRun::Current();
    return run ? &run->SharedListHeader() : nullptr;
}

long CListCtrlQX::InsertColumn(long column, const wxString& heading, int format, int width) {
    long index = wxListCtrl::InsertColumn(column, heading, format, width);
    if (index != -1) {
        ++m_nColumnCount;
        m_captions.insert(m_captions.begin() +
                              std::min<std::size_t>(static_cast<std::size_t>(index), m_captions.size()),
                          heading);
    }
    return index;
}

bool CListCtrlQX::DeleteAllColumns() {
    for (int i = 0; i <= m_nColumnCount && wxListCtrl::GetColumnCount() > 0; ++i)
        DeleteColumn(0);
    m_nColumnCount = 0;
    m_captions.clear();
    return true;
}

bool CListCtrlQX::SetItemImage(long row, int column, int image) {
    return SetItemColumnImage(row, column, image);
}

long CListCtrlQX::FindItemByData(const int* key, int kind) const {
    if (kind != 1 || !key)
        return -1;
    const int count = GetItemCount();
    for (int row = 0; row < count; ++row)
        if (static_cast<int>(GetRowData(row)) == *key)
            return row;
    return -1;
}

void CListCtrlQX::SetHeaderTipImage(int resourceId, int imageIndex) {
    if (m_pHeader)
        m_pHeader->SetTipImage(resourceId, imageIndex);
}

void CListCtrlQX::SetHeaderTipImageFile(const wxString& path) {
    if (m_pHeader)
        m_pHeader->SetTipImageFile(path);
}

long CListCtrlQX::GetRowData(long row) const {
    return static_cast<long>(GetItemData(row));
}

int CListCtrlQX::GetColumnState(int column) const {
    for (const SortKey& key : m_sortKeys)
        if (key.column == column)
            return key.ascending ? 1 : -1;
    return 0;
}

void CListCtrlQX::Sort(int column, bool ascending, bool add) {
    wxBusyCursor wait;
    m_nSortColumn = column;
    m_bAscending = ascending;
    // A plain sort replaces the order; an added column keeps the columns sorted before it and
    // comes after them (or changes its direction where it already is one of them).
    auto same = std::find_if(m_sortKeys.begin(), m_sortKeys.end(),
                             [column](const SortKey& key) { return key.column == column; });
    if (!add)
        m_sortKeys.assign(1, SortKey{column, ascending});
    else if (same != m_sortKeys.end())
        same->ascending = ascending;
    else
        m_sortKeys.push_back(SortKey{column, ascending});
    ShowSortMarks();
}

void CListCtrlQX::ShowSortMarks() {
    const int columns = wxListCtrl::GetColumnCount();
    // The header's own mark shows one column; several sorted columns carry arrows and their
    // rank in their captions.
    const bool several = m_sortKeys.size() > 1;
    for (int column = 0; column < columns && column < static_cast<int>(m_captions.size()); ++column) {
        wxString caption = m_captions[static_cast<std::size_t>(column)];
        for (std::size_t rank = 0; several && rank < m_sortKeys.size(); ++rank)
            if (m_sortKeys[rank].column == column)
                caption += wxString::Format(" %s%d", m_sortKeys[rank].ascending ? L"\u25B2" : L"\u25BC",
                                            static_cast<int>(rank + 1));
        wxListItem item;
        item.SetMask(wxLIST_MASK_TEXT);
        if (wxListCtrl::GetColumn(column, item) && item.GetText() != caption) {
            item.SetText(caption);
            item.SetMask(wxLIST_MASK_TEXT);
            wxListCtrl::SetColumn(column, item);
        }
    }
    if (several)
        RemoveSortIndicator();
    else if (m_nSortColumn >= 0 && m_nSortColumn < columns)
        ShowSortIndicator(m_nSortColumn, m_bAscending);
}

void CListCtrlQX::OnColumnClick(wxListEvent& event) {
    const int column = event.GetColumn();
    if (column < 0)
        return;
    // Shift adds the column to those the rows are sorted by.
    Sort(column, SortAscendingAfterClick(GetColumnState(column)), wxGetKeyState(WXK_SHIFT));
    wxCommandEvent sorted(WM_LIST_SORTED, GetId());
    sorted.SetEventObject(this);
    sorted.SetInt(m_nSortColumn);
    sorted.SetExtraLong(m_bAscending ? 1 : 0);
    if (m_pOwner)
        m_pOwner->ProcessEvent(sorted);
    else if (GetParent())
        GetParent()->GetEventHandler()->ProcessEvent(sorted);
}

void CListCtrlQX::SendListNotify(int code, long itemData, int row, int key) {
    if (!GetParent())
        return;
    CListNotifyEvent event(WM_LIST_NOTIFY, GetId());
    event.SetEventObject(this);
    event.GetNotify() = LIST_NOTIFY{code, itemData, row, static_cast<unsigned short>(key)};
    GetParent()->GetEventHandler()->ProcessEvent(event);
}

int CListCtrlQX::SelectionMark() const {
    return static_cast<int>(GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_FOCUSED));
}

void CListCtrlQX::OnLeftUp(wxMouseEvent& event) {
    event.Skip();
    HideRowTip();
    wxBusyCursor wait;
    if (m_bDoubleClick) {
        // The release after a double click reports the row the double click hit.
        m_bDoubleClick = false;
        if (m_nCurrentRow != -1)
            SendListNotify(LN_ROWDBLCLK, GetRowData(m_nCurrentRow), m_nCurrentRow, 0);
        return;
    }
    int flags = 0;
    long row = HitTest(event.GetPosition(), flags);
    if (row >= 0 && (flags & wxLIST_HITTEST_ONITEM))
        SendListNotify(LN_ROWCLICK, GetRowData(row), static_cast<int>(row), 0);
    else
        row = -1;
    m_nCurrentRow = static_cast<int>(row);
}

void CListCtrlQX::OnLeftDoubleClick(wxMouseEvent& event) {
    event.Skip();
    wxBusyCursor wait;
    m_bDoubleClick = true;
    int flags = 0;
    long row = HitTest(event.GetPosition(), flags);
    if (row >= 0 && (flags & wxLIST_HITTEST_ONITEM)) {
        ClearListSelection(this);
        SetItemState(row, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                     wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
        m_nCurrentRow = static_cast<int>(row);
    }
}

void CListCtrlQX::OnKeyDown(wxKeyEvent& event) {
    // The list moves its selection first; the row it lands on is reported afterwards.
    event.Skip();
    HideRowTip();
    const int key = event.GetKeyCode();
    CallAfter([this, key]() { AfterKeyDown(key); });
}

void CListCtrlQX::AfterKeyDown(int key) {
    wxBusyCursor wait;
    const int row = SelectionMark();
    if (row < 0)
        return;
    const long data = GetRowData(row);
    if (key == WXK_RETURN || key == WXK_NUMPAD_ENTER || key == WXK_BACK) {
        ClearListSelection(this);
        SetItemState(row, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                     wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
        SendListNotify(LN_ROWKEY, data, row, key == WXK_NUMPAD_ENTER ? WXK_RETURN : key);
        m_nCurrentRow = row;
    } else if (key == WXK_DELETE || key == WXK_NUMPAD_DELETE) {
        SendListNotify(LN_ROWDELETE, data, row, WXK_DELETE);
    } else {
        SetItemState(row, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
        SendListNotify(LN_ROWKEY, data, row, key);
    }
    UpdateRowColours();
}

void CListCtrlQX::OnSetFocus(wxFocusEvent& event) {
    event.Skip();
    // The focused row becomes the one selected row again.
    const int row = SelectionMark();
    if (row >= 0) {
        ClearListSelection(this);
        SetItemState(row, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                     wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    }
    CallAfter(&CListCtrlQX::UpdateRowColours);
}

void CListCtrlQX::OnItemFocused(wxListEvent& event) {
    event.Skip();
    UpdateRowColours();
}

void CListCtrlQX::OnFocusChange(wxFocusEvent& event) {
    event.Skip();
    HideRowTip();
    CallAfter(&CListCtrlQX::UpdateRowColours);
}

wxColour CListCtrlQX::CellBackground(bool focusedRow, bool listEnabled, bool listHasFocus,
                                     const wxColour& listColour) {
    if (!focusedRow)
        return listColour;
    return listEnabled && listHasFocus ? wxColour(225, 225, 225) : wxColour(235, 235, 235);
}

void CListCtrlQX::UpdateRowColours() {
    const wxColour listColour = GetBackgroundColour();
    const long focused = SelectionMark();
    if (IsVirtual()) {
        // A virtual list keeps no row attributes: the focused row's colour is asked for when the
        // row is drawn (OnGetItemAttr).
        const long before = m_nColouredRow;
        m_nColouredRow = focused;
        if (focused != -1) {
            wxWindow* focus = FindFocus();
            const bool hasFocus = focus && (focus == this || focus->GetParent() == this);
            m_attrFocused.SetBackgroundColour(CellBackground(true, IsEnabled(), hasFocus, listColour));
            RefreshItem(focused);
        }
        if (before != -1 && before != focused && before < GetItemCount())
            RefreshItem(before);
        return;
    }
    if (m_nColouredRow != -1 && m_nColouredRow != focused && m_nColouredRow < GetItemCount())
        SetItemBackgroundColour(m_nColouredRow, listColour);
    m_nColouredRow = focused;
    if (focused != -1) {
        wxWindow* focus = FindFocus();
        const bool hasFocus = focus && (focus == this || focus->GetParent() == this);
        SetItemBackgroundColour(focused, CellBackground(true, IsEnabled(), hasFocus, listColour));
    }
}

wxItemAttr* CListCtrlQX::OnGetItemAttr(long item) const {
    return item == m_nColouredRow && m_nColouredRow != -1 ? &m_attrFocused : nullptr;
}

void CListCtrlQX::SplitTipText(const wxString& text, wxString& description, wxString& title) {
    const int split = text.Find("##");
    if (split == wxNOT_FOUND) {
        description = text;
        title.clear();
        return;
    }
    description = text.Left(static_cast<size_t>(split));
    title = text.Mid(static_cast<size_t>(split) + 2);
}

bool CListCtrlQX::ShowRowTip(long row, long column, const wxPoint& screenPoint) {
    if (!m_pHeader || row < 0 || row >= GetItemCount())
        return false;
    wxString text;
    {
        wxBusyCursor wait;
        CListGetPictureEvent request(WM_LIST_GETPICTURE, GetId());
        request.SetEventObject(this);
        request.SetItemData(GetRowData(row));
        if (GetParent())
            GetParent()->GetEventHandler()->ProcessEvent(request);
        text = request.GetTipText();
    }
    if (text.empty())
        text = GetItemText(row, static_cast<int>(std::max(0L, column)));
    if (text.empty())
        return false;
    wxString description, title;
    SplitTipText(text, description, title);
    CCustomToolTipCtrl* tip = m_pHeader->GetToolTip();
    // The tooltip belongs to the list it shows on; a new one shows the picture the parent set
    // while answering.
    if (!tip || tip->GetParent() != this)
        tip = m_pHeader->CreateToolTip(this);
    if (!tip)
        return false;
    tip->SetLabel(title);
    tip->SetDescription(description);
    tip->ShowAt(screenPoint);
    return true;
}

void CListCtrlQX::HideRowTip() {
    m_timerTip.Stop();
    m_nTipRow = -1;
    if (m_pHeader && m_pHeader->GetToolTip() && m_pHeader->GetToolTip()->IsShown())
        m_pHeader->GetToolTip()->Hide();
}

void CListCtrlQX::OnMotion(wxMouseEvent& event) {
    event.Skip();
    int flags = 0;
    long column = -1;
    long row = HitTest(event.GetPosition(), flags, &column);
    if (!(flags & wxLIST_HITTEST_ONITEM))
        row = -1;
    if (row == m_nTipRow)
        return;
    HideRowTip();
    m_nTipRow = row;
    m_nTipColumn = column;
    if (row >= 0) {
        m_ptTip = wxGetMousePosition();
        m_timerTip.StartOnce(kTipDelay);
    }
}

void CListCtrlQX::OnLeave(wxMouseEvent& event) {
    event.Skip();
    HideRowTip();
}

void CListCtrlQX::OnTipTimer(wxTimerEvent&) {
    if (m_nTipRow >= 0)
        ShowRowTip(m_nTipRow, m_nTipColumn, m_ptTip);
}

void CListCtrlQX::OnMouseWheel(wxMouseEvent& event) {
    // Every scroll step of the toolkit paints the rows at once before it moves them, and the move
    // has them painted whole once more; notches that come faster than the window is drawn would
    // each cost a paint of every shown row. The notches are added up instead and scrolled in one
    // step when the events that came with them are handled, three lines a notch as before.
    // Turns it does not add up go on to the toolkit, as does every turn while all rows are shown
    // (the window around the list may scroll then).
    if (event.GetWheelAxis() != wxMOUSE_WHEEL_VERTICAL || event.IsPageScroll() || event.GetWheelDelta() <= 0 ||
        event.HasAnyModifiers() || GetScrollRange(wxVERTICAL) <= GetScrollThumb(wxVERTICAL)) {
        event.Skip();
        return;
    }
    HideRowTip();
    // A fine-grained wheel (a touchpad) turns by parts of a notch: every third of a notch is a
    // line, and what is left over counts with the next turn.
    m_nWheelRotation += event.GetWheelRotation() * event.GetLinesPerAction();
    const int lines = m_nWheelRotation / event.GetWheelDelta();
    m_nWheelRotation -= lines * event.GetWheelDelta();
    // A turn away from the reader (a positive rotation) scrolls up.
    m_nWheelLines -= lines;
    if (m_nWheelLines != 0 && !m_bWheelScrollPending) {
        m_bWheelScrollPending = true;
        CallAfter(&CListCtrlQX::ScrollByWheel);
    }
}

void CListCtrlQX::ScrollByWheel() {
    m_bWheelScrollPending = false;
    const int lines = m_nWheelLines;
    m_nWheelLines = 0;
    const int last = std::max(0, GetScrollRange(wxVERTICAL) - GetScrollThumb(wxVERTICAL));
    const int from = GetScrollPos(wxVERTICAL);
    const int to = std::clamp(from + lines, 0, last);
    if (to == from)
        return;
    // What is still to be painted is painted where it is before the rows move: the list notes
    // which rows it shows when it paints, and forgets it only when it is told of a scroll.
    Update();
    // The scroll goes the road of a scroll bar's own, so the list learns which rows it shows.
    wxScrollWinEvent scroll(wxEVT_SCROLLWIN_THUMBTRACK, to, wxVERTICAL);
    scroll.SetEventObject(this);
    GetEventHandler()->ProcessEvent(scroll);
}
