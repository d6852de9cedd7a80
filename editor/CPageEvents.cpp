/*
 * Edits a person's events through one list and one set of entry fields. Place, time and the
 * current flag go through Read into the entry, while the type and the description have their own
 * CEventsPageData methods, called from their own handlers. ShowValues fills the fields from the
 * entry and leaves the description to ShowDescription, which shows either a text field or a list
 * of values depending on the event type. Handlers for the type and description call Read first, so
 * the other fields are stored before anything is redrawn.
 */
#include "editor/CPageEvents.h"

#include "dialogs/attachments/CAttachmentHeader.h"
#include "editor/core/EducationPageData.h"
#include "editor/core/EventGroupData.h"
#include "editor/core/PersonSheetData.h"
#include "platform/loc/Localization.h"
#include "platform/text/TextHelpers.h"
#include "platform/ui/CDialogMultilineText.h"
#include "platform/ui/CMaskedEdit.h"
#include "platform/ui/DialogHelpers.h"
#include "platform/ui/Pictures.h"
#include "resources/texts/TextIds.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/textctrl.h>

CPageEvents::CPageEvents(wxWindow* parent, CPersonSheetData& sheet, CEventsPageData& data)
    : CListPersonPage(parent, sheet), m_data(data) {}

// The value list and the description field sit side by side in the same sizer. A hidden control
// takes no room there, so whichever is shown fills the place.
void CPageEvents::BuildControls() {
    const int gap = FromDIP(4);
    auto* box = new wxStaticBoxSizer(wxVERTICAL, this, PersonText(TextId::Events));
    wxWindow* inner = box->GetStaticBox();
    ListControls& list = AddList(inner, box, m_data.Events(),
                                 {{TextId::ColumnNumber, 1},
                                  {TextId::EventType, 2},
                                  {TextId::Date, 2},
                                  {TextId::Place, 2},
                                  {TextId::Description, 3}},
                                 1386, wxSize(480, 200));
    list.read = [this] { Read(); };
    // The type's name is read when the function is called, so the label follows a later change of
    // type.
    list.label = [this] { return LoadLocalizedString(TextId::Event) + L" : " + m_data.Events().m_strType; };

    auto* first = new wxBoxSizer(wxHORIZONTAL);
    // Left unsorted, because the selected position is used as an index into GetTypes. The value
    // list further down can be sorted, as its choice is read as text and not by position.
    m_pType = new wxComboBox(inner, CEventsPageData::CTRL_TYPE, wxString(), wxDefaultPosition,
                             FromDIP(wxSize(180, -1)), 0, nullptr, wxCB_DROPDOWN);
    AddLabelled(inner, first, TextId::EventType, m_pType);
    m_pDate = new wxTextCtrl(inner, CEventsPageData::CTRL_DATE, wxString(), wxDefaultPosition,
                             FromDIP(wxSize(120, -1)), wxTE_READONLY);
    AddDateField(m_pDate);
    AddLabelled(inner, first, TextId::Date, m_pDate);
    auto* calendar = AttachmentButton(inner, 1268, 0, 196, TextId::CalendarTip);
    first->Add(calendar, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, gap);
    m_pTime = MakeTimeField(inner, CEventsPageData::CTRL_TIME);
    first->Add(m_pTime, 0, wxALIGN_CENTER_VERTICAL);
    box->Add(first, 0, wxEXPAND | wxLEFT | wxRIGHT, gap);

    auto* second = new wxBoxSizer(wxHORIZONTAL);
    m_pPlace = new wxTextCtrl(inner, 1338);
    m_pPlace->SetToolTip(PersonText(TextId::PlaceTip));
    AddLabelled(inner, second, TextId::Place, m_pPlace, 1);
    box->Add(second, 0, wxEXPAND | wxALL, gap);

    auto* third = new wxBoxSizer(wxHORIZONTAL);
    m_pDescription = new wxTextCtrl(inner, CEventsPageData::CTRL_DESCRIPTION);
    m_pDescription->SetToolTip(PersonText(TextId::MultilineTip));
    AddLabelled(inner, third, TextId::Description, m_pDescription, 1);
    // The value list stands where the description does, for types whose values are listed.
    m_pValue = new wxComboBox(inner, CEventsPageData::CTRL_VALUE, wxString(), wxDefaultPosition,
                              wxDefaultSize, 0, nullptr, wxCB_DROPDOWN | wxCB_SORT);
    LimitTextLength(m_pValue, 255);
    third->Add(m_pValue, 1, wxALIGN_CENTER_VERTICAL | wxRIGHT, FromDIP(8));
    m_pValue->Hide();
    m_pMultiline = new wxStaticBitmap(inner, 1270, LoadBitmapResource(278, nullptr, nullptr));
    m_pMultiline->SetToolTip(PersonText(TextId::MultilineText));
    third->Add(m_pMultiline, 0, wxALIGN_CENTER_VERTICAL);
    box->Add(third, 0, wxEXPAND | wxLEFT | wxRIGHT, gap);
    m_pActual = new wxCheckBox(inner, 1376, PersonText(TextId::Current));
    AddAttachmentRow(list, inner, box, true, m_pActual);
    Body()->Add(box, 1, wxEXPAND);

    auto edited = [this](wxCommandEvent&) { OnEntryEdited(Lists(0)); };
    m_pPlace->Bind(wxEVT_TEXT, edited);
    m_pActual->Bind(wxEVT_CHECKBOX, edited);
    BindListTime(Lists(0), m_pTime);
    // The types' list carries their identifiers.
    m_pType->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent&) {
        // No selection gives -1, which the range test turns away together with a position beyond
        // the types in the data.
        const int index = m_pType->GetSelection();
        if (IsLoading() || index < 0 || index >= static_cast<int>(m_data.GetTypes().size()))
            return;
        // The fields are stored before the type changes, since RefreshFields below would otherwise
        // bring back older values. The redraw is needed because the new type may swap the
        // description field for a value list.
        Read();
        m_data.ChooseType(m_data.GetTypes()[static_cast<std::size_t>(index)].first);
        RefreshFields();
    });
    m_pType->Bind(wxEVT_TEXT, [this](wxCommandEvent&) {
        // Text equal to the current type name is no edit; this also covers a text event that
        // follows a pick from the list.
        if (IsLoading() || m_pType->GetValue().ToStdWstring() == m_data.Events().m_strType)
            return;
        Read();
        m_data.TypeTypeName(m_pType->GetValue().ToStdWstring());
        // Only the buttons are updated here, so the name being typed is not rewritten under the
        // user's hands.
        ShowButtons(Lists(0));
    });
    m_pDescription->Bind(wxEVT_TEXT, [this](wxCommandEvent&) {
        // With line feeds in the description the field holds just the first line, and storing that
        // would drop the others.
        if (IsLoading() || HasLineFeed(m_data.Events().m_strDescription.c_str()))
            return;
        Read();
        m_data.SetDescription(m_pDescription->GetValue().ToStdWstring());
        ShowButtons(Lists(0));
    });
    m_pDescription->Bind(wxEVT_LEFT_DCLICK, [this](wxMouseEvent&) { EditDescription(); });
    // Serves both typing and picking; either way the text itself becomes the description.
    auto value = [this](wxCommandEvent&) {
        if (IsLoading())
            return;
        Read();
        m_data.SetDescription(m_pValue->GetValue().ToStdWstring());
        ShowButtons(Lists(0));
    };
    m_pValue->Bind(wxEVT_TEXT, value);
    m_pValue->Bind(wxEVT_COMBOBOX, value);
    BindListDate(Lists(0), calendar, m_pDate);
    SetAttachmentsChanged([this] { m_data.OnAttachmentsChanged(); });
}

