/*
 * Edits the font, size, emphasis, alignment and colour of one part of a page at a time.
 * m_data.Controls() holds the values of the part on show: ShowPart copies them to the controls,
 * and ReadValues copies the controls back. Face, size, colour and alignment are stored one by one
 * as they change, while an emphasis button triggers a full ReadValues. Choosing another part reads
 * the controls, lets m_data switch, and then shows the new part's values.
 */
#include "dialogs/options/COptionsPage22.h"

#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/tglbtn.h>
#include <wx/utils.h>

#include "dialogs/options/CColourButton.h"
#include "dialogs/options/CFontFaceCombo.h"
#include "dialogs/options/OptionsPictures.h"
#include "resources/texts/TextIds.h"

namespace {

struct ToggleInfo {
    int controlId;
    int tooltipId;
    int pictureId;
    const char* pictureFile; // the replacement picture in Loc/buttons, when the toggle has one
};

// The row number is the toggle number: it indexes m_toggles and must agree with BOLD to RIGHT. The
// three alignments must stay together at the end, as OnToggleClicked tests toggle >= LEFT.
const ToggleInfo kToggles[COptionsPage22::TOGGLE_COUNT] = {
    {1555, TextId::ToggleBold, IDB_FONT_BOLD, "button_Bold.png"},
    {1556, TextId::ToggleItalic, IDB_FONT_ITALIC, "button_Italic.png"},
    {1557, TextId::ToggleUnderline, IDB_FONT_UNDERLINE, "button_Underline.png"},
    {1558, TextId::ToggleAlignLeft, IDB_ALIGN_LEFT, nullptr},
    {1559, TextId::ToggleAlignCentre, IDB_ALIGN_CENTRE, nullptr},
    {1560, TextId::ToggleAlignRight, IDB_ALIGN_RIGHT, nullptr},
};

} // namespace

// One class serves two pages: IsChart picks the page index that the base class is given.
COptionsPage22::COptionsPage22(wxWindow* parent, COptionsFontPageData& data)
    : CPropertyPageQX(parent, data.IsChart() ? OPTIONS_PAGE_CHART_FONTS : OPTIONS_PAGE_REPORT_FONTS, data),
      m_data(data) {
    wxSizer* content = GetContentSizer();
    content->Add(new wxStaticText(this, 1550, Text(TextId::PartOfPageLabel)), 0, wxBOTTOM, FromDIP(4));
    m_choicePart = new wxChoice(this, 1511);
    for (int part = 0; part < m_data.GetPartCount(); ++part)
        m_choicePart->Append(Text(m_data.GetPartTextId(part)));
    m_choicePart->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { OnPartSelected(); });
    content->Add(m_choicePart, 0, wxEXPAND | wxBOTTOM, FromDIP(12));

    content->Add(new wxStaticText(this, 1551, Text(TextId::FontLabel)), 0, wxBOTTOM, FromDIP(4));
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    m_comboFace = new CFontFaceCombo(this, 1552);
    m_comboFace->SetMinSize(wxSize(FromDIP(220), -1));
    m_comboFace->SetToolTip(Text(TextId::FontFaceTip));
    // Picking from the list and typing in the field both lead to OnFaceChosen; when one action
    // raises both events, the second finds the face already stored and does nothing.
    m_comboFace->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent&) { OnFaceChosen(); });
    m_comboFace->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { OnFaceChosen(); });
    row->Add(m_comboFace, 1, wxALIGN_CENTRE_VERTICAL | wxRIGHT, FromDIP(8));
    m_choiceSize = new wxChoice(this, 1553);
    // An entry's position is the sizeIndex kept in the data, so the entries must follow the order
    // of kFontSizes.
    for (int size : COptionsFontPageData::kFontSizes)
        m_choiceSize->Append(wxString::Format("%i", size));
    m_choiceSize->SetToolTip(Text(TextId::FontSizeTip));
    m_choiceSize->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { OnSizeSelected(); });
    row->Add(m_choiceSize, 0, wxALIGN_CENTRE_VERTICAL);
    content->Add(row, 0, wxEXPAND | wxBOTTOM, FromDIP(10));

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    for (int toggle = 0; toggle < TOGGLE_COUNT; ++toggle) {
        const ToggleInfo& info = kToggles[toggle];
        const wxBitmap picture = info.pictureFile ? LoadFontButtonPicture(info.pictureFile, info.pictureId)
                                                  : LoadOptionsButtonPicture(info.pictureId);
        auto* button = new wxBitmapToggleButton(this, info.controlId, picture, wxDefaultPosition,
                                                wxDefaultSize, wxBU_EXACTFIT);
        button->SetToolTip(Text(info.tooltipId));
        button->SetCursor(wxCursor(wxCURSOR_HAND));
        button->Bind(wxEVT_TOGGLEBUTTON, [this, toggle](wxCommandEvent&) { OnToggleClicked(toggle); });
        m_toggles[toggle] = button;
        // A gap between the emphasis and the alignment buttons.
        buttons->Add(button, 0, wxRIGHT, toggle == UNDERLINE ? FromDIP(16) : FromDIP(2));
    }
    buttons->AddStretchSpacer();
    m_buttonColour =
        MakeColourButton(this, 1562, 0, [this](int colour) { m_data.Controls().colour = colour; });
    buttons->Add(m_buttonColour, 0, wxALIGN_CENTRE_VERTICAL);
    content->Add(buttons, 0, wxEXPAND);
}

