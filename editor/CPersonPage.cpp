/*
 * Supplies what the person pages have in common: the header, controls made on first show, the
 * event block and the attachment dialogs. Activate drives a page: it builds the controls, lets the
 * data object load and take over changes, then shows the values through RefreshFields. Derived
 * pages add their controls in BuildControls and fill them in ShowValues, during which m_bLoading
 * is set. Attachment dialogs work on the person's own collections and in the sheet's edit, and
 * report back whether something changed.
 */
#include "editor/CPersonPage.h"

#include "dialogs/attachments/CAttachmentHeader.h"
#include "dialogs/attachments/CDialogMedias.h"
#include "dialogs/attachments/CDialogNotes.h"
#include "dialogs/attachments/CDialogSource.h"
#include "dialogs/attachments/CDialogWitnesses.h"
#include "dialogs/core/attachments/AttachmentDialogRun.h"
#include "editor/core/EventGroupData.h"
#include "editor/core/PersonPageData.h"
#include "editor/core/PersonSheetData.h"
#include "model/attachments/CWitnesses.h"
#include "model/dates/DateTexts.h"
#include "model/dates/ICalendarDialog.h"
#include "model/events/CEventF.h"
#include "model/family/CFamily.h"
#include "model/persons/CPerson.h"
#include "platform/loc/Localization.h"
#include "platform/ui/CMaskedEdit.h"
#include "platform/ui/CStaticMY.h"
#include "platform/ui/Pictures.h"
#include "resources/texts/TextIds.h"

#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/gbsizer.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

constexpr int kPictureNone = 231;    // no picture of the person
constexpr int kPictureMissing = 131; // the file cannot be shown
constexpr int kPictureCalendar = 196;
constexpr int kCaptionWitnesses = TextId::Witnesses;
constexpr int kCaptionNotes = TextId::NotesCaption;
constexpr int kCaptionSources = TextId::SourcesCaption;
constexpr int kCaptionMedia = TextId::MediaCountCaption;
constexpr int kTitleWitnesses = TextId::TitleWitnesses;

} // namespace

wxString PersonText(int id) {
    return wxString(LoadLocalizedString(id));
}

// The mask takes four digits around a fixed colon. The start value "00:00" is what the birth
// page's checks read as no time entered.
CMaskedEdit* MakeTimeField(wxWindow* parent, int id) {
    auto* time = new CMaskedEdit(parent, id, wxString(), wxDefaultPosition, parent->FromDIP(wxSize(56, -1)));
    time->EnableMask("dd:dd", "__:__", '0');
    time->SetValidChars("1234567890");
    time->SetMaskedValue("00:00");
    time->SetToolTip(PersonText(TextId::TimeTip));
    return time;
}

CPersonPage::CPersonPage(wxWindow* parent, CPersonSheetData& sheet)
    : wxPanel(parent, wxID_ANY), m_sheet(sheet) {
    SetBackgroundColour(AttachmentDialogColour());
}

// Dialog units are a quarter of the average character width and an eighth of the character height:
// with characters of 8 by 16 pixels, 356 by 308 units become 712 by 616 pixels.
wxSize CPersonPage::LargestPageRoom() const {
    // The room of the largest page, in units of the font, so that the sheet opens at the size
    // its pages need before they are made; a page that needs more makes the sheet grow.
    return ConvertDialogToPixels(wxSize(356, 308));
}

// Runs once, from Activate. The header and the empty m_pBody come first, because BuildControls of
// the derived page puts its controls into that body.
void CPersonPage::Build() {
    auto* top = new wxBoxSizer(wxVERTICAL);
    auto* header = new wxBoxSizer(wxHORIZONTAL);
    m_pPicture = new wxPanel(this, 1271, wxDefaultPosition, FromDIP(wxSize(48, 56)));
    // With this style the toolkit does not erase the background before the paint handler runs,
    // which avoids flicker.
    m_pPicture->SetBackgroundStyle(wxBG_STYLE_PAINT);
    m_pPicture->Bind(wxEVT_PAINT, &CPersonPage::OnPaintHeader, this);
    m_pPicture->Bind(wxEVT_LEFT_DCLICK, [this](wxMouseEvent&) { OnPictureDoubleClick(); });
    header->Add(m_pPicture, 0, wxALL, FromDIP(4));
    auto* lines = new wxBoxSizer(wxVERTICAL);
    const wxString personName(m_sheet.GetPersonName());
    const wxString personCaption(m_sheet.GetPersonCaption());
    auto* name = new CStaticMY(this, 1158, personName);
    name->SetParams(true, wxNullColour, *wxBLACK, true, false, personName, 1.0);
    auto* caption = new CStaticMY(this, 1407, personCaption);
    caption->SetParams(true, wxNullColour, *wxBLACK, false, false, personCaption, 1.0);
    lines->Add(name, 0, wxBOTTOM, FromDIP(4));
    lines->Add(caption);
    header->Add(lines, 1, wxALIGN_CENTER_VERTICAL | wxLEFT, FromDIP(4));
    top->Add(header, 0, wxEXPAND);
    m_pBody = new wxBoxSizer(wxVERTICAL);
    top->Add(m_pBody, 1, wxEXPAND | wxALL, FromDIP(4));
    SetSizer(top);
    BuildControls();
    // Set only after BuildControls, so a RefreshFields call made while the controls are being
    // created returns without touching fields that do not exist yet.
    m_bBuilt = true;
    // The page already has its place in the sheet: its new controls are laid out in it, and the
    // sheet learns the room they need.
    Layout();
    // The best size may have been cached while the panel was empty; dropping it makes the sheet's
    // sizer measure the new controls.
    InvalidateBestSize();
}

