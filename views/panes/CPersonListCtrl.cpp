/*
 * Shows a pane model's rows without storing them: the control asks for text and picture of a row
 * when it paints it. The list holds a reference, so the model must outlive it, and ShowRows has to
 * follow each change of the model's rows to keep the count right.
 */
#include "views/panes/CPersonListCtrl.h"

#include "platform/ui/ListHelpers.h"
#include "views/core/panes/CPaneModel.h"

CPersonListCtrl::CPersonListCtrl(wxWindow* parent, wxWindowID id, const CPaneModel& model)
    : CListCtrlQX(parent, id, wxDefaultPosition, wxDefaultSize,
                  wxLC_REPORT | wxLC_VIRTUAL | wxLC_SINGLE_SEL | wxHSCROLL | wxVSCROLL),
      m_model(model) {}

long CPersonListCtrl::GetRowData(long row) const {
    return m_model.RowId(static_cast<int>(row));
}

wxString CPersonListCtrl::OnGetItemText(long item, long column) const {
    return wxString(m_model.CellText(static_cast<int>(item), static_cast<int>(column)));
}

int CPersonListCtrl::OnGetItemImage(long item) const {
    return m_model.RowImage(static_cast<int>(item));
}

void CPersonListCtrl::ShowRows() {
    SetItemCount(m_model.RowCount());
    // Needed even when the count is unchanged, as the same row numbers may now stand for other
    // records.
    Refresh();
}

long CPersonListCtrl::GetSelectedRow() const {
    return GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
}

void CPersonListCtrl::SelectRow(long row) {
    if (row < 0 || row >= GetItemCount())
        return;
    ClearListSelection(this);
    SetItemState(row, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                 wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    EnsureVisible(row);
}
