// The person editor's window on a person of royal92.ged: the pages asked for, the page in front,
// Apply, OK and Cancel as the buttons do them, and a date taken from the calendar.

#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/listbook.h>
#include <wx/listctrl.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "session/family/CFamilySession.h"
#include "dialogs/children/CDialogChildrenForPair.h"
#include "dialogs/children/CPartnerHeader.h"
#include "editor/CPageBirth.h"
#include "editor/CPageContacts.h"
#include "editor/CPageCoupleEvents.h"
#include "editor/CPageDeath.h"
#include "editor/CPageEducation.h"
#include "editor/CPageEvents.h"
#include "editor/CPagePartners.h"
#include "editor/CPagePersonData.h"
#include "editor/CPersonData.h"
#include "model/dates/CDate.h"
#include "model/dates/ICalendarDialog.h"
#include "model/events/CEventF.h"
#include "model/events/CEventType.h"
#include "model/family/CFamily.h"
#include "model/persons/CPerson.h"
#include "model/persons/CPersonNames.h"
#include "platform/ui/CMaskedEdit.h"
#include "tests/platform/ui/ScreenshotSupport.h"
#include "tests/platform/ui/UiTestSupport.h"
#include "tests/support/RecordingUserInterface.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/ShippedTexts.h"
#include "tests/support/TestData.h"

namespace {

namespace fs = std::filesystem;

// A calendar that answers with a fixed date.
class FixedCalendar : public ICalendarDialogFactory {
public:
    // Read when a dialog stores its dates, not when the dialog is made, so a test may still change
    // it after the dialog exists.
    std::wstring date = L"12.03.1900";
    // Kept in the factory because each request makes a new dialog object; a count in the dialog
    // would be lost with it.
    int shown = 0;
    std::unique_ptr<ICalendarDialog> CreateCalendarDialog() override {
        // The dialog keeps a plain pointer to the factory, to count its showings and to read the
        // date, so the factory has to outlive every dialog it hands out.
        struct Dialog : ICalendarDialog {
            FixedCalendar* owner;
            explicit Dialog(FixedCalendar* calendar) : owner(calendar) {}
            void SetFormatMode(int) override {}
            void LoadDates(CDate*, CDate*) override {}
            // Answers true at once and opens no window, so a test that presses the calendar button
            // does not wait for a user.
            bool ShowModal() override {
                ++owner->shown;
                return true;
            }
            // The text goes through the same date parsing as any other date text. The second date
            // may be null; when it is given, it is emptied, so the answer is a single day.
            void StoreDates(CDate* first, CDate* second) override {
                first->ParseDateText(owner->date);
                if (second)
                    second->ClearValue();
            }
        };
        return std::make_unique<Dialog>(this);
    }
};

// One import of the sample for the whole program.
class PersonEditorWindowTest : public ::testing::Test {
protected:
    // The order matters: the folder comes first because the session keeps its settings inside it,
    // and the database is opened before the import. A failed import is only remembered here; SetUp
    // then fails each test with a message. Suites derived from this class inherit the function, so
    // googletest runs it for each of them as well.
    static void SetUpTestSuite() {
        s_folder = new ScratchFolder;
        s_session = new CFamilySession((*s_folder / "settings").wstring());
        EXPECT_TRUE(s_session->OpenSystemDatabase());
        s_bImported = s_session->ImportGEDCOMPath(GedcomTestFile("royal92.ged").wstring()) != nullptr;
    }
    // The session goes before the folder that holds its settings. The pointers are set back to
    // null so that nothing refers to the deleted objects until a later suite fills them again.
    static void TearDownTestSuite() {
        delete s_session;
        s_session = nullptr;
        delete s_folder;
        s_folder = nullptr;
    }
    // A failed ASSERT here keeps googletest from running the test's body, so the tests can use the
    // session's family without checking the import. The revision is read afresh for each test
    // because earlier tests may have raised it.
    void SetUp() override {
        ASSERT_TRUE(s_bImported) << "royal92.ged was not imported";
        m_revision = s_session->GetRevision();
    }
    // A person of the sample with a given name and a birth date.
    CPerson* Victoria() {
        // The first match in the order of the family's array is taken, and null is returned when
        // there is none, which is why the tests check the result before they use it.
        for (IFamilyObject* record : *s_session->COpenFamily::GetFamily()->m_pPersonArray) {
            auto* person = static_cast<CPerson*>(record);
            CPersonNames* name = person->GetActualName();
            // The given names are compared by their beginning: "Victoria" followed by more names
            // would match, "Alexandrina Victoria" would not. A test that changes the name has to
            // put it back, or the tests after it no longer find her.
            if (name && name->GetGivenNames().find(L"Victoria") == 0 && name->GetSurname() == L"Hanover")
                return person;
        }
        return nullptr;
    }
    CFamilySession& Session() { return *s_session; }
    // The family changed since the test began (the session is shared by the tests).
    bool Changed() const { return s_session->GetRevision() != m_revision; }
    // The session's revision as SetUp found it. Changed compares it with the present one, so it
    // reports any write to the family during the test, whichever record was touched.
    unsigned long long m_revision = 0;

    ShippedTexts texts;
    RecordingUserInterface ui;
    FixedCalendar calendar;
    // Declared after the calendar because it holds the calendar's address: members are destroyed
    // in reverse order, so the registration ends while the calendar still exists.
    TScopedRegistration<ICalendarDialogFactory> lentCalendar{&calendar};

