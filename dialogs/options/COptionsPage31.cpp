#include "dialogs/options/COptionsPage31.h"

#include <wx/checkbox.h>
#include <wx/sizer.h>

COptionsPage31::COptionsPage31(wxWindow* parent, COptionsChartPageData& data)
    : CPropertyPageQX(parent, OPTIONS_PAGE_CHART, data), m_data(data),
      m_switches({
          {1564, 7070, &COptionsChartPageData::m_bPage},
          {1565, 7071, &COptionsChartPageData::m_bFantom},
          {1566, 7072, &COptionsChartPageData::m_bOnlyName},
          {1567, 7073, &COptionsChartPageData::m_bAllNames},
          {1608, 7088, &COptionsChartPageData::m_bCompression},
          {1609, 7089, &COptionsChartPageData::m_bFooter},
          {1610, 7113, &COptionsChartPageData::m_bFrame},
      }) {
    for (std::size_t i = 0; i < m_switches.size(); ++i)
        GetContentSizer()->Add(
            m_switches.Create(
                i, [this](int controlId, int textId) { return MakeCheckBox(this, controlId, textId); }),
            0, wxBOTTOM, FromDIP(6));
}

wxCheckBox* COptionsPage31::GetCheckBox(int controlId) const {
    return m_switches.Find(controlId);
}

void COptionsPage31::ShowValues() {
    FillGuard guard(*this);
    m_switches.Show(m_data);
}

void COptionsPage31::ReadValues() {
    m_switches.Read(m_data);
}
