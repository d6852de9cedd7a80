// The partners page, the couple events page and the children dialog on a family with two
// marriages and a step-child: Bob married Ann (son Carl) and then Eva (daughter Gina); Eva's son
// Finn is from her earlier marriage with Gus; Otto is Bob's father.

#include "session/family/CFamilyEdit.h"
#include "session/family/CFamilySession.h"
#include "dialogs/core/children/CChildrenDialogData.h"
#include "editor/core/CoupleEventsPageData.h"
#include "editor/core/NamesPageData.h"
#include "editor/core/PartnersPageData.h"
#include "model/attributes/CAttribute.h"
#include "model/attributes/CAttributes.h"
#include "model/events/CEvents.h"
#include "model/persons/CRelationships.h"
#include "tests/editor/core/PersonEditorFixture.h"
#include "tests/support/DatabaseRows.h"
#include "tests/support/ScriptedPersonPicker.h"

#include <algorithm>
#include <filesystem>
#include <sstream>

namespace {

// The pages and the dialog work on one sheet, whose edit holds working copies and new persons. The
// tests compare these with the family's own records before and after an Apply or OK, and use
// Dump() to show that a Cancel leaves no trace.
class CouplePagesTest : public PersonEditorFixture {
protected:
    void SetUp() override {
        // The base goes first: the lines below link new persons to its family and to Bob.
        PersonEditorFixture::SetUp();
        eva = family->CreatePerson(L"Eva", L"Roth", GENDER_FEMALE);
        gus = family->CreatePerson(L"Gus", L"Roth", GENDER_MALE);
        finn = family->CreatePerson(L"Finn", L"Roth", GENDER_MALE);
        gina = family->CreatePerson(L"Gina", L"Berg", GENDER_FEMALE);
        otto = family->CreatePerson(L"Otto", L"Berg", GENDER_MALE);
        oma = family->CreatePerson(L"Oma", L"Berg", GENDER_FEMALE);
        // AddPartnerToPerson() yields the partnership that the child is then added to, so the
        // couple exists before its child link does.
        family->AddChildToPartnership(family->AddPartnerToPerson(gus, eva, 0), finn, 0);
        family->AddChildToPartnership(family->AddPartnerToPerson(bob, eva, 0), gina, 0);
        family->AddChildToPartnership(family->AddPartnerToPerson(otto, oma, 0), bob, 0);
        Born(eva, L"1880");
        Born(gina, L"1905");
    }

    CPartnersPageData& Partners(CPerson* person) {
        // Both pages go into the same sheet, so that a test can move on to CoupleEvents() without
        // opening the editor again.
        Open(person, L"4;5");
        return Page<CPartnersPageData>(PERSON_PAGE_PARTNERS);
    }
    // Opens nothing itself; the test must have opened the sheet with this page before.
    CCoupleEventsPageData& CoupleEvents() { return Page<CCoupleEventsPageData>(PERSON_PAGE_COUPLE_EVENTS); }

    int RowOf(CPartnersPageData& page, CPerson* partner) {
        // Searches by the partner and not by position, since a sort changes the rows. The result
        // holds only until the rows next change; -1 means that the partner is not listed.
        for (int row = 0; row < page.GetCoupleCount(); ++row)
            if (page.GetCouple(row).partner == partner)
                return row;
        return -1;
    }
    static std::string Ids(std::vector<unsigned> ids) {
        // Sorts its own copy, as the parameter is taken by value. The order of a person's
        // identifiers thus makes no difference: 7 and 3 give "3,7," just as 3 and 7 do.
        std::sort(ids.begin(), ids.end());
        std::ostringstream out;
        for (unsigned id : ids)
            out << id << ',';
        return out.str();
    }
    static void DumpRecords(std::ostringstream& out, IFamilyGroup* group) {
        if (!group)
            return;
        for (IFamilyObject* record : *group->GetArray()) {
            // A name record made and deleted again is never stored.
            if (dynamic_cast<CPersonNames*>(record) && record->IsDeleted())
                continue;
            // Each record gives its identifier and state; relationships and attributes add more of
            // their fields. The state matters, since a record put back to its old values but left
            // in another state would still differ from what it was.
            out << record->m_nID << ':' << record->GetState();
            if (auto* link = dynamic_cast<CRelationship*>(record))
                out << " t" << link->m_nRelationshipType << ' ' << link->m_nIndividualFrom << '-'
                    << link->m_nIndividualTo << " r" << link->m_nRelationshipTo << " a" << link->m_nAttribute
                    << " c" << link->m_bActual;
            if (auto* attribute = dynamic_cast<CAttribute*>(record)) {
                const wchar_t* user = attribute->GetUserText();
                out << " v" << attribute->m_nValueID << ' ' << (user ? std::wstring(user).size() : 0);
            }
            out << '\n';
        }
    }
    // Everything the pages and the dialog may touch that a save would store: the live persons with
    // their names and lists, the family's relationships and attributes, and the edited person's
    // working ones.
    std::string Dump(CPerson* edited = nullptr) {
        std::ostringstream out;
        // Deleted persons are left out whole, while a deleted relationship or attribute does
        // appear, with its state.
        for (IFamilyObject* record : *family->m_pPersonArray) {
            auto* person = static_cast<CPerson*>(record);
            // A person made and deleted again is never stored.
            if (person->IsDeleted())
                continue;
            out << person->m_nID << ' ' << person->GetState() << ' ' << person->m_nGender << ' '
                << person->m_nPartnerSide << " p" << Ids(person->m_arrParentsPartnerships) << " s"
                << Ids(person->m_arrPartnerships) << " c" << Ids(person->m_arrChildLinks);
            for (IFamilyObject* name : *person->m_Names.GetArray()) {
                const std::wstring given = static_cast<CPersonNames*>(name)->GetGivenNames();
                out << " n" << name->GetState() << std::string(given.begin(), given.end());
            }
            out << '\n';
        }
        DumpRecords(out, &family->m_Relationships);
        DumpRecords(out, &family->m_Attributes);
        DumpRecords(out, &family->m_Names);
        // Working() needs an open sheet, so the working records join the dump only when a person
        // is passed and the sheet exists. Dumps that are to be compared must therefore be made
        // with the same argument.
        if (edited && sheet) {
            DumpRecords(out, Working().m_pRelationships);
            DumpRecords(out, Working().m_pAttributes);
        }
        return out.str();
    }