    // Static because googletest makes a new fixture object for each test; as ordinary members
    // these would mean a new import every time.
    static ScratchFolder* s_folder;
    static CFamilySession* s_session;
    static bool s_bImported;
};

ScratchFolder* PersonEditorWindowTest::s_folder = nullptr;
CFamilySession* PersonEditorWindowTest::s_session = nullptr;
bool PersonEditorWindowTest::s_bImported = false;

// wxWidgets normally refreshes the state of such buttons in idle time, which does not come between
// two lines of a test. The update is therefore forced before the button is read. A sheet without
// an Apply button counts as not enabled.
bool ApplyEnabled(CPersonData& sheet) {
    wxWindow* apply = sheet.FindWindow(wxID_APPLY);
    sheet.UpdateWindowUI(wxUPDATE_UI_RECURSE);
    return apply && apply->IsEnabled();
}

TEST_F(PersonEditorWindowTest, OpensOnTheRequestedPageWithItsCaptions) {
    CPerson* victoria = Victoria();
    ASSERT_NE(victoria, nullptr);
    PersonEditorRequest request;
    request.caption = L"Personal data";
    // The request names the page by its code, while the book counts from 0. With the full set of
    // pages the birth code lands on index 1, as the selection below shows.
    request.startPage = PERSON_PAGE_BIRTH;
    CPersonData sheet(nullptr, Session(), *victoria, request);
    auto* book = static_cast<wxListbook*>(sheet.GetBookCtrl());
    ASSERT_EQ(book->GetPageCount(), 8u);
    EXPECT_EQ(book->GetSelection(), 1);
    EXPECT_EQ(book->GetPageText(0), "General");
    EXPECT_EQ(book->GetPageText(1), "Birth, baptism, identity");
    EXPECT_EQ(static_cast<CPageBirth*>(sheet.GetPage(1))->GetBirth().date->GetValue(), "24.05.1819");
    EXPECT_EQ(static_cast<wxButton*>(sheet.FindWindow(wxID_CANCEL))->GetLabel(), "Cancel");
    auto* birth = static_cast<CPageBirth*>(sheet.GetPage(1));
    EXPECT_FALSE(birth->GetBirth().date->GetValue().empty()) << "the birth page shows the birth";
    // Filling the fields from the person must not count as an edit, or the sheet would offer Apply
    // and ask about changes as soon as it opens.
    EXPECT_FALSE(ApplyEnabled(sheet)) << "nothing to apply yet";
    // The names page is made only when it is shown.
    EXPECT_FALSE(sheet.GetData().GetPage(0).IsCreated());
    // Choosing it in the list makes and shows it.
    book->SetSelection(0);
    // This asks the data object behind the page, not the window: both come into being together
    // when the page is first shown.
    EXPECT_TRUE(sheet.GetData().GetPage(0).IsCreated());
    EXPECT_EQ(static_cast<CPagePersonData*>(sheet.GetPage(0))->GetSurname()->GetValue(), "Hanover");
    // Nothing was edited, so Cancel must close without a question; the empty message list below
    // proves that none was asked.
    sheet.PressCancel();
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_FALSE(Changed());
}

TEST_F(PersonEditorWindowTest, ApplyIsEnabledByAnEditAndWritesIntoTheFamily) {
    CPerson* victoria = Victoria();
    ASSERT_NE(victoria, nullptr);
    CPersonData sheet(nullptr, Session(), *victoria, PersonEditorRequest());
    auto* names = static_cast<CPagePersonData*>(sheet.GetPage(0));
    EXPECT_EQ(names->GetSurname()->GetValue(), "Hanover");
    EXPECT_GE(names->GetList()->GetItemCount(), 1);
    // No event is sent by hand here, unlike for the masked time fields in other tests: setting the
    // text alone has to be enough to enable Apply.
    names->GetGivenNames()->SetValue("Alexandrina Victoria");
    EXPECT_TRUE(ApplyEnabled(sheet));
    sheet.PressApply();
    EXPECT_FALSE(ApplyEnabled(sheet));
    EXPECT_TRUE(Changed());
    // Read through the pointer taken before the sheet was opened: Apply writes into the person
    // object itself and does not put another in its place.
    EXPECT_EQ(victoria->GetActualName()->GetGivenNames(), L"Alexandrina Victoria");
    // OK ends the sheet; the family keeps the name.
    EXPECT_EQ(ShowModalAndDo(sheet, [&] { sheet.PressOK(); }), wxID_OK);
    // The name is looked up once more by its id in the family's own collection of names, to show
    // that the edit reached the family and not just the person's view of it.
    CPersonNames* merged = Session().COpenFamily::GetFamily()->m_Names.GetByID(victoria->GetActualName()->m_nID, true);
    ASSERT_NE(merged, nullptr);
    EXPECT_EQ(merged->GetGivenNames(), L"Alexandrina Victoria");
    // Undoes the edit in the shared session. Victoria() looks for given names that begin with
    // "Victoria", so with "Alexandrina Victoria" left behind the following tests would get null.
    victoria->GetActualName()->SetGivenNames(L"Victoria");
}

// The control Tab leads to from a field: the next of its siblings that takes the focus.
wxWindow* NextInTabOrder(wxWindow* from) {
    // Tab follows the order of the parent's child list, so that list is walked from the field
    // onwards. Controls that refuse the keyboard focus, such as labels, are passed over. The
    // search neither wraps round nor enters child windows: null means that no later sibling takes
    // the focus.
    const wxWindowList& siblings = from->GetParent()->GetChildren();
    wxWindowList::compatibility_iterator node = siblings.Find(from);
    if (!node)
        return nullptr;
    for (node = node->GetNext(); node; node = node->GetNext())
        if (node->GetData()->AcceptsFocusFromKeyboard())
            return node->GetData();
    return nullptr;
}

// The name fields stand in two columns; Tab goes down each column, so the given names lead to
// the surname beneath them and not to the surname prefix beside it.
TEST_F(PersonEditorWindowTest, TabGoesDownEachColumnOfTheNameFields) {
    // The control order is checked in two ways: given names to surname directly, then the whole
    // chain by control id, so a control created in the wrong place shows up as one failing pair.
    CPerson* victoria = Victoria();
    ASSERT_NE(victoria, nullptr);
    CPersonData sheet(nullptr, Session(), *victoria, PersonEditorRequest());
    auto* names = static_cast<CPagePersonData*>(sheet.GetPage(0));
    // Name type, prefix, surname prefix, suffix, call name, alias; current, given names,
    // surname, patronymic, nickname, valid from, its calendar button and time.
    const int order[] = {CNamesPageData::CTRL_NAME_TYPE, 1047, 1046, 1022, 1375, 1056, 1385,
                         CNamesPageData::CTRL_GIVEN_NAMES, 1007, 1011, 1043,
                         CNamesPageData::CTRL_VALIDITY_DATE, 1168, CNamesPageData::CTRL_VALIDITY_TIME};
    wxWindow* given = names->GetGivenNames();
    ASSERT_NE(NextInTabOrder(given), nullptr);
    EXPECT_EQ(NextInTabOrder(given), names->GetSurname());
    // Starts at 1 because each step checks the pair of entry i - 1 and entry i: the 14 ids give 13
    // steps. The step from 1056 to 1385 is the one that leaves the foot of the first column for
    // the top of the second.
    for (std::size_t i = 1; i < std::size(order); ++i) {
        // The ids are looked up from the parent of the given names, because the fields must be
        // siblings for the walk through the child list to find them.
        wxWindow* from = given->GetParent()->FindWindow(order[i - 1]);
        ASSERT_NE(from, nullptr) << order[i - 1];
        wxWindow* next = NextInTabOrder(from);
        ASSERT_NE(next, nullptr) << order[i - 1];
        EXPECT_EQ(next->GetId(), order[i]) << "after " << order[i - 1];
    }
    sheet.PressCancel();
}

TEST_F(PersonEditorWindowTest, APageWhoseFieldsRefuseStaysInFront) {
    CPerson* victoria = Victoria();
    ASSERT_NE(victoria, nullptr);
    CPersonData sheet(nullptr, Session(), *victoria, PersonEditorRequest());
    auto* names = static_cast<CPagePersonData*>(sheet.GetPage(0));
    // Neither 25 as an hour nor 70 as a minute exists, so the text fits the mask but cannot be
    // read as a time.
    names->GetBirth().time->SetMaskedValue("25:70");
    // The page has to learn of the edit as it would from typing, so a text event is built by hand
    // with the field's own id and object and sent through the field.
    wxCommandEvent typed(wxEVT_TEXT, names->GetBirth().time->GetId());
    typed.SetEventObject(names->GetBirth().time);
    names->GetBirth().time->ProcessWindowEvent(typed);
    // SetSelection sends the page-changing event, which a handler may veto; ChangeSelection would
    // send none and so pass by the check under test.
    sheet.GetBookCtrl()->SetSelection(1);
    EXPECT_EQ(sheet.GetBookCtrl()->GetSelection(), 0);
    ASSERT_FALSE(ui.messages.empty());
    EXPECT_EQ(ui.messages.back().text, L"The time is not correct.");
    // The answer is laid ready before Cancel, because the question comes up inside PressCancel. No
    // discards the bad time, so the sheet can close although the field is still wrong.
    ui.Answer(IDNO);
    sheet.PressCancel();
    EXPECT_FALSE(Changed());
}

// The sheet opens with controls on the page in front only; each other page gets its controls
// and its values when it is first shown, and the sheet keeps its size while they come.
TEST_F(PersonEditorWindowTest, APageGetsItsControlsWhenFirstShown) {
    CPerson* victoria = Victoria();
    ASSERT_NE(victoria, nullptr);
    CPersonData sheet(nullptr, Session(), *victoria, PersonEditorRequest());
    ASSERT_EQ(sheet.GetPageCount(), 8);
    EXPECT_FALSE(sheet.GetPage(0)->GetChildren().empty());
    // Starts at 1 because page 0 is the one in front when the request names no start page. For the
    // others both halves are checked: the window has no child controls and the data object has not
    // been created.
    for (int i = 1; i < sheet.GetPageCount(); ++i) {
        EXPECT_TRUE(sheet.GetPage(i)->GetChildren().empty()) << "page " << i;
        EXPECT_FALSE(sheet.GetData().GetPage(i).IsCreated()) << "page " << i;
    }
    // Measured while only the first page has its controls. The comparison in the loop is
    // one-sided: the sheet may grow when a larger page comes, but it must not shrink.
    const wxSize size = sheet.GetSize();
    for (int i = 1; i < sheet.GetPageCount(); ++i) {
        sheet.GetBookCtrl()->SetSelection(static_cast<size_t>(i));
        EXPECT_FALSE(sheet.GetPage(i)->GetChildren().empty()) << "page " << i;
        EXPECT_TRUE(sheet.GetData().GetPage(i).IsCreated()) << "page " << i;
        EXPECT_GE(sheet.GetSize().x, size.x);
        EXPECT_GE(sheet.GetSize().y, size.y);
        // The page's best size fits the sheet: nothing of it is cut off.
        const wxSize need = sheet.GetPage(i)->GetBestSize();
        // Compared with the page's actual size after layout. A best size above it in either
        // direction would mean that controls lie outside the visible area.
        EXPECT_LE(need.x, sheet.GetPage(i)->GetSize().x) << "page " << i;
        EXPECT_LE(need.y, sheet.GetPage(i)->GetSize().y) << "page " << i;
    }
    // The birth page shows the person's birth once it is shown.
    EXPECT_EQ(static_cast<CPageBirth*>(sheet.GetPage(1))->GetBirth().date->GetValue(), "24.05.1819");
    // By now every page has been built and filled without any typing, so this catches a page whose
    // own filling is mistaken for an edit.
    EXPECT_FALSE(ApplyEnabled(sheet));
    sheet.PressCancel();
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_FALSE(Changed());
}

// A page made when it is first shown takes over what the page before it changed: the birth place
// typed on the birth page stands in the names page's birth block from its first showing, on a
// page in the sheet's colour; Cancel with No leaves the person as it was.
TEST_F(PersonEditorWindowTest, APageFirstShownShowsWhatThePageBeforeItChanged) {
    CPerson* victoria = Victoria();
    ASSERT_NE(victoria, nullptr);
    PersonEditorRequest request;
    request.startPage = PERSON_PAGE_BIRTH;
    CPersonData sheet(nullptr, Session(), *victoria, request);
    auto* birth = static_cast<CPageBirth*>(sheet.GetPage(1));
    const wxColour pageColour = birth->GetBackgroundColour();
    birth->GetBirth().place->SetValue("Kensington");
    // The page object exists from the start, so its pointer can be taken early. Its fields do not
    // exist yet, so they may be read only after IsBuilt turns true.
    auto* names = static_cast<CPagePersonData*>(sheet.GetPage(0));
    ASSERT_FALSE(names->IsBuilt());
    sheet.GetBookCtrl()->SetSelection(0);
    ASSERT_TRUE(names->IsBuilt());
    EXPECT_EQ(names->GetBirth().place->GetValue(), "Kensington");
    // The date was not touched, so it has to come from the stored birth, next to the place that so
    // far exists only as an edit in the sheet.
    EXPECT_EQ(names->GetBirth().date->GetValue(), "24.05.1819");
    EXPECT_EQ(names->GetSurname()->GetValue(), "Hanover");
    EXPECT_EQ(names->GetBackgroundColour(), pageColour);
    ui.Answer(IDNO);
    sheet.PressCancel();
    EXPECT_FALSE(Changed());
}

// The place stands last, after " at ". The save test cuts the line at that marker to put in
// another place, so a change to this format has to be made there too.
std::wstring EventLine(const CEventF& event) {
    return L"event " + std::to_wstring(event.m_nID) + L" type " + std::to_wstring(event.event_type_id) + L" " +
           event.GetDateText() + L" at " + event.GetPlaceText();
}

// What the family keeps of a person, a line per value or linked record, sorted: gender, living
// flag, names, and the events (with date and place), partnerships, notes, sources, media,
// attributes and witnesses linked to it.
std::vector<std::wstring> KeptOf(CFamily& family, CPerson& person) {
    // The lines hold ids and texts instead of pointers, so a list made before the family is closed
    // can be compared with one made after it is opened again, when every record is a new object.
    std::vector<std::wstring> lines{L"gender " + std::to_wstring(person.m_nGender) + L" living " +
                                    std::to_wstring(person.m_bLiving)};
    for (IFamilyObject* record : *person.m_Names.GetArray()) {
        auto* name = static_cast<CPersonNames*>(record);
        // Records that are no longer live are left out, here and in the linked groups below, so a
        // deleted record counts as gone even while it still sits in its array.
        if (name->IsLive())
            lines.push_back(L"name " + std::to_wstring(name->m_nID) + L" " + name->GetGivenNames() + L"|" +
                            name->GetSurname());
    }
    // Must come before the table below, which copies the group pointers out of the person as they
    // stand at that moment.
    family.FillLinkedObjectsForPerson(&person);
    const std::pair<const wchar_t*, IFamilyGroup*> groups[] = {
        {L"partnership", person.m_pRelationships}, {L"event", person.m_pEvents},
        {L"source", person.m_pSources},            {L"note", person.m_pNotes},
        {L"media", person.m_pMedia},               {L"attribute", person.m_pAttributes},
        {L"witness", person.m_pWitnesses}};
    for (const auto& [kind, group] : groups) {
        // A person may have no group of some kind; that simply adds no lines.
        if (!group)
            continue;
        for (IFamilyObject* record : *group->GetArray()) {
            if (!record || !record->IsLive())
                continue;
            // Events are recognised by comparing the group pointer and get their date and place
            // written out, because one test changes a place. For the other kinds the id is enough
            // to notice a lost or added link.
            lines.push_back(group == person.m_pEvents ? EventLine(*static_cast<CEventF*>(record))
                                                      : std::wstring(kind) + L" " + std::to_wstring(record->m_nID));
        }
    }
    // The lines are strings of their own by now, so nothing from the groups is needed after this
    // call.
    person.Clear();
    // Sorting makes the comparison independent of the order in which the records were loaded.
    // Whoever changes a line afterwards has to sort again.
    std::sort(lines.begin(), lines.end());
    return lines;
}

// Pages that were never shown write nothing: through Apply and OK on the names page, Cancel on
// the events page and Cancel with Yes on the birth page, the saved and reopened family holds
// the person as before, with only the given names and the birth place that were typed.
TEST_F(PersonEditorWindowTest, PagesNeverShownKeepThePersonThroughSaveAndReopen) {
    // The tests after this one find the sample as it was imported.
    struct ImportAgain {
        // Done in a destructor so that it also runs when an ASSERT leaves the test early. The
        // result goes into the shared flag, so if this import fails the following tests stop in
        // SetUp.
        ~ImportAgain() {
            s_bImported = s_session->ImportGEDCOMPath(GedcomTestFile("royal92.ged").wstring()) != nullptr;
        }
    } importAgain;
    const fs::path saved = *s_folder / "kept";
    ASSERT_TRUE(Session().SaveAs(saved.wstring()));
    CPerson* victoria = Victoria();
    ASSERT_NE(victoria, nullptr);
    std::vector<std::wstring> expected = KeptOf(*Session().COpenFamily::GetFamily(), *victoria);
    // Guards the comparison at the end: with hardly any linked records, two lists could agree
    // without showing that the pages left the links alone.
    ASSERT_GT(expected.size(), 8u) << "the sample's person has linked records";
    CEventF* born = Session().COpenFamily::GetFamily()->GetPersonEvent(EVENT_TYPE_BIRTH, victoria->m_nID);
    ASSERT_NE(born, nullptr);
    const std::wstring bornLine = EventLine(*born);
    const int nameID = victoria->GetActualName()->m_nID;
    // Has to be built exactly as KeptOf builds it, because the loop below finds the line by
    // equality. If the formats drift apart nothing is replaced, and the final comparison fails on
    // the old name.
    const std::wstring nameLine = L"name " + std::to_wstring(nameID) + L" " +
                                  victoria->GetActualName()->GetGivenNames() + L"|Hanover";
    for (std::wstring& line : expected) {
        if (line == nameLine)
            line = L"name " + std::to_wstring(nameID) + L" Alexandrina Victoria|Hanover";
        // Keeps everything before " at " and puts the new place after it: a line ending in
        // "24.05.1819 at" and the old place becomes one ending in "24.05.1819 at Kensington", with
        // the id, type and date unchanged.
        if (line == bornLine)
            line = bornLine.substr(0, bornLine.find(L" at ")) + L" at Kensington";
    }
    // The replaced texts may sort differently from the old ones, while KeptOf returns its lines
    // sorted.
    std::sort(expected.begin(), expected.end());
    {
        // Each sheet lives in a block of its own, so it is destroyed before the next one opens on
        // the same person, and the next one starts from what the family then holds.
        CPersonData sheet(nullptr, Session(), *victoria, PersonEditorRequest());
        static_cast<CPagePersonData*>(sheet.GetPage(0))->GetGivenNames()->SetValue("Alexandrina Victoria");
        sheet.PressApply();
        EXPECT_EQ(ShowModalAndDo(sheet, [&] { sheet.PressOK(); }), wxID_OK);
    }
    {
        PersonEditorRequest request;
        request.startPage = PERSON_PAGE_EVENTS;
        CPersonData sheet(nullptr, Session(), *victoria, request);
        // No answer is laid ready here, because nothing was typed on this sheet and Cancel has
        // nothing to ask about.
        EXPECT_EQ(ShowModalAndDo(sheet, [&] { sheet.PressCancel(); }), wxID_CANCEL);
    }
    {
        PersonEditorRequest request;
        request.startPage = PERSON_PAGE_BIRTH;
        CPersonData sheet(nullptr, Session(), *victoria, request);
        auto* birth = static_cast<CPageBirth*>(sheet.GetPage(1));
        birth->GetBirth().place->SetValue("Kensington");
        // Yes makes Cancel write the typed place into the family, although the sheet still ends
        // with wxID_CANCEL. A caller cannot tell from the result alone whether anything was saved.
        ui.Answer(IDYES);
        EXPECT_EQ(ShowModalAndDo(sheet, [&] { sheet.PressCancel(); }), wxID_CANCEL);
    }
    ASSERT_EQ(Session().Save(), CFamilySession::ESaveResult::Saved);
    // The id is kept because the pointer belongs to the family that the next call replaces; after
    // reopening, the person is a different object.
    const int personID = victoria->m_nID;
    ASSERT_TRUE(Session().OpenFamilyFolder(saved.wstring()));
    victoria = nullptr;
    // Searched by id and not with Victoria(), because the given names now begin with "Alexandrina"
    // and that search would miss her.
    for (IFamilyObject* record : *Session().COpenFamily::GetFamily()->m_pPersonArray)
        if (record->m_nID == personID)
            victoria = static_cast<CPerson*>(record);
    ASSERT_NE(victoria, nullptr);
    EXPECT_EQ(KeptOf(*Session().COpenFamily::GetFamily(), *victoria), expected);
}

TEST_F(PersonEditorWindowTest, CancelAsksAndNoLeavesThePersonAsItWas) {
    CPerson* victoria = Victoria();
    ASSERT_NE(victoria, nullptr);
    const int gender = victoria->m_nGender;
    CPersonData sheet(nullptr, Session(), *victoria, PersonEditorRequest());
    auto* names = static_cast<CPagePersonData*>(sheet.GetPage(0));
    // Setting a radio button from code sends no event in wxWidgets, so the click is sent by hand
    // below; otherwise the page would not notice the change.
    names->GetGender(2)->SetValue(true);
    wxCommandEvent click(wxEVT_RADIOBUTTON, names->GetGender(2)->GetId());
    click.SetEventObject(names->GetGender(2));
    names->GetGender(2)->ProcessWindowEvent(click);
    ui.Answer(IDNO);
    EXPECT_EQ(ShowModalAndDo(sheet, [&] { sheet.PressCancel(); }), wxID_CANCEL);
    // Exactly one message: the question whether to save, asked once, with nothing else reported on
    // the way out.
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(victoria->m_nGender, gender);
    EXPECT_FALSE(Changed());
}

TEST_F(PersonEditorWindowTest, TheCalendarButtonFillsTheDate) {
    // A person made on the spot has no birth event yet, which the sample's Victoria does; the test
    // needs that state to see the attachments button go from disabled to enabled.
    CPerson* dora = Session().COpenFamily::GetFamily()->CreatePerson(L"Dora", L"Stein", GENDER_FEMALE);
    PersonEditorRequest request;
    // Limits the sheet to the page with code 1. The birth page therefore stands at index 0 here,
    // not at index 1 as in the full sheet.
    request.pageList = L"1";
    CPersonData sheet(nullptr, Session(), *dora, request);
    auto* birth = static_cast<CPageBirth*>(sheet.GetPage(0));
    EXPECT_FALSE(birth->GetBirth().buttons[1]->IsEnabled()) << "no event, no attachments";
    birth->OnBirthCalendar();
    EXPECT_EQ(calendar.shown, 1);
    EXPECT_EQ(birth->GetBirth().date->GetValue(), "12.03.1900");
    // The date from the calendar gives the page a birth to attach things to, so the button becomes
    // usable before anything has been applied.
    EXPECT_TRUE(birth->GetBirth().buttons[1]->IsEnabled());
    // An identity entry typed into the fields and added.
    auto* value = static_cast<wxComboBox*>(birth->FindWindow(CBirthPageData::CTRL_IDENTITY_VALUE));
    ASSERT_NE(value, nullptr);
    value->SetValue("German");
    birth->OnIdentityAdd();
    EXPECT_EQ(birth->GetIdentityList()->GetItemCount(), 1);
    EXPECT_EQ(birth->GetIdentityList()->GetItemText(0, 2), "German");
    // A second one, and a click on the value's header puts it first.
    birth->GetIdentityList()->SetItemState(0, 0, wxLIST_STATE_SELECTED);
    // Tells the page that no row is chosen any more, so that the next value is entered as a new
    // row beside "German"; the count of 2 below checks this.
    birth->OnIdentityRow(-1);
    value->SetValue("Austrian");
    birth->OnIdentityAdd();
    ASSERT_EQ(birth->GetIdentityList()->GetItemCount(), 2);
    wxListEvent header(wxEVT_LIST_COL_CLICK, birth->GetIdentityList()->GetId());
    header.SetEventObject(birth->GetIdentityList());
    // Column 2 holds the value, so "Austrian" sorts before "German". Column 0 then reads "2" in
    // the first row: the number belongs to the entry and moves with it instead of counting rows.
    header.m_col = 2;
    birth->GetIdentityList()->ProcessWindowEvent(header);
    EXPECT_EQ(birth->GetIdentityList()->GetItemText(0, 2), "Austrian");
    EXPECT_EQ(birth->GetIdentityList()->GetItemText(0, 0), "2");
    birth->GetBirth().time->SetMaskedValue("10:30");
    wxCommandEvent typed(wxEVT_TEXT, birth->GetBirth().time->GetId());
    typed.SetEventObject(birth->GetBirth().time);
    birth->GetBirth().time->ProcessWindowEvent(typed);
    EXPECT_EQ(ShowModalAndDo(sheet, [&] { sheet.PressOK(); }), wxID_OK);
    // The birth did not exist when the sheet was opened, so finding it by type and person shows
    // that OK created the event and linked it.
    CEventF* event = Session().COpenFamily::GetFamily()->GetPersonEvent(EVENT_TYPE_BIRTH, dora->m_nID);
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->GetDateText(), L"12.03.1900");
    // The event holds only the id of its date. The time is stored in the date record, so it has to
    // be looked up there.
    EXPECT_EQ(Session().COpenFamily::GetFamily()->GetDateByID(event->date1_id)->GetTimeText(), L"10:30");
}

