#pragma once
// A combo box whose drop-down list shows the texts most recently entered, newest first, kept in
// the settings document between sessions.

#include <memory>

#include <wx/combobox.h>

#include "platform/ui/MRUList.h"

class CMRUComboBox : public wxComboBox {
public:
    CMRUComboBox() = default;
    CMRUComboBox(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                 const wxSize& size = wxDefaultSize, long style = 0);
    ~CMRUComboBox() override;

    // Sets up the list, reads it and fills the drop-down (the find dialog: "Find MRU", 16).
    bool InitMRU(const wxString& section, int size, const wxString& entryFormat);
    // Puts the text first in the list; false without a valid list.
    bool AddToMRU(const wxString& text);
    void SetMRUSection(const wxString& section);
    // Ignored unless the format holds "%d".
    void SetMRUEntryFormat(const wxString& format);
    // The section and format are not empty, the format holds "%d" and the size is positive.
    bool CheckMRUParams() const;
    bool CreateMRUList();
    // Refills the drop-down with the non-empty entries; the edit text stays.
    void RefreshList();

    const MRUList* GetList() const { return m_pList.get(); }
    void SetSaveOnDestroy(bool save) { m_bSaveOnDestroy = save; }

private:
    std::unique_ptr<MRUList> m_pList;
    wxString m_strSection;
    wxString m_strEntryFormat;
    int m_nListSize = 16;
    bool m_bSaveOnDestroy = true;
    bool m_bSaveOnAdd = false;
    bool m_bRefreshOnAdd = false;
    bool m_bParamsChanged = false;
};
