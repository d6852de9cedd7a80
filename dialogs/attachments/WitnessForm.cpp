/*
 * Creates the text fields, the calendar button and the gender buttons in the constructor and lays
 * them out in two sizers, grid and genderBox, which are not attached to the parent here: the
 * dialog has to place them in its own layout. The text fields come from the dialog's makeField,
 * and clicks go to its two callbacks. Entered values stay in the controls, which Field and
 * SetGender reach by id and by index.
 */
#include "dialogs/attachments/WitnessForm.h"

#include "dialogs/attachments/CAttachmentHeader.h"
#include "model/dates/DateTexts.h"
#include "resources/texts/TextIds.h"

#include <wx/button.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

WitnessForm::WitnessForm(wxWindow* parent, const FieldMaker& makeField, std::function<void()> onCalendar,
                         std::function<void(int)> onGender, int genderBorder) {
    firstNames = makeField(IDC_GIVEN_NAMES, 0);
    lastNames = makeField(IDC_SURNAME, 0);
    alias = makeField(IDC_ALIAS, 0);
    date = makeField(IDC_DATE, wxTE_READONLY);
    date->SetToolTip(GetDateInputHint());
    // Skip lets the text control finish its own handling of the click, and CallAfter runs
    // onCalendar once that event is done, so no dialog opens in the middle of it.
    date->Bind(wxEVT_LEFT_UP, [field = date, onCalendar](wxMouseEvent& event) {
        event.Skip();
        if (field->IsEnabled())
            field->CallAfter([onCalendar]() { onCalendar(); });
    });
    place = makeField(IDC_PLACE, 0);
    place->SetToolTip(AttachmentText(TextId::PlaceTip));
    calendar = AttachmentButton(parent, IDC_CALENDAR, TextId::Date, 196, TextId::CalendarTip);
    calendar->Bind(wxEVT_BUTTON, [onCalendar](wxCommandEvent&) { onCalendar(); });

    const int gap = parent->FromDIP(8);
    grid = new wxFlexGridSizer(2, parent->FromDIP(6), gap);
    grid->AddGrowableCol(1, 1);
    // Either window or sizer is null; the label and the one given fill the two columns of a row.
    auto row = [&](int textId, wxWindow* window, wxBoxSizer* sizer) {
        grid->Add(new wxStaticText(parent, wxID_ANY, AttachmentText(textId)), 0, wxALIGN_CENTER_VERTICAL);
        if (window)
            grid->Add(window, 1, wxEXPAND);
        else
            grid->Add(sizer, 1, wxEXPAND);
    };
    row(TextId::GivenNamesLabel, firstNames, nullptr);
    row(TextId::NameLabel, lastNames, nullptr);
    row(TextId::Alias, alias, nullptr);
    dateRow = new wxBoxSizer(wxHORIZONTAL);
    dateRow->Add(date, 1, wxALIGN_CENTER_VERTICAL | wxRIGHT, parent->FromDIP(6));
    dateRow->Add(calendar, 0, wxALIGN_CENTER_VERTICAL);
    row(TextId::BirthDateLabel, nullptr, dateRow);
    row(TextId::BirthPlace, place, nullptr);

    genderBox = new wxStaticBoxSizer(wxHORIZONTAL, parent, AttachmentText(TextId::GenderGroup));
    for (int index = 0; index < 3; ++index) {
        // Ids and text ids run in step with the index: index 2 gets id 1099 + 2 = 1101. wxRB_GROUP
        // on the first button joins the three, so choosing one clears the others.
        genders[index] = new wxRadioButton(genderBox->GetStaticBox(), IDC_MALE + index,
                                           AttachmentText(TextId::Male + index), wxDefaultPosition,
                                           wxDefaultSize, index == 0 ? wxRB_GROUP : 0);
        genders[index]->Bind(wxEVT_RADIOBUTTON, [onGender, index](wxCommandEvent&) { onGender(index); });
        genderBox->Add(genders[index], 0, wxALL, genderBorder);
    }
}

wxTextCtrl* WitnessForm::Field(int id) const {
    switch (id) {
    case IDC_GIVEN_NAMES:
        return firstNames;
    case IDC_SURNAME:
        return lastNames;
    case IDC_ALIAS:
        return alias;
    case IDC_DATE:
        return date;
    case IDC_PLACE:
        return place;
    default:
        return nullptr;
    }
}

void WitnessForm::SetGender(int gender) {
    // SetValue sends no radio button event, so onGender does not run for a gender set from code.
    if (gender >= 0 && gender < 3)
        genders[gender]->SetValue(true);
}
