/*
 * Shows a person's couples, the events of the selected couple and a form for one event, all drawn
 * from m_data. User actions go to m_data first and RefreshFields then brings the controls into
 * line, so the controls hold no state of their own that counts. Filling controls can set off the
 * same events as the user does, which is why the selection and edit handlers do nothing while
 * IsLoading is true. An operation m_data turns down sends the focus to the control it names as
 * bad.
 */
#include "editor/CPageCoupleEvents.h"

#include "dialogs/attachments/CAttachmentHeader.h"
#include "dialogs/children/CPartnerHeader.h"
#include "dialogs/core/attachments/AttachmentDialogRun.h"
#include "editor/CPagePartners.h"
#include "editor/core/PersonSheetData.h"
#include "model/dates/ICalendarDialog.h"
#include "model/events/CEventF.h"
#include "platform/loc/Localization.h"
#include "platform/ui/CDialogMultilineText.h"
#include "platform/ui/CMaskedEdit.h"
#include "platform/ui/DialogHelpers.h"
#include "resources/texts/TextIds.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/listctrl.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

// Headings in the column numbering that EventText also takes, so both have to be reordered
// together.
constexpr int kEventColumnTexts[CCoupleEventsPageData::ECOLUMNS] = {
    TextId::ColumnNumber, TextId::EventType, TextId::Date, TextId::Place, TextId::Description};
// Relative widths. They add up to 10, the divisor used for the unit in BuildControls, and the two
// must change together.
constexpr int kEventColumnUnits[CCoupleEventsPageData::ECOLUMNS] = {1, 2, 2, 2, 3};

} // namespace

CPageCoupleEvents::CPageCoupleEvents(wxWindow* parent, CPersonSheetData& sheet, CCoupleEventsPageData& data)
    : CPersonPage(parent, sheet), m_data(data) {}

