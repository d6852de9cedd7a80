#pragma once
// The chart General page of the options.

#include <vector>

#include "dialogs/core/options/COptionsChartPageData.h"
#include "dialogs/core/options/OptionsSheetLayout.h"
#include "dialogs/options/CPropertyPageQX.h"

class wxCheckBox;

class COptionsPage31 : public CPropertyPageQX {
public:
    COptionsPage31(wxWindow* parent, COptionsChartPageData& data);

    void ShowValues() override;
    void ReadValues() override;

    wxCheckBox* GetCheckBox(int controlId) const;

private:
    struct Switch {
        int controlId;
        int textId;
        int COptionsChartPageData::*value;
        wxCheckBox* box;
    };
    COptionsChartPageData& m_data;
    std::vector<Switch> m_switches;
};
