/*
 * Keeps a list of recent texts behind the combo box and mirrors it into the drop-down. InitMRU
 * sets the parameters, builds the list and reads it; AddToMRU then adds, refreshes and writes.
 * Changing the section or format only marks the parameters as changed, and the list is rebuilt
 * before the next write.
 */
#include "platform/ui/CMRUComboBox.h"

#include <wx/event.h>

CMRUComboBox::CMRUComboBox(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                           long style) {
    Create(parent, id, wxString(), pos, size, 0, nullptr, style | wxCB_DROPDOWN);
}

CMRUComboBox::~CMRUComboBox() {
    // The order of the tests matters: a list with changed parameters is rebuilt first, so the
    // entries are written under the current section.
    if (m_bSaveOnDestroy && m_pList && CheckMRUParams() && (!m_bParamsChanged || CreateMRUList()))
        m_pList->WriteList();
}

bool CMRUComboBox::InitMRU(const wxString& section, int size, const wxString& entryFormat) {
    m_nListSize = size;
    SetMRUSection(section);
    SetMRUEntryFormat(entryFormat);
    m_bRefreshOnAdd = true;
    m_bSaveOnAdd = true;
    const bool created = CreateMRUList();
    if (created)
        m_pList->ReadList();
    RefreshList();
    return created;
}

void CMRUComboBox::SetMRUSection(const wxString& section) {
    m_strSection = section;
    m_bParamsChanged = true;
}

void CMRUComboBox::SetMRUEntryFormat(const wxString& format) {
    if (!format.Contains("%d"))
        return;
    m_strEntryFormat = format;
    m_bParamsChanged = true;
}

bool CMRUComboBox::CheckMRUParams() const {
    return !m_strSection.empty() && m_strEntryFormat.Contains("%d") && m_nListSize > 0;
}

bool CMRUComboBox::CreateMRUList() {
    if (!CheckMRUParams())
        return false;
    std::vector<std::wstring> kept;
    if (m_pList) {
        // A smaller size drops the tail: going from 16 to 4 carries over at most the first four
        // entries.
        const int keep = std::min(m_nListSize, m_pList->GetCount());
        for (int i = 0; i < keep && i < m_pList->GetSize(); ++i)
            kept.push_back((*m_pList)[i]);
    }
    // The stored attribute names are always "MRU_<n>".
    auto list = std::make_unique<MRUList>(m_nListSize, m_strSection.ToStdWstring(), L"MRU %d");
    // Add puts its text first, so the entries go in backwards: A, B, C is added as C, B, A and
    // keeps its order.
    for (auto entry = kept.rbegin(); entry != kept.rend(); ++entry)
        list->Add(*entry);
    m_pList = std::move(list);
    m_bParamsChanged = false;
    return true;
}

bool CMRUComboBox::AddToMRU(const wxString& text) {
    if (!m_pList && !CreateMRUList())
        return false;
    m_pList->Add(text.ToStdWstring());
    if (m_bRefreshOnAdd)
        RefreshList();
    if (m_bSaveOnAdd && CheckMRUParams() && (!m_bParamsChanged || CreateMRUList()))
        m_pList->WriteList();
    // True means the text was added, even when nothing was written.
    return true;
}

void CMRUComboBox::RefreshList() {
    const wxString text = GetValue();
    // Clearing the list empties the edit text for a moment; its text events would tell the owner
    // that the text is gone (the find dialog would disable its search button).
    wxEventBlocker quiet(this, wxEVT_TEXT);
    Clear();
    if (m_pList) {
        const int count = std::min(m_pList->GetCount(), m_pList->GetSize());
        for (int i = 0; i < count; ++i)
            if (!(*m_pList)[i].empty())
                Append(wxString((*m_pList)[i]));
    }
    // ChangeValue puts back the text saved before Clear without sending a text event.
    ChangeValue(text);
}