// Creates the controls from top to bottom and binds the events at the end, when the pointers the
// binding loops go through have been set.
void CPageCoupleEvents::BuildControls() {
    const int gap = FromDIP(4);
    m_pPartner = new CPartnerHeader(this, 1764, 1151, 1408, true);
    Body()->Add(m_pPartner, 0, wxEXPAND | wxBOTTOM, gap);
    auto* couples = new wxStaticBoxSizer(wxVERTICAL, this, PersonText(TextId::Couple));
    m_pCouples = MakeCoupleList(couples->GetStaticBox(), CCoupleEventsPageData::CTRL_COUPLES);
    m_pCouples->SetMinSize(FromDIP(wxSize(480, 80)));
    couples->Add(m_pCouples, 1, wxEXPAND | wxALL, gap);
    Body()->Add(couples, 0, wxEXPAND | wxBOTTOM, gap);

    auto* events = new wxStaticBoxSizer(wxVERTICAL, this, PersonText(TextId::Events));
    wxWindow* box = events->GetStaticBox();
    auto* listRow = new wxBoxSizer(wxHORIZONTAL);
    m_pEvents = new wxListCtrl(box, CCoupleEventsPageData::CTRL_EVENTS, wxDefaultPosition,
                               FromDIP(wxSize(480, 90)), wxLC_REPORT | wxLC_SINGLE_SEL);
    // The scroll bar's width is taken off first, so that the columns fit beside it without
    // sideways scrolling. With a list of 480 and a bar of 17 pixels the unit is 46, and the
    // columns take 46, 92, 92, 92 and 138, together 460.
    const int unit = (FromDIP(480) - wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, this)) / 10;
    for (int column = 0; column < CCoupleEventsPageData::ECOLUMNS; ++column)
        m_pEvents->AppendColumn(PersonText(kEventColumnTexts[column]),
                                column ? wxLIST_FORMAT_LEFT : wxLIST_FORMAT_CENTRE,
                                unit * kEventColumnUnits[column]);
    listRow->Add(m_pEvents, 1, wxEXPAND | wxRIGHT, gap);
    const ListButtons buttons = MakeListButtons(
        box, {IDC_ADD, IDC_UPDATE, IDC_DELETE}, {0, 0, 0}, gap, true, [this] { OnAdd(); },
        [this] { OnUpdate(); }, [this] { OnDelete(); });
    // ShowValues enables these by index, so the order add, update, delete is fixed.
    m_pButtons[0] = buttons.add;
    m_pButtons[1] = buttons.update;
    m_pButtons[2] = buttons.remove;
    listRow->Add(buttons.column);
    events->Add(listRow, 1, wxEXPAND | wxALL, gap);

    // The sizer fills its four columns from left to right in the order of the Add calls: label,
    // control, label, control. Every row below therefore has to add four cells, or all later
    // controls shift.
    auto* grid = new wxFlexGridSizer(4, gap, FromDIP(8));
    grid->AddGrowableCol(1);
    grid->AddGrowableCol(3);
    auto labelAt = [&](int id, int text) {
        grid->Add(new wxStaticText(box, id, PersonText(text)), 0, wxALIGN_CENTER_VERTICAL);
    };
    labelAt(1783, TextId::EventType);
    // Left unsorted on purpose of the handler below, which uses the position of an item as an
    // index into GetTypes. The contract box follows the same rule.
    m_pType = new wxComboBox(box, CCoupleEventsPageData::CTRL_TYPE, wxString(), wxDefaultPosition,
                             wxDefaultSize, 0, nullptr, wxCB_DROPDOWN);
    LimitTextLength(m_pType, 255);
    grid->Add(m_pType, 1, wxEXPAND);
    auto* ceremony = new wxBoxSizer(wxHORIZONTAL);
    m_pCivil = new wxCheckBox(box, IDC_CIVIL, PersonText(TextId::CivilCeremony));
    m_pChurch = new wxCheckBox(box, IDC_CHURCH, PersonText(TextId::ChurchCeremony));
    ceremony->Add(m_pCivil, 0, wxRIGHT, FromDIP(8));
    ceremony->Add(m_pChurch);
    // Takes the place of a label, so that the ceremony boxes land in the fourth column.
    grid->AddSpacer(0);
    grid->Add(ceremony, 0, wxALIGN_CENTER_VERTICAL);

    labelAt(1419, TextId::Date);
    auto* dateRow = new wxBoxSizer(wxHORIZONTAL);
    m_pDate = new wxTextCtrl(box, CCoupleEventsPageData::CTRL_DATE, wxString(), wxDefaultPosition,
                             FromDIP(wxSize(110, -1)), wxTE_READONLY);
    AddDateField(m_pDate);
    dateRow->Add(m_pDate, 1, wxRIGHT, gap);
    auto* calendar = AttachmentButton(box, IDC_CALENDAR, 0, 196, TextId::CalendarTip);
    dateRow->Add(calendar, 0, wxRIGHT, gap);
    m_pTime = MakeTimeField(box, CCoupleEventsPageData::CTRL_TIME);
    dateRow->Add(m_pTime);
    grid->Add(dateRow, 1, wxEXPAND);
    labelAt(1396, TextId::Place);
    m_pPlace = new wxTextCtrl(box, CCoupleEventsPageData::CTRL_PLACE);
    m_pPlace->SetToolTip(PersonText(TextId::PlaceTip));
    grid->Add(m_pPlace, 1, wxEXPAND);

    labelAt(1413, TextId::Description);
    auto* descriptionRow = new wxBoxSizer(wxHORIZONTAL);
    // This box may sort its items, since its handler reads the text and not the position.
    m_pDescription = new wxComboBox(box, CCoupleEventsPageData::CTRL_DESCRIPTION, wxString(),
                                    wxDefaultPosition, wxDefaultSize, 0, nullptr, wxCB_DROPDOWN | wxCB_SORT);
    m_pDescription->SetToolTip(PersonText(TextId::MultilineTip));
    descriptionRow->Add(m_pDescription, 1, wxRIGHT, gap);
    m_pMultiline = AttachmentButton(box, 1270, 0, 278, TextId::MultilineText);
    descriptionRow->Add(m_pMultiline);
    grid->Add(descriptionRow, 1, wxEXPAND);
    labelAt(1415, TextId::ContractKindLabel);
    m_pContract = new wxComboBox(box, IDC_CONTRACT, wxString(), wxDefaultPosition, wxDefaultSize, 0, nullptr,
                                 wxCB_DROPDOWN);
    LimitTextLength(m_pContract, 255);
    grid->Add(m_pContract, 1, wxEXPAND);

    // Adds one full grid row for a spouse: the age on the left, two choice lists on the right. The
    // age pointer comes in by reference so that the new label ends up in the member. The lists
    // used are first and first + 1, so the two lists of a spouse need neighbouring numbers.
    auto spouseRow = [&](int labelID, int text, wxStaticText*& age, int first) {
        labelAt(labelID, text);
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        age = new wxStaticText(box, wxID_ANY, wxString(), wxDefaultPosition, FromDIP(wxSize(28, -1)));
        row->Add(age, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, gap);
        row->Add(new wxStaticText(box, wxID_ANY, PersonText(TextId::CoupleYears)), 0,
                 wxALIGN_CENTER_VERTICAL);
        grid->Add(row, 0, wxALIGN_CENTER_VERTICAL);
        auto* lists = new wxBoxSizer(wxHORIZONTAL);
        for (int list : {first, first + 1}) {
            m_pSpouse[list] =
                new wxChoice(box, kSpouseIDs[list], wxDefaultPosition, FromDIP(wxSize(110, -1)));
            // Appended in the order of GetSpouseChoices, as the choice handler and ShowValues both
            // treat a position as an index into it.
            for (const auto& choice : m_data.GetSpouseChoices(list))
                m_pSpouse[list]->Append(wxString(choice.second));
            lists->Add(m_pSpouse[list], 1, wxRIGHT, gap);
        }
        grid->AddSpacer(0);
        grid->Add(lists, 1, wxEXPAND);
    };
    spouseRow(1133, TextId::HusbandAgeLabel, m_pHusbandAge, CCoupleEventsPageData::HUSBAND_A);
    spouseRow(1132, TextId::WifeAgeLabel, m_pWifeAge, CCoupleEventsPageData::WIFE_A);

    labelAt(1130, TextId::Notary);
    m_pNotary = new wxTextCtrl(box, IDC_NOTARY);
    grid->Add(m_pNotary, 1, wxEXPAND);
    grid->AddSpacer(0);
    m_pCurrent = new wxCheckBox(box, IDC_CURRENT, PersonText(TextId::Current));
    grid->Add(m_pCurrent, 0, wxALIGN_CENTER_VERTICAL);
    events->Add(grid, 0, wxEXPAND | wxALL, gap);

    auto* attachments = new wxBoxSizer(wxHORIZONTAL);
    const int captions[4] = {TextId::Witnesses, TextId::NotesCaption, TextId::SourcesCaption,
                             TextId::MediaCountCaption};
    const int icons[4] = {238, 181, 236, 199};
    const int tips[4] = {TextId::WitnessesTip, TextId::ShowNotesTip, TextId::ShowSources,
                         TextId::ShowMediaTip};
    const int ids[4] = {1330, 1391, 1392, 1393};
    // The index i links the caption, icon, tip and id, and is also the argument of OnAttachments:
    // 0 witnesses, 1 notes, 2 sources, 3 media.
    for (int i = 0; i < 4; ++i) {
        m_pAttachments[i] = AttachmentButton(box, ids[i], captions[i], icons[i], tips[i]);
        m_pAttachments[i]->Bind(wxEVT_BUTTON, [this, i](wxCommandEvent&) { OnAttachments(i); });
        attachments->Add(m_pAttachments[i], 0, wxRIGHT, gap);
    }
    events->Add(attachments, 0, wxALL, gap);
    Body()->Add(events, 1, wxEXPAND);

    // Selecting a row from code raises this event as well. Without the IsLoading test, showing the
    // values would count as a click on a couple.
    m_pCouples->Bind(wxEVT_LIST_ITEM_SELECTED, [this](wxListEvent& event) {
        if (!IsLoading())
            OnCouple(static_cast<int>(event.GetIndex()));
    });
    // Only the data is sorted; the refresh then lists the rows in their new order.
    m_pCouples->Bind(wxEVT_LIST_COL_CLICK, [this](wxListEvent& event) {
        m_data.SortCouples(event.GetColumn());
        RefreshFields();
    });
    m_pEvents->Bind(wxEVT_LIST_ITEM_SELECTED, [this](wxListEvent& event) {
        if (!IsLoading())
            OnEvent(static_cast<int>(event.GetIndex()));
    });
    m_pEvents->Bind(wxEVT_LIST_COL_CLICK, [this](wxListEvent& event) {
        m_data.SortEvents(event.GetColumn());
        RefreshFields();
    });
    // Delete and Backspace work like the delete button. Other keys are skipped on, so that the
    // list keeps its own keyboard handling.
    m_pEvents->Bind(wxEVT_LIST_KEY_DOWN, [this](wxListEvent& event) {
        if (event.GetKeyCode() == WXK_DELETE || event.GetKeyCode() == WXK_BACK)
            OnDelete();
        else
            event.Skip();
    });
    calendar->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnCalendar(); });
    // A click in the read-only date field opens the calendar too. Skip lets the control finish its
    // own mouse handling, and CallAfter puts off the modal work until this event is done.
    m_pDate->Bind(wxEVT_LEFT_UP, [this](wxMouseEvent& event) {
        event.Skip();
        CallAfter([this] { OnCalendar(); });
    });
    // A picked type is passed on by the code paired with its text, a typed one as plain text by
    // the next handler. The index test also covers wxNOT_FOUND, which is -1 when no item is
    // selected.
    m_pType->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent&) {
        const int index = m_pType->GetSelection();
        if (!IsLoading() && index >= 0 && index < static_cast<int>(m_data.GetTypes().size())) {
            m_data.ChooseType(m_data.GetTypes()[static_cast<std::size_t>(index)].first);
            RefreshFields();
        }
    });
    m_pType->Bind(wxEVT_TEXT, [this](wxCommandEvent&) {
        if (!IsLoading()) {
            m_data.TypeType(m_pType->GetValue().ToStdWstring());
            RefreshFields();
        }
    });
    // Contracts work as the types do: a picked item gives its code, typing gives the text.
    m_pContract->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent&) {
        const int index = m_pContract->GetSelection();
        if (!IsLoading() && index >= 0 && index < static_cast<int>(m_data.GetContracts().size())) {
            m_data.ChooseContract(m_data.GetContracts()[static_cast<std::size_t>(index)].first);
            RefreshFields();
        }
    });
    m_pContract->Bind(wxEVT_TEXT, [this](wxCommandEvent&) {
        if (!IsLoading()) {
            m_data.TypeContract(m_pContract->GetValue().ToStdWstring());
            RefreshFields();
        }
    });
    // The list number is captured by value, because the handlers run long after the loop variable
    // is gone.
    for (int list = 0; list < CCoupleEventsPageData::SPOUSE_LISTS; ++list)
        m_pSpouse[list]->Bind(wxEVT_CHOICE, [this, list](wxCommandEvent&) {
            const int index = m_pSpouse[list]->GetSelection();
            const auto& choices = m_data.GetSpouseChoices(list);
            if (!IsLoading() && index >= 0 && index < static_cast<int>(choices.size())) {
                m_data.ChooseSpouse(list, choices[static_cast<std::size_t>(index)].first);
                RefreshFields();
            }
        });
    for (wxTextCtrl* edit : {m_pPlace, m_pNotary})
        edit->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { Edited(); });
    // Serves both typing and picking. The page is refreshed only when TakeDescription returns
    // true.
    auto description = [this](wxCommandEvent&) {
        if (!IsLoading() && m_data.TakeDescription(m_pDescription->GetValue().ToStdWstring()))
            RefreshFields();
    };
    m_pDescription->Bind(wxEVT_TEXT, description);
    m_pDescription->Bind(wxEVT_COMBOBOX, description);
    m_pDescription->Bind(wxEVT_LEFT_DCLICK, [this](wxMouseEvent&) { OnDescriptionDialog(); });
    // A text event that leaves the time equal to the entry's, apart from case, is not treated as
    // an edit.
    m_pTime->Bind(wxEVT_TEXT, [this](wxCommandEvent&) {
        if (!IsLoading() && DiffersIgnoringCase(m_data.m_entry.m_strTime, m_pTime->GetValue().ToStdWstring()))
            Edited();
    });
    for (wxCheckBox* check : {m_pCivil, m_pChurch, m_pCurrent})
        check->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { Edited(); });
}

