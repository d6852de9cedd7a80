/*
 * Searches, deselects and picks the sort order for list controls, working on the control's own
 * rows and keeping no state. The search hands a test for one row to FindRowFrom, which decides the
 * order of the rows.
 */
#include "platform/ui/ListHelpers.h"

#include <wx/listctrl.h>

#include "platform/core/RowSearch.h"
#include "platform/text/Collation.h"

namespace {

std::wstring Lowered(const wxString& text) {
    std::wstring lowered = text.ToStdWstring();
    MakeLowerAll(lowered);
    return lowered;
}

} // namespace

int FindListItemText(const wxListCtrl* list, int start, bool wholeText, bool matchCase, int direction,
                     int firstColumn, int lastColumn, const wxString& text) {
    if (!list)
        return -1;
    // Lowered once, ahead of the search; each cell is lowered in the same way before it is
    // compared. An empty pattern is contained in any cell, so without wholeText the first row
    // tested matches.
    const std::wstring pattern = matchCase ? text.ToStdWstring() : Lowered(text);
    return FindRowFrom(list->GetItemCount(), start, direction, [&](int row) {
        for (int column = firstColumn; column <= lastColumn; ++column) {
            wxString cell = list->GetItemText(row, column);
            std::wstring value = matchCase ? cell.ToStdWstring() : Lowered(cell);
            if (wholeText ? value == pattern : value.find(pattern) != std::wstring::npos)
                return true;
        }
        return false;
    });
}

void ClearListSelection(wxListCtrl* list) {
    if (!list)
        return;
    // Only the rows that carry a state are visited: a list of a hundred thousand rows holds one
    // selected and one focused row.
    for (long row = list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED); row != -1;
         row = list->GetNextItem(row, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED))
        list->SetItemState(row, 0, wxLIST_STATE_SELECTED);
    // One lookup is enough, since a list has a single focused row.
    const long focused = list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_FOCUSED);
    if (focused != -1)
        list->SetItemState(focused, 0, wxLIST_STATE_FOCUSED);
}

bool SortAscendingAfterClick(int columnState) {
    return columnState != 1;
}