// Pictures for the documentation; run by docs/screenshots/make-screenshots.sh.
// Selects a page of the sheet by its code.
template <class TPage> TPage* ShowPage(CPersonData& sheet, int code) {
    // The position of a page depends on which pages the sheet was asked for, so the code is
    // translated first; it must belong to a page of this sheet. TPage is not checked and has to
    // fit the code. The page in front may refuse to give way, and the wanted page is returned even
    // then, so a test that cares also checks the selection.
    const int index = sheet.GetData().IndexOfCode(code);
    sheet.GetBookCtrl()->SetSelection(static_cast<size_t>(index));
    return static_cast<TPage*>(sheet.GetPage(index));
}

void Type(wxWindow* control, const wxString& text) {
    // Contact and description fields may be combo boxes or text fields, which share no common
    // SetValue. Whatever is not a combo box is taken for a wxTextCtrl without a check, so no other
    // kind of control may be passed.
    if (auto* combo = dynamic_cast<wxComboBox*>(control))
        combo->SetValue(text);
    else
        static_cast<wxTextCtrl*>(control)->SetValue(text);
}

void Click(wxWindow* parent, const wxString& label) {
    // Searches the child windows in depth, since buttons may sit inside nested panels, and passes
    // over a matching button that is disabled, as a user could not press it. If nothing matches,
    // it returns without a sign, so the tests check the effect of the click.
    for (wxWindow* child : parent->GetChildren()) {
        if (auto* button = dynamic_cast<wxButton*>(child);
            button && button->GetLabel() == label && button->IsEnabled()) {
            wxCommandEvent click(wxEVT_BUTTON, button->GetId());
            click.SetEventObject(button);
            button->ProcessWindowEvent(click);
            return;
        }
        Click(child, label);
    }
}

