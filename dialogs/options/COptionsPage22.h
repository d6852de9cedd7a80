#pragma once
// The font page of the options: for each part of a report page (or, as COptionsPage33, of a
// chart page) the face, size, emphasis, alignment and colour of its text.

#include "dialogs/core/options/COptionsFontPageData.h"
#include "dialogs/core/options/OptionsSheetLayout.h"
#include "dialogs/options/CPropertyPageQX.h"

class CColourButton;
class CFontFaceCombo;
class wxBitmapToggleButton;
class wxChoice;

class COptionsPage22 : public CPropertyPageQX {
public:
    // The toggle buttons, in their order on the page.
    enum Toggle : int { BOLD = 0, ITALIC, UNDERLINE, LEFT, CENTRE, RIGHT, TOGGLE_COUNT };

    COptionsPage22(wxWindow* parent, COptionsFontPageData& data);

    void ShowValues() override;
    void ReadValues() override;

    wxChoice* GetPartList() const { return m_choicePart; }
    CFontFaceCombo* GetFaceList() const { return m_comboFace; }
    wxChoice* GetSizeList() const { return m_choiceSize; }
    wxBitmapToggleButton* GetToggle(int toggle) const { return m_toggles[toggle]; }
    CColourButton* GetColourButton() const { return m_buttonColour; }

    // What the controls' handlers do, callable as the controls call them.
    void OnPartSelected();
    void OnFaceChosen();
    void OnSizeSelected();
    void OnToggleClicked(int toggle);

private:
    void ShowPart();

    COptionsFontPageData& m_data;
    wxChoice* m_choicePart = nullptr;
    CFontFaceCombo* m_comboFace = nullptr;
    wxChoice* m_choiceSize = nullptr;
    wxBitmapToggleButton* m_toggles[TOGGLE_COUNT] = {};
    CColourButton* m_buttonColour = nullptr;
};

// The same page for the charts' text styles.
class COptionsPage33 : public COptionsPage22 {
public:
    using COptionsPage22::COptionsPage22;
};
