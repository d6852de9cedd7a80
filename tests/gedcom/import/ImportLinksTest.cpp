// The link pass on small files imported into new families: partners, children and their
// kinds, owners of notes, sources and media, names, event types and witnesses.

#include "tests/gedcom/run/ImportRunTestHost.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Every test file shares this header. Its UTF-8 declaration matters to the bodies that contain
// place names such as Köln.
const char* const kHead = "0 HEAD\n1 GEDC\n2 VERS 5.5.1\n2 FORM LINEAGE-LINKED\n1 CHAR UTF-8\n";

class ImportLinksTest : public ImportRunTest {
protected:
    // Wraps the records in header and trailer, so a body holds level 0 records alone. Tests check
    // the result against nullptr before they look at the family.
    CFamily* Import(const std::string& body) { return ImportText(std::string(kHead) + body + "0 TRLR\n"); }

    // The person whose first name record has that given name.
    CPerson* Named(const std::wstring& given) {
        for (IFamilyObject* record : *family->m_Names.GetArray()) {
            auto* name = static_cast<CPersonNames*>(record);
            // This is a prefix match, so "Ann" also fits "Anna", and the first live name in array
            // order wins. Names with individual 0 belong to no person and are passed over. Given
            // names in a test should not be prefixes of each other unless they belong to the same
            // person.
            if (name->IsLive() && name->GetGivenNames().find(given) == 0 && name->m_nIndividualID != 0)
                return family->GetPersonByID(name->m_nIndividualID);
        }
        return nullptr;
    }
    // Keeps the order of the array, on which tests rely when they take index 0 for the first
    // family of the file and index 1 for the second.
    std::vector<CRelationship*> OfType(int type) {
        std::vector<CRelationship*> out;
        for (IFamilyObject* record : *family->m_Relationships.GetArray())
            if (record->IsLive() && static_cast<CRelationship*>(record)->m_nRelationshipType == type)
                out.push_back(static_cast<CRelationship*>(record));
        return out;
    }
    // Lists the (object type, object id) pair of each live record. Sorting makes the comparison
    // independent of storage order, while repeated pairs stay in the list, so a record attached
    // twice to one owner shows up. The records must derive from CAttachment, since the cast is
    // unchecked.
    template <class TCollection> std::vector<std::pair<int, int>> Owners(TCollection& collection) {
        std::vector<std::pair<int, int>> owners;
        for (IFamilyObject* record : *collection.GetArray())
            if (record->IsLive()) {
                auto* attached = static_cast<CAttachment*>(record);
                owners.emplace_back(attached->GetObjectType(), attached->GetObjectID());
            }
        std::sort(owners.begin(), owners.end());
        return owners;
    }
    // The person event type with that tag, and its name as a RELA text names it.
    CEventType* PersonEventType(const std::wstring& tag) {
        for (CType* type : *family->m_Events.GetTypeArray()) {
            auto* eventType = static_cast<CEventType*>(type);
            // The tag is not enough: the type must also refer to a person and have subtype 2. The
            // first type that meets all three conditions is returned.
            if (eventType->GetGedcomTag() == tag && eventType->referenced_object_type_id == OBJECT_PERSON &&
                eventType->referenced_object_subtype_id == 2)
                return eventType;
        }
        return nullptr;
    }
    // Gives 0 when no type fits, a value that the event tests below treat as no type.
    int EventTypeOf(const std::wstring& tag) {
        return PersonEventType(tag) ? PersonEventType(tag)->m_nID : 0;
    }
    // Gives empty text when no type fits; the witness tests assert against that before they build
    // a RELA line from the name.
    std::wstring EventTypeName(const std::wstring& tag) {
        return PersonEventType(tag) ? PersonEventType(tag)->GetName() : std::wstring();
    }
};

// Cuts each wide character down to one char, which is right for ASCII text alone. Text such as
// Köln is therefore written directly in the narrow literals and not passed through here.
std::string Narrow(const std::wstring& text) {
    return std::string(text.begin(), text.end());
}

