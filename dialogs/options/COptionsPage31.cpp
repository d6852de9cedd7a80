#include "dialogs/options/COptionsPage31.h"

#include <wx/checkbox.h>
#include <wx/sizer.h>

COptionsPage31::COptionsPage31(wxWindow* parent, COptionsChartPageData& data)
    : CPropertyPageQX(parent, OPTIONS_PAGE_CHART, data), m_data(data) {
    using Data = COptionsChartPageData;
    m_switches = {
        {1564, 7070, &Data::m_bPage, nullptr},        {1565, 7071, &Data::m_bFantom, nullptr},
        {1566, 7072, &Data::m_bOnlyName, nullptr},    {1567, 7073, &Data::m_bAllNames, nullptr},
        {1608, 7088, &Data::m_bCompression, nullptr}, {1609, 7089, &Data::m_bFooter, nullptr},
        {1610, 7113, &Data::m_bFrame, nullptr},
    };
    for (Switch& entry : m_switches) {
        entry.box = new wxCheckBox(this, entry.controlId, Text(entry.textId));
        entry.box->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { NotifyModified(); });
        GetContentSizer()->Add(entry.box, 0, wxBOTTOM, FromDIP(6));
    }
}

wxCheckBox* COptionsPage31::GetCheckBox(int controlId) const {
    for (const Switch& entry : m_switches)
        if (entry.controlId == controlId)
            return entry.box;
    return nullptr;
}

void COptionsPage31::ShowValues() {
    FillGuard guard(*this);
    for (const Switch& entry : m_switches)
        entry.box->SetValue(m_data.*entry.value != 0);
}

void COptionsPage31::ReadValues() {
    for (const Switch& entry : m_switches)
        m_data.*entry.value = entry.box->GetValue() ? 1 : 0;
}