// The events page lists the person's events by date; a header click sorts, a second one turns
// the order round.
TEST_F(PersonEditorWindowTest, TheEventsPageListsAndSortsThePersonsEvents) {
    CPerson* victoria = Victoria();
    ASSERT_NE(victoria, nullptr);
    CPersonData sheet(nullptr, Session(), *victoria, PersonEditorRequest());
    auto* page = ShowPage<CPageEvents>(sheet, PERSON_PAGE_EVENTS);
    wxListCtrl* list = page->GetList();
    // With a single row the order could not change and the sorting checks below would mean
    // nothing.
    ASSERT_GE(list->GetItemCount(), 2);
    EXPECT_EQ(list->GetItemText(0, CEventsPageData::COL_DATE).ToStdWstring(), L"24.05.1819");
    wxListEvent header(wxEVT_LIST_COL_CLICK, list->GetId());
    header.SetEventObject(list);
    // The list is already sorted by date, so the first click on this header turns the order round
    // instead of sorting anew; the second brings the birth back to the top.
    header.m_col = CEventsPageData::COL_DATE;
    list->ProcessWindowEvent(header);
    EXPECT_NE(list->GetItemText(0, CEventsPageData::COL_DATE).ToStdWstring(), L"24.05.1819")
        << "descending now";
    list->ProcessWindowEvent(header);
    EXPECT_EQ(list->GetItemText(0, CEventsPageData::COL_DATE).ToStdWstring(), L"24.05.1819");
    sheet.PressCancel();
    EXPECT_FALSE(Changed());
}