TEST_F(ImportLinksTest, PartnersAreOrderedByGenderAndMissingOnesBecomePlaceholders) {
    struct Case {
        const char* husbandSex;
        const char* wifeSex;
        bool husbandFirst;
    };
    // The expected order is male, then unknown, then female. Equal sexes keep the husband first,
    // as in F/F, while F/M, U/M and F/U are swapped.
    const Case cases[] = {{"M", "F", true},  {"M", "M", true}, {"F", "F", true}, {"F", "M", false},
                          {"U", "M", false}, {"U", "U", true}, {"U", "F", true}, {"F", "U", false}};
    for (const Case& c : cases) {
        ASSERT_NE(Import(std::string("0 @H@ INDI\n1 NAME Hal /A/\n1 SEX ") + c.husbandSex + "\n1 FAMS @F@\n" +
                         "0 @W@ INDI\n1 NAME Wen /B/\n1 SEX " + c.wifeSex + "\n1 FAMS @F@\n" +
                         "0 @F@ FAM\n1 HUSB @H@\n1 WIFE @W@\n"),
                  nullptr);
        const auto partnerships = OfType(RELATIONSHIP_PARTNERSHIP);
        ASSERT_EQ(partnerships.size(), 1u);
        const int h = Named(L"Hal")->m_nID, w = Named(L"Wen")->m_nID;
        // The From side holds the partner who comes first. For F/U that is Wen, although the file
        // names her as WIFE.
        EXPECT_EQ(partnerships[0]->m_nIndividualFrom, c.husbandFirst ? h : w) << c.husbandSex << c.wifeSex;
        EXPECT_EQ(partnerships[0]->m_nIndividualTo, c.husbandFirst ? w : h) << c.husbandSex << c.wifeSex;
    }

    // The first family names a wife that no record defines, and the second has a child but no
    // partners at all. Both must still end up as partnerships with two persons.
    ASSERT_NE(Import("0 @H@ INDI\n1 NAME Hal /A/\n1 SEX M\n0 @F@ FAM\n1 HUSB @H@\n1 WIFE @NOBODY@\n"
                     "0 @G@ FAM\n1 CHIL @H@\n"),
              nullptr);
    auto partnerships = OfType(RELATIONSHIP_PARTNERSHIP);
    ASSERT_EQ(partnerships.size(), 2u);
    CPerson* hal = Named(L"Hal");
    EXPECT_EQ(partnerships[0]->m_nIndividualFrom, hal->m_nID);
    CPerson* wife = family->GetPersonByID(partnerships[0]->m_nIndividualTo);
    ASSERT_NE(wife, nullptr);
    EXPECT_TRUE(wife->m_bUnknownPerson);
    // With no record to read a sex from, the placeholder gets the one that fits its role as wife.
    EXPECT_EQ(wife->m_nGender, GENDER_FEMALE);
    CPerson* father = family->GetPersonByID(partnerships[1]->m_nIndividualFrom);
    CPerson* mother = family->GetPersonByID(partnerships[1]->m_nIndividualTo);
    ASSERT_TRUE(father && mother);
    EXPECT_EQ(father->m_nGender, GENDER_MALE);
    EXPECT_TRUE(father->m_bUnknownPerson && mother->m_bUnknownPerson);
    // Hal, the placeholder wife of the first family and the two placeholder parents of the second
    // make four.
    EXPECT_EQ(Persons(true), 4);
}

