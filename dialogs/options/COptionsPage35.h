/*
 * Declares a page whose values pass through ShowValues and ReadValues; it has no handlers of its
 * own, since those attached by the Make functions of the base class are enough.
 */
#pragma once
// The tree page of the options: the charts' connecting lines and background colour.

#include "dialogs/core/options/COptionsTreePageData.h"
#include "dialogs/core/options/OptionsSheetLayout.h"
#include "dialogs/options/CPropertyPageQX.h"

class CColourButton;
class wxBitmapButton;
class wxCheckBox;
class wxTextCtrl;

class COptionsPage35 : public CPropertyPageQX {
public:
    COptionsPage35(wxWindow* parent, COptionsTreePageData& data);

    void ShowValues() override;
    void ReadValues() override;

    wxTextCtrl* GetWidthField() const { return m_editWidth; }
    CColourButton* GetLineColourButton() const { return m_buttonLine; }
    wxCheckBox* GetDotBox() const { return m_checkDot; }
    CColourButton* GetBackgroundButton() const { return m_buttonBackground; }
    wxTextCtrl* GetPictureField() const { return m_editPicture; }
    wxBitmapButton* GetPictureButton() const { return m_buttonPicture; }

private:
    // The same object is handed to the base class, which marks it modified; it must outlive the
    // page.
    COptionsTreePageData& m_data;
    wxTextCtrl* m_editWidth = nullptr;
    CColourButton* m_buttonLine = nullptr;
    wxCheckBox* m_checkDot = nullptr;
    CColourButton* m_buttonBackground = nullptr;
    // The picture field and its button are made disabled, and neither exchanges a value with
    // m_data.
    wxTextCtrl* m_editPicture = nullptr;
    wxBitmapButton* m_buttonPicture = nullptr;
};
