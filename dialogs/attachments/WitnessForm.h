#pragma once
// The entry form that both witness dialogs show: given names, surname, alias, the date (chosen
// through the calendar only) with its button, the place, and the gender in a box of its own.

#include <functional>
#include <string>

class wxButton;
class wxBoxSizer;
class wxFlexGridSizer;
class wxRadioButton;
class wxStaticBoxSizer;
class wxTextCtrl;
class wxWindow;

struct WitnessForm {
    enum {
        IDC_ALIAS = 1063,
        IDC_GIVEN_NAMES = 1089,
        IDC_SURNAME = 1091,
        IDC_PLACE = 1097,
        IDC_MALE = 1099,
        IDC_DATE = 1497,
        IDC_CALENDAR = 1498,
    };

    // How a dialog makes a text field of the form (its id, and its style), on `parent`.
    using FieldMaker = std::function<wxTextCtrl*(int id, long style)>;

    // The form's controls on parent: `calendar` runs when the button or the date field is
    // clicked, `gender` when a gender button is (0 male, 1 female, 2 unknown); genderBorder is the
    // space around each gender button.
    WitnessForm(wxWindow* parent, const FieldMaker& makeField, std::function<void()> calendar,
                std::function<void(int)> gender, int genderBorder);

    // The field of a control id; null for another id.
    wxTextCtrl* Field(int id) const;
    // Shows the gender (0 to 2; another value leaves the buttons as they are).
    void SetGender(int gender);

    wxTextCtrl* firstNames = nullptr;
    wxTextCtrl* lastNames = nullptr;
    wxTextCtrl* alias = nullptr;
    wxTextCtrl* date = nullptr;
    wxTextCtrl* place = nullptr;
    wxButton* calendar = nullptr;
    wxRadioButton* genders[3] = {};
    // The labelled rows; the date row holds the date and the calendar button, and room after them.
    wxFlexGridSizer* grid = nullptr;
    wxBoxSizer* dateRow = nullptr;
    wxStaticBoxSizer* genderBox = nullptr;
};

// The text of a witness dialog's controller that the form's field of that id edits.
template <class Data> std::wstring* WitnessFormText(Data& data, int id) {
    switch (id) {
    case WitnessForm::IDC_GIVEN_NAMES:
        return &data.m_strFirstNames;
    case WitnessForm::IDC_SURNAME:
        return &data.m_strLastNames;
    case WitnessForm::IDC_ALIAS:
        return &data.m_strAlias;
    case WitnessForm::IDC_DATE:
        return &data.m_strDate;
    default:
        return &data.m_strResidence;
    }
}
