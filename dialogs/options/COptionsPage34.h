/*
 * Declares a page that works on a COptionsPersonCardPageData it does not own, with one handler for
 * the check box and one for the gender list. Both change the data first and then bring the other
 * controls in line with it.
 */
#pragma once
// The person card page of the options: the card's frame line and background colours.

#include "dialogs/core/options/COptionsPersonCardPageData.h"
#include "dialogs/core/options/OptionsSheetLayout.h"
#include "dialogs/options/CPropertyPageQX.h"

class CColourButton;
class wxCheckBox;
class wxChoice;
class wxStaticText;
class wxTextCtrl;

class COptionsPage34 : public CPropertyPageQX {
public:
    COptionsPage34(wxWindow* parent, COptionsPersonCardPageData& data);

    void ShowValues() override;
    void ReadValues() override;

    wxTextCtrl* GetWidthField() const { return m_editWidth; }
    CColourButton* GetLineColourButton() const { return m_buttonLine; }
    wxCheckBox* GetNoBackgroundBox() const { return m_checkNoBackground; }
    CColourButton* GetBackgroundButton() const { return m_buttonBackground; }
    wxChoice* GetGenderList() const { return m_choiceGender; }
    CColourButton* GetGenderColourButton() const { return m_buttonGender; }

    // What the controls' handlers do, callable as the controls call them.
    void OnNoBackgroundClicked();
    void OnGenderSelected();

private:
    // Enables or greys out the common colour and the gender row by what m_data says. Needed after
    // each fill and after the check box has changed the data.
    void ApplyEnablingRule();

    COptionsPersonCardPageData& m_data;
    // The controls are child windows, which wxWidgets deletes together with the page; these
    // pointers do not own them.
    wxTextCtrl* m_editWidth = nullptr;
    CColourButton* m_buttonLine = nullptr;
    wxCheckBox* m_checkNoBackground = nullptr;
    wxStaticText* m_labelBackground = nullptr;
    CColourButton* m_buttonBackground = nullptr;
    wxStaticText* m_labelGender = nullptr;
    wxChoice* m_choiceGender = nullptr;
    CColourButton* m_buttonGender = nullptr;
};
