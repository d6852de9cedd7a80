/*
 * Runs the extended person search as a dialog, with a virtual list of results on the left, the
 * criteria on the right and a CSearchDialogModel that does the work. FieldsToControls and
 * ControlsToFields move one set of criteria between the model and the controls. A handler that
 * switches sets stores the controls first, lets the model change, then loads the controls again
 * and updates the buttons. ShowResults tells the list its new row count whenever the results or
 * their order may have changed. m_bFilling stops a refill from being read back as input.
 */
#include "views/search/CSearchDlg.h"

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/dcclient.h>
#include <wx/imaglist.h>
#include <wx/listctrl.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "model/dates/ICalendarDialog.h"
#include "model/persons/CPerson.h"
#include "platform/loc/Localization.h"
#include "platform/ui/DialogHelpers.h"
#include "resources/texts/TextIds.h"
#include "views/common/ViewPictures.h"

namespace {

enum : int {
    kCaption = TextId::SearchCaption,
    kPersonsLabel = TextId::SearchPersonsLabel,
    kOrLabel = TextId::SearchOrLabel,
    kValuesLabel = TextId::SearchValuesLabel,
    kSosaLabel = TextId::SearchSosaLabel,
    kNameLabel = TextId::SearchNameLabel,
    kGenderLabel = TextId::SearchGenderLabel,
    kMaleLabel = TextId::SearchMaleLabel,
    kFemaleLabel = TextId::SearchFemaleLabel,
    kUnknownLabel = TextId::SearchUnknownLabel,
    kBirthLabel = TextId::SearchBirthLabel,
    kDateLabel = TextId::SearchDateLabel,
    kPlaceLabel = TextId::SearchPlaceLabel,
    kDeathLabel = TextId::SearchDeathLabel,
    kSearchLabel = TextId::SearchButtonLabel,
    kClearLabel = TextId::SearchClearLabel,
    kIdentificationLabel = TextId::SearchIdentificationLabel,
    kEducationLabel = TextId::SearchEducationLabel,
    kProfessionLabel = TextId::SearchProfessionLabel,
    kContactLabel = TextId::SearchContactLabel,
    kEventsLabel = TextId::SearchEventsLabel,
    kFullTextLabel = TextId::SearchFullTextLabel,
    kDescriptionLabel = TextId::SearchDescriptionLabel,
    kNumberLabel = TextId::PersonIdLabel,
    kCloseLabel = TextId::Close,
    kCalendarTip = TextId::CalendarTip,
};

// The result list: a virtual list over the search's results.
class CResultList : public wxListCtrl {
public:
    // wxLC_VIRTUAL makes wx ask the overrides below for a row when it has to show it, so the list
    // holds no texts of its own. Changed results therefore need only a new item count and a
    // refresh, as ShowResults does.
    CResultList(wxWindow* parent, const CSearchDialogModel& model)
        : wxListCtrl(parent, CSearchDlg::ID_RESULTS, wxDefaultPosition, wxDefaultSize,
                     wxLC_REPORT | wxLC_VIRTUAL | wxLC_SINGLE_SEL),
          m_model(model) {}
    wxString OnGetItemText(long row, long column) const override {
        return wxString(m_model.ResultText(static_cast<int>(row), static_cast<int>(column)));
    }
    // The image index is the gender less one: gender 1 shows image 0, gender 2 image 1. Gender 0
    // and a row without a person give -1, which means no image.
    int OnGetItemImage(long row) const override {
        const CPerson* person = m_model.ResultPerson(static_cast<int>(row));
        return person ? person->m_nGender - 1 : -1;
    }

private:
    const CSearchDialogModel& m_model;
};

// Where each slot's controls stand and what their label says.
struct SlotLayout {
    // Also the index of the slot's controls in m_edits and m_operators.
    int slot;
    int labelText;
    int labelId;
    int editId;
    // 0 means the slot gets no list of operators, as for the SOSA and number slots.
    int operatorId;
    // 0 means no calendar button; the birth, death and event dates have one.
    int buttonId;
};

} // namespace

