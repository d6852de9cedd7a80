#pragma once
// Helpers for any list control: finding a row by the text of its cells, clearing the selection,
// and the sort order a column click asks for.

#include <wx/string.h>

class wxListCtrl;

// The first row from start in the direction (1 forward, 0 backward; where a search starts and
// stops is FindRowFrom's) whose cell in one of the columns firstColumn to
// lastColumn equals the text (wholeText) or contains it; case counts only with matchCase. -1
// when none matches.
int FindListItemText(const wxListCtrl* list, int start, bool wholeText, bool matchCase, int direction,
                     int firstColumn, int lastColumn, const wxString& text);
// Every row loses its selected and focused state.
void ClearListSelection(wxListCtrl* list);
// A click on a column in state 0 (unsorted) or -1 (descending) sorts it ascending; in state 1
// (ascending) descending.
bool SortAscendingAfterClick(int columnState);
