#include "platform/ui/ListHelpers.h"

#include <wx/listctrl.h>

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
    const int count = list->GetItemCount();
    const std::wstring pattern = matchCase ? text.ToStdWstring() : Lowered(text);
    auto matches = [&](int row) {
        for (int column = firstColumn; column <= lastColumn; ++column) {
            wxString cell = list->GetItemText(row, column);
            std::wstring value = matchCase ? cell.ToStdWstring() : Lowered(cell);
            if (wholeText ? value == pattern : value.find(pattern) != std::wstring::npos)
                return true;
        }
        return false;
    };
    if (direction == 1) {
        if (start == count)
            return -1;
        for (int row = start == -1 ? 0 : start; row < count; ++row)
            if (row >= 0 && matches(row))
                return row;
    } else {
        for (int row = (start == 0 || start == -1) ? count - 1 : std::min(start, count - 1); row >= 0; --row)
            if (matches(row))
                return row;
    }
    return -1;
}

void ClearListSelection(wxListCtrl* list) {
    if (!list)
        return;
    const int count = list->GetItemCount();
    for (int row = 0; row < count; ++row)
        if (list->GetItemState(row, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED))
            list->SetItemState(row, 0, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
}

bool SortAscendingAfterClick(int columnState) {
    return columnState != 1;
}
