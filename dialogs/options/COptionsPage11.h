/*
 * Declares a page that edits the COptionsGeneralPageData it is given by reference: ShowValues
 * fills the controls from it and ReadValues writes them back.
 */
#pragma once
// The General page of the options: start-up choices and the date plausibility check.

#include "dialogs/core/options/COptionsGeneralPageData.h"
#include "dialogs/core/options/OptionsSheetLayout.h"
#include "dialogs/options/CPropertyPageQX.h"
#include "dialogs/options/OptionsSwitches.h"

class wxCheckBox;
class wxTextCtrl;

class COptionsPage11 : public CPropertyPageQX {
public:
    COptionsPage11(wxWindow* parent, COptionsGeneralPageData& data);

    void ShowValues() override;
    void ReadValues() override;

    wxCheckBox* GetCheckBox(int controlId) const;
    wxTextCtrl* GetLimitField(int limit, int side) const { return m_editLimits[limit][side]; }

private:
    COptionsGeneralPageData& m_data;
    COptionsSwitches<COptionsGeneralPageData> m_switches;
    // Indexed by limit, then side; the fields are child windows, destroyed with the page.
    wxTextCtrl* m_editLimits[COptionsGeneralPageData::LIMIT_COUNT][2] = {};
};
