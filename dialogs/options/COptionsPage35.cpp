/*
 * Builds a group for the connecting lines and one for the background, and copies their values
 * between the controls and m_data. ShowValues fills the controls with change marking switched off;
 * ReadValues takes back the width, the two colours and the dash switch. A colour also goes into
 * m_data as soon as it is chosen, while the width and the switch wait for ReadValues.
 */
#include "dialogs/options/COptionsPage35.h"

#include <wx/bmpbuttn.h>
#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "dialogs/options/CColourButton.h"
#include "dialogs/options/OptionsPictures.h"
#include "resources/texts/TextIds.h"

COptionsPage35::COptionsPage35(wxWindow* parent, COptionsTreePageData& data)
    : CPropertyPageQX(parent, OPTIONS_PAGE_TREE, data), m_data(data) {
    wxSizer* content = GetContentSizer();
    const int gap = FromDIP(8);

    auto* lines = new wxStaticBoxSizer(wxVERTICAL, this, Text(TextId::ConnectingLinesGroup));
    wxStaticBox* linesBox = lines->GetStaticBox();
    auto* grid = new wxFlexGridSizer(2, FromDIP(6), gap);
    grid->Add(new wxStaticText(linesBox, 1585, Text(TextId::LineWidthLabel)), 0, wxALIGN_CENTRE_VERTICAL);
    m_editWidth = MakeNumberField(linesBox, 1586);
    grid->Add(m_editWidth);
    grid->Add(new wxStaticText(linesBox, 1587, Text(TextId::ColourLabel)), 0, wxALIGN_CENTRE_VERTICAL);
    m_buttonLine =
        MakeColourButton(linesBox, 1605, 0x000000, [this](int colour) { m_data.m_crLine = colour; });
    grid->Add(m_buttonLine);
    lines->Add(grid, 0, wxALL, gap);
    m_checkDot = MakeCheckBox(linesBox, 1588, TextId::OptionDashedLineNonBiological);
    lines->Add(m_checkDot, 0, wxLEFT | wxRIGHT | wxBOTTOM, gap);
    content->Add(lines, 0, wxEXPAND | wxBOTTOM, FromDIP(10));

    auto* background = new wxStaticBoxSizer(wxVERTICAL, this, Text(TextId::BackgroundGroup));
    wxStaticBox* backgroundBox = background->GetStaticBox();
    auto* rows = new wxFlexGridSizer(3, FromDIP(6), gap);
    // Spare width goes to the middle column, so the picture field can stretch while the labels and
    // the small button keep their size.
    rows->AddGrowableCol(1);
    rows->Add(new wxStaticText(backgroundBox, 1592, Text(TextId::ColourLabel)), 0, wxALIGN_CENTRE_VERTICAL);
    m_buttonBackground = MakeColourButton(backgroundBox, 1572, 0xFFFFFF,
                                          [this](int colour) { m_data.m_crBackground = colour; });
    rows->Add(m_buttonBackground);
    // The colour row has nothing for the third column; without this filler the picture label would
    // move up into it.
    rows->AddSpacer(0);
    // A background picture of the chart is not offered: the row stays greyed out and empty.
    rows->Add(new wxStaticText(backgroundBox, 1593, Text(TextId::PictureLabel)), 0, wxALIGN_CENTRE_VERTICAL);
    m_editPicture = new wxTextCtrl(backgroundBox, 1594, wxString());
    m_editPicture->Disable();
    // In a grid sizer these two flags together stretch the field across its column but keep its
    // own height, centred in the row.
    rows->Add(m_editPicture, 1, wxEXPAND | wxALIGN_CENTRE_VERTICAL);
    m_buttonPicture = new wxBitmapButton(backgroundBox, 1595, LoadOptionsButtonPicture(IDB_PICTURE_BUTTON));
    m_buttonPicture->Disable();
    rows->Add(m_buttonPicture, 0, wxALIGN_CENTRE_VERTICAL);
    background->Add(rows, 0, wxEXPAND | wxALL, gap);
    content->Add(background, 0, wxEXPAND);
}

void COptionsPage35::ShowValues() {
    FillGuard guard(*this);
    // ChangeValue raises no text event; the guard covers whatever the other controls may raise.
    m_editWidth->ChangeValue(m_data.m_strLineWidth);
    m_checkDot->SetValue(m_data.m_bDot != 0);
    m_buttonLine->SetColour(m_data.m_crLine);
    m_buttonBackground->SetColour(m_data.m_crBackground);
    m_editPicture->ChangeValue(wxString());
}

void COptionsPage35::ReadValues() {
    // The width travels as text, so an empty field reaches the data as an empty string and not as
    // 0. The picture field is not read.
    m_data.m_strLineWidth = m_editWidth->GetValue().ToStdWstring();
    m_data.m_crLine = m_buttonLine->GetColour();
    m_data.m_bDot = m_checkDot->GetValue() ? 1 : 0;
    m_data.m_crBackground = m_buttonBackground->GetColour();
}
