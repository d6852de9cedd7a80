/*
 * Joins a toolbar, a virtual list and a find dialog around one pane model, and leaves filling,
 * menus and row actions to the derived pane. The model holds rows, sort order and search text; the
 * list shows them, so each change goes to the model first and ShowRows follows. Find dialogs are
 * separate windows that call back through IFindOwner, which is why the pane keeps weak references
 * to them and detaches them before it goes. Column widths follow the pane's size, with
 * m_nListWidth as the width they were last fitted to.
 */
#include "views/panes/CPersonViewBase.h"

#include <wx/choice.h>
#include <wx/dcclient.h>
#include <wx/imaglist.h>
#include <wx/menu.h>
#include <wx/settings.h>
#include <wx/textctrl.h>
#include <wx/aui/auibar.h>

#include "session/commands/CommandIds.h"
#include "session/family/CFamilySession.h"
#include "platform/loc/Localization.h"
#include "platform/ui/CListGetPictureEvent.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/PictureResources.h"
#include "resources/texts/TextIds.h"
#include "views/common/ViewPictures.h"
#include "views/panes/CPersonListCtrl.h"

namespace {

// Text ids of the two entries in the search type list.
enum : int { kSearchInName = TextId::SearchInGivenNames, kSearchInSurname = TextId::SearchInSurnames };

// A tool's tooltip from its command's text: the short name after the line break, the description
// before it.
wxString ToolTip(int commandId) {
    // A text "Long\nShort" has its break at 4: Mid(5) gives "Short", Left(4) gives "Long", and the
    // tooltip becomes "Short\nLong". A text without a break is used whole.
    const wxString text(LoadLocalizedString(commandId));
    const int split = text.Find('\n');
    if (split == wxNOT_FOUND)
        return text;
    return text.Mid(static_cast<size_t>(split) + 1) + "\n" + text.Left(static_cast<size_t>(split));
}

// The width the columns are made for when the pane has no size yet.
constexpr int kDefaultListWidth = 400;
// The search text is never narrower than this; it grows with the pane.
constexpr int kSearchFieldMinWidth = 60;

} // namespace

CPersonViewBase::CPersonViewBase(wxWindow* parent, wxWindowID id, CFamilySession& session, int paneKind,
                                 std::unique_ptr<CPaneModel> model)
    : wxPanel(parent, id, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxCLIP_CHILDREN),
      m_session(session), m_model(std::move(model)), m_nPaneKind(paneKind) {
    // The list works on the pane's own model, which the initializer list has already taken over,
    // so the list can be made here.
    m_list = new CPersonListCtrl(this, paneKind, *m_model);
    m_images.reset(CreateGenderImageList());
    // SetImageList leaves the images in the pane's ownership; the destructor takes them from the
    // list again.
    m_list->SetImageList(m_images.get(), wxIMAGE_LIST_SMALL);
    m_list->SetHeaderTipImage(IDB_PERSON_PLACEHOLDER_2, 0);
    CreateToolBar();

    Bind(wxEVT_SIZE, &CPersonViewBase::OnSize, this);
    Bind(wxEVT_PAINT, &CPersonViewBase::OnPaint, this);
    Bind(wxEVT_SHOW, &CPersonViewBase::OnShow, this);
    // The pane has nothing to type into itself, so focus given to it goes on to the list.
    // ShowContextMenu relies on this.
    Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent&) { m_list->SetFocus(); });
    Bind(wxEVT_CONTEXT_MENU, [this](wxContextMenuEvent& event) {
        wxPoint point = event.GetPosition();
        // A menu opened from the keyboard carries no position; the list's top left corner is used
        // instead, converted to screen coordinates as for a mouse click.
        if (point == wxDefaultPosition)
            point = ClientToScreen(m_list->GetPosition());
        ShowContextMenu(point);
    });
    Bind(WM_LIST_NOTIFY, [this](CListNotifyEvent& event) { OnListNotify(event.GetNotify()); });
    Bind(WM_LIST_SORTED, [this](wxCommandEvent&) { SortRows(); });
    Bind(WM_LIST_GETPICTURE,
         [this](CListGetPictureEvent& event) { event.SetTipText(GetRowPicture(event.GetItemData())); });

    // Runs last because it needs both the toolbar and the list.
    AdjustLayout();
}

CPersonViewBase::~CPersonViewBase() {
    DetachFindDialogs();
    // The child list is destroyed by the base class after this class's members, m_images among
    // them, so it must let go of the images now.
    m_list->SetImageList(nullptr, wxIMAGE_LIST_SMALL);
}