TEST_F(ImportLinksTest, AWitnessRecordNamedAsPartnerOrChildIsNoPerson) {
    // The witness takes the first witness identifier, the same number as the first person.
    ASSERT_NE(Import("0 @A@ INDI\n1 NAME Abe /A/\n1 SEX M\n0 @B@ INDI\n1 NAME Bea /B/\n1 SEX F\n"
                     "0 @W@ INDI\n1 NAME Wit /W/\n1 _WITNESS TRUE\n"
                     "0 @F@ FAM\n1 HUSB @W@\n1 WIFE @B@\n1 CHIL @W@\n"),
              nullptr);
    CPerson* abe = Named(L"Abe");
    ASSERT_NE(abe, nullptr);
    // Proves that a witness really shares Abe's number. Without this clash the checks below would
    // hold even if the link pass mixed up the two kinds of identifier.
    ASSERT_NE(family->m_Witnesses.GetByID(abe->m_nID, true), nullptr);
    for (CRelationship* relationship : OfType(RELATIONSHIP_PARTNERSHIP)) {
        // Resolving @W@ by its bare number would put Abe here as the husband.
        EXPECT_NE(relationship->m_nIndividualFrom, abe->m_nID);
        EXPECT_EQ(relationship->m_nIndividualTo, Named(L"Bea")->m_nID);
    }
    // A child link made for the witness must name nobody, so its person is 0 and not Abe's number.
    for (CRelationship* link : OfType(RELATIONSHIP_CHILD))
        EXPECT_EQ(link->m_nIndividualFrom, 0);
}

TEST_F(ImportLinksTest, ChildLinksTakeThePedigreeOfTheirOwnFamily) {
    // Cal has a PEDI under the second family alone, so the first falls back on the FTYP 2 of his
    // birth. Dan has no PEDI and two births with FTYP 2 and 4, of which the first counts. His
    // occupation and death come before them, so the birth has to be found by its tag and not by
    // its position.
    ASSERT_NE(Import("0 @C@ INDI\n1 NAME Cal /C/\n1 FAMC @F1@\n1 FAMC @F2@\n2 PEDI adopted\n"
                     "1 BIRT\n2 FTYP 2\n"
                     "0 @D@ INDI\n1 NAME Dan /C/\n1 FAMC @F1@\n1 OCCU Smith\n1 DEAT\n2 DATE 1950\n"
                     "1 BIRT\n2 FTYP 2\n1 BIRT\n2 FTYP 4\n"
                     "0 @F1@ FAM\n1 CHIL @C@\n1 CHIL @D@\n0 @F2@ FAM\n1 CHIL @C@\n"),
              nullptr);
    const auto links = OfType(RELATIONSHIP_CHILD);
    // Cal is a child of both families and Dan of the first, which makes three links.
    ASSERT_EQ(links.size(), 3u);
    const auto partnerships = OfType(RELATIONSHIP_PARTNERSHIP);
    const int cal = Named(L"Cal")->m_nID;
    for (CRelationship* link : links) {
        // A child link points to the partnership of the parents, and index 1 is the second family
        // of the file. For Cal's link to it "adopted" gives 3, the same code that PedigreeToCode
        // returns.
        const bool ofF2 = link->m_nRelationshipTo == partnerships[1]->m_nID;
        if (link->m_nIndividualFrom == cal)
            EXPECT_EQ(link->m_nPendingAttributeValue, ofF2 ? 3 : 2) << "adopted only into the second family";
        else
            EXPECT_EQ(link->m_nPendingAttributeValue, 2) << "the first birth's family type";
    }
}