// Searches the list buttons, then the attachment buttons, and returns null for any other id, the
// calendar button's included. The pointers are used unchecked, so the controls must have been
// built.
wxButton* CPageCoupleEvents::GetButton(int id) const {
    for (wxButton* button : m_pButtons)
        if (button->GetId() == id)
            return button;
    for (wxButton* button : m_pAttachments)
        if (button->GetId() == id)
            return button;
    return nullptr;
}

// Takes over place, time, notary and the three check boxes together, whichever of them changed.
// Type, contract, date, description and spouse choices have their own calls into m_data and are
// not read here.
void CPageCoupleEvents::Edited() {
    // During loading some controls still show the previous event, and copying them back would
    // overwrite the values about to be shown.
    if (IsLoading())
        return;
    m_data.m_entry.m_strPlace = m_pPlace->GetValue().ToStdWstring();
    m_data.m_entry.m_strTime = m_pTime->GetValue().ToStdWstring();
    m_data.m_strNotary = m_pNotary->GetValue().ToStdWstring();
    m_data.m_bCivil = m_pCivil->IsChecked();
    m_data.m_bChurch = m_pChurch->IsChecked();
    m_data.m_bCurrent = m_pCurrent->IsChecked();
    // Called after all the assignments, so that m_data sees the complete entry.
    m_data.OnEntryEdited();
    RefreshFields();
}

