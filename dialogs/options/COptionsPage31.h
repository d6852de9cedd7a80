/*
 * Declares a page of check boxes whose values pass between m_switches and the chart page data in
 * ShowValues and ReadValues.
 */
#pragma once
// The chart General page of the options.

#include "dialogs/core/options/COptionsChartPageData.h"
#include "dialogs/core/options/OptionsSheetLayout.h"
#include "dialogs/options/CPropertyPageQX.h"
#include "dialogs/options/OptionsSwitches.h"

class wxCheckBox;

class COptionsPage31 : public CPropertyPageQX {
public:
    COptionsPage31(wxWindow* parent, COptionsChartPageData& data);

    void ShowValues() override;
    void ReadValues() override;

    wxCheckBox* GetCheckBox(int controlId) const;

private:
    // Held by reference: the data must outlive the page.
    COptionsChartPageData& m_data;
    COptionsSwitches<COptionsChartPageData> m_switches;
};