TEST_F(ImportLinksTest, SharedNotesSourcesAndMediaStayWithEveryOwner) {
    // One note, one source and one media record are cited from several places. Bob cites the note
    // twice, which must still give him a single one.
    ASSERT_NE(Import("0 @A@ INDI\n1 NAME Ann /S/\n1 NOTE @N@\n1 SOUR @S@\n1 OBJE @M@\n"
                     "1 BIRT\n2 DATE 1900\n2 SOUR @S@\n2 SRCH Parish office\n"
                     "0 @B@ INDI\n1 NAME Bob /S/\n1 NOTE @N@\n1 NOTE @N@\n1 OBJE @M@\n"
                     "1 OCCU Farmer\n2 SOUR @S@\n"
                     "0 @F@ FAM\n1 HUSB @B@\n1 WIFE @A@\n1 NOTE @N@\n"
                     "0 @N@ NOTE Shared text\n0 @S@ SOUR\n1 TITL Register\n"
                     "0 @M@ OBJE\n1 FILE photo.jpg\n2 FORM jpg\n2 TITL Portrait\n"),
              nullptr);
    const int ann = Named(L"Ann")->m_nID, bob = Named(L"Bob")->m_nID;
    const int partnership = OfType(RELATIONSHIP_PARTNERSHIP)[0]->m_nID;
    const auto notes = Owners(family->m_Notes);
    // Three owners for five lines of the file that concern notes in persons and family would be
    // wrong by one: Ann cites once, Bob twice and the family once, and Bob's repeat is dropped.
    // The list is in the sorted order that Owners returns, by object type and then by identifier.
    EXPECT_EQ(notes, (std::vector<std::pair<int, int>>{
                         {OBJECT_PERSON, ann}, {OBJECT_PERSON, bob}, {OBJECT_RELATIONSHIP, partnership}}));
    for (IFamilyObject* record : *family->m_Notes.GetArray())
        EXPECT_EQ(std::wstring(static_cast<CNote*>(record)->GetText()), L"Shared text");
    // The person, the birth and the occupation each keep the source; only the birth's gets the
    // agency of its SRCH.
    ASSERT_EQ(Live(family->m_Sources), 3);
    int withAgency = 0;
    for (IFamilyObject* record : *family->m_Sources.GetArray()) {
        auto* source = static_cast<CSource*>(record);
        EXPECT_EQ(source->GetTitle(), L"Register");
        // SRCH belongs to the single citation under the birth. If the owners shared one source
        // record, the agency would appear with the person and the occupation too.
        if (!source->GetAgency().empty()) {
            ++withAgency;
            EXPECT_EQ(source->GetAgency(), L"Parish office");
            EXPECT_EQ(source->GetObjectType(), OBJECT_EVENT);
        }
    }
    EXPECT_EQ(withAgency, 1);
    EXPECT_EQ(Owners(family->m_Multimedia),
              (std::vector<std::pair<int, int>>{{OBJECT_PERSON, ann}, {OBJECT_PERSON, bob}}));
    for (IFamilyObject* record : *family->m_Multimedia.GetArray())
        EXPECT_EQ(static_cast<CMedia*>(record)->GetTitle(), L"Portrait");
    // The copies made for each owner have to be stored as records of their own, so the counts must
    // be the same after reading the saved family again.
    ASSERT_TRUE(SaveAndReopen());
    EXPECT_EQ(Live(family->m_Notes), 3);
    EXPECT_EQ(Live(family->m_Sources), 3);
    EXPECT_EQ(Live(family->m_Multimedia), 2);
}

TEST_F(ImportLinksTest, EveryNameOfAPersonBelongsToIt) {
    ASSERT_NE(Import("0 @A@ INDI\n1 NAME Ann /Smith/\n1 NAME Anna /Jones/\n2 TYPE married\n1 SEX F\n"),
              nullptr);
    CPerson* ann = Named(L"Ann");
    ASSERT_NE(ann, nullptr);
    int owned = 0;
    // Adds 1 for each name that carries Ann's identifier, so both the birth name and the married
    // name must point to her.
    for (IFamilyObject* record : *family->m_Names.GetArray())
        owned += static_cast<CPersonNames*>(record)->m_nIndividualID == ann->m_nID;
    EXPECT_EQ(owned, 2);
    // The identifier is kept because the person is looked up anew after reopening, and the old
    // pointer belongs to the family as it was before.
    const int id = ann->m_nID;
    ASSERT_TRUE(SaveAndReopen());
    EXPECT_EQ(family->GetPersonByID(id)->m_Names.GetCount(), 2);
}