void CPersonViewBase::CreateToolBar() {
    // The search text takes what the tools and the search type leave of the pane's width, so
    // that it shows in a pane of the default width too.
    m_toolBar = new wxAuiToolBar(this, m_nPaneKind == PANE_PERSONS ? ID_TOOLBAR_PERSONS : ID_TOOLBAR_INDIVIDUALS,
                                 wxDefaultPosition, wxDefaultSize,
                                 wxAUI_TB_HORIZONTAL | wxAUI_TB_PLAIN_BACKGROUND | wxAUI_TB_NO_AUTORESIZE);
    m_toolBar->SetToolBitmapSize(FromDIP(wxSize(16, 16)));
    m_toolBar->AddTool(Cmd::PaneEdit, wxString(), PaneToolPicture(PANE_TOOL_EDIT), ToolTip(Cmd::PaneEdit));
    m_searchType = new wxChoice(m_toolBar, Cmd::PaneSearchType);
    m_searchType->Append(wxString(LoadLocalizedString(kSearchInSurname)));
    m_searchType->Append(wxString(LoadLocalizedString(kSearchInName)));
    // SetSelection sends no event, so the model hears of the search type only when the user
    // chooses one.
    m_searchType->SetSelection(0);
    if (wxFont* font = GetGlobalFont(0))
        m_searchType->SetFont(*font);
    m_toolBar->AddControl(m_searchType);
    m_searchText = new wxTextCtrl(m_toolBar, Cmd::PaneSearchText, wxString(), wxDefaultPosition,
                                  FromDIP(wxSize(kSearchFieldMinWidth, -1)), wxTE_PROCESS_ENTER);
    m_searchText->SetMinSize(FromDIP(wxSize(kSearchFieldMinWidth, -1)));
    if (wxFont* font = GetGlobalFont(0))
        m_searchText->SetFont(*font);
    // Proportion 1 makes the search text the one item that stretches with the toolbar.
    m_toolBar->AddControl(m_searchText)->SetProportion(1);
    m_toolBar->AddTool(Cmd::PaneSearch, wxString(), PaneToolPicture(PANE_TOOL_SEARCH), ToolTip(Cmd::PaneSearch));
    // The extended search is the ribbon's command; the tool keeps the pane's own tooltip.
    if (m_nPaneKind == PANE_PERSONS)
        m_toolBar->AddTool(Cmd::ExtendedSearch, wxString(), PaneToolPicture(PANE_TOOL_EXTENDED_SEARCH),
                           ToolTip(TextId::PaneExtendedSearchTip));
    m_toolBar->Realize();

    // The search type is the entry's position: 0 surnames, 1 given names.
    m_searchType->Bind(wxEVT_CHOICE,
                       [this](wxCommandEvent& event) { m_model->SetSearchType(event.GetSelection()); });
    m_searchText->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { OnSearchTextChanged(); });
    // Return in the search edit searches when there is a text, and goes no further either way.
    m_searchText->Bind(wxEVT_TEXT_ENTER, [this](wxCommandEvent&) {
        if (!m_searchText->GetValue().empty())
            OnSearch();
    });
}

bool CPersonViewBase::HasKnownPersons() const {
    return m_session.HasKnownPersons();
}

void CPersonViewBase::UpdateDocument(bool createColumns) {
    wxBusyCursor wait;
    FillPersonView(createColumns);
}

void CPersonViewBase::ResetList() {
    // The model is emptied before ShowRows, so that the list takes over the empty state.
    m_model->Clear();
    m_list->ShowRows();
    ShowSortMarks();
    // The dialog stays open and still sends its requests here; the next search makes a new one.
    m_findDialog = nullptr;
}

void CPersonViewBase::CreateColumns() {
    m_list->DeleteAllColumns();
    // The width is the list's client width less 2, else the pane's, else the default. A list not
    // yet laid out gives 0 - 2 = -2 and so falls through to the pane.
    int width = m_list->GetClientSize().x - 2;
    if (width <= 0)
        width = GetClientSize().x;
    if (width <= 0)
        width = FromDIP(kDefaultListWidth);
    int position = 0;
    for (const PaneColumn& column : m_model->Columns())
        m_list->InsertColumn(position++, wxString(column.caption), wxLIST_FORMAT_LEFT,
                             InitialColumnWidth(column.kind, width));
    // The starting width from which AdjustLayout scales the columns at the next resize.
    m_nListWidth = m_list->GetClientSize().x;
    ShowSortMarks();
}

void CPersonViewBase::ShowSortMarks() {
    const auto& sort = m_model->GetSort();
    // The first key starts a new sort (last argument false) and later keys are added to it. With
    // two keys the calls end in false, then true.
    for (std::size_t i = 0; i < sort.size(); ++i)
        m_list->Sort(sort[i].column, sort[i].ascending, i > 0);
}

void CPersonViewBase::OnSearchTextChanged() {
    m_model->SetSearchText(m_searchText->GetValue().ToStdWstring());
    // An open find dialog follows the typing in the toolbar.
    if (m_findDialog)
        m_findDialog->SetFindText(m_searchText->GetValue());
}