CSearchDlg::CSearchDlg(wxWindow* parent, CFamilySession& session)
    : m_model(std::make_unique<CSearchDialogModel>(session)) {
    Create(parent, wxID_ANY, UiText(kCaption), wxDefaultPosition, wxDefaultSize,
           wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);
    SetWindowBigIcon(this);
    SetBackgroundColour(wxColour(240, 240, 240));
    // The order of these calls matters: CreateControls takes the columns and operators from the
    // model, and the lists must hold their entries before FieldsToControls can select any of them.
    CreateControls();
    FillLists();
    FieldsToControls();
    ShowResults();
    UpdateButtons();
    Bind(wxEVT_CHAR_HOOK, &CSearchDlg::OnCharHook, this);
    Bind(wxEVT_PAINT, &CSearchDlg::OnPaint, this);
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { OnClose(); });
}

CSearchDlg::~CSearchDlg() = default;

void CSearchDlg::CreateControls() {
    const int gap = FromDIP(6);
    // Left: the picture, the label and the results.
    auto* left = new wxBoxSizer(wxVERTICAL);
    auto* top = new wxBoxSizer(wxHORIZONTAL);
    m_picture = new wxPanel(this, 1271, wxDefaultPosition, FromDIP(wxSize(48, 48)));
    m_picture->Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
        wxPaintDC dc(m_picture);
        dc.SetBackground(wxBrush(wxColour(240, 240, 240)));
        dc.Clear();
        const wxBitmap picture = SearchDialogPicture(48);
        dc.DrawBitmap(picture, 0, 0, true);
    });
    top->Add(m_picture, 0, wxRIGHT, gap);
    top->Add(new wxStaticText(this, 1651, UiText(kPersonsLabel)), 0, wxALIGN_BOTTOM);
    left->Add(top, 0, wxBOTTOM, gap);
    m_list = new CResultList(this, *m_model);
    // AssignImageList hands the image list over to the control, which deletes it; SetImageList
    // would leave that to the dialog.
    m_list->AssignImageList(CreateGenderImageList(), wxIMAGE_LIST_SMALL);
    m_list->SetMinSize(FromDIP(wxSize(420, 300)));
    left->Add(m_list, 1, wxEXPAND);
    // At 100 % scaling the width to share out is 420 - 2 = 418 pixels; each column gets its own
    // from that and from its kind.
    const int listWidth = m_list->GetMinSize().x - 2;
    int column = 0;
    for (const PaneColumn& shown : m_model->ResultColumns())
        m_list->InsertColumn(column++, wxString(shown.caption), wxLIST_FORMAT_LEFT,
                             InitialColumnWidth(shown.kind, listWidth));

    // Right: the criteria.
    m_values = new wxStaticBoxSizer(wxVERTICAL, this, UiText(kValuesLabel));
    m_values->GetStaticBox()->SetId(1658);
    wxWindow* box = m_values->GetStaticBox();
    // Four columns: label, edit, calendar button, operators. The edit column takes the spare
    // width.
    auto makeGrid = []() {
        auto* grid = new wxFlexGridSizer(4, wxSize(6, 4));
        grid->AddGrowableCol(1, 1);
        return grid;
    };
    // Adds one grid row for a slot and has to add exactly four items: the grid fills its cells in
    // order, so a missing item would shift all that follow. That is why an absent button or
    // operator list is replaced by an empty spacer.
    auto addSlot = [&](wxWindow* parent, wxFlexGridSizer* grid, const SlotLayout& layout) {
        grid->Add(new wxStaticText(parent, layout.labelId, UiText(layout.labelText)), 0,
                  wxALIGN_CENTER_VERTICAL);
        // A date cannot be typed: its edit is read-only, and the user changes it through the
        // calendar button.
        const bool date = CSearchDialogModel::IsDateSlot(layout.slot);
        auto* edit = new wxTextCtrl(parent, layout.editId, wxString(), wxDefaultPosition,
                                    FromDIP(wxSize(150, -1)), date ? wxTE_READONLY : 0);
        m_edits[static_cast<std::size_t>(layout.slot)] = edit;
        grid->Add(edit, 1, wxEXPAND | wxALIGN_CENTER_VERTICAL);
        if (layout.buttonId != 0) {
            auto* button = new wxBitmapButton(parent, layout.buttonId, DateButtonPicture());
            button->SetToolTip(UiText(kCalendarTip));
            // Copied for the handler, since layout refers to a list that is gone by the time the
            // button is clicked.
            const int slot = layout.slot;
            button->Bind(wxEVT_BUTTON, [this, slot](wxCommandEvent&) { OnDateButton(slot); });
            grid->Add(button, 0, wxALIGN_CENTER_VERTICAL);
        } else {
            grid->AddSpacer(0);
        }
        if (layout.operatorId != 0) {
            auto* operators = new wxChoice(parent, layout.operatorId);
            // The index in this list is what ControlsToFields stores as the criterion's position,
            // so the entries have to keep the model's order.
            for (const auto& entry : CSearchDialogModel::OperatorEntries(layout.slot))
                operators->Append(wxString(entry.text));
            m_operators[static_cast<std::size_t>(layout.slot)] = operators;
            operators->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { OnCriterionChanged(); });
            grid->Add(operators, 0, wxEXPAND | wxALIGN_CENTER_VERTICAL);
        } else {
            grid->AddSpacer(0);
        }
        edit->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { OnCriterionChanged(); });
    };

    auto* numbers = makeGrid();
    addSlot(box, numbers, {SEARCH_SLOT_SOSA, kSosaLabel, 1659, 1660, 0, 0});
    addSlot(box, numbers, {SEARCH_SLOT_NUMBER, kNumberLabel, 1711, 1712, 0, 0});
    m_values->Add(numbers, 0, wxEXPAND | wxALL, gap / 2);

    auto* nameRow = new wxBoxSizer(wxHORIZONTAL);
    nameRow->Add(new wxStaticText(box, 1661, UiText(kNameLabel)), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, gap);
    m_choiceNameType = new wxChoice(box, ID_NAME_TYPE);
    m_choiceNameType->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { OnCriterionChanged(); });
    nameRow->Add(m_choiceNameType, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, gap);
    // The name slot does without addSlot: its row also holds the name type, for which the
    // four-column grid has no cell. Its controls still go into m_edits and m_operators, so the
    // copying loops treat the slot like the others.
    m_edits[SEARCH_SLOT_NAME] = new wxTextCtrl(box, 1663);
    m_edits[SEARCH_SLOT_NAME]->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { OnCriterionChanged(); });
    nameRow->Add(m_edits[SEARCH_SLOT_NAME], 1, wxALIGN_CENTER_VERTICAL | wxRIGHT, gap);
    m_operators[SEARCH_SLOT_NAME] = new wxChoice(box, 1664);
    for (const auto& entry : CSearchDialogModel::OperatorEntries(SEARCH_SLOT_NAME))
        m_operators[SEARCH_SLOT_NAME]->Append(wxString(entry.text));
    m_operators[SEARCH_SLOT_NAME]->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { OnCriterionChanged(); });
    nameRow->Add(m_operators[SEARCH_SLOT_NAME], 0, wxALIGN_CENTER_VERTICAL);
    m_values->Add(nameRow, 0, wxEXPAND | wxALL, gap / 2);

    auto* genderRow = new wxBoxSizer(wxHORIZONTAL);
    genderRow->Add(new wxStaticText(box, 1665, UiText(kGenderLabel)), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT,
                   gap);
    // The order male, female, unknown fixes the indexes 0, 1 and 2 of m_gender on which
    // GetGenderBox, FieldsToControls and ControlsToFields rely.
    const int genderIds[] = {ID_MALE, ID_FEMALE, ID_UNKNOWN};
    const int genderTexts[] = {kMaleLabel, kFemaleLabel, kUnknownLabel};
    for (std::size_t i = 0; i < 3; ++i) {
        m_gender[i] = new wxCheckBox(box, genderIds[i], UiText(genderTexts[i]));
        m_gender[i]->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { OnCriterionChanged(); });
        genderRow->Add(m_gender[i], 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, gap);
    }
    m_values->Add(genderRow, 0, wxEXPAND | wxALL, gap / 2);

    // Returns the sizer and, through inner, the static box that a further control of the group
    // needs as its parent. Each call overwrites inner, which must not be null; only the events
    // group goes on to use it.
    auto addGroup = [&](int groupId, int textId, std::initializer_list<SlotLayout> slots, wxWindow** inner) {
        auto* group = new wxStaticBoxSizer(wxVERTICAL, box, UiText(textId));
        group->GetStaticBox()->SetId(groupId);
        *inner = group->GetStaticBox();
        auto* grid = makeGrid();
        for (const SlotLayout& layout : slots)
            addSlot(group->GetStaticBox(), grid, layout);
        group->Add(grid, 0, wxEXPAND | wxALL, gap / 2);
        m_values->Add(group, 0, wxEXPAND | wxALL, gap / 2);
        return group;
    };
    wxWindow* inner = nullptr;
    addGroup(1669, kBirthLabel,
             {{SEARCH_SLOT_BIRTH_DATE, kDateLabel, 1670, 1671, 1673, ID_BIRTH_DATE_BUTTON},
              {SEARCH_SLOT_BIRTH_PLACE, kPlaceLabel, 1674, 1782, 1675, 0}},
             &inner);
    addGroup(1676, kDeathLabel,
             {{SEARCH_SLOT_DEATH_DATE, kDateLabel, 1677, 1678, 1680, ID_DEATH_DATE_BUTTON},
              {SEARCH_SLOT_DEATH_PLACE, kPlaceLabel, 1681, 1512, 1682, 0}},
             &inner);

    auto* identRow = new wxBoxSizer(wxHORIZONTAL);
    identRow->Add(new wxStaticText(box, 1683, UiText(kIdentificationLabel)), 0,
                  wxALIGN_CENTER_VERTICAL | wxRIGHT, gap);
    m_choiceIdentKind = new wxChoice(box, ID_IDENTIFICATION_KIND);
    m_choiceIdentKind->Bind(wxEVT_CHOICE, [this](wxCommandEvent& event) {
        if (m_bFilling)
            return;
        // Another kind brings another list of values, so the list is refilled before the fields
        // are read; otherwise the old value would be stored with the new kind.
        FillIdentificationValues(event.GetSelection());
        OnCriterionChanged();
    });
    identRow->Add(m_choiceIdentKind, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, gap);
    m_choiceIdentValue = new wxChoice(box, ID_IDENTIFICATION_VALUE);
    m_choiceIdentValue->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { OnCriterionChanged(); });
    identRow->Add(m_choiceIdentValue, 1, wxALIGN_CENTER_VERTICAL);
    m_values->Add(identRow, 0, wxEXPAND | wxALL, gap / 2);

    auto* work = makeGrid();
    addSlot(box, work, {SEARCH_SLOT_EDUCATION, kEducationLabel, 1687, 1688, 1689, 0});
    addSlot(box, work, {SEARCH_SLOT_PROFESSION, kProfessionLabel, 1691, 1692, 1693, 0});
    addSlot(box, work, {SEARCH_SLOT_CONTACT, kContactLabel, 1694, 1695, 1696, 0});
    m_values->Add(work, 0, wxEXPAND | wxALL, gap / 2);

    wxStaticBoxSizer* events =
        addGroup(1690, kEventsLabel,
                 {{SEARCH_SLOT_EVENT_DATE, kDateLabel, 1698, 1699, 1701, ID_EVENT_DATE_BUTTON},
                  {SEARCH_SLOT_EVENT_PLACE, kPlaceLabel, 1702, 1709, 1703, 0},
                  {SEARCH_SLOT_EVENT_DESCRIPTION, kDescriptionLabel, 1705, 1710, 1704, 0}},
                 &inner);
    m_choiceEventType = new wxChoice(inner, ID_EVENT_TYPE);
    m_choiceEventType->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { OnCriterionChanged(); });
    // Index 0 puts the event type above the grid that addGroup has already placed.
    events->Insert(0, m_choiceEventType, 0, wxALL, gap / 2);

    auto* full = makeGrid();
    addSlot(box, full, {SEARCH_SLOT_FULL_TEXT, kFullTextLabel, 1706, 1707, 1708, 0});
    m_values->Add(full, 0, wxEXPAND | wxALL, gap / 2);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    const std::pair<int, wxString> buttonTexts[] = {{ID_PREVIOUS, "<<"},
                                                    {ID_OR, UiText(kOrLabel)},
                                                    {ID_NEXT, ">>"},
                                                    {ID_SEARCH, UiText(kSearchLabel)},
                                                    {ID_CLEAR, UiText(kClearLabel)}};
    for (const auto& [id, label] : buttonTexts) {
        auto* button = new wxButton(this, id, label, wxDefaultPosition, wxDefaultSize,
                                    id == ID_PREVIOUS || id == ID_NEXT ? wxBU_EXACTFIT : 0);
        buttons->Add(button, 0, wxRIGHT, gap / 2);
    }
    buttons->AddStretchSpacer();
    buttons->Add(new wxButton(this, wxID_CANCEL, UiText(kCloseLabel)));
    // Button events travel up to the dialog, so one binding per id is enough here and no pointers
    // to the buttons are kept; GetButton finds them by id.
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnPreviousSet(); }, ID_PREVIOUS);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnNextSet(); }, ID_NEXT);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnOr(); }, ID_OR);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnSearch(); }, ID_SEARCH);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnClearSets(); }, ID_CLEAR);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnClose(); }, wxID_CANCEL);
    m_list->Bind(wxEVT_LIST_ITEM_ACTIVATED,
                 [this](wxListEvent& event) { OnResultActivated(event.GetIndex()); });
    m_list->Bind(wxEVT_LIST_COL_CLICK,
                 [this](wxListEvent& event) { OnResultColumnClick(event.GetColumn()); });

    auto* right = new wxBoxSizer(wxVERTICAL);
    right->Add(m_values, 0, wxEXPAND);
    right->AddStretchSpacer();
    right->Add(buttons, 0, wxEXPAND | wxTOP, gap);
    auto* main = new wxBoxSizer(wxHORIZONTAL);
    main->Add(left, 1, wxEXPAND | wxALL, gap);
    // The gap in the middle carries the separator line (OnPaint).
    main->Add(right, 0, wxEXPAND | wxTOP | wxRIGHT | wxBOTTOM, gap);
    // Inserted at index 1, between left at 0 and right, which moves to 2.
    main->InsertSpacer(1, gap);
    SetSizerAndFit(main);
}