TEST_F(ImportLinksTest, EventsGetTheirOwnerTypeDatesAndPlace) {
    // The range BET 1900 AND 1910 fills both dates of the birth, and the time goes to the first.
    // BTYP sits under the birth but ends up on the person, and UTYP sits under the family and ends
    // up on the partnership.
    ASSERT_NE(Import("0 @A@ INDI\n1 NAME Ann /S/\n1 BIRT\n2 DATE BET 1900 AND 1910\n2 TIME 10:30\n"
                     "2 PLAC Bonn\n2 BTYP 3\n1 OCCU Farmer\n"
                     "0 @B@ INDI\n1 NAME Bob /S/\n0 @F@ FAM\n1 HUSB @B@\n1 WIFE @A@\n1 MARR\n2 DATE 1925\n"
                     "1 UTYP 6\n"),
              nullptr);
    CPerson* ann = Named(L"Ann");
    CEventF* birth = family->m_Events.FindPersonEvent(EventTypeOf(L"BIRT"), ann->m_nID);
    ASSERT_NE(birth, nullptr);
    CDate* first = family->GetDateByID(birth->date1_id);
    ASSERT_NE(first, nullptr);
    EXPECT_NE(family->GetDateByID(birth->date2_id), nullptr);
    EXPECT_EQ(first->GetTimeText(), L"10:30");
    // Finding Bonn at position 0 means the place text starts with it; anything that follows is
    // accepted.
    EXPECT_EQ(
        family->m_Addresses.GetPlaceText(family->m_Addresses.GetByID(birth->address_id, true)).find(L"Bonn"),
        0u);
    const auto partnerships = OfType(RELATIONSHIP_PARTNERSHIP);
    ASSERT_EQ(partnerships.size(), 1u);
    int marriages = 0, occupations = 0;
    for (IFamilyObject* record : *family->m_Events.GetArray()) {
        auto* event = static_cast<CEventF*>(record);
        EXPECT_NE(event->event_type_id, 0);
        // Sorts the events by owner: one of a relationship must be the marriage, and one of a
        // person that is not the birth must be the occupation. The counts after the loop make sure
        // that each occurred exactly once.
        if (event->referenced_object_type_id == OBJECT_RELATIONSHIP) {
            ++marriages;
            EXPECT_EQ(event->referenced_object_id, partnerships[0]->m_nID);
        } else if (event != birth) {
            ++occupations;
            EXPECT_EQ(event->referenced_object_id, ann->m_nID);
        }
    }
    EXPECT_EQ(marriages, 1);
    EXPECT_EQ(occupations, 1);
    // UTYP 6 is stored as value 8, so the raw number from the file would fail here.
    EXPECT_EQ(partnerships[0]->m_nPendingAttributeValue, GEDCOMParser::UTYPToValueId(6));
    EXPECT_EQ(ann->m_nPendingAttributeValue, 3);
    // The family's linking turns the pending birth type into the person's one attribute of it.
    InitializeImported();
    CAttributes::AttributeArray birthTypes;
    EXPECT_EQ(family->m_Attributes.CollectAttributes(1, OBJECT_PERSON, ann->m_nID, birthTypes), 1);
    ASSERT_EQ(birthTypes.size(), 1u);
    EXPECT_EQ(birthTypes[0]->m_nValueID, 3);
}