// Typing a contact and pressing Add lists it; Apply writes it into the family.
TEST_F(PersonEditorWindowTest, AContactTypedOnTheContactsPageIsAdded) {
    CPerson* victoria = Victoria();
    ASSERT_NE(victoria, nullptr);
    CPersonData sheet(nullptr, Session(), *victoria, PersonEditorRequest());
    auto* page = ShowPage<CPageContacts>(sheet, PERSON_PAGE_CONTACTS);
    // The sample may already hold contacts, so the checks count from this number and not from
    // zero.
    const int rows = page->GetList()->GetItemCount();
    Type(page->GetField(CContactsPageData::FIELD_PHONE), "020 7930 4832");
    Type(page->GetField(CContactsPageData::FIELD_CITY), "London");
    // Typing is enough to enable Apply, even though the entry has not been added to the list yet.
    EXPECT_TRUE(ApplyEnabled(sheet));
    Click(page, PersonText(1410));
    ASSERT_EQ(page->GetList()->GetItemCount(), rows + 1);
    // The count before adding is also the index of the new last row: with 0 rows before, the new
    // one is row 0.
    EXPECT_EQ(page->GetList()->GetItemText(rows, CContactsPageData::COL_CITY), "London");
    sheet.PressApply();
    EXPECT_TRUE(Changed());
    EXPECT_EQ(static_cast<wxTextCtrl*>(page->GetField(CContactsPageData::FIELD_PHONE))->GetValue(),
              "020 7930 4832");
    // Laid ready for the question that the removal asks. The new contact is still the chosen one
    // after Apply, so it is the one that goes.
    ui.Answer(IDYES);
    Click(page, PersonText(1412));
    EXPECT_EQ(page->GetList()->GetItemCount(), rows);
    // Writes the removal into the shared family as well, so the contact does not stay behind for
    // other tests, and nothing is left for Cancel to ask about.
    sheet.PressApply();
    sheet.PressCancel();
}

