#pragma once
// The list dialog: a message of a few lines, an optional picture beside it and a list whose
// columns sort by their kind when their header is clicked.

#include <wx/dialog.h>

#include "session/family/IPairDialog.h"
#include "dialogs/core/lists/CListDialogData.h"

class CStaticMY;
class wxListCtrl;
class wxPanel;

class CDialogList : public wxDialog {
public:
    enum : int { IDC_PICTURE = 1271, IDC_LIST = 1489, IDC_MESSAGE = 1499 };

    CDialogList(const wxString& caption, wxWindow* parent);

    // texts: the message lines (the first columns texts), then the rows.
    void SetItems(const std::vector<std::wstring>& texts, int columns, const std::wstring& headers,
                  int picture);

    const CListDialogData& GetData() const { return m_data; }
    wxListCtrl* GetList() const { return m_list; }
    void OnColumnClick(int column);

private:
    void ShowRows();

    CListDialogData m_data;
    CStaticMY* m_message = nullptr;
    wxPanel* m_picture = nullptr;
    wxListCtrl* m_list = nullptr;
};

class CListDialogService : public IListDialog {
public:
    void ShowList(const std::wstring& caption, const std::wstring& headers, int picture, int columns,
                  const std::vector<std::wstring>& rows) override;
};