void COptionsPage22::ShowValues() {
    // Listing the installed faces takes a moment the first time.
    wxBusyCursor wait;
    FillGuard guard(*this);
    // The list has to be filled before ShowPart, so that ShowFace can find and select the part's
    // face in it.
    m_comboFace->FillFaces();
    m_choicePart->SetSelection(m_data.GetShownPart());
    ShowPart();
}

void COptionsPage22::ShowPart() {
    // Setting the face can raise a text event, which OnFaceChosen ignores under the guard.
    // OnPartSelected calls this without a guard of its own.
    FillGuard guard(*this);
    const FontPartValues& values = m_data.Controls();
    m_comboFace->ShowFace(wxString(values.face));
    m_choiceSize->SetSelection(values.sizeIndex);
    m_buttonColour->SetColour(values.colour);
    const int states[TOGGLE_COUNT] = {values.bold, values.italic, values.underline,
                                      values.left, values.centre, values.right};
    for (int toggle = 0; toggle < TOGGLE_COUNT; ++toggle)
        m_toggles[toggle]->SetValue(states[toggle] != 0);
    // Only the parts that keep an alignment offer the alignment buttons.
    const bool alignment = m_data.PartHasAlignment(m_data.GetShownPart());
    for (int toggle = LEFT; toggle <= RIGHT; ++toggle)
        m_toggles[toggle]->Show(alignment);
    Layout();
}

void COptionsPage22::ReadValues() {
    FontPartValues& values = m_data.Controls();
    values.face = m_comboFace->GetFace().ToStdWstring();
    // With nothing selected this stores wxNOT_FOUND, which is -1, and SetSelection in ShowPart
    // turns it back into no selection.
    values.sizeIndex = m_choiceSize->GetSelection();
    values.bold = m_toggles[BOLD]->GetValue();
    values.italic = m_toggles[ITALIC]->GetValue();
    values.underline = m_toggles[UNDERLINE]->GetValue();
    values.left = m_toggles[LEFT]->GetValue();
    values.centre = m_toggles[CENTRE]->GetValue();
    values.right = m_toggles[RIGHT]->GetValue();
    values.colour = m_buttonColour->GetColour();
}

void COptionsPage22::OnPartSelected() {
    // The order matters: the old part's controls are read before SelectPart moves on, and the flag
    // is taken before the switch, so that only a change from unmodified to modified is announced.
    ReadValues();
    const bool wasModified = m_data.IsModified();
    if (!m_data.SelectPart(m_choicePart->GetSelection()))
        return;
    if (m_data.IsModified() && !wasModified)
        NotifyModified();
    ShowPart();
}

void COptionsPage22::OnFaceChosen() {
    if (IsFilling())
        return;
    const std::wstring face = m_comboFace->GetFace().ToStdWstring();
    if (face == m_data.Controls().face)
        return;
    m_data.Controls().face = face;
    NotifyModified();
}

void COptionsPage22::OnSizeSelected() {
    const int index = m_choiceSize->GetSelection();
    if (index == m_data.Controls().sizeIndex)
        return;
    m_data.Controls().sizeIndex = index;
    NotifyModified();
}

void COptionsPage22::OnToggleClicked(int toggle) {
    if (toggle >= LEFT) {
        // The click has already flipped the button, so its new state is passed on, with the
        // alignment counted from 0: the right button gives 5 - 3 = 2. The click may affect the
        // other alignments too, so all three buttons are then set from the data.
        m_data.ClickAlignment(toggle - LEFT, m_toggles[toggle]->GetValue());
        FontPartValues& values = m_data.Controls();
        m_toggles[LEFT]->SetValue(values.left != 0);
        m_toggles[CENTRE]->SetValue(values.centre != 0);
        m_toggles[RIGHT]->SetValue(values.right != 0);
    } else {
        ReadValues();
    }
    NotifyModified();
}