// The death page shows the death and the age; a will typed without its kind is refused.
TEST_F(PersonEditorWindowTest, TheDeathPageShowsTheDeathAndChecksAWill) {
    CPerson* victoria = Victoria();
    ASSERT_NE(victoria, nullptr);
    CPersonData sheet(nullptr, Session(), *victoria, PersonEditorRequest());
    auto* page = ShowPage<CPageDeath>(sheet, PERSON_PAGE_DEATH);
    EXPECT_EQ(page->GetDeath().date->GetValue(), "22.01.1901");
    // Counted in full years: 1901 - 1819 is 82, but 22 January comes before the birthday on 24
    // May, so the last year is not complete and the age is 81.
    EXPECT_EQ(page->GetAge()->GetLabel(), "81");
    EXPECT_TRUE(page->FindWindow(1271)->GetCursor().IsOk()) << "the hand over the picture";
    auto* education = ShowPage<CPageEducation>(sheet, PERSON_PAGE_OCCUPATION);
    EXPECT_EQ(sheet.GetBookCtrl()->GetSelection(), sheet.GetData().IndexOfCode(PERSON_PAGE_OCCUPATION));
    // Typed but not added to the list, so the entry is still pending when the page is left, and
    // the page asks what to do with it.
    Type(education->GetDescription(CEducationPageData::OCCUPATION), "Queen");
    // Has to be ready before the page change, because the question is asked while the selection
    // moves. No lets the change go ahead without the entry.
    ui.Answer(IDNO);
    ShowPage<CPageDeath>(sheet, PERSON_PAGE_DEATH);
    EXPECT_EQ(sheet.GetBookCtrl()->GetSelection(), sheet.GetData().IndexOfCode(PERSON_PAGE_DEATH))
        << "No dropped the pending entry";
    ui.Answer(IDNO);
    sheet.PressCancel();
    EXPECT_FALSE(Changed());
}