// Takes over just the fields that need no further handling. The type and the description go
// through ChooseType, TypeTypeName and SetDescription, and the date through BindListDate.
void CPageEvents::Read() {
    auto& entry = m_data.Events();
    entry.m_strPlace = m_pPlace->GetValue().ToStdWstring();
    entry.m_strTime = m_pTime->GetValue().ToStdWstring();
    entry.m_bActual = m_pActual->IsChecked();
}

// Edits the whole description in a dialog, including the lines that the one-line field cannot
// show. On cancel the description stays as it was, though the fields stored by Read remain in the
// entry.
void CPageEvents::EditDescription() {
    Read();
    auto& entry = m_data.Events();
    CDialogMultilineText dialog(this);
    dialog.SetTexts(PersonText(TextId::Description),
                    PersonText(TextId::Event) + " : " + wxString(entry.m_strType),
                    wxString(Sheet().GetPersonName()), wxString(entry.m_strDescription));
    if (dialog.ShowModal() != wxID_OK)
        return;
    wxString text;
    dialog.GetText(text);
    if (DiffersIgnoringCase(entry.m_strDescription, text.ToStdWstring()))
        m_data.SetDescription(text.ToStdWstring());
    RefreshFields();
}

void CPageEvents::ShowDescription() {
    const auto& entry = m_data.Events();
    // The choices are reloaded only when the type differs from the one they were loaded for. Going
    // from type 5 to type 7 clears and refills the list; another redraw of type 7 keeps it. A type
    // whose choices change while it is shown would keep the old ones.
    if (m_nShownValuesOf != entry.m_nTypeID) {
        m_nShownValuesOf = entry.m_nTypeID;
        m_pValue->Clear();
        for (const std::wstring& choice : m_data.GetValueChoices())
            m_pValue->Append(wxString(choice));
    }
    // An empty list means that the type offers no values, and the text field is shown. The
    // multiline picture belongs to that field, so it stays hidden beside a value list even if the
    // text has line feeds.
    const bool values = !m_pValue->IsListEmpty();
    const bool lines = HasLineFeed(entry.m_strDescription.c_str());
    m_pValue->Show(values);
    m_pDescription->Show(!values);
    m_pMultiline->Show(!values && lines);
    if (values)
        m_pValue->ChangeValue(wxString(entry.m_strDescription));
    m_pDescription->ChangeValue(
        wxString(lines ? FirstLineOf(entry.m_strDescription) : entry.m_strDescription));
    // A text of several lines can be changed in the dialog but not typed over in the field.
    m_pDescription->SetEditable(!lines);
}

