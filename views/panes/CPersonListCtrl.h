#pragma once
// The list of a person pane: a virtual list over the pane's rows, so that it creates no list items
// and a pane of a hundred thousand persons fills, sorts and finds in the time of its rows alone.
// Each row's texts, picture and data (its record's identifier) come from the pane's model.

#include "platform/ui/CListCtrlQX.h"

class CPaneModel;

class CPersonListCtrl : public CListCtrlQX {
public:
    CPersonListCtrl(wxWindow* parent, wxWindowID id, const CPaneModel& model);

    long GetRowData(long row) const override;
    // The rows anew from the model (their number; what is shown is asked for when drawn).
    void ShowRows();
    // The row that is selected, -1 for none.
    long GetSelectedRow() const;
    // Makes the row the only selected and focused one and scrolls it into view.
    void SelectRow(long row);

protected:
    wxString OnGetItemText(long item, long column) const override;
    int OnGetItemImage(long item) const override;

private:
    const CPaneModel& m_model;
};