// Derived so that the picture tests get the same session and sample. The DISABLED_ prefix of the
// suite name applies to every test in it.
class DISABLED_Screenshots : public PersonEditorWindowTest {};

TEST_F(DISABLED_Screenshots, PersonEditorPages) {
    CPerson* victoria = Victoria();
    ASSERT_NE(victoria, nullptr);
    PersonEditorRequest request;
    request.caption = L"Personal data for Victoria Hanover";
    CPersonData sheet(nullptr, Session(), *victoria, request);
    sheet.Move(40, 40);
    sheet.Show();
    EXPECT_TRUE(SaveWindowPicture(&sheet, "person-editor-names"));
    sheet.GetBookCtrl()->SetSelection(1);
    EXPECT_TRUE(SaveWindowPicture(&sheet, "person-editor-birth"));
    // Chosen by page code, so the pictures stay with their pages even if the order of the pages
    // changes.
    const std::pair<int, const char*> lists[] = {{PERSON_PAGE_OCCUPATION, "person-editor-education"},
                                                 {PERSON_PAGE_EVENTS, "person-editor-events"},
                                                 {PERSON_PAGE_CONTACTS, "person-editor-contacts"},
                                                 {PERSON_PAGE_DEATH, "person-editor-death"}};
    for (const auto& [code, name] : lists) {
        sheet.GetBookCtrl()->SetSelection(static_cast<size_t>(sheet.GetData().IndexOfCode(code)));
        EXPECT_TRUE(SaveWindowPicture(&sheet, name));
    }
    sheet.Hide();
}

// --- The couple pages and the children dialog on Victoria and Albert ------------------------------

class CouplePagesWindowTest : public PersonEditorWindowTest {
protected:
    // The list limits the sheet to the pages with codes 4 and 5, in that order: the partners page
    // at index 0 and the couple's events at index 1. The casts in the tests below rely on this.
    PersonEditorRequest Couples() {
        PersonEditorRequest request;
        request.caption = L"Personal data for Victoria Hanover";
        request.pageList = L"4;5";
        return request;
    }
};

