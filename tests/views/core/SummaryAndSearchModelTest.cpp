// The person summary's texts, the find dialog's logic and the extended search dialog without
// their windows.

#include "model/attributes/CAttribute.h"
#include "model/attributes/CAttributeType.h"
#include "model/checks/CheckTexts.h"
#include "model/dates/CDate.h"
#include "platform/loc/Localization.h"
#include "platform/xml/XMLDocument.h"
#include "tests/views/PaneFamily.h"
#include "views/core/search/CFindDialogLogic.h"
#include "views/core/search/CSearchDialogModel.h"
#include "views/core/summary/CPersonSummary.h"

#include <gtest/gtest.h>

namespace {

// Checks three parts that work without a window. The summary tests add events to a PaneFamily and
// compare the texts that MakePersonSummary builds from them. The find dialog's logic is taken
// through an XML settings document and back, and then through answers that move its start row. The
// search model edits a list of criteria sets, searches with them and sorts the results; after
// Close the session holds the sets, and the next model on that session starts from them.
class SummaryTest : public ::testing::Test {
protected:
    // Attaches a description to an event through the event's ID, so the event has to exist first.
    // The summary takes nationality and profession from such descriptions.
    void Describe(CEventF* event, const std::wstring& text) {
        auto* attribute = new CAttribute(1);
        attribute->m_nAttributeTypeID = ATTRIBUTE_TYPE_DESCRIPTION;
        attribute->SetObject(OBJECT_EVENT, event->m_nID);
        attribute->SetUserText(text);
        f.family.m_Attributes.Add(attribute);
    }
    PaneFamily f;
};

TEST_F(SummaryTest, LinesLabelsAndRelatives) {
    // The IDs 18 and 52 tie these types to the events created next, so they have to match in both
    // places.
    CEvents::AddEventType(18, L"Nationality", L"NATI", OBJECT_PERSON);
    CEvents::AddEventType(52, L"Occupation", L"OCCU", OBJECT_PERSON);
    Describe(f.Event(OBJECT_PERSON, f.otto->m_nID, 18, L""), L"Swiss & Free");
    Describe(f.Event(OBJECT_PERSON, f.otto->m_nID, 52, L"1870"), L"Miller");
    const PersonSummaryTexts otto = MakePersonSummary(*f.otto, &f.family);
    EXPECT_EQ(otto.heading, L"Otto Berg");
    // A plain date puts text 2505 between the label and the date; a place without a date takes
    // text 2506 instead, as for Ida below.
    EXPECT_EQ(otto.birthLine, LoadLocalizedString(2504) + L" " + LoadLocalizedString(2505) + L" 12.03.1850");
    // Without a death to show the whole line is empty, not a label with nothing after it.
    EXPECT_TRUE(otto.deathLine.empty());
    EXPECT_EQ(otto.nationality, L"Swiss & Free"); // the window shows the "&" as itself
    EXPECT_EQ(otto.profession, L"Miller");
    EXPECT_EQ(otto.childOfLabel, LoadLocalizedString(2512));
    EXPECT_NE(otto.parents.find(L"Hans Berg"), std::wstring::npos);
    EXPECT_NE(otto.parents.find(L"Grete Roth"), std::wstring::npos);
    EXPECT_NE(otto.children.find(L"Karl Berg"), std::wstring::npos);
    EXPECT_EQ(otto.childrenLabel, FormatLocalized(2519, {2}));
    EXPECT_EQ(otto.partnersLabel, FormatLocalized(2518, {2}));
    // Without siblings the label counts 0.
    EXPECT_EQ(otto.siblingsLabel, FormatLocalized(2514, {0}));
    EXPECT_NE(otto.caption.find(L"Gen."), std::wstring::npos);
    // The events of the person and of its partnerships, by date: the marriage names the partner.
    EXPECT_EQ(otto.eventCount, FormatLocalized(2511, {4}));
    EXPECT_NE(otto.events.find(L"Marriage"), std::wstring::npos);
    EXPECT_NE(otto.events.find(L"Anna Tal"), std::wstring::npos);
    // Compares positions within the one text: the birth has to stand before the marriage.
    EXPECT_LT(otto.events.find(L"Birth"), otto.events.find(L"Marriage"));

    // A person without partners and children keeps the labels with 0; a birth with only a place.
    CPerson* lone = f.Woman(L"Ida", L"Linde");
    CEventF* birth = f.Event(OBJECT_PERSON, lone->m_nID, EVENT_TYPE_BIRTH, L"", L"Bern");
    (void)birth;
    const PersonSummaryTexts ida = MakePersonSummary(*lone, &f.family);
    EXPECT_EQ(ida.birthLine, LoadLocalizedString(2504) + L" " + LoadLocalizedString(2506) + L" Bern");
    EXPECT_EQ(ida.partnersLabel, FormatLocalized(2518, {0}));
    EXPECT_EQ(ida.childrenLabel, FormatLocalized(2519, {0}));
    // Without parents the label itself changes, from text 2513 in place of 2512, while the partner
    // and child labels keep their wording and count 0.
    EXPECT_EQ(ida.childOfLabel, LoadLocalizedString(2513));
    EXPECT_TRUE(ida.parents.empty());

    // A date with a qualifier reads without "at".
    CDate* date = f.family.GetDateByID(f.family.GetPersonEvent(EVENT_TYPE_BIRTH, f.eva->m_nID)->date1_id);
    date->m_nDateTypeID = DATE_TYPE_ABOUT;
    EXPECT_EQ(MakePersonSummary(*f.eva, &f.family).birthLine, LoadLocalizedString(2504) + L" 1878");
}

TEST(FindDialogLogic, SettingsRoundTripAndTheNextStart) {
    XMLDocument settings;
    CFindDialogLogic logic;
    logic.ReadSettings(&settings); // nothing stored: the defaults
    EXPECT_EQ(logic.m_nDirection, 1);
    EXPECT_TRUE(logic.m_strFindWhat.empty());
    logic.m_bMatchCase = true;
    logic.m_strFindWhat = L"Berg";
    logic.m_nLeft = 120;
    logic.m_nTop = 80;
    logic.WriteSettings(&settings);
    // A second object reads the settings, so its values can only come from the document.
    CFindDialogLogic read;
    read.ReadSettings(&settings);
    EXPECT_TRUE(read.m_bMatchCase);
    EXPECT_FALSE(read.m_bWholeWord);
    EXPECT_EQ(read.m_strFindWhat, L"Berg");
    EXPECT_EQ(read.m_nLeft, 120);
    EXPECT_EQ(read.m_nTop, 80);
    // An empty text leaves the stored one.
    read.m_strFindWhat.clear();
    read.WriteSettings(&settings);
    EXPECT_EQ(settings.GetRoot()->FindChild(L"Find")->GetAttribute(L"FindWhat", L""), L"Berg");

    read.m_nStart = 3;
    EXPECT_EQ(read.MakeRequest(L"x").nStart, 3);
    EXPECT_TRUE(read.TakeAnswer(5));
    // Searching down, the next search starts one row past the hit: 5 + 1 = 6.
    EXPECT_EQ(read.m_nStart, 6);
    read.m_nDirection = 0;
    // Searching up, it starts one row before the hit: 0 - 1 = -1.
    EXPECT_TRUE(read.TakeAnswer(0));
    EXPECT_EQ(read.m_nStart, -1); // the owner decides what a search up from -1 means
    // An answer of -1 means nothing was found: the call returns false and the start goes back to
    // 0, even though the direction is still up.
    EXPECT_FALSE(read.TakeAnswer(-1));
    EXPECT_EQ(read.m_nStart, 0);
    CFindDialogLogic none;
    // A null document has to be accepted by both calls; the test only needs them to return.
    none.ReadSettings(nullptr);
    none.WriteSettings(nullptr);
}

class SearchDialogModelTest : public ::testing::Test {
protected:
    PaneFamily f;
};

TEST_F(SearchDialogModelTest, ButtonsFollowTheSetsAndTheFields) {
    CSearchDialogModel model(f.session);
    ASSERT_EQ(model.SetCount(), 1);
    // The argument tells whether a search is running; the call with true further down finds the
    // buttons switched off.
    CSearchDialogModel::ButtonStates states = model.GetButtonStates(false);
    EXPECT_FALSE(states.previous);
    EXPECT_FALSE(states.next);
    EXPECT_FALSE(states.orButton); // nothing entered
    EXPECT_FALSE(states.clear);
    EXPECT_TRUE(states.search);
    model.Fields().slots[SEARCH_SLOT_NAME].text = L"Berg";
    EXPECT_TRUE(model.GetButtonStates(false).orButton);
    // Or appends an empty set and makes it the current one, so Fields() below already refers to
    // the second set. After the next Or the sets are Berg, Tal and an empty one, with index 2
    // current.
    model.Or();
    model.Fields().slots[SEARCH_SLOT_NAME].text = L"Tal";
    model.Or();
    EXPECT_EQ(model.SetCount(), 3);
    EXPECT_EQ(model.CurrentSet(), 2);
    EXPECT_FALSE(model.GetButtonStates(false).next);
    EXPECT_TRUE(model.GetButtonStates(false).previous);
    // Moves from index 2 to index 1, which has a neighbour on both sides, so both buttons are on.
    model.PreviousSet();
    states = model.GetButtonStates(false);
    EXPECT_TRUE(states.previous);
    EXPECT_TRUE(states.next);
    EXPECT_EQ(model.Fields().slots[SEARCH_SLOT_NAME].text, L"Tal");
    // "Or" on the second set keeps both and appends an empty third one.
    model.Or();
    // The count goes from 3 to 4: the set left empty earlier is kept and not used again.
    EXPECT_EQ(model.SetCount(), 4);
    EXPECT_EQ(model.Sets()[1].slots[SEARCH_SLOT_NAME].text, L"Tal");
    EXPECT_TRUE(model.AreFieldsEmpty());
    const CSearchDialogModel::ButtonStates searching = model.GetButtonStates(true);
    EXPECT_FALSE(searching.search || searching.close || searching.previous || searching.orButton);
    model.ClearSets();
    // Clearing leaves one set, not none.
    EXPECT_EQ(model.SetCount(), 1);
    EXPECT_EQ(model.ResultCount(), 0);
}

TEST_F(SearchDialogModelTest, SearchSortAndTheSetsKeptByTheDocument) {
    {
        // This model lives in its own block, so it is gone before the next one is built and only
        // the session can carry the sets over.
        CSearchDialogModel model(f.session);
        model.Search(); // nothing entered: everyone
        EXPECT_EQ(model.ResultCount(), 7);
        // The third value is the position in the operator list. The operator itself starts as
        // SEARCH_OP_NONE and is filled in from that position by the time Search is done: 0 gives
        // "contains", 1 gives "begins with".
        model.Fields().slots[SEARCH_SLOT_NAME] = {L"Berg", SEARCH_OP_NONE, 0}; // "contains"
        model.Or();
        model.Fields().slots[SEARCH_SLOT_NAME] = {L"Tal", SEARCH_OP_NONE, 1}; // "begins with"
        model.Search();
        EXPECT_EQ(model.Sets()[0].slots[SEARCH_SLOT_NAME].op, SEARCH_OP_CONTAINS);
        EXPECT_EQ(model.Sets()[1].slots[SEARCH_SLOT_NAME].op, SEARCH_OP_BEGINS);
        // A person has to match just one of the sets, so the hits add up: 4 + 1 = 5.
        EXPECT_EQ(model.ResultCount(), 5); // four Bergs and Anna Tal
        // The columns' header direction means the same for every column.
        const int given = 3; // ID, Sosa, Name, Given names are the shown columns
        // SortResults and ClickResultColumn take the place among the shown columns, not the column
        // kind, so the test first makes sure that place 3 holds the given names.
        ASSERT_EQ(model.ResultColumns()[given].kind, COLUMN_GIVEN_NAMES);
        model.SortResults(given, true);
        EXPECT_EQ(model.ResultText(0, given), L"Anna");
        // A click on the column that is already sorted turns the direction round, which brings
        // Otto to the top in place of Anna.
        model.ClickResultColumn(given);
        EXPECT_FALSE(model.IsSortAscending());
        EXPECT_EQ(model.ResultText(0, given), L"Otto");
        model.Close();
    }
    ASSERT_EQ(f.session.GetSearchCriteria().size(), 2u);
    CSearchDialogModel again(f.session);
    EXPECT_EQ(again.SetCount(), 2);
    // The new model shows the first set, although the second was being edited when the other one
    // closed.
    EXPECT_EQ(again.Fields().slots[SEARCH_SLOT_NAME].text, L"Berg");
    EXPECT_TRUE(again.TakeDatePhrase(SEARCH_SLOT_BIRTH_DATE, L"1850"));
    // Returns false when the same phrase is given again, and also for a slot that takes no date,
    // as on the next line.
    EXPECT_FALSE(again.TakeDatePhrase(SEARCH_SLOT_BIRTH_DATE, L"1850"));
    EXPECT_FALSE(again.TakeDatePhrase(SEARCH_SLOT_NAME, L"1850"));
}

TEST_F(SearchDialogModelTest, ListsOfTheDropDowns) {
    // The type is added before the model is built and supplies the third identification kind.
    CEvents::AddEventType(56, L"Religion", L"RELI", OBJECT_PERSON);
    f.family.AddCountry(L"Schweiz");
    f.family.AddCountry(L"Italien");
    CSearchDialogModel model(f.session);
    ASSERT_EQ(model.IdentificationKinds().size(), 3u);
    EXPECT_EQ(model.IdentificationKinds()[2].text, L"Religion");
    EXPECT_EQ(model.IdentificationKinds()[1].data, 50);
    const auto countries = model.IdentificationValues(0);
    // An empty entry plus the two countries, sorted by name: Italien comes first although it was
    // added last.
    ASSERT_EQ(countries.size(), 3u);
    EXPECT_EQ(countries[0].text, L"");
    EXPECT_EQ(countries[1].text, L"Italien");
    // Event types: an empty entry first, then the named types by name.
    ASSERT_GE(model.EventTypes().size(), 2u);
    EXPECT_EQ(model.EventTypes()[0].data, 0);
    EXPECT_EQ(model.EventTypes()[1].text, L"Birth");
    EXPECT_EQ(CSearchDialogModel::OperatorEntries(SEARCH_SLOT_BIRTH_DATE).size(), 1u);
    // Entry 1 is "begins with", the same position that the search test above stores in its slot.
    EXPECT_EQ(CSearchDialogModel::OperatorEntries(SEARCH_SLOT_PROFESSION)[1].data, SEARCH_OP_BEGINS);
    EXPECT_TRUE(CSearchDialogModel::OperatorEntries(SEARCH_SLOT_SOSA).empty());
}

} // namespace