    CScriptedPersonPicker picker;
    CPerson* eva = nullptr;
    CPerson* gus = nullptr;
    CPerson* finn = nullptr;
    CPerson* gina = nullptr;
    CPerson* otto = nullptr;
    CPerson* oma = nullptr;
};

// --- Partners page -----------------------------------------------------------------------------------

TEST_F(CouplePagesTest, ATypedPartnerIsANewPersonOfTheOtherGenderOnTheOtherSide) {
    CPartnersPageData& page = Partners(bob);
    ASSERT_EQ(page.GetCoupleCount(), 2);
    EXPECT_FALSE(page.CanAdd());
    // With no row selected, the typed names mean a new partner and not a change to a listed one.
    page.SelectRow(-1);
    page.OnNamesEdited(L"Iris", L"");
    EXPECT_TRUE(page.CanAdd());
    ui.Answer(IDYES);
    ASSERT_TRUE(page.Add());
    // The blank before the closing quote is the separator between the given names and the empty
    // surname.
    EXPECT_EQ(Texts().back(), L"Do you want to add the person 'Iris ' to the family?");
    ASSERT_EQ(page.GetCoupleCount(), 3);
    EXPECT_EQ(page.GetSelectedCouple(), 2);
    EXPECT_EQ(page.CoupleText(2, COUPLE_NUMBER), L"3");
    CPerson* iris = page.GetCouple(2).partner;
    EXPECT_EQ(iris->m_nGender, GENDER_FEMALE);
    EXPECT_EQ(family->GetPersonByID(iris->m_nID), nullptr) << "the new partner waits in the edit";
    // Until OK the new person is known to the edit alone, so a lookup by identifier has to ask the
    // edit and not the family.
    EXPECT_EQ(sheet->GetEdit()->FindNewPerson(iris->m_nID), iris);
    CRelationship* couple = page.GetCouple(2).partnership;
    // Bob stands on the "from" side of the couple, so his new partner takes the "to" side.
    EXPECT_EQ(couple->m_nIndividualFrom, bob->m_nID);
    EXPECT_EQ(couple->m_nIndividualTo, iris->m_nID);
    EXPECT_NE(
        std::find(Working().m_arrPartnerships.begin(), Working().m_arrPartnerships.end(), couple->m_nID),
        Working().m_arrPartnerships.end());
    EXPECT_EQ(couple->m_nAttribute, 0) << "no kind of union chosen, no attribute";
    // A listed kind of union is stored by its value.
    page.ChooseUnionKind(2);
    ASSERT_TRUE(page.Update());
    auto* attributes = static_cast<CAttributes*>(Working().m_pAttributes);
    // The couple refers to its attribute by identifier: m_nAttribute was 0 until the update made
    // the attribute and entered it there.
    CAttribute* kind = attributes->GetByID(couple->m_nAttribute, true);
    ASSERT_NE(kind, nullptr);
    EXPECT_EQ(kind->m_nValueID, 2);
    EXPECT_EQ(page.CoupleText(2, COUPLE_UNION_KIND), L"Civil marriage");
    ASSERT_TRUE(sheet->OK());
    Close();
    // The object that waited in the edit now belongs to the family itself, not as a copy, so the
    // pointer taken before OK can still be used after the Close().
    EXPECT_EQ(family->GetPersonByID(iris->m_nID), iris) << "the new partner is a person of the family";
    EXPECT_NE(family->m_Relationships.FindPartnership(bob->m_nID, iris->m_nID), nullptr);
}

TEST_F(CouplePagesTest, KindOfUnionWithoutANameIsRefused) {
    CPartnersPageData& page = Partners(dora);
    EXPECT_EQ(page.GetCoupleCount(), 0);
    EXPECT_FALSE(page.CanUpdate());
    EXPECT_FALSE(page.CanDelete());
    // A kind of union alone makes the entry pending, so the save tries to store a couple and stops
    // at the missing name.
    page.TypeUnionKind(L"Handfasting");
    EXPECT_FALSE(sheet->Apply());
    EXPECT_EQ(page.GetBadControl(), CPartnersPageData::CTRL_GIVEN_NAMES);
    EXPECT_EQ(Texts().back(), L"Fill in the given names or the surname.");
}

TEST_F(CouplePagesTest, AfterASortUpdateAndDeleteActOnTheRowsOwnCouple) {
    CPartnersPageData& page = Partners(bob);
    // Given names descending: Eva before Ann.
    page.SortBy(COUPLE_GIVEN_NAMES);
    page.SortBy(COUPLE_GIVEN_NAMES);
    EXPECT_FALSE(page.IsSortAscending());
    ASSERT_EQ(page.CoupleText(0, COUPLE_GIVEN_NAMES), L"Eva");
    EXPECT_EQ(page.CoupleText(0, COUPLE_NUMBER), L"2") << "rows keep their numbers";
    ASSERT_TRUE(page.SelectRow(0));
    // The pointer is kept over the update and the sort below, so the checks follow the couple
    // itself and not a row.
    CRelationship* evaCouple = page.GetCurrentPartnership();
    ASSERT_TRUE(evaCouple->Joins(bob->m_nID, eva->m_nID));
    CRelationships::RelationshipArray links;
    static_cast<CRelationships*>(Working().m_pRelationships)->GetChildLinks(evaCouple->m_nID, links);
    // Gina is the one child of Bob and Eva, so one link has to move along with the partner.
    ASSERT_EQ(links.size(), 1u);
    const unsigned link = static_cast<unsigned>(links[0]->m_nID);
    // Dora replaces Eva in that couple: the couple's and its child's link identifiers move.
    picker.AnswerPerson(dora);
    ASSERT_TRUE(page.PickPartner());
    EXPECT_EQ(page.m_strGivenNames, L"Dora");
    ASSERT_TRUE(page.Update());
    EXPECT_EQ(page.GetCouple(0).partner, dora);
    EXPECT_TRUE(evaCouple->Joins(bob->m_nID, dora->m_nID));
    auto has = [](const std::vector<unsigned>& ids, unsigned id) {
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    };
    // The lists of Eva and Dora, both persons of the family, are already altered by the update,
    // before any Apply. This is a change that a Cancel would have to undo.
    EXPECT_FALSE(has(eva->m_arrPartnerships, static_cast<unsigned>(evaCouple->m_nID)));
    EXPECT_TRUE(has(dora->m_arrPartnerships, static_cast<unsigned>(evaCouple->m_nID)));
    EXPECT_FALSE(has(eva->m_arrChildLinks, link));
    EXPECT_TRUE(has(dora->m_arrChildLinks, link));
    // Sorted by surname ascending: Berg (Ann) first; Delete removes Ann's couple, not the row
    // that was first before the sort.
    page.SortBy(COUPLE_SURNAME);
    ASSERT_EQ(page.CoupleText(0, COUPLE_GIVEN_NAMES), L"Ann");
    ASSERT_TRUE(page.SelectRow(0));
    CRelationship* annCouple = page.GetCurrentPartnership();
    ui.Answer(IDYES);
    ASSERT_TRUE(page.Delete());
    // The question names the couple by its own number, which for Ann's is 1 whatever the sort
    // order.
    EXPECT_EQ(Texts().back(), L"Do you really want to delete the partner number 1?");
    EXPECT_TRUE(annCouple->IsDeleted());
    EXPECT_TRUE(evaCouple->IsLive());
    ASSERT_EQ(page.GetCoupleCount(), 1);
    EXPECT_EQ(page.GetCouple(0).partner, dora);
    // With number 1 gone, Dora's couple moves up from 2 to 1.
    EXPECT_EQ(page.CoupleText(0, COUPLE_NUMBER), L"1");
    CRelationships::RelationshipArray annLinks;
    static_cast<CRelationships*>(Working().m_pRelationships)->GetChildLinks(annCouple->m_nID, annLinks);
    EXPECT_TRUE(annLinks.empty()) << "the couple's child links go with it";
}

TEST_F(CouplePagesTest, ThePickRefusesKinAndAPickWithoutAPersonIsCancelled) {
    CPartnersPageData& page = Partners(bob);
    picker.AnswerPerson(otto);
    // The kinship check runs at the pick itself, so a refused person does not get into the entry
    // and no partner is left picked.
    EXPECT_FALSE(page.PickPartner());
    EXPECT_EQ(page.GetPickedPartner(), nullptr);
    ASSERT_FALSE(Texts().empty());
    EXPECT_EQ(Texts().back(), L"Bob Berg is a descendant of Otto Berg\n\nSelect another person.");
    // The number of messages so far is noted, because a pick that reports a person but holds none
    // must return false without a new message.
    const std::size_t shown = ui.messages.size();
    PersonPickResult empty;
    empty.outcome = PersonPickResult::EOutcome::Person;
    picker.Answer(empty);
    EXPECT_FALSE(page.PickPartner());
    EXPECT_EQ(ui.messages.size(), shown);
    EXPECT_FALSE(page.IsPending());
    // The listed partners and the person are not offered.
    const auto& excluded = *picker.Requests().back().excludeIds;
    for (CPerson* left : {bob, ann, eva})
        EXPECT_NE(std::find(excluded.begin(), excluded.end(), left->m_nID), excluded.end());
}

TEST_F(CouplePagesTest, CancelPutsTheFamilyBackAsItWas) {
    // Taken before the editor opens, so it holds the family alone and can be compared once the
    // sheet is closed.
    const std::string before = Dump();
    {
        CPartnersPageData& page = Partners(bob);
        page.SelectRow(-1);
        page.OnNamesEdited(L"Iris", L"Vogt");
        ui.Answer(IDYES);
        ASSERT_TRUE(page.Add());
        // Ann belongs to the family, so new names typed on her row do not rename her: after the
        // Yes, a new person takes her place in the couple.
        ASSERT_TRUE(page.SelectRow(RowOf(page, ann)));
        page.OnNamesEdited(L"Anna", L"Berg");
        ui.Answer(IDYES);
        ASSERT_TRUE(page.Update()) << "a person of the family keeps its names: the couple gets a new partner";
        EXPECT_EQ(ann->GetActualName()->GetGivenNames(), L"Ann");
        ASSERT_TRUE(page.SelectRow(RowOf(page, eva)));
        ui.Answer(IDYES);
        ASSERT_TRUE(page.Delete());
        ui.Answer(IDNO);
        ASSERT_TRUE(sheet->Cancel());
        Close();
    }
    EXPECT_EQ(Dump(), before);
}

TEST_F(CouplePagesTest, TheCoupleChosenOnOnePageIsChosenOnTheOther) {
    CPartnersPageData& page = Partners(bob);
    // The descending sort puts Eva in row 0 although her couple is number 2. A choice handed over
    // by row number could thus land on the wrong couple on the other page.
    page.SortBy(COUPLE_GIVEN_NAMES);
    page.SortBy(COUPLE_GIVEN_NAMES);
    ASSERT_TRUE(page.SelectRow(RowOf(page, eva)));
    // A change of tabs is played by hand: the page being left gets OnKillActive() first, then the
    // page being entered gets OnSetActive() and takes up the chosen couple.
    ASSERT_TRUE(page.OnKillActive());
    CCoupleEventsPageData& events = CoupleEvents();
    events.OnSetActive();
    ASSERT_GE(events.GetSelectedCouple(), 0);
    EXPECT_EQ(events.GetCurrentPartner(), eva);
    // Bob has two couples, so 1 - index is the other one: 0 gives 1 and 1 gives 0.
    ASSERT_TRUE(events.SelectCouple(events.GetCurrentPartner() == eva ? 1 - events.GetSelectedCouple() : 0));
    EXPECT_EQ(events.GetCurrentPartner(), ann);
    ASSERT_TRUE(events.OnKillActive());
    page.OnSetActive();
    EXPECT_EQ(page.GetCurrentPartner(), ann);
}

// --- Couple events page ------------------------------------------------------------------------------

TEST_F(CouplePagesTest, TheCoupleEventsPageOpensOnTheCurrentCoupleElseTheFirst) {
    Open(bob, L"5");
    CCoupleEventsPageData& page = CoupleEvents();
    ASSERT_EQ(page.GetCoupleCount(), 2);
    EXPECT_EQ(page.GetSelectedCouple(), 0) << "none is marked current";
    EXPECT_EQ(page.GetCurrentPartner(), page.GetCouple(0).partner);
    CRelationship* second = page.GetCouple(1).partnership;
    // Only the identifier is carried over the Close(), since the record seen here was reached
    // through the sheet that is closed; the family's own record is then fetched by it.
    const int secondID = second->m_nID;
    Close();
    // Marks the second couple as current in the family, so the page must open on it although it is
    // not the first.
    family->m_Relationships.GetByID(secondID, true)->m_bActual = 1;
    Open(bob, L"5");
    CCoupleEventsPageData& again = CoupleEvents();
    ASSERT_GE(again.GetSelectedCouple(), 0);
    EXPECT_EQ(again.GetCurrentPartnership()->m_nID, secondID);
}

TEST_F(CouplePagesTest, AMarriageStoresOnlyTheChosenDetails) {
    // Ann is edited here and Bob is the partner; the ages must still follow the sides of the
    // couple, not the roles in the editor.
    Open(ann, L"5");
    CCoupleEventsPageData& page = CoupleEvents();
    ASSERT_EQ(page.GetCoupleCount(), 1);
    ASSERT_TRUE(page.SelectCouple(0));
    EXPECT_EQ(page.GetCurrentPartner(), bob);
    page.ChooseType(CCoupleEventsPageData::kMarriageType);
    EXPECT_TRUE(page.IsMarriage());
    ASSERT_TRUE(page.TakeDate(L"1900"));
    // Bob's age is 1900 - 1870 = 30, and Ann's is 1900 - 1875 = 25.
    EXPECT_EQ(page.GetHusbandAge(), L"30") << "Bob stands on the husband's side";
    EXPECT_EQ(page.GetWifeAge(), L"25");
    page.m_bChurch = false;
    // Of the listed details only this one is chosen; it comes back as attribute 26 with the value
    // 2.
    page.ChooseSpouse(CCoupleEventsPageData::HUSBAND_A, 2);
    ASSERT_TRUE(page.Add());
    CEventF* marriage = page.GetEvent(0);
    auto* attributes = static_cast<CAttributes*>(Working().m_pAttributes);
    // Details of a marriage are attributes owned by the event, so they are looked up by type and
    // the event's identifier.
    auto attribute = [&](CEventF* event, int type) {
        return attributes->FindAttribute(type, OBJECT_EVENT, event->m_nID);
    };
    ASSERT_NE(attribute(marriage, 26), nullptr);
    EXPECT_EQ(attribute(marriage, 26)->m_nValueID, 2);
    for (int type : {24, 25, 27, 22, 28})
        EXPECT_EQ(attribute(marriage, type), nullptr) << "nothing chosen for attribute " << type;
    // Unlike the details, the ceremony is stored without a choice from a list: with the church
    // flag cleared its value is 1.
    ASSERT_NE(attribute(marriage, 23), nullptr);
    EXPECT_EQ(attribute(marriage, 23)->m_nValueID, 1) << "civil only";
    // A second marriage of the same couple is refused; an engagement has no ceremony.
    page.SelectEvent(-1);
    page.ChooseType(CCoupleEventsPageData::kMarriageType);
    page.TakeDate(L"1901");
    // The refusal comes from the type and not from the date, since the couple already has its
    // marriage.
    EXPECT_FALSE(page.Add());
    EXPECT_EQ(Texts().back(), L"The person already has the event 'Marriage'.\nChoose another event type.");
    page.ChooseType(30);
    ASSERT_TRUE(page.Add());
    EXPECT_EQ(attribute(page.GetEvent(1), 23), nullptr);
    ASSERT_TRUE(sheet->OK());
}

TEST_F(CouplePagesTest, ASecondMarriageToAnotherPartnerIsAllowed) {
    Open(bob, L"5");
    CCoupleEventsPageData& page = CoupleEvents();
    ASSERT_EQ(page.GetCoupleCount(), 2);
    for (int couple = 0; couple < 2; ++couple) {
        ASSERT_TRUE(page.SelectCouple(couple));
        page.ChooseType(CCoupleEventsPageData::kMarriageType);
        page.m_entry.m_strPlace = L"Kiel";
        page.OnEntryEdited();
        ASSERT_TRUE(page.Add()) << couple;
        // Each couple shows its own events, so the count is 1 both times and not 2 at the second.
        EXPECT_EQ(page.GetEventCount(), 1);
    }
    // Leaving a couple with a pending entry asks first.
    page.m_entry.m_strPlace = L"Bonn";
    page.OnEntryEdited();
    // The second couple is still selected, so the Yes writes Bonn into its event before the switch
    // to the first; going back to couple 1 shows it there.
    ui.Answer(IDYES);
    ASSERT_TRUE(page.SelectCouple(0));
    EXPECT_EQ(Texts().back(), L"The event was changed.\nSave the changes?");
    ASSERT_TRUE(page.SelectCouple(1));
    EXPECT_EQ(page.EventText(0, CCoupleEventsPageData::ECOL_PLACE), L"Bonn");
}

TEST_F(CouplePagesTest, SortedCoupleEventsKeepTheSelectedEvent) {
    Open(bob, L"5");
    CCoupleEventsPageData& page = CoupleEvents();
    ASSERT_TRUE(page.SelectCouple(0));
    // Only the first element names std::pair; the list's type is deduced from it and the others
    // are built to match. The events are added out of order by place and by date, so a sort has
    // work to do.
    for (const auto& [place, date] : {std::pair{L"Kiel", L"1900"}, {L"Bonn", L""}, {L"Aachen", L"1890"}}) {
        page.TypeType(L"Feast");
        page.m_entry.m_strPlace = place;
        page.m_entry.m_strDate = date;
        page.OnEntryEdited();
        ASSERT_TRUE(page.Add()) << place;
    }
    auto places = [&page] {
        std::vector<std::wstring> out;
        for (int row = 0; row < page.GetEventCount(); ++row)
            out.push_back(page.EventText(row, CCoupleEventsPageData::ECOL_PLACE));
        return out;
    };
    auto selected = [&page] {
        return page.EventText(page.GetSelectedEvent(), CCoupleEventsPageData::ECOL_PLACE);
    };
    const std::vector<std::wstring> listed = places();
    const int bonn = static_cast<int>(std::find(listed.begin(), listed.end(), L"Bonn") - listed.begin());
    ASSERT_TRUE(page.SelectEvent(bonn));
    // Each step is one header click and the order expected after it: place ascending, place
    // descending, then date ascending. The undated event comes first here, while the identity list
    // of the birth page puts undated entries last.
    const struct {
        int column;
        std::vector<std::wstring> order;
    } steps[] = {{CCoupleEventsPageData::ECOL_PLACE, {L"Aachen", L"Bonn", L"Kiel"}},
                 {CCoupleEventsPageData::ECOL_PLACE, {L"Kiel", L"Bonn", L"Aachen"}},
                 {CCoupleEventsPageData::ECOL_DATE, {L"Bonn", L"Aachen", L"Kiel"}}};
    for (const auto& step : steps) {
        page.SortEvents(step.column);
        EXPECT_EQ(places(), step.order);
        EXPECT_EQ(selected(), L"Bonn");
    }
}

TEST_F(CouplePagesTest, TheDescriptionFollowsTheEventType) {
    Open(bob, L"5");
    CCoupleEventsPageData& page = CoupleEvents();
    ASSERT_TRUE(page.SelectCouple(0));
    page.ChooseType(CCoupleEventsPageData::kMarriageType);
    EXPECT_TRUE(page.GetDescriptionChoices().empty()) << "a marriage's description is a free text";
    // A marriage contract offers the kinds of contract.
    page.ChooseType(32);
    const auto choices = page.GetDescriptionChoices();
    EXPECT_NE(std::find(choices.begin(), choices.end(), L"Separation of property"), choices.end());
    // Line breaks at the front are dropped and the one between the lines is kept, so the stored
    // text still has two lines.
    ASSERT_TRUE(page.TakeDescription(L"\r\n\nSeparation of property\nsigned in Kiel"));
    EXPECT_EQ(page.m_strDescription, L"Separation of property\nsigned in Kiel");
    EXPECT_TRUE(page.IsDescriptionMultiline());
    ASSERT_TRUE(page.Add());
    EXPECT_EQ(page.EventText(0, CCoupleEventsPageData::ECOL_DESCRIPTION), L"Separation of property");
    EXPECT_FALSE(page.IsMarriage());
}

// --- Children of a couple ----------------------------------------------------------------------------

class ChildrenDialogTest : public CouplePagesTest {
protected:
    // Opens the editor on one partner and builds the dialog for the couple of the two. The
    // partnership is sought among the working relationships, since the dialog works on the edit,
    // and is passed on by its identifier. Load() follows before the rows are read.
    CChildrenDialogData& Dialog(CPerson* person, CPerson* partner) {
        Open(person, L"4");
        CRelationship* couple = static_cast<CRelationships*>(Working().m_pRelationships)
                                    ->GetPartnershipOfPersons(&Working(), partner);
        dialog = std::make_unique<CChildrenDialogData>(*sheet->GetEdit(), couple->m_nID);
        dialog->Load();
        return *dialog;
    }
    static bool Has(const std::vector<unsigned>& ids, int id) {
        return std::find(ids.begin(), ids.end(), static_cast<unsigned>(id)) != ids.end();
    }
    void TearDown() override {
        // The dialog was built on the sheet's edit, so it goes first, before the base tears down
        // the rest.
        dialog.reset();
        CouplePagesTest::TearDown();
    }
    std::unique_ptr<CChildrenDialogData> dialog;
};

TEST_F(ChildrenDialogTest, ChildrenAreAddedPickedRenamedAndRemoved) {
    CChildrenDialogData& children = Dialog(bob, eva);
    ASSERT_EQ(children.GetRowCount(), 1);
    EXPECT_EQ(children.RowText(0, CChildrenDialogData::COL_GIVEN_NAMES), L"Gina");
    EXPECT_EQ(children.RowText(0, CChildrenDialogData::COL_BIRTH), L"1905");
    const int couple = static_cast<CRelationships*>(Working().m_pRelationships)
                           ->GetPartnershipOfPersons(&Working(), eva)
                           ->m_nID;
    // A typed child: a new person one generation below, in the family only once the editor
    // applies.
    children.SelectRow(-1);
    children.OnNamesEdited(L"Hans", L"Berg");
    children.OnGenderEdited(0);
    ui.Answer(IDYES);
    ASSERT_TRUE(children.Add());
    CPerson* hans = children.GetRow(1).person;
    // Generations count downwards: a child has its parent's number minus one.
    EXPECT_EQ(hans->m_nGeneration, bob->m_nGeneration - 1);
    EXPECT_EQ(hans->m_nGender, GENDER_MALE);
    EXPECT_EQ(family->GetPersonByID(hans->m_nID), nullptr);
    EXPECT_EQ(children.RowText(1, CChildrenDialogData::COL_RELATION), L"Legitimate");
    // Eva's son Finn becomes the couple's child (a step-child adopted): his parents are not the
    // edited person's couple, and he is no ancestor of either partner.
    picker.AnswerPerson(finn);
    ASSERT_TRUE(children.PickPerson());
    // Relation 5 is the step child; the child added before without a choice became Legitimate.
    children.ChooseRelation(5);
    ASSERT_TRUE(children.Add());
    EXPECT_EQ(children.RowText(2, CChildrenDialogData::COL_RELATION), L"Step child");
    // Update with a picked person replaces the row's child.
    children.SelectRow(0);
    // The link record is watched from here on: after the update the row shows Dora at once, but
    // the record still names Gina until children.OK().
    CRelationship* link = children.GetRow(0).link;
    picker.AnswerPerson(dora);
    ASSERT_TRUE(children.PickPerson());
    ASSERT_TRUE(children.Update());
    EXPECT_EQ(children.GetRow(0).person, dora);
    EXPECT_EQ(link->m_nIndividualFrom, gina->m_nID) << "nothing is written before OK";
    // Sorted by given names descending, the rows keep their numbers; Delete takes the row's child.
    children.SortBy(CChildrenDialogData::COL_GIVEN_NAMES);
    children.SortBy(CChildrenDialogData::COL_GIVEN_NAMES);
    // The rows are Dora, Hans and Finn with the numbers 1, 2 and 3, so descending names put Hans
    // first with his 2.
    ASSERT_EQ(children.RowText(0, CChildrenDialogData::COL_GIVEN_NAMES), L"Hans");
    EXPECT_EQ(children.RowText(0, CChildrenDialogData::COL_NUMBER), L"2");
    children.SelectRow(0);
    ui.Answer(IDYES);
    ASSERT_TRUE(children.Delete());
    EXPECT_EQ(Texts().back(), L"Do you really want to delete the person Hans Berg?");
    ASSERT_EQ(children.GetRowCount(), 2);
    // OK writes the working copies; the family's persons learn of the links with the Apply.
    children.OK();
    EXPECT_EQ(children.GetChildCount(), 2);
    EXPECT_TRUE(children.IsChanged());
    EXPECT_EQ(link->m_nIndividualFrom, dora->m_nID);
    EXPECT_FALSE(Has(dora->m_arrParentsPartnerships, couple));
    // The order of the steps is the dialog's OK, this report to the partners page, then the Apply;
    // with the last one the family's persons get the identifiers.
    Page<CPartnersPageData>(PERSON_PAGE_PARTNERS).OnChildrenChanged(true);
    ASSERT_TRUE(sheet->Apply());
    EXPECT_TRUE(Has(dora->m_arrParentsPartnerships, couple));
    EXPECT_TRUE(Has(finn->m_arrParentsPartnerships, couple));
    EXPECT_FALSE(Has(gina->m_arrParentsPartnerships, couple)) << "the replaced child left the couple";
    EXPECT_TRUE(Has(bob->m_arrChildLinks, link->m_nID));
    EXPECT_EQ(family->GetPersonByID(finn->m_nID), finn);
    std::vector<unsigned> kids;
    // Bob's children over both marriages: Carl by Ann, Dora in Gina's place, and Finn. Hans was
    // removed before OK and does not appear.
    family->GetChildren(bob, kids, 0);
    std::sort(kids.begin(), kids.end());
    std::vector<unsigned> expected{static_cast<unsigned>(carl->m_nID), static_cast<unsigned>(dora->m_nID),
                                   static_cast<unsigned>(finn->m_nID)};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(kids, expected);
}

TEST_F(ChildrenDialogTest, AnAncestorOfEitherPartnerIsAlwaysRefused) {
    // Eva is edited this time, so the refused persons are ancestors of the partner and not of the
    // person on whom the editor was opened.
    CChildrenDialogData& children = Dialog(eva, bob);
    // Otto, Bob's father, has parents nowhere: refused all the same.
    for (CPerson* ancestor : {otto, oma}) {
        picker.AnswerPerson(ancestor);
        EXPECT_FALSE(children.PickPerson());
        EXPECT_EQ(children.GetPickedPerson(), nullptr);
        EXPECT_EQ(Texts().back(), L"Bob Berg is a descendant of " +
                                      ancestor->GetActualName()->GetGivenNames() +
                                      L" Berg\n\nSelect another person.");
    }
    PersonPickResult empty;
    empty.outcome = PersonPickResult::EOutcome::Person;
    picker.Answer(empty);
    EXPECT_FALSE(children.PickPerson());
    EXPECT_FALSE(children.IsPending());
}

// A child taken out of the couple leaves it with the editor's Apply: its link is deleted and the
// identifier lists of the child and the partners forget it.
TEST_F(ChildrenDialogTest, ARemovedChildLeavesTheCoupleWithTheApply) {
    CChildrenDialogData& children = Dialog(bob, ann);
    ASSERT_EQ(children.GetRowCount(), 1);
    CRelationship* link = children.GetRow(0).link;
    // A child link points with m_nRelationshipTo at the partnership it belongs to.
    const int couple = link->m_nRelationshipTo;
    children.SelectRow(0);
    ui.Answer(IDYES);
    ASSERT_TRUE(children.Delete());
    children.OK();
    EXPECT_TRUE(Has(carl->m_arrParentsPartnerships, couple)) << "the family waits for the Apply";
    Page<CPartnersPageData>(PERSON_PAGE_PARTNERS).OnChildrenChanged(children.IsChanged());
    ASSERT_TRUE(sheet->Apply());
    EXPECT_FALSE(Has(carl->m_arrParentsPartnerships, couple));
    EXPECT_FALSE(Has(bob->m_arrChildLinks, link->m_nID));
    EXPECT_FALSE(Has(ann->m_arrChildLinks, link->m_nID));
    // The link is not erased but marked, and the lookup with false as its second argument still
    // finds it.
    EXPECT_EQ(family->m_Relationships.GetByID(link->m_nID, false)->GetState(), STATE_DELETED);
    EXPECT_EQ(family->GetPersonByID(carl->m_nID), carl) << "the child stays a person of the family";
}

// Nothing the dialog does touches a record before OK: a cancelled dialog leaves the family and
// the edit's working records exactly as they were.
TEST_F(ChildrenDialogTest, TheDialogWritesNothingBeforeOkAndCancelLeavesNothing) {
    CChildrenDialogData& children = Dialog(bob, ann);
    // Taken after the dialog is open and with Bob passed, so the working records are part of the
    // comparison.
    const std::string before = Dump(bob);
    children.SelectRow(-1);
    children.OnNamesEdited(L"Ida", L"Berg");
    ui.Answer(IDYES);
    ASSERT_TRUE(children.Add());
    picker.AnswerPerson(finn);
    ASSERT_TRUE(children.PickPerson());
    ASSERT_TRUE(children.Add());
    children.SelectRow(0);
    ASSERT_EQ(children.GetRow(0).person, carl);
    children.OnNamesEdited(L"Karl", L"Berg");
    children.OnGenderEdited(2);
    children.ChooseRelation(3);
    ASSERT_TRUE(children.Update());
    EXPECT_EQ(children.RowText(0, CChildrenDialogData::COL_GIVEN_NAMES), L"Karl");
    ui.Answer(IDYES);
    ASSERT_TRUE(children.Delete());
    // Compared once with the changes still in the dialog, and again after Cancel(), so neither the
    // edits nor the cancelling may write.
    EXPECT_EQ(Dump(bob), before);
    EXPECT_EQ(carl->GetActualName()->GetGivenNames(), L"Carl");
    children.Cancel();
    EXPECT_EQ(Dump(bob), before);
}

// What the dialog wrote waits in the edit: the editor's Cancel drops it, its Apply gives it to
// the family in one step, and a dialog opened again in the same edit shows it.
TEST_F(ChildrenDialogTest, WhatTheDialogWroteWaitsForTheEditorsApply) {
    // In the first pass the dialog's OK is followed by the editor's Cancel; in the second the same
    // edits are followed by the Apply.
    const std::string before = Dump();
    {
        CChildrenDialogData& children = Dialog(bob, ann);
        children.SelectRow(-1);
        children.OnNamesEdited(L"Ida", L"Berg");
        ui.Answer(IDYES);
        ASSERT_TRUE(children.Add());
        children.SelectRow(0);
        children.OnNamesEdited(L"Karl", L"Berg");
        ASSERT_TRUE(children.Update());
        children.OK();
        EXPECT_EQ(family->GetPersonByID(children.GetRow(1).person->m_nID), nullptr);
        EXPECT_EQ(carl->GetActualName()->GetGivenNames(), L"Carl");
        Page<CPartnersPageData>(PERSON_PAGE_PARTNERS).OnChildrenChanged(children.IsChanged());
        ui.Answer(IDNO);
        ASSERT_TRUE(sheet->Cancel());
        // The dialog is built on the edit, so it is released before Close() ends the editor.
        dialog.reset();
        Close();
    }
    EXPECT_EQ(Dump(), before);

    CChildrenDialogData& children = Dialog(bob, ann);
    children.SelectRow(-1);
    children.OnNamesEdited(L"Ida", L"Berg");
    ui.Answer(IDYES);
    ASSERT_TRUE(children.Add());
    CPerson* ida = children.GetRow(1).person;
    children.SelectRow(0);
    children.OnNamesEdited(L"Karl", L"Berg");
    ASSERT_TRUE(children.Update());
    children.OK();
    // The same edit shows the children as the dialog left them.
    CRelationship* couple =
        static_cast<CRelationships*>(Working().m_pRelationships)->GetPartnershipOfPersons(&Working(), ann);
    // A second dialog on the same edit reads what the first one wrote, so the edit and not the
    // dialog object carries the result.
    CChildrenDialogData again(*sheet->GetEdit(), couple->m_nID);
    again.Load();
    ASSERT_EQ(again.GetRowCount(), 2);
    std::vector<std::wstring> names{again.RowText(0, CChildrenDialogData::COL_GIVEN_NAMES),
                                    again.RowText(1, CChildrenDialogData::COL_GIVEN_NAMES)};
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::wstring>{L"Ida", L"Karl"}));
    again.Cancel();
    // The revision is noted before the Apply, which must change it; how far it moves is left open.
    const unsigned long long revision = session->GetRevision();
    Page<CPartnersPageData>(PERSON_PAGE_PARTNERS).OnChildrenChanged(children.IsChanged());
    ASSERT_TRUE(sheet->Apply());
    EXPECT_NE(session->GetRevision(), revision);
    EXPECT_EQ(family->GetPersonByID(ida->m_nID), ida);
    EXPECT_EQ(ida->GetActualName()->GetGivenNames(), L"Ida");
    EXPECT_TRUE(Has(ida->m_arrParentsPartnerships, couple->m_nID));
    EXPECT_EQ(carl->GetActualName()->GetGivenNames(), L"Karl");
    // The fixture's persons were never saved: they stay new, so that the save inserts them.
    EXPECT_EQ(carl->GetState(), STATE_NEW);
    EXPECT_EQ(carl->GetActualName()->GetState(), STATE_NEW);
}

