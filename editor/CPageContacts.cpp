/*
 * Lays out a list of contact entries above a form for one entry, and carries values between that
 * form and the entry held by m_data. Read takes the controls into the entry, ShowValues writes the
 * entry back into the controls, and edits are reported through OnEntryEdited for the page's single
 * list, Lists(0). Both directions reach the controls through m_fields, so BuildControls has to run
 * before either of them.
 */
#include "editor/CPageContacts.h"

#include "dialogs/attachments/CAttachmentHeader.h"
#include "editor/core/EventGroupData.h"
#include "editor/core/PersonSheetData.h"
#include "platform/loc/Localization.h"
#include "platform/ui/CMaskedEdit.h"
#include "platform/ui/DialogHelpers.h"
#include "resources/texts/TextIds.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/gbsizer.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

using P = CContactsPageData;
// The fields in the order of the form: text id, control id, combo box.
struct FieldControl {
    // Index into the page's m_fields and the entry's m_fields alike. The position in the table
    // decides only the place on the form.
    int field;
    int textID;
    int controlID;
    bool combo;
};
// Each field number has to appear once: BuildControls fills m_fields from this table, while Read
// and ShowValues walk through all the indexes and would meet a null pointer for one left out.
constexpr FieldControl kFields[P::FIELDS] = {
    {P::FIELD_ADDRESS, TextId::Address, 1343, false},
    {P::FIELD_CITY, TextId::ContactCity, 1345, true},
    {P::FIELD_DISTRICT, TextId::ContactDistrict, 1645, false},
    {P::FIELD_STATE, TextId::ContactState, 1768, false},
    {P::FIELD_POSTAL_CODE, TextId::ContactPostalCode, 1349, false},
    {P::FIELD_COUNTRY, TextId::ContactCountry, 1368, true},
    {P::FIELD_EMAIL, TextId::ContactEmail, 1369, false},
    {P::FIELD_PHONE, TextId::ContactPhone, 1366, false},
    {P::FIELD_FAX, TextId::ContactFax, 1382, false},
    {P::FIELD_WEB, TextId::ContactWeb, 1780, false},
};

// Anything that is not a combo box is taken to be a text control. The static cast holds because
// BuildControls puts just these two kinds into m_fields; a third kind would need its own branch
// here and in ShowValues.
wxString FieldValue(wxWindow* control) {
    if (auto* combo = dynamic_cast<wxComboBox*>(control))
        return combo->GetValue();
    return static_cast<wxTextCtrl*>(control)->GetValue();
}

} // namespace

// The page holds data by reference, so the object must outlive the page.
CPageContacts::CPageContacts(wxWindow* parent, CPersonSheetData& sheet, CContactsPageData& data)
    : CListPersonPage(parent, sheet), m_data(data) {}

