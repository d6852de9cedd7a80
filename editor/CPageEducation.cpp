/*
 * Shows a person's education and occupation as two groups built by the same code. The group number
 * picks the texts, window ids, controls, data and list, so kTexts, kIDs, m_fields, Group() and
 * Lists() must agree on it. Edits run from the fields through Read into the group's entry, and
 * ShowValues brings the entry back to the fields. A description with line feeds stays whole in the
 * entry while its field is locked; EditDescription changes it in a dialog.
 */
#include "editor/CPageEducation.h"

#include "dialogs/attachments/CAttachmentHeader.h"
#include "editor/core/EventGroupData.h"
#include "editor/core/PersonSheetData.h"
#include "platform/loc/Localization.h"
#include "platform/text/TextHelpers.h"
#include "platform/ui/CDialogMultilineText.h"
#include "platform/ui/CMaskedEdit.h"
#include "platform/ui/Pictures.h"
#include "resources/texts/TextIds.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/textctrl.h>

namespace {

// The texts of a group: its box, the description's label and the group's name in the list's title.
struct GroupTexts {
    int frame, label, groupLabel;
};
// Indexed by the group number. The label heads both the description field and its list column,
// while groupLabel goes into titles; the two differ for the occupation.
constexpr GroupTexts kTexts[2] = {
    {TextId::EducationBox, TextId::EducationLabel, TextId::EducationLabel},
    {TextId::OccupationBox, TextId::OccupationLabel, TextId::OccupationGroupLabel},
};
// The window ids of a group's controls.
struct GroupIDs {
    int description, multiline, date, calendar, time, place, actual, list;
};
// The rows follow the group number and the values the member order of GroupIDs, so a member added
// there needs its value at the same place in both rows.
constexpr GroupIDs kIDs[2] = {
    {1644, 1328, 1304, 1307, 1788, 1306, 1380, 1767},
    {1327, 1329, 1314, 1315, 1789, 1316, 1640, 1264},
};
constexpr int kPictureMultiline = 278;

} // namespace

CPageEducation::CPageEducation(wxWindow* parent, CPersonSheetData& sheet, CEducationPageData& data)
    : CListPersonPage(parent, sheet), m_data(data) {}

// BuildGroup and ShowValues fetch the lists as Lists(group), so the groups are built in the order
// of their numbers.
void CPageEducation::BuildControls() {
    BuildGroup(CEducationPageData::EDUCATION);
    BuildGroup(CEducationPageData::OCCUPATION);
    SetAttachmentsChanged([this] { m_data.OnAttachmentsChanged(); });
}

// Builds the box, list and entry fields of one group. The handlers capture the group number by
// value and look up the entry when they run.
void CPageEducation::BuildGroup(int group) {
    const GroupIDs& ids = kIDs[group];
    const GroupTexts& texts = kTexts[group];
    Fields& fields = m_fields[group];
    const int gap = FromDIP(4);
    auto* box = new wxStaticBoxSizer(wxVERTICAL, this, PersonText(texts.frame));
    wxWindow* inner = box->GetStaticBox();
    ListControls& list =
        AddList(inner, box, m_data.Group(group),
                {{TextId::ColumnNumber, 1}, {texts.label, 2}, {TextId::Place, 4}, {TextId::Date, 3}},
                ids.list, wxSize(440, 84));
    list.read = [this, group] { Read(group); };
    // The texts are copied into the function, which loads the strings when it is called.
    list.label = [texts] {
        return LoadLocalizedString(TextId::Event) + L" : " + LoadLocalizedString(texts.groupLabel);
    };

    auto* first = new wxBoxSizer(wxHORIZONTAL);
    fields.description = new wxTextCtrl(inner, ids.description);
    fields.description->SetToolTip(PersonText(TextId::MultilineTip));
    AddLabelled(inner, first, texts.label, fields.description, 1);
    fields.multiline =
        new wxStaticBitmap(inner, ids.multiline, LoadBitmapResource(kPictureMultiline, nullptr, nullptr));
    fields.multiline->SetToolTip(PersonText(TextId::MultilineText));
    first->Add(fields.multiline, 0, wxALIGN_CENTER_VERTICAL);
    box->Add(first, 0, wxEXPAND | wxLEFT | wxRIGHT, gap);

    auto* second = new wxBoxSizer(wxHORIZONTAL);
    fields.date = new wxTextCtrl(inner, ids.date, wxString(), wxDefaultPosition, FromDIP(wxSize(120, -1)),
                                 wxTE_READONLY);
    AddDateField(fields.date);
    AddLabelled(inner, second, TextId::Date, fields.date);
    auto* calendar = AttachmentButton(inner, ids.calendar, 0, 196, TextId::CalendarTip);
    second->Add(calendar, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, gap);
    fields.time = MakeTimeField(inner, ids.time);
    second->Add(fields.time, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, FromDIP(8));
    fields.place = new wxTextCtrl(inner, ids.place);
    AddLabelled(inner, second, TextId::Place, fields.place, 1);
    box->Add(second, 0, wxEXPAND | wxALL, gap);
    fields.actual = new wxCheckBox(inner, ids.actual, PersonText(TextId::Current));
    AddAttachmentRow(list, inner, box, true, fields.actual);
    Body()->Add(box, 1, wxEXPAND | wxBOTTOM, FromDIP(6));

    auto edited = [this, group](wxCommandEvent&) { OnEntryEdited(Lists(group)); };
    fields.place->Bind(wxEVT_TEXT, edited);
    fields.actual->Bind(wxEVT_CHECKBOX, edited);
    // The description has its own handler because OnDescriptionEdited may change the text just
    // typed. A copy is taken before that call: if the entry's text differs afterwards, the fields
    // are redrawn to show it; otherwise the field is left alone and the buttons are brought up to
    // date.
    fields.description->Bind(wxEVT_TEXT, [this, group](wxCommandEvent&) {
        if (IsLoading())
            return;
        Read(group);
        auto& entry = m_data.Group(group);
        const std::wstring typed = entry.m_strDescription;
        entry.OnDescriptionEdited();
        if (typed != entry.m_strDescription)
            RefreshFields();
        else
            ShowButtons(Lists(group));
    });
    fields.description->Bind(wxEVT_LEFT_DCLICK, [this, group](wxMouseEvent&) { EditDescription(group); });
    BindListTime(Lists(group), fields.time);
    BindListDate(Lists(group), calendar, fields.date);
}