// The static pass frees what it mapped of every event (its place, type and cause texts, its
// attributes): the link pass still finds each event's own address, date and time.
TEST_F(ImportLinksTest, EventsOfSharedPlacesKeepTheirAddressesTimesAndAttributes) {
    // Bonn is used by three events of two persons and Trier by two of Ann's, so freeing the texts
    // of one event must not take the place away from another.
    ASSERT_NE(Import("0 @A@ INDI\n1 NAME Ann /S/\n1 BIRT\n2 DATE 1900\n2 PLAC Bonn\n"
                     "1 CHR\n2 DATE 1900\n2 TIME 09:15\n2 PLAC Bonn\n"
                     "1 DEAT\n2 DATE 1970\n2 PLAC Trier\n2 CAUS Fever\n1 OCCU Farmer\n2 PLAC Trier\n"
                     "0 @B@ INDI\n1 NAME Bob /S/\n1 BURI\n2 PLAC Bonn\n"
                     "0 @F@ FAM\n1 HUSB @B@\n1 WIFE @A@\n1 MARR\n2 DATE 1925\n2 PLAC Köln\n"),
              nullptr);
    const int ann = Named(L"Ann")->m_nID;
    // A missing event or address gives empty text. Searching that for a place yields npos and not
    // 0, so the caller's check fails without a null access.
    const auto placeOf = [this](const CEventF* event) {
        EXPECT_NE(event, nullptr);
        const CAddress* address = event ? family->m_Addresses.GetByID(event->address_id, true) : nullptr;
        return address ? family->m_Addresses.GetPlaceText(address) : std::wstring();
    };
    CEventF* christening = family->m_Events.FindPersonEvent(EventTypeOf(L"CHR"), ann);
    CEventF* death = family->m_Events.FindPersonEvent(EventTypeOf(L"DEAT"), ann);
    const struct {
        const CEventF* event;
        const wchar_t* place;
    } cases[] = {{family->m_Events.FindPersonEvent(EventTypeOf(L"BIRT"), ann), L"Bonn"},
                 {christening, L"Bonn"},
                 {death, L"Trier"},
                 {family->m_Events.FindPersonEvent(EventTypeOf(L"BURI"), Named(L"Bob")->m_nID), L"Bonn"}};
    for (const auto& c : cases)
        EXPECT_EQ(placeOf(c.event).find(c.place), 0u) << Narrow(c.place);
    int occupations = 0, marriages = 0;
    for (IFamilyObject* record : *family->m_Events.GetArray()) {
        const auto* event = static_cast<const CEventF*>(record);
        if (event->referenced_object_type_id == OBJECT_RELATIONSHIP) {
            ++marriages;
            // The occupation is recognised by its type description, "Farmer" in the file, since
            // the events of persons are otherwise mixed in this array.
            EXPECT_EQ(placeOf(event).find(L"Köln"), 0u);
        } else if (family->m_Attributes.FindAttribute(ATTRIBUTE_TYPE_DESCRIPTION, OBJECT_EVENT,
                                                      event->m_nID)) {
            ++occupations;
            EXPECT_EQ(placeOf(event).find(L"Trier"), 0u);
        }
    }
    EXPECT_EQ(occupations, 1);
    EXPECT_EQ(marriages, 1);
    ASSERT_NE(christening, nullptr);
    const CDate* date = family->GetDateByID(christening->date1_id);
    ASSERT_NE(date, nullptr);
    EXPECT_EQ(date->GetTimeText(), L"09:15");
    ASSERT_NE(death, nullptr);
    // The cause is kept as an attribute of the death event itself, found by object type and event
    // identifier, and not as one of the person.
    const CAttribute* cause =
        family->m_Attributes.FindAttribute(ATTRIBUTE_TYPE_CAUSE_OF_DEATH, OBJECT_EVENT, death->m_nID);
    ASSERT_NE(cause, nullptr);
    EXPECT_STREQ(cause->GetUserText(), L"Fever");
}

