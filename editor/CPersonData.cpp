/*
 * Builds and runs the sheet that edits one person, with a list of pages at the side and OK, Cancel
 * and Apply as buttons. The values live in m_data; the page windows in m_pages stand at the same
 * index as their data pages, and the handlers rely on that. A page change first asks the old
 * page's data for leave, then activates the new page, which makes its controls at that moment. The
 * buttons go through m_data, which can refuse to finish, and an ending sheet leaves its place for
 * the next one.
 */
#include "editor/CPersonData.h"

#include "editor/CPageBirth.h"
#include "editor/CPageContacts.h"
#include "editor/CPageCoupleEvents.h"
#include "editor/CPageDeath.h"
#include "editor/CPageEducation.h"
#include "editor/CPageEvents.h"
#include "editor/CPagePartners.h"
#include "editor/CPagePersonData.h"
#include "editor/core/PersonPageData.h"
#include "platform/core/Registry.h"
#include "platform/loc/Localization.h"
#include "platform/ui/DialogHelpers.h"
#include "resources/texts/TextIds.h"

#include <wx/bookctrl.h>
#include <wx/button.h>
#include <wx/listbook.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>

#include <algorithm>

namespace {

// The captions of the pages by their codes.
constexpr int kPageCaptions[8] = {TextId::PageGeneral,       TextId::PageBirth,    TextId::PageEducation,
                                  TextId::EventsOfThePerson, TextId::PagePartners, TextId::PageCoupleEvents,
                                  TextId::PageContacts,      TextId::PageDeath};

} // namespace