// Edits on the names page, the partners page and in the children dialog, through one sheet: OK
// keeps every change through a save and a reopening; Cancel leaves every row of the family
// database as it was after a save.
TEST_F(ChildrenDialogTest, OkKeepsEveryPagesEditAndCancelLeavesTheDatabaseAsItWas) {
    // The fixture's family, built behind the session's back, is written first, and once more so
    // that nothing of its first save is left for the save that the test compares.
    ASSERT_TRUE(session->SaveDocument(std::wstring()));
    ASSERT_TRUE(session->SaveDocument(std::wstring()));
    const std::wstring familyFolder = session->GetFamilyFolder();
    const std::filesystem::path database(session->GetFamilyDatabase());
    auto rows = [&database] { return TableRows(database); };
    // Identifiers are kept because the person pointers cannot be relied on after the family is
    // closed and opened again in the OK pass.
    const int bobID = bob->m_nID;
    const int annID = ann->m_nID;
    const int carlID = carl->m_nID;
    // The Cancel pass must come first. It leaves the family as it was, so the OK pass starts from
    // the same state, whereas the OK pass closes and reopens the family, after which the fixture's
    // person pointers no longer serve.
    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        const std::string before = rows();
        Open(bob);
        auto& names = Page<CNamesPageData>(PERSON_PAGE_NAMES);
        names.m_fields.givenNames = L"Robert";
        names.OnNameEdited();
        ASSERT_TRUE(names.UpdateName());
        names.SetGenderIndex(2);
        // A time can be stored here because Bob already has a birth date, 1870, to go with it.
        names.Birth().m_strTime = L"10:30";
        names.OnSummaryEdited();
        ASSERT_TRUE(names.OnKillActive());
        auto& partners = Page<CPartnersPageData>(PERSON_PAGE_PARTNERS);
        partners.SelectRow(-1);
        partners.OnNamesEdited(L"Iris", L"Vogt");
        ui.Answer(IDYES);
        ASSERT_TRUE(partners.Add());
        CRelationship* couple = static_cast<CRelationships*>(Working().m_pRelationships)
                                    ->GetPartnershipOfPersons(&Working(), ann);
        ASSERT_NE(couple, nullptr);
        {
            CChildrenDialogData children(*sheet->GetEdit(), couple->m_nID);
            children.Load();
            ASSERT_EQ(children.GetRowCount(), 1);
            children.SelectRow(0);
            children.OnNamesEdited(L"Karl", L"Berg");
            ASSERT_TRUE(children.Update());
            children.SelectRow(-1);
            children.OnNamesEdited(L"Ida", L"Berg");
            ui.Answer(IDYES);
            ASSERT_TRUE(children.Add());
            children.OK();
            partners.OnChildrenChanged(children.IsChanged());
        }
        if (ok) {
            ASSERT_TRUE(sheet->OK());
        } else {
            ui.Answer(IDNO);
            ASSERT_TRUE(sheet->Cancel());
        }
        Close();
        // The save runs in both passes. After a Cancel it gives any leftover change the chance to
        // reach the database, where the comparison would show it.
        ASSERT_TRUE(session->SaveDocument(std::wstring()));
        if (!ok) {
            // A plain truth check instead of EXPECT_EQ, which would print both table dumps in full
            // on a failure.
            EXPECT_TRUE(rows() == before) << "the family database changed";
            EXPECT_FALSE(session->IsModified());
            continue;
        }
        session->CloseFamily();
        ASSERT_TRUE(session->OpenFamilyFolder(familyFolder));
        // The fixture's family pointer is set anew from the reopened session, and the persons are
        // fetched from it by identifier.
        family = session->COpenFamily::GetFamily();
        CPerson* robert = family->GetPersonByID(bobID);
        ASSERT_NE(robert, nullptr);
        EXPECT_EQ(robert->GetActualName()->GetGivenNames(), L"Robert");
        EXPECT_EQ(robert->m_nGender, GENDER_UNKNOWN);
        CEventF* birth = family->GetPersonEvent(EVENT_TYPE_BIRTH, bobID);
        ASSERT_NE(birth, nullptr);
        ASSERT_NE(family->GetDateByID(birth->date1_id), nullptr);
        EXPECT_EQ(family->GetDateByID(birth->date1_id)->GetTimeText(), L"10:30");
        EXPECT_EQ(family->GetPersonByID(carlID)->GetActualName()->GetGivenNames(), L"Karl");
        // Iris and Ida were created during the pass and their identifiers not noted, so they are
        // sought by given name among the live persons. The null check covers persons without a
        // current name.
        auto named = [this](const wchar_t* given) -> const CPerson* {
            for (const IFamilyObject* record : *session->GetPersons()) {
                auto* person = static_cast<const CPerson*>(record);
                if (person->IsLive() && person->GetActualName() &&
                    person->GetActualName()->GetGivenNames() == given)
                    return person;
            }
            return nullptr;
        };
        const CPerson* iris = named(L"Iris");
        ASSERT_NE(iris, nullptr);
        EXPECT_NE(family->m_Relationships.FindPartnership(bobID, iris->m_nID), nullptr);
        const CPerson* ida = named(L"Ida");
        ASSERT_NE(ida, nullptr);
        CRelationship* parents = family->m_Relationships.FindPartnership(bobID, annID);
        ASSERT_NE(parents, nullptr);
        EXPECT_TRUE(Has(ida->m_arrParentsPartnerships, parents->m_nID));
    }
}

} // namespace

// A couple event's date is checked as every event date: a phrase that is no date, and a date
// before the person's birth, are refused with their messages.
TEST_F(CouplePagesTest, ACoupleEventDateIsCheckedAgainstTheBirth) {
    Open(bob, std::to_wstring(PERSON_PAGE_COUPLE_EVENTS));
    CCoupleEventsPageData& page = CoupleEvents();
    // 0 stands for no bad control, that is, an accepted date.
    EXPECT_EQ(page.CheckEventDate(L"1895", true), 0);
    EXPECT_EQ(page.CheckEventDate(L"1860", true), CCoupleEventsPageData::CTRL_DATE);
    EXPECT_EQ(Texts().back(), L"The birth date (1870) is after the date (1860).");
    // Both parts are out of range, day 32 and month 13, so the text is refused as a date and not
    // for its place before or after the birth.
    EXPECT_EQ(page.CheckEventDate(L"32.13.1890", true), CCoupleEventsPageData::CTRL_DATE);
    EXPECT_EQ(Texts().back(), L"The date is not correct.");
}
