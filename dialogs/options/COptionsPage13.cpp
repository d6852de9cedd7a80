/*
 * Edits the information level, a list of column captions with check boxes, and the update notice.
 * The list mirrors m_data.m_rows, so a row's number is also its index in the data; FillColumns
 * sets this up, and ReadValues and OnRowChecked rely on it. Ticking a row goes straight to the
 * data, while the other two controls only report a change and are read later by ReadValues.
 */
#include "dialogs/options/COptionsPage13.h"
#include "resources/texts/TextIds.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/listctrl.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

COptionsPage13::COptionsPage13(wxWindow* parent, COptionsViewPageData& data, const CTriboraOptions& options)
    : CPropertyPageQX(parent, OPTIONS_PAGE_VIEW, data), m_data(data), m_options(options) {
    wxSizer* content = GetContentSizer();
    content->Add(new wxStaticText(this, 1543, Text(TextId::TreeInformationLabel)), 0, wxBOTTOM, FromDIP(4));
    m_choiceInfo = new wxChoice(this, 1544);
    // The entries' positions are the stored m_nInfo: 0 for maximum, 1 for minimum.
    m_choiceInfo->Append(Text(TextId::MaximumInformation));
    m_choiceInfo->Append(Text(TextId::MinimumInformation));
    m_choiceInfo->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { NotifyModified(); });
    content->Add(m_choiceInfo, 0, wxBOTTOM, FromDIP(12));

    content->Add(new wxStaticText(this, 1545, Text(TextId::PersonListColumnsLabel)), 0, wxBOTTOM, FromDIP(4));
    m_listColumns = new wxListCtrl(this, 1546, wxDefaultPosition, wxSize(FromDIP(300), FromDIP(200)),
                                   wxLC_REPORT | wxLC_SINGLE_SEL | wxBORDER_THEME);
    m_listColumns->EnableCheckBoxes();
    m_listColumns->InsertColumn(0, Text(TextId::ColumnHeading), wxLIST_FORMAT_LEFT);
    m_listColumns->Bind(wxEVT_LIST_ITEM_CHECKED, [this](wxListEvent& event) { OnRowChecked(event, true); });
    m_listColumns->Bind(wxEVT_LIST_ITEM_UNCHECKED,
                        [this](wxListEvent& event) { OnRowChecked(event, false); });
    m_listColumns->Bind(wxEVT_LIST_COL_CLICK, [this](wxListEvent&) { SortByCaption(); });
    m_listColumns->Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        // One column over the whole width, leaving room for a scroll bar.
        const int width =
            m_listColumns->GetClientSize().x - wxSystemSettings::GetMetric(wxSYS_HSCROLL_ARROW_X) - 2;
        // With a client width of 300 and an arrow of 17 pixels the column gets 300 - 17 - 2 = 281;
        // the lower bound applies when the list is so narrow that little or nothing is left.
        m_listColumns->SetColumnWidth(0, std::max(width, FromDIP(60)));
        event.Skip();
    });
    content->Add(m_listColumns, 0, wxBOTTOM, FromDIP(12));

    m_checkUpdate = new wxCheckBox(this, 1813, Text(TextId::AlwaysShowUpdateNotice));
    m_checkUpdate->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { NotifyModified(); });
    content->Add(m_checkUpdate);
}

void COptionsPage13::ShowValues() {
    FillGuard guard(*this);
    // A stored value other than 0 or 1 leaves the list without a selection, and ReadValues then
    // keeps that value.
    m_choiceInfo->SetSelection(m_data.m_nInfo >= 0 && m_data.m_nInfo < 2 ? m_data.m_nInfo : wxNOT_FOUND);
    m_checkUpdate->SetValue(m_data.m_bAlwaysShowUpdate != 0);
    FillColumns();
}

void COptionsPage13::FillColumns() {
    // SortByCaption calls this outside ShowValues, so it takes its own guard: CheckItem can raise
    // the same events as a user's tick, and OnRowChecked must ignore them.
    FillGuard guard(*this);
    m_listColumns->DeleteAllItems();
    for (std::size_t row = 0; row < m_data.m_rows.size(); ++row) {
        const auto& entry = m_data.m_rows[row];
        const long item = m_listColumns->InsertItem(static_cast<long>(row), wxString(entry.caption));
        m_listColumns->SetItemData(item, entry.tableIndex);
        m_listColumns->CheckItem(item, entry.checked);
    }
}

void COptionsPage13::ReadValues() {
    const int info = m_choiceInfo->GetSelection();
    if (info != wxNOT_FOUND)
        m_data.m_nInfo = info;
    m_data.m_bAlwaysShowUpdate = m_checkUpdate->GetValue() ? 1 : 0;
    for (long item = 0; item < m_listColumns->GetItemCount(); ++item)
        if (item < static_cast<long>(m_data.m_rows.size()))
            m_data.m_rows[static_cast<std::size_t>(item)].checked = m_listColumns->IsItemChecked(item);
}

void COptionsPage13::SortByCaption() {
    // The ticks are read first, because FillColumns rebuilds the list from the data. m_bAscending
    // starts false, so the first click passes true to SortRows.
    ReadValues();
    m_bAscending = !m_bAscending;
    m_data.SortRows(m_bAscending);
    FillColumns();
    m_listColumns->ShowSortIndicator(0, m_bAscending);
}

void COptionsPage13::OnRowChecked(wxListEvent& event, bool checked) {
    if (IsFilling())
        return;
    // The page reports a modification only when SetRowChecked returns true.
    if (m_data.SetRowChecked(static_cast<int>(event.GetIndex()), checked, m_options))
        NotifyModified();
}