// The link pass lets go of what a person's record cites once the person is linked; a record
// that holds nothing but a note still makes the person that a family names as partner or child.
TEST_F(ImportLinksTest, APersonOfANoteAloneStaysPartnerAndChildOfItsFamilies) {
    ASSERT_NE(Import("0 @B@ INDI\n1 NAME Bea /B/\n1 SEX F\n0 @N@ INDI\n1 NOTE Known by this note alone\n"
                     "0 @F@ FAM\n1 HUSB @N@\n1 WIFE @B@\n0 @G@ FAM\n1 WIFE @B@\n1 CHIL @N@\n"),
              nullptr);
    int noted = 0;
    // The person has no name for Named to search, so the owner of the note supplies the
    // identifier.
    for (IFamilyObject* record : *family->m_Notes.GetArray()) {
        const auto* note = static_cast<const CNote*>(record);
        if (note->IsLive() && note->GetObjectType() == OBJECT_PERSON)
            noted = note->GetObjectID();
    }
    ASSERT_NE(noted, 0);
    ASSERT_NE(family->GetPersonByID(noted), nullptr);
    // The record exists in the file, so the person must not be marked as a placeholder even though
    // it holds no name or sex.
    EXPECT_FALSE(family->GetPersonByID(noted)->m_bUnknownPerson);
    const auto partnerships = OfType(RELATIONSHIP_PARTNERSHIP);
    ASSERT_EQ(partnerships.size(), 2u);
    // Either side is accepted, because the record gives no sex and the order of partners depends
    // on it.
    EXPECT_TRUE(partnerships[0]->m_nIndividualFrom == noted || partnerships[0]->m_nIndividualTo == noted);
    const auto children = OfType(RELATIONSHIP_CHILD);
    ASSERT_EQ(children.size(), 1u);
    EXPECT_EQ(children[0]->m_nIndividualFrom, noted);
}

TEST_F(ImportLinksTest, WitnessesOfAssociationsDoNotDependOnTheOrderOfXRefs) {
    // Imports a file without records just to have a family whose event types give the name that a
    // RELA text must contain.
    ASSERT_NE(Import(""), nullptr);
    const std::string rela = Narrow(EventTypeName(L"BIRT"));
    ASSERT_FALSE(rela.empty());
    // The witness's xref sorts after the witnessed person's, then before it.
    for (const auto& [witnessed, witness] : {std::pair{"@I1@", "@I2@"}, std::pair{"@I2@", "@I1@"}}) {
        ASSERT_NE(Import(std::string("0 ") + witnessed +
                         " INDI\n1 NAME Tom /T/\n1 SEX M\n1 BIRT\n2 DATE 1900\n0 " + witness +
                         " INDI\n1 NAME Wil /W/\n1 SEX F\n1 BIRT\n2 DATE 1870\n1 ASSO " + witnessed +
                         "\n2 RELA " + rela + "\n"),
                  nullptr);
        ASSERT_EQ(Live(family->m_Witnesses), 1) << witnessed;
        auto* made = static_cast<CWitness*>(family->m_Witnesses.GetAt(0));
        // The witness is attached to the event named by RELA, which is Tom's birth and not the one
        // in Wil's own record.
        CEventF* birth = family->m_Events.GetByID(made->GetObjectID(), true);
        ASSERT_NE(birth, nullptr);
        EXPECT_EQ(birth->referenced_object_id, Named(L"Tom")->m_nID);
        EXPECT_EQ(made->m_nGender, GENDER_FEMALE);
        EXPECT_EQ(family->m_Names.GetByID(made->m_nNameID, true)->GetGivenNames(), L"Wil");
    }
}

