#pragma once
// A plain report list whose owner searches and sorts the rows itself; the owner keeps the number
// of its columns here for its searches with FindListItemText.

#include <wx/listctrl.h>

class CListCtrlSearch : public wxListCtrl {
public:
    CListCtrlSearch() = default;
    CListCtrlSearch(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                    const wxSize& size = wxDefaultSize, long style = wxLC_REPORT | wxLC_SINGLE_SEL)
        : wxListCtrl(parent, id, pos, size, style) {}

    int m_nColumns = 0;
};