// Rewrites the page from m_data: both lists, the form, then what is enabled and the attachment
// counts. Items of a combo box are put in before its text, because clearing a combo box also
// clears its text.
void CPageCoupleEvents::ShowValues() {
    ShowCoupleRows(
        m_pCouples, m_data.GetCoupleCount(),
        [this](int row, int column) { return m_data.CoupleText(row, column); }, m_data.GetSelectedCouple(),
        -1, true);
    m_pPartner->SetPerson(wxString(m_data.GetPartnerName()), wxString(m_data.GetPartnerCaption()),
                          wxString(m_data.GetPartnerPicture()));
    m_pEvents->DeleteAllItems();
    for (int row = 0; row < m_data.GetEventCount(); ++row) {
        // InsertItem creates the row with the text of column 0; the remaining columns can be set
        // only once the row exists.
        m_pEvents->InsertItem(row, wxString(m_data.EventText(row, 0)));
        for (int column = 1; column < CCoupleEventsPageData::ECOLUMNS; ++column)
            m_pEvents->SetItem(row, column, wxString(m_data.EventText(row, column)));
    }
    SelectListRow(m_pEvents, m_data.GetSelectedEvent());
    // The types are filled in once, when the box is still empty.
    if (m_pType->IsListEmpty())
        for (const auto& type : m_data.GetTypes())
            m_pType->Append(wxString(type.second));
    // The contracts are filled in again whenever their number differs from the items in the box.
    // Clear wipes the text too, and the comparison further down puts it back.
    if (m_pContract->GetCount() != m_data.GetContracts().size()) {
        m_pContract->Clear();
        for (const auto& contract : m_data.GetContracts())
            m_pContract->Append(wxString(contract.second));
    }
    // Text is replaced only where it differs. This code also runs after each keystroke, and
    // rewriting the same text could move the caret under the user's hands.
    if (m_pType->GetValue().ToStdWstring() != m_data.m_strType)
        m_pType->ChangeValue(wxString(m_data.m_strType));
    if (m_pContract->GetValue().ToStdWstring() != m_data.m_strContract)
        m_pContract->ChangeValue(wxString(m_data.m_strContract));
    m_pDate->ChangeValue(wxString(m_data.m_entry.m_strDate));
    if (m_pTime->GetValue().ToStdWstring() != m_data.m_entry.m_strTime)
        m_pTime->SetMaskedValue(wxString(m_data.m_entry.m_strTime));
    // Place and notary get the same treatment, through pointers to their strings in m_data.
    for (auto [edit, text] :
         {std::pair{m_pPlace, &m_data.m_entry.m_strPlace}, std::pair{m_pNotary, &m_data.m_strNotary}})
        if (edit->GetValue().ToStdWstring() != *text)
            edit->ChangeValue(wxString(*text));
    if (m_nShownDescriptionType != m_data.m_nType) {
        // The values offered follow the event type.
        m_nShownDescriptionType = m_data.m_nType;
        // Empties the edit field along with the items; the first line is written back below.
        m_pDescription->Clear();
        for (const std::wstring& choice : m_data.GetDescriptionChoices())
            m_pDescription->Append(wxString(choice));
    }
    // The field shows the first line; the button tells that there are more.
    const std::wstring firstLine =
        m_data.m_strDescription.substr(0, m_data.m_strDescription.find_first_of(L"\r\n"));
    // Without a line break find_first_of returns npos and substr keeps the whole text, while a
    // description of "Mill", a line break and "by the river" shows as "Mill". ChangeValue sends no
    // text event, so the shortened line does not come back as a new description.
    if (m_pDescription->GetValue().ToStdWstring() != firstLine)
        m_pDescription->ChangeValue(wxString(firstLine));
    m_pMultiline->Show(m_data.IsDescriptionMultiline());
    for (int list = 0; list < CCoupleEventsPageData::SPOUSE_LISTS; ++list) {
        const auto& choices = m_data.GetSpouseChoices(list);
        // A stored value that is not among the choices falls back to the first item.
        int index = 0;
        for (std::size_t i = 0; i < choices.size(); ++i)
            if (choices[i].first == m_data.m_spouse[list])
                index = static_cast<int>(i);
        m_pSpouse[list]->SetSelection(index);
    }
    m_pCivil->SetValue(m_data.m_bCivil);
    m_pChurch->SetValue(m_data.m_bChurch);
    // The ceremony boxes appear only for a marriage. Their values are set even while hidden,
    // because Edited reads them regardless.
    m_pCivil->Show(m_data.IsMarriage());
    m_pChurch->Show(m_data.IsMarriage());
    m_pCurrent->SetValue(m_data.m_bCurrent);
    m_pHusbandAge->SetLabel(wxString(m_data.GetHusbandAge()));
    m_pWifeAge->SetLabel(wxString(m_data.GetWifeAge()));
    // Without a couple there is nothing an event could belong to, so the event list and the form
    // are disabled as a whole.
    const bool couple = m_data.HasCouple();
    for (wxWindow* control :
         std::initializer_list<wxWindow*>{m_pEvents, m_pType, m_pDate, m_pTime, m_pPlace, m_pDescription,
                                          m_pContract, m_pNotary, m_pCurrent, m_pCivil, m_pChurch})
        control->Enable(couple);
    for (wxChoice* list : m_pSpouse)
        list->Enable(couple);
    // The calendar button is not kept in a member, so it is looked up by its id.
    if (wxWindow* calendar = FindWindow(IDC_CALENDAR))
        calendar->Enable(couple);
    m_pButtons[0]->Enable(m_data.CanAdd());
    m_pButtons[1]->Enable(m_data.CanUpdate());
    m_pButtons[2]->Enable(m_data.CanDelete());
    // A negative selection means that no event is selected. The pointer is then null, the counts
    // below are 0 and the attachment buttons are disabled.
    CEventF* event = m_data.GetSelectedEvent() >= 0 ? m_data.GetEvent(m_data.GetSelectedEvent()) : nullptr;
    // A temporary group that lives for this call only and lends its counting methods to the
    // selected event.
    CEventGroupData counts(L"");
    counts.Adopt(event);
    CPerson& person = Sheet().GetPerson();
    const int captions[4] = {TextId::Witnesses, TextId::NotesCaption, TextId::SourcesCaption,
                             TextId::MediaCountCaption};
    for (int i = 0; i < 4; ++i) {
        const int count = !event   ? 0
                          : i == 0 ? counts.CountWitnesses(person)
                          : i == 1 ? counts.CountNotes(person)
                          : i == 2 ? counts.CountSources(person)
                                   : counts.CountMedia(person);
        m_pAttachments[i]->SetLabel(wxString(FormatTextWithCount(captions[i], count)));
        m_pAttachments[i]->Enable(event != nullptr);
        // Only the sources button has a tip that depends on the event; the other three keep the
        // one set in BuildControls.
        if (i == 2)
            m_pAttachments[i]->SetToolTip(wxString(counts.SourcesTip(person)));
    }
    // Showing or hiding controls and changing labels alters the sizes needed, so the sizers are
    // run again at the end.
    Layout();
}