// Expects a single gender bit; a combined mask gives null.
wxCheckBox* CSearchDlg::GetGenderBox(int bit) const {
    return bit == SEARCH_GENDER_MALE      ? m_gender[0]
           : bit == SEARCH_GENDER_FEMALE  ? m_gender[1]
           : bit == SEARCH_GENDER_UNKNOWN ? m_gender[2]
                                          : nullptr;
}

wxButton* CSearchDlg::GetButton(int id) const {
    return dynamic_cast<wxButton*>(FindWindow(id));
}

void CSearchDlg::FillLists() {
    auto fill = [](wxChoice* choice, const std::vector<CSearchDialogModel::Entry>& entries) {
        choice->Clear();
        for (const auto& entry : entries)
            choice->Append(wxString(entry.text));
    };
    fill(m_choiceNameType, m_model->NameTypes());
    fill(m_choiceIdentKind, m_model->IdentificationKinds());
    fill(m_choiceEventType, m_model->EventTypes());
}

// Selects entry 0, which ControlsToFields reads as no value, so a change of kind drops the value
// chosen before.
void CSearchDlg::FillIdentificationValues(int kind) {
    m_choiceIdentValue->Clear();
    for (const auto& entry : m_model->IdentificationValues(kind))
        m_choiceIdentValue->Append(wxString(entry.text));
    m_choiceIdentValue->SetSelection(0);
}