// The event comes from the picture panel although the handler belongs to the page, so the paint DC
// is made for m_pPicture. The path is asked for at every paint, so a repaint is enough to show a
// changed picture.
void CPersonPage::OnPaintHeader(wxPaintEvent&) {
    wxPaintDC dc(m_pPicture);
    const wxString path(m_sheet.GetPicturePath());
    DrawPictureInControl(m_pPicture, kPictureNone, kPictureMissing, path, dc, true, true,
                         wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW));
}

// The order matters: the controls must exist before values are shown, and the data must be created
// before OnSetActive takes over changes from other pages. Later calls skip the first two steps and
// only take over and show.
void CPersonPage::Activate() {
    // The controls are made when the page is shown the first time, not with the sheet, and
    // the controller loads then. The fields show the values once, after the page has taken
    // over what other pages changed.
    if (!m_bBuilt)
        Build();
    if (!Data().IsCreated())
        Data().Create();
    Data().OnSetActive();
    RefreshFields();
}

void CPersonPage::AddDateField(wxWindow* field) {
    m_dateFields.push_back(field);
}

// A page that was not built yet is left alone; Activate fills it when it is first shown.
void CPersonPage::RefreshFields() {
    if (!m_bBuilt)
        return;
    // The hint names today's date, which may have changed since the sheet opened.
    const wxString hint(GetDateInputHint());
    for (wxWindow* field : m_dateFields)
        field->SetToolTip(hint);
    // Filling controls can raise the same events as typing. Handlers in the pages can test
    // IsLoading, so showing a value is not mistaken for an edit that marks the page as changed.
    m_bLoading = true;
    ShowValues();
    m_bLoading = false;
    if (m_pPicture)
        m_pPicture->Refresh();
}

// Number 0 means that no control was named, and a number without a window is ignored, so the
// result of GetBadControl can be passed in directly.
void CPersonPage::FocusControl(int control) {
    if (wxWindow* window = control ? FindWindow(control) : nullptr)
        window->SetFocus();
}