// Edits the full description, of which the field shows just the first line. Cancelling changes
// nothing, and an accepted text goes through TakeDescription just like one typed in the field.
void CPageCoupleEvents::OnDescriptionDialog() {
    if (!m_data.HasCouple())
        return;
    CDialogMultilineText dialog(this);
    dialog.SetTexts(PersonText(TextId::Description),
                    PersonText(TextId::Event) + " : " + wxString(m_data.m_strType),
                    wxString(Sheet().GetPersonName()), wxString(m_data.m_strDescription));
    if (dialog.ShowModal() != wxID_OK)
        return;
    wxString text;
    dialog.GetText(text);
    if (m_data.TakeDescription(text.ToStdWstring()))
        RefreshFields();
}

// The refresh follows a refusal as well as a success, so the page always shows what m_data holds.
// OnUpdate works the same way.
void CPageCoupleEvents::OnAdd() {
    if (!m_data.Add())
        FocusControl(m_data.GetBadControl());
    RefreshFields();
}

void CPageCoupleEvents::OnUpdate() {
    if (!m_data.Update())
        FocusControl(m_data.GetBadControl());
    RefreshFields();
}

void CPageCoupleEvents::OnDelete() {
    m_data.Delete();
    RefreshFields();
}

// The click has already moved the highlight when this runs. If SelectCouple refuses, the refresh
// sets the highlight back to the row that m_data still has selected.
void CPageCoupleEvents::OnCouple(int row) {
    if (!m_data.SelectCouple(row))
        FocusControl(m_data.GetBadControl());
    RefreshFields();
}