CPersonData::CPersonData(wxWindow* parent, CFamilySession& session, CPerson& person,
                         const PersonEditorRequest& request, wxRect* lastPlace)
    : m_data(session, person, request), m_pLastPlace(lastPlace) {
    m_data.SetHost(this);
    m_data.Open();
    // The style has to be set before Create, because Create makes the book control from it.
    SetSheetStyle(wxPROPSHEET_LISTBOOK);
    SetSheetInnerBorder(0);
    SetSheetOuterBorder(FromDIP(8));
    Create(parent, wxID_ANY, wxString(request.caption), wxDefaultPosition, wxDefaultSize,
           wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);
    SetDialogIcon(this);
    CreateButtons(wxOK | wxCANCEL | wxAPPLY);
    // Enter in a field of a page stays in the page: it never closes the sheet.
    SetDefaultItem(nullptr);
    // The hook gets the key before the focused control does, and returning without Skip swallows
    // it. A focused button in a page keeps its Enter, as does anything outside the book.
    Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) {
        const int key = event.GetKeyCode();
        wxWindow* focus = FindFocus();
        if ((key == WXK_RETURN || key == WXK_NUMPAD_ENTER) && focus && !wxDynamicCast(focus, wxButton) &&
            GetBookCtrl()->IsDescendant(focus))
            return;
        event.Skip();
    });
    wxBookCtrlBase* book = GetBookCtrl();
    // Every page has the same least size: it is measured once.
    wxSize room = wxDefaultSize;
    // One turn adds one entry to m_pages and one page to the book, so both keep the order of
    // m_data. The book deletes its pages as child windows; m_pages only points at them.
    for (int i = 0; i < m_data.GetPageCount(); ++i) {
        CPersonPageData& data = m_data.GetPage(i);
        CPersonPage* page = nullptr;
        // The code decides which data class the cast assumes. A new code needs its own case, since
        // default treats it as the death page.
        switch (data.GetCode()) {
        case PERSON_PAGE_NAMES:
            page = new CPagePersonData(book, m_data, static_cast<CNamesPageData&>(data));
            break;
        case PERSON_PAGE_PARTNERS:
            page = new CPagePartners(book, m_data, static_cast<CPartnersPageData&>(data));
            break;
        case PERSON_PAGE_COUPLE_EVENTS:
            page = new CPageCoupleEvents(book, m_data, static_cast<CCoupleEventsPageData&>(data));
            break;
        case PERSON_PAGE_BIRTH:
            page = new CPageBirth(book, m_data, static_cast<CBirthPageData&>(data));
            break;
        case PERSON_PAGE_OCCUPATION:
            page = new CPageEducation(book, m_data, static_cast<CEducationPageData&>(data));
            break;
        case PERSON_PAGE_EVENTS:
            page = new CPageEvents(book, m_data, static_cast<CEventsPageData&>(data));
            break;
        case PERSON_PAGE_CONTACTS:
            page = new CPageContacts(book, m_data, static_cast<CContactsPageData&>(data));
            break;
        default:
            page = new CPageDeath(book, m_data, static_cast<CDeathPageData&>(data));
            break;
        }
        // wxDefaultSize marks the size as not yet measured, so only the first page measures it.
        if (room == wxDefaultSize)
            room = page->LargestPageRoom();
        page->SetMinSize(room);
        m_pages.push_back(page);
        book->AddPage(page, wxString(LoadLocalizedString(kPageCaptions[data.GetCode()])), false);
    }
    if (auto* listbook = dynamic_cast<wxListbook*>(book))
        listbook->GetListView()->SetMinSize(wxSize(FromDIP(200), -1));
    if (auto* ok = static_cast<wxButton*>(FindWindow(wxID_OK)))
        ok->SetLabel(wxString(LoadLocalizedString(TextId::Ok)));
    if (auto* cancel = static_cast<wxButton*>(FindWindow(wxID_CANCEL)))
        cancel->SetLabel(wxString(LoadLocalizedString(TextId::Cancel)));
    if (auto* apply = static_cast<wxButton*>(FindWindow(wxID_APPLY)))
        apply->SetLabel(wxString(LoadLocalizedString(TextId::Apply)));
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { PressOK(); }, wxID_OK);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { PressCancel(); }, wxID_CANCEL);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { PressApply(); }, wxID_APPLY);
    // The toolkit sends this event again and again, so Apply follows the modified state without a
    // page having to tell the button.
    Bind(
        wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& event) { event.Enable(m_data.IsAnyPageModified()); },
        wxID_APPLY);
    // Closing the window counts as Cancel, so m_data can still refuse and the place is remembered.
    // A close that cannot be vetoed goes on to the default handling.
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent& event) {
        if (event.CanVeto()) {
            event.Veto();
            PressCancel();
        } else {
            event.Skip();
        }
    });
    // Bound after the pages were added, so selection events sent while the book fills do not reach
    // these handlers.
    book->Bind(wxEVT_LISTBOOK_PAGE_CHANGING, &CPersonData::OnPageChanging, this);
    book->Bind(wxEVT_LISTBOOK_PAGE_CHANGED, &CPersonData::OnPageChanged, this);
    const int start = m_data.GetStartPage();
    if (!m_pages.empty()) {
        // ChangeSelection sends no page events, unlike SetSelection, so OnPageChanged does not run
        // and the start page is activated by hand.
        book->ChangeSelection(static_cast<size_t>(start));
        m_pages[static_cast<std::size_t>(start)]->Activate();
    }
    LayoutDialog();
    // The sheet keeps the old size and moves 20 pixels right and down: a last place at 100, 80
    // opens this one at 120, 100.
    if (m_pLastPlace && !request.resetPosition && !m_pLastPlace->IsEmpty())
        SetSize(m_pLastPlace->GetLeft() + 20, m_pLastPlace->GetTop() + 20, m_pLastPlace->GetWidth(),
                m_pLastPlace->GetHeight());
    RememberPlace();
}

// The members, m_data among them, are destroyed before the base class deletes the child windows,
// so the destructor of a page must not use the sheet data.
CPersonData::~CPersonData() = default;

int CPersonData::GetActivePage() const {
    return GetBookCtrl()->GetSelection();
}

// SetSelection sends the page events, so this change passes both handlers below and a page that
// refuses can stop it.
void CPersonData::ActivatePage(int index) {
    if (index == GetActivePage())
        return;
    GetBookCtrl()->SetSelection(static_cast<size_t>(index));
}