void CPersonViewBase::OnSearch() {
    m_model->SetSearchText(m_searchText->GetValue().ToStdWstring());
    if (!m_findDialog) {
        m_findDialog = new CResFindTextDlg(this, this, &m_session);
        // m_findDialog is the dialog in use, while this list also keeps those that ResetList let
        // go, for the destructor to detach.
        m_findDialogs.emplace_back(m_findDialog.get());
    }
    m_findDialog->SetFindTextAndShow(wxString(m_model->GetSearchText()), HidesExtendedSearch());
}

int CPersonViewBase::OnFindRequest(const FindRequest& request) {
    // ChangeValue sends no text event, so OnSearchTextChanged does not run and write the text back
    // into the dialog that is asking.
    m_searchText->ChangeValue(wxString(request.strText));
    const int row = m_model->OnFindRequest(request);
    if (row != -1) {
        m_list->SelectRow(row);
        // Lets the derived pane react to the hit; the person list makes it the document's selected
        // person. A search without a hit (-1) leaves the selection alone.
        OnRowSelected(m_model->RowId(row));
    }
    return row;
}

void CPersonViewBase::OnFindClosing() {
    m_findDialog = nullptr;
}

void CPersonViewBase::DetachFindDialogs() {
    // The weak references of dialogs already destroyed are empty and are skipped.
    for (wxWeakRef<CResFindTextDlg>& dialog : m_findDialogs)
        if (dialog)
            dialog->DetachOwner();
    m_findDialogs.clear();
    m_findDialog = nullptr;
}

void CPersonViewBase::SortRows() {
    if (!HasFocus() && !m_list->HasFocus())
        m_list->SetFocus();
    // Taken before sorting, because afterwards the row number belongs to another record. If id 17
    // moves from row 3 to row 0, RowOfId(17) gives 0 and that row is selected; id 0 selects
    // nothing.
    const int selectedId = m_model->RowId(static_cast<int>(m_list->GetSelectedRow()));
    std::vector<CPaneModel::ColumnSort> sort;
    for (const CListCtrlQX::SortKey& key : m_list->GetSortKeys())
        sort.push_back(CPaneModel::ColumnSort{key.column, key.ascending});
    m_model->Sort(sort);
    m_list->ShowRows();
    // The selected record keeps its selection in its new place.
    if (selectedId != 0)
        m_list->SelectRow(m_model->RowOfId(selectedId));
}

void CPersonViewBase::AdjustLayout() {
    if (!m_toolBar || !m_list)
        return;
    const wxSize client = GetClientSize();
    const int toolHeight = m_toolBar->GetBestSize().y;
    m_toolBar->SetSize(0, 0, client.x, toolHeight);
    // Read before the list is resized, as the columns are scaled from this old width to the new
    // one.
    const int oldWidth = m_nListWidth;
    // Leaves one pixel on every side for the frame that OnPaint draws. A pane of 300 x 400 with a
    // toolbar 28 high puts the list at (1, 29) with size 298 x 370, ending at 299 and 399. In a
    // very small pane the size stops at 0.
    m_list->SetSize(1, toolHeight + 1, std::max(0, client.x - 2), std::max(0, client.y - toolHeight - 2));
    const int newWidth = m_list->GetClientSize().x;
    std::vector<int> widths;
    for (int column = 0; column < m_list->wxListCtrl::GetColumnCount(); ++column)
        widths.push_back(m_list->GetColumnWidth(column));
    const std::vector<int> scaled = RescaleColumnWidths(widths, oldWidth, newWidth);
    for (std::size_t column = 0; column < scaled.size(); ++column)
        if (scaled[column] != widths[column])
            m_list->SetColumnWidth(static_cast<int>(column), scaled[column]);
    m_nListWidth = newWidth;
}

void CPersonViewBase::ShowContextMenu(const wxPoint& screenPoint) {
    // The menu belongs to this function. PopupMenu returns only once the menu is closed, so it
    // lives long enough.
    std::unique_ptr<wxMenu> menu(CreateContextMenu());
    if (!menu)
        return;
    if (m_list->GetSelectedRow() < 0)
        SetFocus();
    PopupMenu(menu.get(), ScreenToClient(screenPoint));
}

void CPersonViewBase::OnSize(wxSizeEvent& event) {
    event.Skip();
    AdjustLayout();
}

void CPersonViewBase::OnPaint(wxPaintEvent&) {
    // The paint DC is made even when nothing is drawn, since wxWidgets requires one in every paint
    // handler.
    wxPaintDC dc(this);
    if (!m_list)
        return;
    wxRect frame = m_list->GetRect();
    frame.Inflate(1);
    dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW)));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRectangle(frame);
}

void CPersonViewBase::OnShow(wxShowEvent& event) {
    event.Skip();
    // The find dialog comes and goes with its pane.
    if (m_findDialog)
        m_findDialog->Show(event.IsShown());
}