// Loads the model's current set into the controls. ChangeValue sends no event, and m_bFilling
// makes the criterion handlers ignore whatever else fires meanwhile; otherwise half-filled
// controls could be stored over the set being loaded. Slots without an edit or operators are
// passed over.
void CSearchDlg::FieldsToControls() {
    m_bFilling = true;
    const SearchCriteriaSet& fields = m_model->Fields();
    for (int slot = 0; slot < SEARCH_SLOT_COUNT; ++slot) {
        const SearchCriterion& criterion = fields.slots[static_cast<std::size_t>(slot)];
        if (wxTextCtrl* edit = GetSlotEdit(slot))
            edit->ChangeValue(wxString(criterion.text));
        // A position past the end of the list falls back to the first entry: 5 in a list of 3
        // entries selects 0.
        if (wxChoice* operators = GetSlotOperators(slot))
            operators->SetSelection(
                criterion.position < static_cast<int>(operators->GetCount()) ? criterion.position : 0);
    }
    auto select = [](wxChoice* choice, int position) {
        if (choice->GetCount() > 0)
            choice->SetSelection(position >= 0 && position < static_cast<int>(choice->GetCount()) ? position
                                                                                                  : 0);
    };
    select(m_choiceNameType, fields.nameTypePosition);
    select(m_choiceEventType, fields.eventTypePosition);
    select(m_choiceIdentKind, fields.identificationPosition);
    // Has to come before the value is selected, since it clears the list and selects entry 0.
    FillIdentificationValues(fields.identificationPosition);
    // The stored value is selected only where the list holds exactly that text.
    const wxString value(fields.slots[SEARCH_SLOT_IDENTIFICATION].text);
    m_choiceIdentValue->SetSelection(value.empty() ? 0 : m_choiceIdentValue->FindString(value, true));
    m_gender[0]->SetValue((fields.genderMask & SEARCH_GENDER_MALE) != 0);
    m_gender[1]->SetValue((fields.genderMask & SEARCH_GENDER_FEMALE) != 0);
    m_gender[2]->SetValue((fields.genderMask & SEARCH_GENDER_UNKNOWN) != 0);
    m_bFilling = false;
}