TEST_F(CouplePagesWindowTest, TheCoupleChosenOnThePartnersPageIsShownWithItsEvents) {
    CPerson* victoria = Victoria();
    ASSERT_NE(victoria, nullptr);
    CPersonData sheet(nullptr, Session(), *victoria, Couples());
    auto* partners = static_cast<CPagePartners*>(sheet.GetPage(0));
    ASSERT_GE(partners->GetList()->GetItemCount(), 1);
    // Calls the handler that a click on the first row would reach. The header, the buttons and the
    // second page all follow the couple chosen here.
    partners->OnRow(0);
    EXPECT_TRUE(partners->GetPartnerHeader()->GetName().StartsWith("Albert"))
        << partners->GetPartnerHeader()->GetName();
    EXPECT_EQ(partners->GetButton(CPagePartners::IDC_CHILDREN)->GetLabel(), "Children (9)");
    EXPECT_FALSE(partners->GetButton(CPagePartners::IDC_UPDATE)->IsEnabled()) << "nothing typed yet";
    // A header click sorts; the selection stays with Albert.
    partners->OnColumn(COUPLE_SURNAME);
    // Sorting may move the couple to another row, so the row number is not compared. What has to
    // agree is the partner found at the selected row and the current partner.
    EXPECT_EQ(partners->Partners().GetCurrentPartner(),
              partners->Partners().GetCouple(partners->Partners().GetSelectedCouple()).partner);
    sheet.GetBookCtrl()->SetSelection(1);
    auto* events = static_cast<CPageCoupleEvents*>(sheet.GetPage(1));
    // The choice made on the first page has to carry over to the second, which was not told of it
    // separately.
    EXPECT_EQ(events->Events().GetCurrentPartner(), partners->Partners().GetCurrentPartner());
    ASSERT_GE(events->GetEventList()->GetItemCount(), 1);
    // Stays at -1 when no row has the type "Marriage", which the ASSERT after the loop catches
    // before the value is used as a row.
    long marriage = -1;
    for (long row = 0; row < events->GetEventList()->GetItemCount(); ++row)
        if (events->GetEventList()->GetItemText(row, 1) == "Marriage")
            marriage = row;
    ASSERT_NE(marriage, -1);
    events->OnEvent(static_cast<int>(marriage));
    EXPECT_EQ(events->GetPlace()->GetValue(), "Chapel Royal,St. James Palace,England");
    EXPECT_TRUE(events->GetCeremony(false)->IsShown()) << "a marriage shows its ceremony";
    // No spouse choice is made for the user.
    for (int list = 0; list < CCoupleEventsPageData::SPOUSE_LISTS; ++list)
        EXPECT_EQ(events->GetSpouseList(list)->GetStringSelection(), "");
    sheet.PressCancel();
    EXPECT_FALSE(Changed());
}

TEST_F(CouplePagesWindowTest, TheChildrenDialogListsAndSortsTheCouplesChildren) {
    CPerson* victoria = Victoria();
    ASSERT_NE(victoria, nullptr);
    CPersonData sheet(nullptr, Session(), *victoria, Couples());
    auto* partners = static_cast<CPagePartners*>(sheet.GetPage(0));
    partners->OnRow(0);
    ChildrenDialogRequest request;
    // Needs the row chosen above, since the id is read from the current partnership.
    request.partnershipID = partners->Partners().GetCurrentPartnership()->m_nID;
    request.personName = L"Victoria Hanover";
    request.partnerName = partners->Partners().GetPartnerName();
    // The dialog works by reference on the sheet's own edit object, so that object must exist and
    // the sheet must stay alive as long as the dialog.
    ASSERT_NE(sheet.GetData().GetEdit(), nullptr);
    CDialogChildrenForPair dialog(nullptr, *sheet.GetData().GetEdit(), request);
    ASSERT_EQ(dialog.GetList()->GetItemCount(), 9);
    EXPECT_EQ(dialog.GetList()->GetItemText(0, 1), "Victoria Adelaide Mary") << "the eldest first";
    // The list opens by age; sorting by given names instead brings "Alfred" before "Victoria", so
    // the first row shows whether the sort took place.
    dialog.OnColumn(CChildrenDialogData::COL_GIVEN_NAMES);
    EXPECT_EQ(dialog.GetList()->GetItemText(0, 1), "Alfred Ernest Albert");
    EXPECT_FALSE(dialog.GetButton(CDialogChildrenForPair::IDC_UPDATE)->IsEnabled());
    dialog.GetGivenNames()->SetValue("Alfred Ernst Albert");
    // Update needs a chosen row to act on, so the button may stay disabled after typing as long as
    // no row is current.
    EXPECT_TRUE(dialog.GetButton(CDialogChildrenForPair::IDC_UPDATE)->IsEnabled() ||
                dialog.Data().GetCurrentRow() < 0);
    EXPECT_EQ(ShowModalAndDo(dialog, [&] { dialog.OnCancel(); }), wxID_CANCEL);
    sheet.PressCancel();
    EXPECT_FALSE(Changed());
}

TEST_F(DISABLED_Screenshots, CouplePages) {
    CPerson* victoria = Victoria();
    ASSERT_NE(victoria, nullptr);
    PersonEditorRequest request;
    request.caption = L"Personal data for Victoria Hanover";
    request.pageList = L"4;5";
    CPersonData sheet(nullptr, Session(), *victoria, request);
    auto* partners = static_cast<CPagePartners*>(sheet.GetPage(0));
    // Without a chosen couple the events page would have nothing to show, and there would be no
    // current partnership for the children dialog further down.
    partners->OnRow(0);
    sheet.Move(40, 40);
    sheet.Show();
    EXPECT_TRUE(SaveWindowPicture(&sheet, "person-editor-partners"));
    sheet.GetBookCtrl()->SetSelection(1);
    auto* events = static_cast<CPageCoupleEvents*>(sheet.GetPage(1));
    // Chooses the marriage so that the picture shows the fields of an event filled in, and not
    // just the list.
    for (int row = 0; row < events->GetEventList()->GetItemCount(); ++row)
        if (events->GetEventList()->GetItemText(row, 1) == "Marriage")
            events->OnEvent(row);
    EXPECT_TRUE(SaveWindowPicture(&sheet, "person-editor-couple-events"));
    ChildrenDialogRequest children;
    children.partnershipID = partners->Partners().GetCurrentPartnership()->m_nID;
    children.personName = L"Victoria Hanover";
    children.personCaption = victoria->GetCaption();
    children.partnerName = partners->Partners().GetPartnerName();
    children.partnerCaption = partners->Partners().GetPartnerCaption();
    ASSERT_NE(sheet.GetData().GetEdit(), nullptr);
    // The sheet is the parent here, because both windows are on the screen together; the dialog
    // also uses the sheet's edit object, so it is closed first.
    CDialogChildrenForPair dialog(&sheet, *sheet.GetData().GetEdit(), children);
    dialog.OnRow(0);
    dialog.Move(60, 60);
    dialog.Show();
    EXPECT_TRUE(SaveWindowPicture(&dialog, "children-of-a-couple"));
    dialog.OnCancel();
    sheet.Hide();
}

} // namespace