// Builds the block and returns its controls for the page to keep, since ShowEventGroup needs them
// later. Without withButtons the four button pointers stay null. The extra row is left empty for
// the caller.
CPersonPage::EventControls CPersonPage::AddEventBlock(wxWindow* parent, wxSizer* sizer, const wxString& title,
                                                      int dateID, int timeID, bool withButtons,
                                                      wxStaticBoxSizer** boxOut) {
    EventControls controls;
    auto* box = new wxStaticBoxSizer(wxVERTICAL, parent, title);
    // The controls are children of the static box itself and not of the page, as the toolkit
    // advises for controls inside a box.
    wxWindow* inner = box->GetStaticBox();
    auto* grid = new wxGridBagSizer(FromDIP(4), FromDIP(6));
    grid->Add(new wxStaticText(inner, wxID_ANY, PersonText(TextId::Date)), wxGBPosition(0, 0), wxDefaultSpan,
              wxALIGN_CENTER_VERTICAL);
    // Read-only, so the user changes the date only through the calendar. The field carries dateID
    // so that FocusControl can find it when the date is refused.
    controls.date =
        new wxTextCtrl(inner, dateID, wxString(), wxDefaultPosition, FromDIP(wxSize(140, -1)), wxTE_READONLY);
    AddDateField(controls.date);
    grid->Add(controls.date, wxGBPosition(0, 1), wxDefaultSpan, wxEXPAND);
    controls.calendar = AttachmentButton(inner, wxID_ANY, 0, kPictureCalendar, TextId::CalendarTip);
    grid->Add(controls.calendar, wxGBPosition(0, 2), wxDefaultSpan, wxALIGN_CENTER_VERTICAL);
    controls.time = MakeTimeField(inner, timeID);
    grid->Add(controls.time, wxGBPosition(0, 3), wxDefaultSpan, wxALIGN_CENTER_VERTICAL);
    grid->Add(new wxStaticText(inner, wxID_ANY, PersonText(TextId::Place)), wxGBPosition(1, 0), wxDefaultSpan,
              wxALIGN_CENTER_VERTICAL);
    controls.place = new wxTextCtrl(inner, wxID_ANY);
    controls.place->SetToolTip(PersonText(TextId::PlaceTip));
    // The place spans columns 1 to 3, under the date, the calendar button and the time. Column 1
    // takes the spare width, so the date and the place grow with the sheet.
    grid->Add(controls.place, wxGBPosition(1, 1), wxGBSpan(1, 3), wxEXPAND);
    grid->AddGrowableCol(1, 1);
    box->Add(grid, 0, wxEXPAND | wxALL, FromDIP(4));
    controls.extra = new wxBoxSizer(wxHORIZONTAL);
    box->Add(controls.extra, 0, wxEXPAND | wxLEFT | wxRIGHT, FromDIP(4));
    if (withButtons) {
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        // The three arrays share one order: witnesses, notes, sources, media. ShowEventGroup
        // labels the buttons by the same index and RunEventAttachments numbers its cases alike, so
        // a change of order has to be made in all of them.
        const int captions[4] = {kCaptionWitnesses, kCaptionNotes, kCaptionSources, kCaptionMedia};
        const int pictures[4] = {238, 181, 236, 199};
        const int tips[4] = {TextId::WitnessesTip, TextId::ShowNotesTip, TextId::ShowSources,
                             TextId::ShowMediaTip};
        for (int i = 0; i < 4; ++i) {
            controls.buttons[i] = AttachmentButton(inner, wxID_ANY, captions[i], pictures[i], tips[i]);
            row->Add(controls.buttons[i], 0, wxRIGHT, FromDIP(4));
        }
        box->Add(row, 0, wxALL, FromDIP(4));
    }
    sizer->Add(box, 0, wxEXPAND | wxBOTTOM, FromDIP(6));
    if (boxOut)
        *boxOut = box;
    return controls;
}

// ChangeValue sets the text without sending a change event, unlike SetValue. The method returns
// early for a block without buttons, which it sees from the first pointer alone, as the four are
// made together or not at all.
void CPersonPage::ShowEventGroup(const EventControls& controls, CEventGroupData& group) {
    controls.date->ChangeValue(wxString(group.m_strDate));
    controls.place->ChangeValue(wxString(group.m_strPlace));
    controls.time->SetMaskedValue(wxString(group.m_strTime));
    if (!controls.buttons[0])
        return;
    CPerson& person = m_sheet.GetPerson();
    const int counts[4] = {group.CountWitnesses(person), group.CountNotes(person), group.CountSources(person),
                           group.CountMedia(person)};
    const int captions[4] = {kCaptionWitnesses, kCaptionNotes, kCaptionSources, kCaptionMedia};
    for (int i = 0; i < 4; ++i) {
        controls.buttons[i]->SetLabel(wxString(FormatTextWithCount(captions[i], counts[i])));
        // Attachments are stored under the ID of an event, so without an event there is nothing
        // they could belong to.
        controls.buttons[i]->Enable(group.GetEvent() != nullptr);
    }
    controls.buttons[2]->SetToolTip(wxString(group.SourcesTip(person)));
}

// A phrase that equals the old one, or differs only in case, is not passed to take. RefreshFields
// runs in every outcome, so the field shows what the group holds now, be it the new date or the
// old one.
void CPersonPage::PickDate(CEventGroupData& group, const std::function<bool(const std::wstring&)>& take) {
    const std::wstring phrase = EditDateWithCalendar(group.m_strDate, CALENDAR_FORMATS_ALL);
    // A refused date leaves the field as it was, with the focus on what refused.
    if (DiffersIgnoringCase(group.m_strDate, phrase) && !take(phrase))
        FocusControl(Data().GetBadControl());
    RefreshFields();
}