// Stores what the controls show in the model's current set. A choice without a selection reports
// -1, which max turns into position 0.
void CSearchDlg::ControlsToFields() {
    SearchCriteriaSet& fields = m_model->Fields();
    for (int slot = 0; slot < SEARCH_SLOT_COUNT; ++slot) {
        SearchCriterion& criterion = fields.slots[static_cast<std::size_t>(slot)];
        if (wxTextCtrl* edit = GetSlotEdit(slot))
            criterion.text = edit->GetValue().ToStdWstring();
        if (wxChoice* operators = GetSlotOperators(slot))
            criterion.position = std::max(0, operators->GetSelection());
    }
    const int value = m_choiceIdentValue->GetSelection();
    // The identification slot gets no edit: its text is the chosen value, empty for entry 0 or no
    // selection. It has no operators either, so its position is fixed at 0.
    fields.slots[SEARCH_SLOT_IDENTIFICATION].text =
        value > 0 ? m_choiceIdentValue->GetString(static_cast<unsigned>(value)).ToStdWstring()
                  : std::wstring();
    fields.slots[SEARCH_SLOT_IDENTIFICATION].position = 0;
    fields.nameTypePosition = std::max(0, m_choiceNameType->GetSelection());
    fields.eventTypePosition = std::max(0, m_choiceEventType->GetSelection());
    fields.identificationPosition = std::max(0, m_choiceIdentKind->GetSelection());
    fields.genderMask = (m_gender[0]->GetValue() ? SEARCH_GENDER_MALE : 0) |
                        (m_gender[1]->GetValue() ? SEARCH_GENDER_FEMALE : 0) |
                        (m_gender[2]->GetValue() ? SEARCH_GENDER_UNKNOWN : 0);
}