// Follows the same pattern as OnCouple, for the events of the selected couple.
void CPageCoupleEvents::OnEvent(int row) {
    if (!m_data.SelectEvent(row))
        FocusControl(m_data.GetBadControl());
    RefreshFields();
}

// The calendar starts from the entry's present date. A phrase that is the same apart from case
// never reaches TakeDate, and the focus moves only if TakeDate refuses a new one.
void CPageCoupleEvents::OnCalendar() {
    const std::wstring phrase = EditDateWithCalendar(m_data.m_entry.m_strDate, CALENDAR_FORMATS_ALL);
    if (DiffersIgnoringCase(m_data.m_entry.m_strDate, phrase) && !m_data.TakeDate(phrase))
        FocusControl(m_data.GetBadControl());
    RefreshFields();
}

// Opens the dialog for one kind of attachment of the selected event, with the numbering of the
// button loop in BuildControls. It needs a selected event because the dialogs are given that
// event's id.
void CPageCoupleEvents::OnAttachments(int which) {
    if (m_data.GetSelectedEvent() < 0)
        return;
    CEventF* event = m_data.GetEvent(m_data.GetSelectedEvent());
    const std::wstring label = LoadLocalizedString(TextId::EventsOfThePerson);
    bool changed = false;
    switch (which) {
    case 0:
        changed = RunWitnesses(event->m_nID, label, event->GetDateText(), true);
        break;
    case 1:
        changed = RunAttachments(EAttachmentKind::Notes, OBJECT_EVENT, event->m_nID, TextId::EventNotesTitle,
                                 label);
        break;
    case 2:
        changed = RunAttachments(EAttachmentKind::Sources, OBJECT_EVENT, event->m_nID,
                                 TextId::EventSourcesTitle, label, event);
        break;
    // Stands for 3, media, the one index left from the button loop.
    default:
        changed = RunAttachments(EAttachmentKind::Media, OBJECT_EVENT, event->m_nID, TextId::EventMediaTitle,
                                 label);
        break;
    }
    // m_data is told only about a real change, but the refresh runs in any case and renews the
    // counts on the buttons.
    if (changed)
        m_data.OnAttachmentsChanged();
    RefreshFields();
}
