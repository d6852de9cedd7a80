/*
 * Shows a finished log as a list of header rows and a tree whose items are created on demand.
 * Building the tree creates the root and its direct children; deeper items appear when their
 * parent is about to expand, through OnExpanding and FillChildren. Tree items do not copy their
 * nodes but point to them, so m_root and m_lineNodes must keep those nodes at fixed addresses
 * while the tree exists. Once an item is open, OnExpanded closes its siblings, and OnSize keeps
 * the list's columns in proportion.
 */
#include "gedcom/ui/GedcomLogDialog.h"

#include <wx/button.h>
#include <wx/display.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>
#include <wx/settings.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include "gedcom/log/GedcomLog.h"
#include "gedcom/ui/GedcomDialogParts.h"
#include "resources/texts/TextIds.h"

#include <algorithm>

namespace GEDCOMParser {

namespace {

// The node an item shows, and whether its children are made.
class CNodeData : public wxTreeItemData {
public:
    // The tree control owns this object and deletes it with its item, but the node belongs to the
    // dialog and is only pointed to.
    explicit CNodeData(const LogTreeNode* node) : m_pNode(node) {}
    const LogTreeNode* m_pNode;
    // Set by FillChildren on the first pass; without it, opening an item a second time would add
    // its children again.
    bool m_bFilled = false;
};

} // namespace

GedcomLogDialog::GedcomLogDialog(std::shared_ptr<GedcomLog> log, wxWindow* parent)
    : wxDialog(parent, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      m_pLog(std::move(log)) {
    SetUpGedcomDialog(this, TextId::GedcomLog);
    const int gap = FromDIP(10);

    auto* main = new wxBoxSizer(wxVERTICAL);
    main->Add(new wxStaticText(this, IDC_LIST_LABEL, GedcomDialogText(TextId::GedcomHeader)), 0,
              wxLEFT | wxRIGHT | wxTOP, gap);
    m_listHeader = new wxListCtrl(this, IDC_HEADER_LIST, wxDefaultPosition, wxSize(-1, FromDIP(190)),
                                  wxLC_REPORT | wxLC_SINGLE_SEL | wxBORDER_THEME);
    main->Add(m_listHeader, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, gap / 2);
    main->Add(new wxStaticText(this, IDC_TREE_LABEL, GedcomDialogText(TextId::LogLabel)), 0,
              wxLEFT | wxRIGHT | wxTOP, gap);
    m_treeLog = new wxTreeCtrl(this, IDC_LOG_TREE, wxDefaultPosition, wxDefaultSize,
                               wxTR_HAS_BUTTONS | wxTR_LINES_AT_ROOT | wxTR_SINGLE | wxBORDER_THEME);
    main->Add(m_treeLog, 1, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, gap / 2);
    auto* ok = new wxButton(this, wxID_OK, GedcomDialogText(TextId::GedcomLogOk));
    ok->SetDefault();
    main->Add(ok, 0, wxALIGN_RIGHT | wxALL, gap);
    SetSizer(main);
    SetMinSize(FromDIP(wxSize(680, 540)));
    SetSize(FromDIP(wxSize(760, 620)));
    CentreOnParent();

    // Shows the wait cursor until the constructor returns, as filling the tree can take a while
    // with a large log.
    wxBusyCursor busy;
    FillHeaderList();
    FillLogTree();
    WidenForFirstItems();
    // The tree handlers are bound after the first filling, so the root's expansion in FillLogTree
    // does not reach them; that is why FillLogTree fills the root itself.
    m_treeLog->Bind(wxEVT_TREE_ITEM_EXPANDING, &GedcomLogDialog::OnExpanding, this);
    m_treeLog->Bind(wxEVT_TREE_ITEM_EXPANDED, &GedcomLogDialog::OnExpanded, this);
    m_listHeader->Bind(wxEVT_SIZE, &GedcomLogDialog::OnSize, this);
}

void GedcomLogDialog::FillHeaderList() {
    // Before the first layout the list may not have a usable width yet, and then 660 units stand
    // in for it.
    const int width = m_listHeader->GetClientSize().GetWidth() > 0 ? m_listHeader->GetClientSize().GetWidth()
                                                                   : FromDIP(660);
    m_listHeader->AppendColumn(GedcomDialogText(TextId::Tag), wxLIST_FORMAT_LEFT, width / 4);
    // Leaves 40 units free at the right edge. At a scale of 1, a width of 660 gives 165 for the
    // tag and 660 - 165 - 40 = 455 for the value; in a very narrow list the value column still
    // gets 40.
    m_listHeader->AppendColumn(GedcomDialogText(TextId::Value), wxLIST_FORMAT_LEFT,
                               std::max(FromDIP(40), width - width / 4 - FromDIP(40)));
    for (const auto& [name, value] : GedcomLogTree::HeaderRows(m_pLog.get())) {
        // Inserting at the current count appends the row, which keeps the order of HeaderRows. The
        // returned index is then used to set the second column.
        const long row = m_listHeader->InsertItem(m_listHeader->GetItemCount(), name);
        m_listHeader->SetItem(row, 1, value);
    }
}

// Stores the address of the node in the item, so the caller must pass a node that stays in place
// for the life of the dialog, never a temporary. An invalid parent makes the item the root.
wxTreeItemId GedcomLogDialog::AddNode(const wxTreeItemId& parent, const LogTreeNode& node) {
    const wxTreeItemId item = parent.IsOk()
                                  ? m_treeLog->AppendItem(parent, node.text, -1, -1, new CNodeData(&node))
                                  : m_treeLog->AddRoot(node.text, -1, -1, new CNodeData(&node));
    if (node.bold)
        m_treeLog->SetItemBold(item);
    // Shows the expand button although no child items exist yet; without it, the user could not
    // open the item and its children would never be made.
    m_treeLog->SetItemHasChildren(item, node.HasChildren());
    return item;
}

void GedcomLogDialog::FillLogTree() {
    // The tree must be stored in the member before items are made from it, since they keep
    // pointers into it. Assigning m_root again later would leave those pointers dangling.
    m_root = GedcomLogTree::Build(m_pLog.get());
    const wxTreeItemId root = AddNode(wxTreeItemId(), m_root);
    FillChildren(root);
    m_treeLog->Expand(root);
}

void GedcomLogDialog::WidenForFirstItems() {
    // The items the tree opens with (the groups and the end messages) are read whole without
    // scrolling: the window grows for the longest of them, within the screen.
    const wxTreeItemId root = m_treeLog->GetRootItem();
    if (!root.IsOk())
        return;
    // Gives the tree its real size now, because the calculation below compares the window's width
    // with the tree's client width.
    Layout();
    int right = 0;
    wxTreeItemIdValue cookie;
    for (wxTreeItemId item = m_treeLog->GetFirstChild(root, cookie); item.IsOk();
         item = m_treeLog->GetNextChild(root, cookie)) {
        wxRect text;
        // Measures the text alone. An item without a rectangle at the moment returns false and
        // does not count.
        if (m_treeLog->GetBoundingRect(item, text, true))
            right = std::max(right, text.GetRight());
    }
    // Beside the text: a margin and room for a vertical scroll bar; around the tree, what the
    // window has beside the tree's client area now.
    const int treeWidth = right + FromDIP(12) + wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, m_treeLog);
    // Example: with treeWidth 829, a window of 760 and a client width of 720, the surroundings
    // take 40 and the window needs 869.
    const int needed = treeWidth + GetSize().GetWidth() - m_treeLog->GetClientSize().GetWidth();
    const int screen = wxDisplay::GetFromWindow(this);
    // A window that is on no display is measured against the first one.
    const int display =
        wxDisplay(screen == wxNOT_FOUND ? 0u : static_cast<unsigned>(screen)).GetClientArea().GetWidth();
    // The display limits the growth, but never below the minimum width: if 2000 is needed on a
    // display of 1920 the result is 1920, and on one of 600 it is the scaled minimum.
    const int width = std::min(needed, std::max(GetMinSize().GetWidth(), display));
    // The window only grows, and its height stays. It is centred again because its width has
    // changed.
    if (width > GetSize().GetWidth()) {
        SetSize(wxSize(width, GetSize().GetHeight()));
        CentreOnParent();
    }
}

void GedcomLogDialog::FillChildren(const wxTreeItemId& item) {
    auto* data = item.IsOk() ? static_cast<CNodeData*>(m_treeLog->GetItemData(item)) : nullptr;
    // An invalid item, one without data and one already filled are left alone, so repeated calls
    // do no harm.
    if (!data || data->m_bFilled)
        return;
    data->m_bFilled = true;
    const LogTreeNode* node = data->m_pNode;
    if (!node->children.empty()) {
        // These children live inside the parent node, so their addresses hold as long as the
        // parent's does.
        for (const LogTreeNode& child : node->children)
            AddNode(item, child);
    } else if (node->lines && m_pLog) {
        // Line nodes are made only now, so the dialog must keep them: in a local vector they would
        // be gone on return while the items still pointed to them. Adding at the end of a deque
        // leaves its earlier elements in place.
        m_lineNodes.push_back(GedcomLogTree::LineChildren(*m_pLog, *node));
        for (const LogTreeNode& child : m_lineNodes.back())
            AddNode(item, child);
    }
}

// This event comes before the item opens, so its children are there in time to be shown.
void GedcomLogDialog::OnExpanding(wxTreeEvent& event) {
    FillChildren(event.GetItem());
}

void GedcomLogDialog::OnExpanded(wxTreeEvent& event) {
    // One branch of a level is open at a time.
    const wxTreeItemId item = event.GetItem();
    const wxTreeItemId parent = m_treeLog->GetItemParent(item);
    // The root has no parent and so no siblings to close.
    if (!parent.IsOk())
        return;
    wxTreeItemIdValue cookie;
    for (wxTreeItemId sibling = m_treeLog->GetFirstChild(parent, cookie); sibling.IsOk();
         sibling = m_treeLog->GetNextChild(parent, cookie))
        if (sibling != item && m_treeLog->IsExpanded(sibling))
            m_treeLog->Collapse(sibling);
}

void GedcomLogDialog::OnSize(wxSizeEvent& event) {
    // Lets the list control go on with its own handling of the size change.
    event.Skip();
    if (!m_listHeader || m_listHeader->GetColumnCount() < 2)
        return;
    const int width = m_listHeader->GetClientSize().GetWidth();
    if (width <= 0)
        return;
    // The same split as in FillHeaderList; the two must be changed together, or the columns jump
    // on the first resize.
    m_listHeader->SetColumnWidth(0, width / 4);
    m_listHeader->SetColumnWidth(1, std::max(FromDIP(40), width - width / 4 - FromDIP(40)));
}

} // namespace GEDCOMParser