// Picks the person's collection for the kind, fills a request and lets RunAttachmentDialogIn run
// the dialog through the runner. Returns true only when the dialog ended with OK and also reported
// a change. A person without that collection gets no dialog and the result is false.
bool CPersonPage::RunAttachments(EAttachmentKind kind, int objectType, int objectID, int titleID,
                                 const std::wstring& label, void* event) {
    CPerson& person = m_sheet.GetPerson();
    IFamilyGroup* collection = kind == EAttachmentKind::Notes     ? person.m_pNotes
                               : kind == EAttachmentKind::Sources ? person.m_pSources
                                                                  : person.m_pMedia;
    if (!collection)
        return false;
    AttachmentDialogRequest request;
    request.caption = LoadLocalizedString(titleID);
    request.name = label;
    request.object = m_sheet.GetPersonCaption();
    request.objectType = objectType;
    request.objectID = objectID;
    // The dialogs work on the family of the sheet's session and stage in the sheet's edit.
    request.edit = m_sheet.GetEdit();
    CFamily* family = m_sheet.GetFamily();
    // The runner is handed the request again as "asked" and reads its list and edit from there,
    // not from the outer request.
    AttachmentDialogRunner runner = [this, family, kind, objectType,
                                     event](const AttachmentDialogRequest& asked, bool& changed) {
        switch (kind) {
        case EAttachmentKind::Notes:
            return RunNotesDialog(this, family, asked, changed);
        case EAttachmentKind::Sources: {
            CDialogSource dialog(this, family);
            dialog.SetEdit(asked.edit);
            // The event arrives as an untyped pointer and is cast without a check, so callers must
            // pass a CEventF or null. Only the sources dialog uses it.
            if (event)
                dialog.SetEvent(static_cast<CEventF*>(event), objectType);
            dialog.SetData(asked.caption, asked.name, asked.object, asked.objectType, asked.objectID,
                           asked.list);
            // Lets the sources dialog open the media of a source, in a dialog with this page as
            // parent and on the same family.
            dialog.SetMediaRunner([this, family](const AttachmentDialogRequest& media, bool& mediaChanged) {
                return RunMediaDialog(this, family, media, mediaChanged);
            });
            const bool ok = dialog.ShowModal() == wxID_OK;
            changed = dialog.Changed();
            return ok;
        }
        case EAttachmentKind::Media: {
            CDialogMedias dialog(this, family);
            dialog.SetEdit(asked.edit);
            dialog.SetData(&m_sheet.GetPerson(), asked.caption, asked.name, asked.object, asked.objectType,
                           asked.objectID, asked.list, 5);
            const bool ok = dialog.ShowModal() == wxID_OK;
            changed = dialog.Changed();
            return ok;
        }
        }
        return false;
    };
    const AttachmentDialogOutcome outcome = RunAttachmentDialogIn(*collection, kind, request, runner);
    return outcome.ok && outcome.changed;
}

// The dialog works on a separate list of the event's witnesses, so records created there must be
// put into the person's collection afterwards. Cancel returns before that and adds nothing.
bool CPersonPage::RunWitnesses(int eventID, const std::wstring& label, const std::wstring& date,
                               bool hideGodparent) {
    CPerson& person = m_sheet.GetPerson();
    if (!person.m_pWitnesses)
        return false;
    IFamilyGroup::ObjectArray list;
    GetWitnessesOfObject(OBJECT_EVENT, eventID, *person.m_pWitnesses->GetArray(), list);
    CDialogWitnesses dialog(this);
    dialog.SetData(m_sheet.GetPersonName(), m_sheet.GetPersonCaption() + L" | " + label, OBJECT_EVENT,
                   eventID, &list, m_sheet.GetFamily(), &person, date, hideGodparent);
    dialog.SetTitle(PersonText(kTitleWitnesses));
    if (dialog.ShowModal() != wxID_OK)
        return false;
    // Only records whose ID the collection lacks are added: with IDs 4 and 7 in the list and 4
    // already in the collection, only 7 goes in. Null entries are skipped.
    for (IFamilyObject* record : list)
        if (record && !FindWitnessByID(record->m_nID, *person.m_pWitnesses->GetArray()))
            person.m_pWitnesses->Add(record);
    return dialog.Changed();
}

// The numbers 0 to 3 follow the order of the buttons in AddEventBlock; another number ends up at
// media. Only the sources call passes the event on, because that dialog wants the event itself and
// not just its ID.
bool CPersonPage::RunEventAttachments(CEventF& event, int which, const std::wstring& label,
                                      bool hideGodparent) {
    switch (which) {
    case 0:
        return RunWitnesses(event.m_nID, label, event.GetDateText(), hideGodparent);
    case 1:
        return RunAttachments(EAttachmentKind::Notes, OBJECT_EVENT, event.m_nID, TextId::EventNotesTitle,
                              label);
    case 2:
        return RunAttachments(EAttachmentKind::Sources, OBJECT_EVENT, event.m_nID, TextId::EventSourcesTitle,
                              label, &event);
    default:
        return RunAttachments(EAttachmentKind::Media, OBJECT_EVENT, event.m_nID, TextId::EventMediaTitle,
                              label);
    }
}