// Copies the fields into the entry, except for the read-only date. If the entry holds "Baker", a
// line feed and "Miller", the field shows just "Baker", and copying that back would lose "Miller".
void CPageEducation::Read(int group) {
    Fields& fields = m_fields[group];
    auto& entry = m_data.Group(group);
    // A description of several lines lives in the entry; the one-line field shows its first line.
    if (!HasLineFeed(entry.m_strDescription.c_str()))
        entry.m_strDescription = fields.description->GetValue().ToStdWstring();
    entry.m_strPlace = fields.place->GetValue().ToStdWstring();
    entry.m_strTime = fields.time->GetValue().ToStdWstring();
    entry.m_bActual = fields.actual->IsChecked();
}

// Read comes first so that the dialog starts from the current text and the closing redraw does not
// put older values over the other fields.
void CPageEducation::EditDescription(int group) {
    Read(group);
    auto& entry = m_data.Group(group);
    CDialogMultilineText dialog(this);
    dialog.SetTexts(PersonText(TextId::Description),
                    PersonText(TextId::Event) + " : " + PersonText(kTexts[group].groupLabel),
                    wxString(Sheet().GetPersonName()), wxString(entry.m_strDescription));
    // Cancelling keeps the description as it was; what Read stored before the dialog stays in the
    // entry.
    if (dialog.ShowModal() != wxID_OK)
        return;
    wxString text;
    dialog.GetText(text);
    if (DiffersIgnoringCase(entry.m_strDescription, text.ToStdWstring())) {
        entry.m_strDescription = text.ToStdWstring();
        entry.OnDescriptionEdited();
    }
    RefreshFields();
}

void CPageEducation::ShowValues() {
    for (int group = 0; group < CEducationPageData::GROUPS; ++group) {
        Fields& fields = m_fields[group];
        const auto& entry = m_data.Group(group);
        // The line feed test decides three things together: the field shows the first line instead
        // of the whole text, it refuses typing so that the hidden lines cannot be overwritten, and
        // the multiline picture appears.
        const bool lines = HasLineFeed(entry.m_strDescription.c_str());
        fields.description->ChangeValue(
            wxString(lines ? FirstLineOf(entry.m_strDescription) : entry.m_strDescription));
        fields.description->SetEditable(!lines);
        fields.multiline->Show(lines);
        fields.date->ChangeValue(wxString(entry.m_strDate));
        fields.place->ChangeValue(wxString(entry.m_strPlace));
        // An equal time is not written again, which leaves the masked field undisturbed.
        if (fields.time->GetValue().ToStdWstring() != entry.m_strTime)
            fields.time->SetMaskedValue(wxString(entry.m_strTime));
        fields.actual->SetValue(entry.m_bActual);
        ShowList(Lists(group));
    }
    Layout();
}
