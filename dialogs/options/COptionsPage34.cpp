/*
 * Builds two groups of controls, one for the line and one for the background, and moves their
 * values to and from m_data. ShowValues fills the controls under a FillGuard and ReadValues writes
 * them back. In between, chosen colours, the check box and the gender list go into m_data at once,
 * because the enabling rule and the shown gender colour are taken from the data and not from the
 * controls.
 */
#include "dialogs/options/COptionsPage34.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "dialogs/options/CColourButton.h"
#include "resources/texts/TextIds.h"

namespace {
// The automatic colours of the buttons. Both values read the same whichever end of the int holds
// red.
constexpr int kBlack = 0x000000;
constexpr int kWhite = 0xFFFFFF;
} // namespace

COptionsPage34::COptionsPage34(wxWindow* parent, COptionsPersonCardPageData& data)
    : CPropertyPageQX(parent, OPTIONS_PAGE_PERSON_CARD, data), m_data(data) {
    wxSizer* content = GetContentSizer();
    const int gap = FromDIP(8);

    auto* line = new wxStaticBoxSizer(wxVERTICAL, this, Text(TextId::LineGroup));
    wxStaticBox* lineBox = line->GetStaticBox();
    auto* lineGrid = new wxFlexGridSizer(2, FromDIP(6), gap);
    lineGrid->Add(new wxStaticText(lineBox, 1569, Text(TextId::LineWidthLabel)), 0, wxALIGN_CENTRE_VERTICAL);
    m_editWidth = MakeNumberField(lineBox, 1570);
    lineGrid->Add(m_editWidth);
    lineGrid->Add(new wxStaticText(lineBox, 1576, Text(TextId::ColourLabel)), 0, wxALIGN_CENTRE_VERTICAL);
    m_buttonLine = MakeColourButton(lineBox, 1571, kBlack, [this](int colour) { m_data.m_crLine = colour; });
    lineGrid->Add(m_buttonLine);
    line->Add(lineGrid, 0, wxALL, gap);
    content->Add(line, 0, wxEXPAND | wxBOTTOM, FromDIP(10));

    auto* background = new wxStaticBoxSizer(wxVERTICAL, this, Text(TextId::BackgroundGroup));
    wxStaticBox* backgroundBox = background->GetStaticBox();
    m_checkNoBackground = new wxCheckBox(backgroundBox, 1579, Text(TextId::NoCommonBackground));
    // Not made with MakeCheckBox, whose handler only marks the page modified: a click here also
    // has to enable or grey out the controls below.
    m_checkNoBackground->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { OnNoBackgroundClicked(); });
    background->Add(m_checkNoBackground, 0, wxALL, gap);
    auto* grid = new wxFlexGridSizer(3, FromDIP(6), gap);
    m_labelBackground = new wxStaticText(backgroundBox, 1581, Text(TextId::ColourLabel));
    grid->Add(m_labelBackground, 0, wxALIGN_CENTRE_VERTICAL);
    m_buttonBackground =
        MakeColourButton(backgroundBox, 1580, kWhite, [this](int colour) { m_data.m_crBackground = colour; });
    grid->Add(m_buttonBackground);
    // Fills the third cell of the colour row; without it the gender label would land there and the
    // rows would slip.
    grid->AddSpacer(0);
    m_labelGender = new wxStaticText(backgroundBox, 1582, Text(TextId::ColourByGender));
    grid->Add(m_labelGender, 0, wxALIGN_CENTRE_VERTICAL);
    m_choiceGender = new wxChoice(backgroundBox, 1583);
    for (int id : {TextId::CardGenderMale, TextId::CardGenderFemale, TextId::CardGenderOther})
        m_choiceGender->Append(Text(id));
    m_choiceGender->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { OnGenderSelected(); });
    grid->Add(m_choiceGender, 0, wxALIGN_CENTRE_VERTICAL);
    // One button serves all the genders in the list: a chosen colour goes to the gender the data
    // currently shows.
    m_buttonGender = MakeColourButton(backgroundBox, 1584, kWhite,
                                      [this](int colour) { m_data.SetShownGenderColour(colour); });
    grid->Add(m_buttonGender, 0, wxALIGN_CENTRE_VERTICAL);
    background->Add(grid, 0, wxLEFT | wxRIGHT | wxBOTTOM, gap);
    content->Add(background, 0, wxEXPAND);
}

void COptionsPage34::ShowValues() {
    FillGuard guard(*this);
    // ChangeValue raises no text event, unlike SetValue.
    m_editWidth->ChangeValue(m_data.m_strLineWidth);
    m_buttonLine->SetColour(m_data.m_crLine);
    m_buttonBackground->SetColour(m_data.m_crBackground);
    m_checkNoBackground->SetValue(m_data.m_bNoBackground != 0);
    m_choiceGender->SetSelection(m_data.GetSelectedGender());
    m_buttonGender->SetColour(m_data.GetShownGenderColour());
    ApplyEnablingRule();
}

void COptionsPage34::ReadValues() {
    m_data.m_strLineWidth = m_editWidth->GetValue().ToStdWstring();
    m_data.m_crLine = m_buttonLine->GetColour();
    m_data.m_bNoBackground = m_checkNoBackground->GetValue() ? 1 : 0;
    m_data.m_crBackground = m_buttonBackground->GetColour();
    // Covers only the gender on show; the colours of the others went into the data when they were
    // chosen. The list's selection is not read here, as OnGenderSelected has already passed it on.
    m_data.SetShownGenderColour(m_buttonGender->GetColour());
}

void COptionsPage34::ApplyEnablingRule() {
    const bool common = m_data.IsCommonBackgroundEnabled();
    m_labelBackground->Enable(common);
    m_buttonBackground->Enable(common);
    const bool gender = m_data.AreGenderColoursEnabled();
    m_labelGender->Enable(gender);
    m_choiceGender->Enable(gender);
    m_buttonGender->Enable(gender);
}

void COptionsPage34::OnNoBackgroundClicked() {
    const int value = m_checkNoBackground->GetValue() ? 1 : 0;
    if (value != m_data.m_bNoBackground) {
        // Stored first, since ApplyEnablingRule asks the data and not the box.
        m_data.m_bNoBackground = value;
        ApplyEnablingRule();
    }
    NotifyModified();
}

void COptionsPage34::OnGenderSelected() {
    // When the data does not take the selection, the colour button and the modified mark stay as
    // they were.
    if (!m_data.SelectGender(m_choiceGender->GetSelection()))
        return;
    m_buttonGender->SetColour(m_data.GetShownGenderColour());
    NotifyModified();
}
