/*
 * Declares a page of three check boxes and a choice that edits the COptionsReportPageData passed
 * to it, through ShowValues and ReadValues.
 */
#pragma once
// The General Report page of the options.

#include "dialogs/core/options/COptionsReportPageData.h"
#include "dialogs/core/options/OptionsSheetLayout.h"
#include "dialogs/options/CPropertyPageQX.h"

class wxCheckBox;
class wxChoice;

class COptionsPage21 : public CPropertyPageQX {
public:
    COptionsPage21(wxWindow* parent, COptionsReportPageData& data);

    void ShowValues() override;
    void ReadValues() override;

    wxCheckBox* GetPage1Box() const { return m_checkPage1; }
    wxChoice* GetPhotoList() const { return m_choiceFotos; }

private:
    // Held by reference, so the data must outlive any use of the page's methods.
    COptionsReportPageData& m_data;
    wxCheckBox* m_checkPage1 = nullptr;
    wxChoice* m_choiceFotos = nullptr;
    wxCheckBox* m_checkOnlyName = nullptr;
    wxCheckBox* m_checkAllNames = nullptr;
};