void CPersonData::FocusControl(int index, int control) {
    if (index >= 0 && index < GetPageCount())
        m_pages[static_cast<std::size_t>(index)]->FocusControl(control);
}

void CPersonData::OnPageChanging(wxBookCtrlEvent& event) {
    const int old = event.GetOldSelection();
    if (old < 0 || old >= GetPageCount())
        return;
    // A page that was never shown has loaded nothing, so it has nothing to refuse.
    CPersonPageData& data = m_data.GetPage(old);
    // A page whose fields refuse stays in front.
    if (data.IsCreated() && !data.OnKillActive()) {
        event.Veto();
        m_pages[static_cast<std::size_t>(old)]->FocusControl(data.GetBadControl());
    }
}

void CPersonData::OnPageChanged(wxBookCtrlEvent& event) {
    const int index = event.GetSelection();
    if (index < 0 || index >= GetPageCount())
        return;
    CPersonPage* page = m_pages[static_cast<std::size_t>(index)];
    // Read before Activate, which builds the page and would make the answer true in any case.
    const bool built = page->IsBuilt();
    page->Activate();
    if (!built)
        FitNewPage();
}

void CPersonData::FitNewPage() {
    // A page made after the sheet was laid out may need more room than the pages before it:
    // the sheet grows (never shrinks) to take it.
    wxSizer* sizer = GetSizer();
    if (!sizer)
        return;
    const wxSize need = sizer->ComputeFittingWindowSize(this);
    // Taking the larger value per axis lets the sheet only grow: a need of 900 by 600 in a sheet
    // of 800 by 700 gives 900 by 700.
    const wxSize least = GetMinSize();
    SetMinSize(wxSize(std::max(need.x, least.x), std::max(need.y, least.y)));
    const wxSize now = GetSize();
    if (need.x > now.x || need.y > now.y)
        SetSize(wxSize(std::max(need.x, now.x), std::max(need.y, now.y)));
}

void CPersonData::RefreshPages() {
    for (std::size_t i = 0; i < m_pages.size(); ++i)
        if (m_data.GetPage(static_cast<int>(i)).IsCreated())
            m_pages[i]->RefreshFields();
}

// When m_data refuses, the sheet stays open with nothing closed. Otherwise the place is read while
// the window still stands, and the data is closed before the dialog ends.
void CPersonData::PressOK() {
    if (!m_data.OK())
        return;
    RememberPlace();
    m_data.Close();
    End(wxID_OK);
}

void CPersonData::PressCancel() {
    if (!m_data.Cancel())
        return;
    RememberPlace();
    m_data.Close();
    End(wxID_CANCEL);
}

// EndModal is valid only while the dialog runs modally; a sheet shown otherwise gets its return
// code and is hidden.
void CPersonData::End(int code) {
    if (IsModal()) {
        EndModal(code);
    } else {
        SetReturnCode(code);
        Hide();
    }
}

// The fields are shown again whatever Apply did, so they match the data afterwards.
void CPersonData::PressApply() {
    m_data.Apply();
    RefreshPages();
}

namespace {

class CPersonEditor : public IPersonEditor {
public:
    // The sheet lives only for this call, while m_lastPlace stays with the editor object and
    // carries the place over to the next call.
    bool EditPerson(CFamilySession& session, CPerson& person, const PersonEditorRequest& request) override {
        CPersonData sheet(DialogParent(), session, person, request, &m_lastPlace);
        return sheet.ShowModal() == wxID_OK;
    }

private:
    // The last sheet's place, for a sheet that opens beside it.
    wxRect m_lastPlace;
};

} // namespace

void CPersonData::RememberPlace() {
    if (m_pLastPlace)
        *m_pLastPlace = GetRect();
}

std::unique_ptr<TLentService<IPersonEditor>> RegisterPersonEditor() {
    return std::make_unique<TLentService<IPersonEditor>>(std::make_unique<CPersonEditor>());
}
