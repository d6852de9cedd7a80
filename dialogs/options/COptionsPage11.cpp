/*
 * Lays out eight check boxes and a grid of text fields for the age limits, and copies them to and
 * from the page data. One table ties each check box to its control id, its text and its data
 * field, and m_switches works from it. The limit fields sit in a two-dimensional array, a row per
 * limit and a column per side, which matches m_strLimits in the data.
 */
#include "dialogs/options/COptionsPage11.h"
#include "resources/texts/TextIds.h"

#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

COptionsPage11::COptionsPage11(wxWindow* parent, COptionsGeneralPageData& data)
    : CPropertyPageQX(parent, OPTIONS_PAGE_GENERAL, data), m_data(data),
      m_switches({
          {1531, TextId::OptionShowStartAssistant, &COptionsGeneralPageData::m_bStartAssist},
          {1563, TextId::OptionOpenLastFamily, &COptionsGeneralPageData::m_bLoadLastFamily},
          {1529, TextId::OptionOpenSavedState, &COptionsGeneralPageData::m_bSaveFamilyState},
          {8703, TextId::OptionVerifyDates, &COptionsGeneralPageData::m_bVerifyDates},
          {1611, TextId::OptionDeathBeforeBirth, &COptionsGeneralPageData::m_bBirthDeath},
          {1612, TextId::OptionEventBeforeBirth, &COptionsGeneralPageData::m_bBirthEvent},
          {1613, TextId::OptionEventAfterDeath, &COptionsGeneralPageData::m_bDeathEvent},
          {1629, TextId::OptionClearConflictDates, &COptionsGeneralPageData::m_bResetError},
      }) {
    using Data = COptionsGeneralPageData;
    wxSizer* content = GetContentSizer();
    auto* group = new wxStaticBoxSizer(wxVERTICAL, this, Text(TextId::DateCheckGroup));
    wxStaticBox* box = group->GetStaticBox();
    // The first four are start-up choices; the rest belong to the date check, the last of them
    // below the limits.
    for (std::size_t i = 0; i < m_switches.size(); ++i) {
        // Controls inside a static box sizer are made children of its box, the others children of
        // the page.
        wxWindow* parent = i < 4 ? static_cast<wxWindow*>(this) : box;
        wxCheckBox* check = m_switches.Create(
            i, [this, parent](int controlId, int textId) { return MakeCheckBox(parent, controlId, textId); });
        // Index 7, control 1629, is created here but added to no sizer yet; it goes in after the
        // grid.
        if (i < 4)
            content->Add(check, 0, wxBOTTOM, FromDIP(6));
        else if (i < 7)
            group->Add(check, 0, wxALL, FromDIP(4));
    }
    content->AddSpacer(FromDIP(4));

    auto* grid = new wxFlexGridSizer(3, FromDIP(4), FromDIP(12));
    grid->AddGrowableCol(0);
    // An empty cell above the row labels keeps the two headings over their columns; after it each
    // limit fills one row of label, men and women.
    grid->AddSpacer(0);
    grid->Add(new wxStaticText(box, 1614, Text(TextId::OptionsMen)), 0, wxALIGN_CENTRE_HORIZONTAL);
    grid->Add(new wxStaticText(box, 1615, Text(TextId::OptionsWomen)), 0, wxALIGN_CENTRE_HORIZONTAL);
    const int labels[Data::LIMIT_COUNT][2] = {{1616, TextId::OptionLongestLifespan},
                                              {1619, TextId::OptionYoungestMarriageAge},
                                              {1622, TextId::OptionYoungestParentAge},
                                              {1625, TextId::OptionOldestParentAge}};
    for (int limit = 0; limit < Data::LIMIT_COUNT; ++limit) {
        grid->Add(new wxStaticText(box, labels[limit][0], Text(labels[limit][1])), 0,
                  wxALIGN_CENTRE_VERTICAL);
        for (int side = Data::MEN; side <= Data::WOMEN; ++side) {
            wxTextCtrl* field = MakeNumberField(box, Data::LimitControlId(limit, side));
            // A length of 0 leaves the field without a limit.
            if (const int length = Data::LimitMaxLength(limit))
                field->SetMaxLength(static_cast<unsigned long>(length));
            // ShowValues and ReadValues use every cell without a null test, so each limit and side
            // must get its field here.
            m_editLimits[limit][side] = field;
            grid->Add(field, 0, wxALIGN_CENTRE_VERTICAL);
        }
    }
    group->Add(grid, 0, wxEXPAND | wxALL, FromDIP(6));
    group->Add(m_switches.Find(1629), 0, wxALL, FromDIP(4));
    content->Add(group, 0, wxEXPAND);
}

wxCheckBox* COptionsPage11::GetCheckBox(int controlId) const {
    return m_switches.Find(controlId);
}

void COptionsPage11::ShowValues() {
    FillGuard guard(*this);
    m_switches.Show(m_data);
    // ChangeValue sends no text event, unlike SetValue, so showing stored limits does not look
    // like typing.
    for (int limit = 0; limit < COptionsGeneralPageData::LIMIT_COUNT; ++limit)
        for (int side = 0; side < 2; ++side)
            m_editLimits[limit][side]->ChangeValue(m_data.m_strLimits[limit][side]);
}

// The limits go back as the text typed, with no conversion to a number here, so an empty field is
// stored as an empty string.
void COptionsPage11::ReadValues() {
    m_switches.Read(m_data);
    for (int limit = 0; limit < COptionsGeneralPageData::LIMIT_COUNT; ++limit)
        for (int side = 0; side < 2; ++side)
            m_data.m_strLimits[limit][side] = m_editLimits[limit][side]->GetValue().ToStdWstring();
}
