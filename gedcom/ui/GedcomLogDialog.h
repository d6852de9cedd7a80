#pragma once
// The GEDCOM log dialog: the header lines of a finished run in a list and its report as a tree
// (warnings, statistics, end messages). The items below a group or a GEDCOM line are made when
// it is opened; one branch of a level is open at a time.

#include <wx/dialog.h>
#include <wx/treectrl.h>

#include "gedcom/ui/core/GedcomLogTree.h"

#include <deque>
#include <memory>
#include <vector>

class wxListCtrl;

namespace GEDCOMParser {

class GedcomLog;

class GedcomLogDialog : public wxDialog {
public:
    enum : int { IDC_TREE_LABEL = 4617, IDC_LIST_LABEL = 4618, IDC_HEADER_LIST = 4614, IDC_LOG_TREE = 4615 };

    // Keeps a share of the log for as long as it lives.
    GedcomLogDialog(std::shared_ptr<GedcomLog> log, wxWindow* parent);

    wxListCtrl* GetHeaderList() const { return m_listHeader; }
    wxTreeCtrl* GetLogTree() const { return m_treeLog; }
    // Makes the item's children when it has none yet (what opening it does).
    void FillChildren(const wxTreeItemId& item);

private:
    void FillHeaderList();
    void FillLogTree();
    void WidenForFirstItems();
    wxTreeItemId AddNode(const wxTreeItemId& parent, const LogTreeNode& node);
    void OnExpanding(wxTreeEvent& event);
    void OnExpanded(wxTreeEvent& event);
    void OnSize(wxSizeEvent& event);

    std::shared_ptr<GedcomLog> m_pLog;
    LogTreeNode m_root;
    // The line nodes made on opening an item; they stay where they are while the dialog lives.
    std::deque<std::vector<LogTreeNode>> m_lineNodes;
    wxListCtrl* m_listHeader = nullptr;
    wxTreeCtrl* m_treeLog = nullptr;
};

} // namespace GEDCOMParser