void CPageEvents::ShowValues() {
    // The list of types may grow while the page is open, and the missing ones are appended. With
    // 40 items here and 42 in the data, positions 40 and 41 are added. This relies on new types
    // coming last, so that positions keep matching GetTypes.
    if (m_pType->IsListEmpty())
        for (const auto& type : m_data.GetTypes())
            m_pType->Append(wxString(type.second));
    else if (m_pType->GetCount() < m_data.GetTypes().size())
        for (std::size_t i = m_pType->GetCount(); i < m_data.GetTypes().size(); ++i)
            m_pType->Append(wxString(m_data.GetTypes()[i].second));
    const auto& entry = m_data.Events();
    // A type identifier of zero, or one that is not among the types, leaves wxNOT_FOUND, and the
    // name held in the entry is shown as free text.
    int index = wxNOT_FOUND;
    for (std::size_t i = 0; i < m_data.GetTypes().size(); ++i)
        if (entry.m_nTypeID && m_data.GetTypes()[i].first == entry.m_nTypeID)
            index = static_cast<int>(i);
    if (index != wxNOT_FOUND)
        m_pType->SetSelection(index);
    else
        m_pType->ChangeValue(wxString(entry.m_strType));
    m_pDate->ChangeValue(wxString(entry.m_strDate));
    m_pPlace->ChangeValue(wxString(entry.m_strPlace));
    if (m_pTime->GetValue().ToStdWstring() != entry.m_strTime)
        m_pTime->SetMaskedValue(wxString(entry.m_strTime));
    m_pActual->SetValue(entry.m_bActual);
    // Shows or hides controls, so it has to run before Layout, which then shares out the room
    // among the visible ones.
    ShowDescription();
    ShowList(Lists(0));
    Layout();
}