// The static pass frees the dates and places of the events it mapped as it goes; those of a
// birth are read again when the link pass makes the witnesses of a person, and the place of a
// witness record's first event gives the witness its address.
TEST_F(ImportLinksTest, WitnessesMadeByTheLinkPassKeepTheBirthDateAndPlaceOfTheirPerson) {
    ASSERT_NE(Import(""), nullptr);
    const std::string rela = Narrow(EventTypeName(L"BIRT"));
    ASSERT_FALSE(rela.empty());
    // Wil's death stands before his birth, so taking his first event would give 1950 and Bonn in
    // place of 1870 and Köln. Zeuge is a witness record from the start, and its census supplies
    // the address.
    ASSERT_NE(Import("0 @I1@ INDI\n1 NAME Tom /T/\n1 BIRT\n2 DATE 1900\n"
                     "0 @I2@ INDI\n1 NAME Wil /W/\n1 DEAT\n2 DATE 1950\n2 PLAC Bonn\n"
                     "1 BIRT\n2 DATE 1870\n2 PLAC Köln\n1 ASSO @I1@\n2 RELA " +
                     rela +
                     "\n0 @W@ INDI\n1 NAME Zeuge\n1 _WITNESS TRUE\n1 CENS\n2 DATE 1880\n2 PLAC Trier\n"),
              nullptr);
    const CWitness* associate = nullptr;
    const CWitness* record = nullptr;
    for (IFamilyObject* object : *family->m_Witnesses.GetArray()) {
        const auto* witness = static_cast<const CWitness*>(object);
        if (!witness->IsLive())
            continue;
        // The name tells the two witnesses apart: Wil was made from an association, and any other
        // live one is taken as the witness record.
        const std::wstring name = family->m_Names.GetByID(witness->m_nNameID, true)->GetGivenNames();
        (name == L"Wil" ? associate : record) = witness;
    }
    ASSERT_NE(associate, nullptr);
    EXPECT_EQ(associate->GetPlaceText(), L"Köln");
    EXPECT_NE(associate->GetDateText().find(L"1870"), std::wstring::npos);
    EXPECT_EQ(associate->GetDateText().find(L"1950"), std::wstring::npos);
    ASSERT_NE(record, nullptr);
    const CAddress* address = family->m_Addresses.GetByID(record->m_nAddressID, true);
    ASSERT_NE(address, nullptr);
    EXPECT_NE(family->m_Addresses.GetPlaceText(address).find(L"Trier"), std::wstring::npos);
}

TEST_F(ImportLinksTest, AWitnessOfTwoEventsIsCopiedAndGodparentsAreMarked) {
    // Hans is written inline under the birth, while Gus is a record of his own that two events
    // refer to. Both references to Gus carry the godparent relation.
    ASSERT_NE(Import("0 @A@ INDI\n1 NAME Ann /S/\n1 BIRT\n2 DATE 1900\n2 WITN Hans\n3 NAME Hans /Weber/\n"
                     "1 BAPM\n2 DATE 1900\n2 ASSO @G@\n3 RELA Godparent\n"
                     "0 @B@ INDI\n1 NAME Bob /S/\n1 BIRT\n2 DATE 1902\n2 ASSO @G@\n3 RELA Godparent\n"
                     "0 @G@ INDI\n1 NAME Gus /G/\n1 _WITNESS TRUE\n"),
              nullptr);
    // Hans once; Gus for Ann's baptism and, as a copy, for Bob's birth.
    ASSERT_EQ(Live(family->m_Witnesses), 3);
    std::vector<int> ids, events;
    int godparents = 0;
    for (IFamilyObject* record : *family->m_Witnesses.GetArray()) {
        auto* witness = static_cast<CWitness*>(record);
        ids.push_back(witness->m_nID);
        events.push_back(witness->GetObjectID());
        EXPECT_EQ(witness->GetObjectType(), OBJECT_EVENT);
        EXPECT_NE(family->m_Events.GetByID(witness->GetObjectID(), true), nullptr);
        // Adds the flag as 0 or 1. Gus and his copy must both have it and Hans must not, so the
        // sum is 2.
        godparents += witness->m_bGodparent;
    }
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end()) << "identifiers are distinct";
    // After sorting, equal neighbours would reveal two witnesses at one event. Expected are Ann's
    // birth, her baptism and Bob's birth, one each.
    std::sort(events.begin(), events.end());
    EXPECT_EQ(std::adjacent_find(events.begin(), events.end()), events.end()) << "one witness per event";
    EXPECT_EQ(godparents, 2);
    ASSERT_TRUE(SaveAndReopen());
    EXPECT_EQ(Live(family->m_Witnesses), 3);
}

} // namespace
