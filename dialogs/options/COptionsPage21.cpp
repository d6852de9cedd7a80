/*
 * Shows and reads the settings for page numbers, photos and name forms. ShowValues copies the page
 * data into the controls and ReadValues copies them back, with check boxes stored as 1 or 0 and
 * the photo choice as its position in the list.
 */
#include "dialogs/options/COptionsPage21.h"
#include "resources/texts/TextIds.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

COptionsPage21::COptionsPage21(wxWindow* parent, COptionsReportPageData& data)
    : CPropertyPageQX(parent, OPTIONS_PAGE_REPORT, data), m_data(data) {
    wxSizer* content = GetContentSizer();
    m_checkPage1 = MakeCheckBox(this, 1547, TextId::OptionPageNumberFirstPage);
    content->Add(m_checkPage1, 0, wxBOTTOM, FromDIP(10));
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(new wxStaticText(this, 1548, Text(TextId::ShowPhotos)), 0, wxALIGN_CENTRE_VERTICAL | wxRIGHT,
             FromDIP(8));
    m_choiceFotos = new wxChoice(this, 1549);
    // The order is the stored value: 0 always, 1 when present, 2 never.
    for (int id : {TextId::PicturesAlways, TextId::PicturesWhenPresent, TextId::PicturesNever})
        m_choiceFotos->Append(Text(id));
    m_choiceFotos->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { NotifyModified(); });
    row->Add(m_choiceFotos, 0, wxALIGN_CENTRE_VERTICAL);
    content->Add(row, 0, wxBOTTOM, FromDIP(10));
    m_checkOnlyName = MakeCheckBox(this, 1566, TextId::OptionCurrentNamesOnly);
    content->Add(m_checkOnlyName, 0, wxBOTTOM, FromDIP(6));
    m_checkAllNames = MakeCheckBox(this, 1567, TextId::OptionAllNameForms);
    content->Add(m_checkAllNames);
}

void COptionsPage21::ShowValues() {
    FillGuard guard(*this);
    m_checkPage1->SetValue(m_data.m_bPage1 != 0);
    // Anything outside 0 to 2, such as 5, shows no selection rather than a wrong entry.
    m_choiceFotos->SetSelection(m_data.m_nFotos >= 0 && m_data.m_nFotos < 3 ? m_data.m_nFotos : wxNOT_FOUND);
    m_checkOnlyName->SetValue(m_data.m_bOnlyName != 0);
    m_checkAllNames->SetValue(m_data.m_bAllNames != 0);
}

void COptionsPage21::ReadValues() {
    m_data.m_bPage1 = m_checkPage1->GetValue() ? 1 : 0;
    // Without a selection the stored number stays as it is, so reading does not replace an unknown
    // value.
    if (m_choiceFotos->GetSelection() != wxNOT_FOUND)
        m_data.m_nFotos = m_choiceFotos->GetSelection();
    m_data.m_bOnlyName = m_checkOnlyName->GetValue() ? 1 : 0;
    m_data.m_bAllNames = m_checkAllNames->GetValue() ? 1 : 0;
}
