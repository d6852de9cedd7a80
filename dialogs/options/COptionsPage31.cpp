/*
 * Builds the chart General page from a table with one row for each check box: its control id, its
 * text id and the data member that holds its value. The same table drives making, showing and
 * reading the boxes, so a switch for an existing member takes just one more row.
 */
#include "dialogs/options/COptionsPage31.h"

#include "resources/texts/TextIds.h"

#include <wx/checkbox.h>
#include <wx/sizer.h>

COptionsPage31::COptionsPage31(wxWindow* parent, COptionsChartPageData& data)
    : CPropertyPageQX(parent, OPTIONS_PAGE_CHART, data), m_data(data),
      m_switches({
          {1564, TextId::OptionChartPageNumbers, &COptionsChartPageData::m_bPage},
          {1565, TextId::PhotoPlaceholder, &COptionsChartPageData::m_bFantom},
          {1566, TextId::OptionCurrentNamesOnly, &COptionsChartPageData::m_bOnlyName},
          {1567, TextId::OptionAllNameForms, &COptionsChartPageData::m_bAllNames},
          {1608, TextId::ChartOnOnePage, &COptionsChartPageData::m_bCompression},
          {1609, TextId::OptionChartFooter, &COptionsChartPageData::m_bFooter},
          {1610, TextId::OptionChartFrame, &COptionsChartPageData::m_bFrame},
      }) {
    // MakeCheckBox binds the click to NotifyModified, which marks the page modified; the new value
    // itself stays in the box until ReadValues.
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