void CPageContacts::BuildControls() {
    const int gap = FromDIP(4);
    auto* box = new wxStaticBoxSizer(wxVERTICAL, this, PersonText(TextId::AddressesGroup));
    wxWindow* inner = box->GetStaticBox();
    ListControls& list = AddList(inner, box, m_data.Contacts(),
                                 {{TextId::ColumnNumber, 1},
                                  {TextId::Address, 2},
                                  {TextId::ContactCity, 2},
                                  {TextId::ContactState, 1},
                                  {TextId::ContactPostalCode, 2},
                                  {TextId::ContactCountry, 2}},
                                 1337, wxSize(480, 160));
    // The list gets Read as a callback, so code that works on the list can fetch the form's values
    // without knowing its controls.
    list.read = [this] { Read(); };
    list.label = [] { return LoadLocalizedString(TextId::ContactTitle); };

    auto* grid = new wxGridBagSizer(gap, FromDIP(6));
    for (int i = 0; i < P::FIELDS; ++i) {
        const FieldControl& field = kFields[i];
        // Two fields share a row, each taking a label column and a control column. For i = 3 the
        // row is 1, the label goes to column 2 and the control to column 3.
        const int row = i / 2;
        const int column = (i % 2) * 2;
        grid->Add(new wxStaticText(inner, wxID_ANY, PersonText(field.textID)), wxGBPosition(row, column),
                  wxDefaultSpan, wxALIGN_CENTER_VERTICAL);
        wxWindow* control = nullptr;
        if (field.combo) {
            auto* combo = new wxComboBox(inner, field.controlID, wxString(), wxDefaultPosition,
                                         FromDIP(wxSize(160, -1)), 0, nullptr, wxCB_DROPDOWN | wxCB_SORT);
            LimitTextLength(combo, 255);
            combo->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent&) { OnEntryEdited(Lists(0)); });
            control = combo;
        } else {
            control = new wxTextCtrl(inner, field.controlID, wxString(), wxDefaultPosition,
                                     FromDIP(wxSize(160, -1)));
        }
        control->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { OnEntryEdited(Lists(0)); });
        // Stored by field number rather than by i, so the form can be reordered without touching
        // Read or ShowValues.
        m_fields[field.field] = control;
        grid->Add(control, wxGBPosition(row, column + 1), wxDefaultSpan, wxEXPAND);
    }
    // The first row below the fields: ten fields fill rows 0 to 4, and 10 / 2 gives 5. This counts
    // on an even number of fields, as an odd one would still occupy that row.
    const int last = P::FIELDS / 2;
    grid->Add(new wxStaticText(inner, 1351, PersonText(TextId::Date)), wxGBPosition(last, 0), wxDefaultSpan,
              wxALIGN_CENTER_VERTICAL);
    auto* dates = new wxBoxSizer(wxHORIZONTAL);
    m_pDate = new wxTextCtrl(inner, P::CTRL_DATE, wxString(), wxDefaultPosition, FromDIP(wxSize(120, -1)),
                             wxTE_READONLY);
    AddDateField(m_pDate);
    dates->Add(m_pDate, 1, wxALIGN_CENTER_VERTICAL | wxRIGHT, gap);
    auto* calendar = AttachmentButton(inner, 1352, 0, 196, TextId::CalendarTip);
    dates->Add(calendar, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, gap);
    m_pTime = MakeTimeField(inner, P::CTRL_TIME);
    dates->Add(m_pTime, 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(dates, wxGBPosition(last, 1), wxDefaultSpan, wxEXPAND);
    grid->AddGrowableCol(1, 1);
    grid->AddGrowableCol(3, 1);
    box->Add(grid, 0, wxEXPAND | wxALL, gap);
    m_pActual = new wxCheckBox(inner, 1376, PersonText(TextId::Current));
    AddAttachmentRow(list, inner, box, false, m_pActual);
    Body()->Add(box, 1, wxEXPAND);

    m_pActual->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { OnEntryEdited(Lists(0)); });
    BindListTime(Lists(0), m_pTime);
    BindListDate(Lists(0), calendar, m_pDate);
    SetAttachmentsChanged([this] { m_data.OnAttachmentsChanged(); });
}

// Copies the whole form, whichever control was edited. The date is left out because its field is
// read-only and cannot be typed into.
void CPageContacts::Read() {
    auto& entry = m_data.Contacts();
    for (int i = 0; i < P::FIELDS; ++i)
        entry.m_fields[i] = FieldValue(m_fields[i]).ToStdWstring();
    entry.m_strTime = m_pTime->GetValue().ToStdWstring();
    entry.m_bActual = m_pActual->IsChecked();
}

void CPageContacts::ShowValues() {
    // The family's cities and countries are listed once the page is first shown, not with every
    // sheet.
    for (int field : {P::FIELD_CITY, P::FIELD_COUNTRY}) {
        auto* combo = static_cast<wxComboBox*>(m_fields[field]);
        // A combo box that already has items keeps them. If there were no names, it is still empty
        // and they are asked for again at the next showing.
        if (!combo->IsListEmpty())
            continue;
        wxArrayString names;
        for (const std::wstring& name :
             field == P::FIELD_CITY ? m_data.GetCityNames() : m_data.GetCountryNames())
            names.Add(wxString(name));
        combo->Set(names);
    }
    const auto& entry = m_data.Contacts();
    for (int i = 0; i < P::FIELDS; ++i) {
        // ChangeValue sends no wxEVT_TEXT, unlike SetValue, so showing an entry does not reach
        // OnEntryEdited as if the user had typed it.
        if (auto* combo = dynamic_cast<wxComboBox*>(m_fields[i]))
            combo->ChangeValue(wxString(entry.m_fields[i]));
        else
            static_cast<wxTextCtrl*>(m_fields[i])->ChangeValue(wxString(entry.m_fields[i]));
    }
    m_pDate->ChangeValue(wxString(entry.m_strDate));
    // Written only when it differs, which leaves the field alone while the user types a time the
    // entry already holds.
    if (m_pTime->GetValue().ToStdWstring() != entry.m_strTime)
        m_pTime->SetMaskedValue(wxString(entry.m_strTime));
    m_pActual->SetValue(entry.m_bActual);
    ShowList(Lists(0));
    Layout();
}