void CSearchDlg::OnCriterionChanged() {
    if (m_bFilling)
        return;
    ControlsToFields();
    UpdateButtons();
}

// The model decides the states and this carries them to the buttons by id. OnSearch passes true
// for the time the search runs.
void CSearchDlg::UpdateButtons(bool searching) {
    const CSearchDialogModel::ButtonStates states = m_model->GetButtonStates(searching);
    const std::pair<int, bool> buttons[] = {{ID_PREVIOUS, states.previous}, {ID_NEXT, states.next},
                                            {ID_OR, states.orButton},       {ID_CLEAR, states.clear},
                                            {ID_SEARCH, states.search},     {wxID_CANCEL, states.close}};
    for (const auto& [id, enabled] : buttons)
        if (wxButton* button = GetButton(id))
            button->Enable(enabled);
}

// The controls are stored first because the model then moves to another set, and FieldsToControls
// would overwrite input not yet saved. OnNextSet and OnOr keep the same order.
void CSearchDlg::OnPreviousSet() {
    ControlsToFields();
    m_model->PreviousSet();
    FieldsToControls();
    UpdateButtons();
}

void CSearchDlg::OnNextSet() {
    ControlsToFields();
    m_model->NextSet();
    FieldsToControls();
    UpdateButtons();
}

void CSearchDlg::OnOr() {
    ControlsToFields();
    m_model->Or();
    FieldsToControls();
    UpdateButtons();
}

// Unlike the other set buttons this reads no controls first: what they hold is replaced by the
// model's fields after the clearing.
void CSearchDlg::OnClearSets() {
    m_model->ClearSets();
    FieldsToControls();
    ShowResults();
    UpdateButtons();
}

void CSearchDlg::OnSearch() {
    ControlsToFields();
    // The buttons take their searching states before the work starts and their normal ones after
    // it. The inner block ends the busy cursor before that second update.
    UpdateButtons(true);
    {
        wxBusyCursor wait;
        m_model->Search();
        ShowResults();
    }
    UpdateButtons();
    m_list->SetFocus();
}

// The item count has to match the model, as the list asks for rows up to it. Refresh is needed as
// well: with an unchanged count the old texts could stay on the screen. The sort mark is shown
// only while there are rows.
void CSearchDlg::ShowResults() {
    m_list->SetItemCount(m_model->ResultCount());
    m_list->Refresh();
    if (m_model->ResultCount() > 0)
        m_list->ShowSortIndicator(m_model->GetSortColumn(), m_model->IsSortAscending());
    else
        m_list->RemoveSortIndicator();
}

// The calendar starts from the slot's text in the model, so the controls are stored first. If
// TakeDatePhrase returns false, the controls stay as they are. UpdateButtons is called here
// because ChangeValue sends no text event that would do it.
void CSearchDlg::OnDateButton(int slot) {
    ControlsToFields();
    const std::wstring phrase = EditDateWithCalendar(
        m_model->Fields().slots[static_cast<std::size_t>(slot)].text, CALENDAR_FORMATS_ALL);
    if (m_model->TakeDatePhrase(slot, phrase)) {
        FieldsToControls();
        UpdateButtons();
    }
}

// The list keeps no copy of the person's texts, so after an edit that reports true a redraw is
// enough to show them anew.
void CSearchDlg::OnResultActivated(long row) {
    if (m_model->EditResultPerson(m_model->ResultPerson(static_cast<int>(row))))
        ShowResults();
}

void CSearchDlg::OnResultColumnClick(int column) {
    m_model->ClickResultColumn(column);
    ShowResults();
}

// Input is stored before the model closes. EndModal is allowed only in a modal run; a modeless
// dialog is just hidden and stays alive.
void CSearchDlg::OnClose() {
    ControlsToFields();
    m_model->Close();
    if (IsModal())
        EndModal(wxID_CANCEL);
    else
        Hide();
}

// Sees the key before the focused control does. Returning without Skip uses the key up, so Enter
// on the focused Close button searches instead of closing; other keys are passed on.
void CSearchDlg::OnCharHook(wxKeyEvent& event) {
    // Enter searches and Escape closes, whatever control has the focus.
    switch (event.GetKeyCode()) {
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER:
        OnSearch();
        return;
    case WXK_ESCAPE:
        OnClose();
        return;
    default:
        event.Skip();
    }
}

// Both rectangles are relative to the dialog. With the list ending at 440 and the criteria box
// starting at 460, x is 450 and the lines are drawn at 449, 450 and 451.
void CSearchDlg::OnPaint(wxPaintEvent&) {
    // Created even when nothing gets drawn, as a paint handler needs a wxPaintDC to mark the area
    // as painted.
    wxPaintDC dc(this);
    if (!m_list || !m_values)
        return;
    // A separator three pixels wide halfway between the results and the criteria.
    const int x = (m_list->GetRect().GetRight() + m_values->GetStaticBox()->GetRect().GetLeft()) / 2;
    dc.SetPen(wxPen(wxColour(164, 190, 217)));
    const int bottom = GetClientSize().y;
    for (int dx = -1; dx <= 1; ++dx)
        dc.DrawLine(x + dx, 0, x + dx, bottom);
}
