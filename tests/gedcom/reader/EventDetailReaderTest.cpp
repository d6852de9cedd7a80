/*
 * Checks how the lines below an event or attribute end up in the model, and which tags are
 * reported instead. ReadEvent imports one individual with the given lines, and Detail picks the
 * event or attribute whose fields the tests then compare. The run behind it keeps two separate
 * lists of tags, Unrecognized and Unfilled, so a test can also show that a line was dropped and on
 * which list it landed. Witness lines go further and create individuals of their own in the
 * document.
 */
#include "tests/gedcom/reader/ReaderFixture.h"

#include "gedcom/model/Address.h"
#include "gedcom/model/Association.h"
#include "gedcom/model/Event.h"
#include "gedcom/model/IndividualAttribute.h"
#include "gedcom/model/IndividualEvent.h"
#include "gedcom/model/IndividualRecord.h"
#include "gedcom/model/PersonalName.h"
#include "gedcom/model/Place.h"
#include "platform/core/Utf8.h"

using namespace GEDCOMParser;
using Tags = std::vector<std::string>;

namespace {

// Reads one individual with the lines below it and gives its only event or attribute.
struct EventRun {
    std::unique_ptr<ImportRun> run;
    std::shared_ptr<IndividualRecord> individual;

    // An event is taken before an attribute. One of the two lists must hold an entry, as front()
    // on an empty list is undefined. The plain pointer keeps nothing alive, so the EventRun has to
    // stay in scope while it is used.
    Event* Detail() const {
        if (!individual->GetIndividualEvents()->empty())
            return individual->GetIndividualEvents()->front()->GetEvent().get();
        return individual->GetIndividualAttributes()->front()->GetEvent().get();
    }
};

// The INDI line at level 0 is put in front, so the lines passed in must start at level 1.
EventRun ReadEvent(const std::vector<std::string>& lines) {
    std::vector<std::string> all{"0 @I1@ INDI"};
    all.insert(all.end(), lines.begin(), lines.end());
    EventRun result;
    result.run = ImportLines(all);
    result.individual = RecordOf(result.run->Document()->GetIndividualRecords(), L"@I1@");
    return result;
}

} // namespace

TEST(EventDetailReader, ContinuedAttributeValue) {
    const auto attribute = ReadEvent({"1 OCCU Farmer", "2 CONC  and", "2 CONT", "2 CONT smith"});
    // The empty CONT adds a line break of its own, hence two breaks before smith.
    EXPECT_EQ(attribute.individual->GetIndividualAttributes()->front()->GetValue(), L"Farmer and\n\nsmith");
    // A birth has no value to continue, so the same two tags are reported here.
    const auto event = ReadEvent({"1 BIRT", "2 CONC more", "2 CONT next"});
    EXPECT_EQ(event.run->Unrecognized(), (Tags{"CONC", "CONT"}));
}

TEST(EventDetailReader, PlainDetailLines) {
    const auto e = ReadEvent({"1 DEAT",
                              "2 TYPE Plague",
                              "2 CAUS Fever",
                              "3 _TYPEID 31",
                              "2 TIME 10:00",
                              "2 _ACTUAL 1",
                              "2 _SUBMITTERID 4",
                              "2 _ID 2001",
                              "2 _CHANDATE x",
                              "2 RINI Anna",
                              "2 SRCH Office",
                              "2 RINI",
                              "2 UTYP 3",
                              "2 AGE 40",
                              "2 _N_TYP_209 5",
                              "2 DATE ABT 1900",
                              "3 _ID1 3001",
                              "3 _IDTYPE1 2",
                              "3 FOO",
                              "2 PLAC",
                              "3 FORM City",
                              "3 MAP",
                              "2 NOTRY",
                              "2 _NOTRY Records lost"});
    Event& event = *e.Detail();
    EXPECT_EQ(event.GetType(), L"Plague");
    EXPECT_EQ(event.GetCause(), L"Fever");
    EXPECT_EQ(event.GetCauseAttribute().GetTypeID(), L"31");
    EXPECT_EQ(event.GetTime(), L"10:00");
    EXPECT_EQ(event.GetActual(), L"1");
    EXPECT_EQ(event.GetSubmitter(), L"4");
    EXPECT_EQ(event.GetID(), L"2001");
    EXPECT_EQ(event.GetChangeDateText(), L"x");
    // The later RINI line without a value does not clear Anna.
    EXPECT_EQ(event.GetRINI(), L"Anna");
    EXPECT_EQ(event.GetSRCH(), L"Office");
    EXPECT_EQ(event.GetUTYP(), 3);
    EXPECT_EQ(event.GetDateText(), L"ABT 1900");
    EXPECT_EQ(event.GetId1(), L"3001");
    EXPECT_EQ(event.GetIdType1(), L"2");
    // PLAC has no name, yet the place is made and takes the FORM below it.
    ASSERT_TRUE(event.GetPlace());
    EXPECT_TRUE(event.GetPlace()->GetName().empty());
    EXPECT_EQ(event.GetPlace()->GetForm(), L"City");
    ASSERT_TRUE(event.GetCustomAttribute(0));
    EXPECT_EQ(event.GetCustomAttribute(0)->GetTypeID(), L"30");
    // The stored number is one less than the one in the line: _N_TYP_209 5 gives 4.
    EXPECT_EQ(event.GetCustomAttribute(0)->GetValueID(), L"4");
    EXPECT_EQ(event.GetCustomAttribute(0)->GetValue(), L"4");
    // The empty NOTRY and the _NOTRY with text leave a single attribute between them, and its text
    // is kept as written. Index 2 is therefore empty.
    ASSERT_TRUE(event.GetCustomAttribute(1));
    EXPECT_EQ(event.GetCustomAttribute(1)->GetTypeID(), L"28");
    EXPECT_EQ(event.GetCustomAttribute(1)->GetValue(), L"Records lost");
    EXPECT_FALSE(event.GetCustomAttribute(2));
    EXPECT_EQ(event.GetAge(), L"40");
    EXPECT_EQ(e.run->Unfilled(), (Tags{"MAP"}));
    EXPECT_EQ(e.run->Unrecognized(), (Tags{"FOO"}));
}

TEST(EventDetailReader, BirthKindsAndTypeIdentifierLines) {
    const auto birth =
        ReadEvent({"1 BIRT", "2 TYPE Home", "3 _TYPEID 1", "3 _VALUEID 7", "2 FTYP 2", "2 _N_TYP_211 x",
                   "2 _N_TYP_210 3", "2 _N_TYP_212 -2147483648", "2 _N_TYP_208"});
    Event& event = *birth.Detail();
    // The 7 comes from _VALUEID, which stands after _TYPEID 1 below TYPE; there is no BTYP line in
    // this birth.
    EXPECT_EQ(event.GetBTYP(), 7);
    EXPECT_EQ(event.GetFTYP(), 2);
    ASSERT_TRUE(event.GetCustomAttribute(1));
    EXPECT_EQ(event.GetCustomAttribute(0)->GetID(), L"0");
    EXPECT_EQ(event.GetCustomAttribute(0)->GetTypeID(), L"26");
    // The text x counts as 0, and one less gives -1, while the value itself stays empty.
    EXPECT_EQ(event.GetCustomAttribute(0)->GetValueID(), L"-1");
    EXPECT_TRUE(event.GetCustomAttribute(0)->GetValue().empty());
    // One less than the smallest 32-bit int does not fit an int, so the subtraction has to be done
    // in a wider type. The attribute has index 1 because the _N_TYP_210 line before it takes no
    // place in the list.
    EXPECT_EQ(event.GetCustomAttribute(1)->GetValueID(), L"-2147483649");
    // _N_TYP_210 belongs to a marriage, an empty _N_TYP_208 holds nothing.
    EXPECT_FALSE(event.GetCustomAttribute(2));
    EXPECT_EQ(birth.run->Unrecognized(), (Tags{"_N_TYP_210"}));

    // Neither the _VALUEID line, here placed before _TYPEID, nor the BTYP line sets a birth type
    // on a christening: it stays 0 and BTYP is reported as unfilled.
    const auto christening = ReadEvent({"1 CHR", "2 TYPE x", "3 _VALUEID 7", "3 _TYPEID 1", "2 BTYP 3"});
    EXPECT_EQ(christening.Detail()->GetBTYP(), 0);
    EXPECT_EQ(christening.run->Unfilled(), (Tags{"BTYP"}));
}

TEST(EventDetailReader, AddressIsKeptWhenAnyOfItsLinesHoldsSomething) {
    // PHON and EMAIL are enough to make an address without any ADDR line. Repeated PHON lines are
    // joined with nothing between them.
    const auto phone = ReadEvent({"1 RESI", "2 PHON 123", "2 PHON 456", "2 EMAIL a@b.c"});
    ASSERT_TRUE(phone.Detail()->GetAddress());
    EXPECT_EQ(phone.Detail()->GetAddress()->GetPhone(), L"123456");
    EXPECT_EQ(phone.Detail()->GetAddress()->GetEmail(), L"a@b.c");

    // The address id comes from _ADDRID, which stands beside ADDR and not below it. The empty CONT
    // again keeps its blank line.
    const auto full = ReadEvent({"1 RESI", "2 ADDR Main St", "3 CONT", "3 CONT Apt 4", "3 CITY Town",
                                 "3 POST 1", "3 ADR3 x", "2 _ADDRID 1900"});
    const auto address = full.Detail()->GetAddress();
    ASSERT_TRUE(address);
    EXPECT_EQ(address->GetAddress(), L"Main St\n\nApt 4");
    EXPECT_EQ(address->GetCity(), L"Town");
    EXPECT_EQ(address->GetPostalCode(), L"1");
    EXPECT_EQ(address->GetID(), L"1900");
    EXPECT_EQ(full.run->Unfilled(), (Tags{"ADR3"}));

    // A change date alone does not count as content, so no address is made and ADDR itself is
    // reported.
    const auto empty = ReadEvent({"1 RESI", "2 ADDR", "3 _CHANDATE x"});
    EXPECT_FALSE(empty.Detail()->GetAddress());
    EXPECT_EQ(empty.run->Unrecognized(), (Tags{"ADDR"}));
}

TEST(EventDetailReader, AssociationsOfWitnessesAndGodparents) {
    // Of five associations three are kept: @I2@ as Zeuge, @I4@ without a relation and @I5@ as
    // Godparent. @I3@ is dropped for its relation Friend and the last one for its missing xref,
    // which gives the two ASSO entries.
    const auto e =
        ReadEvent({"1 BAPM", "2 ASSO @I2@", "3 RELA Zeuge", "3 _IDNAME 77", "2 ASSO @I3@", "3 RELA Friend",
                   "2 ASSO @I4@", "3 TYPE INDI", "2 ASSO @I5@", "3 RELA Godparent", "2 ASSO", "3 TYPE INDI"});
    const auto associations = e.Detail()->GetAssociations();
    ASSERT_EQ(associations->size(), 3u);
    EXPECT_EQ((*associations)[0]->GetAssociate(), L"@I2@");
    EXPECT_EQ((*associations)[0]->GetNameId(), L"77");
    // Zeuge keeps the association but does not set the witness flag; Godparent sets it and also
    // becomes the witness role.
    EXPECT_FALSE((*associations)[0]->IsWitness());
    EXPECT_EQ((*associations)[1]->GetAssociate(), L"@I4@");
    EXPECT_TRUE((*associations)[2]->IsWitness());
    EXPECT_EQ((*associations)[2]->GetWitnessRole(), L"Godparent");
    EXPECT_EQ(e.run->Unrecognized(), (Tags{"ASSO", "ASSO"}));
}

TEST(EventDetailReader, WitnessAndGodparentRelationsInAnyCapitals) {
    struct Case {
        const char* relation;
        bool godparent;
    } cases[] = {{"zeuge", false},    {"ZEUGE", false},    {"zEuGe", false},
                 {"godparent", true}, {"GODPARENT", true}, {"gODpARENT", true}};
    for (const Case& c : cases) {
        const auto e = ReadEvent({"1 BAPM", "2 ASSO @I2@", std::string("3 RELA ") + c.relation});
        const auto associations = e.Detail()->GetAssociations();
        ASSERT_EQ(associations->size(), 1u) << c.relation;
        const auto& association = associations->front();
        // Capitals are ignored only in the comparison; the relation and the role keep the spelling
        // of the line.
        EXPECT_EQ(association->GetRelation(), ::FromUtf8(c.relation));
        EXPECT_EQ(association->IsWitness(), c.godparent) << c.relation;
        EXPECT_EQ(association->GetWitnessRole(), c.godparent ? ::FromUtf8(c.relation) : L"") << c.relation;
        EXPECT_TRUE(e.run->Unrecognized().empty()) << c.relation;
    }
    // A relation that only starts like one of them is still dropped.
    const auto other = ReadEvent({"1 BAPM", "2 ASSO @I2@", "3 RELA Godparents"});
    EXPECT_TRUE(other.Detail()->GetAssociations()->empty());
}

TEST(EventDetailReader, WitnessLinesBecomeWitnessIndividuals) {
    const auto e = ReadEvent({"1 BURI", "2 WITN", "3 NAME Paul", "3 ADDR Road 1", "4 CONT Town", "2 WITN",
                              "3 NAME", "2 WITN", "3 _WGFM Godfather"});
    const auto witnesses = e.Detail()->GetWitnessReferences();
    // The second WITN has only an empty NAME, so it makes no individual and uses up no number:
    // Paul gets 1000 and the third witness 1001.
    ASSERT_EQ(*witnesses, (TextList{L"@EVENWITNESS1000@", L"@EVENWITNESS1001@"}));
    const auto paul = RecordOf(e.run->Document()->GetIndividualRecords(), L"@EVENWITNESS1000@");
    ASSERT_TRUE(paul);
    EXPECT_EQ(paul->GetWitness(), L"TRUE");
    EXPECT_EQ(paul->GetPersonalNames()->front()->GetNameValue(), L"Paul");
    EXPECT_EQ(paul->GetWitnessAddress(), L"Road 1\nTown");
    const auto godfather = RecordOf(e.run->Document()->GetIndividualRecords(), L"@EVENWITNESS1001@");
    // A _WGFM line is enough to make a witness. Its value becomes the role in an association held
    // by the new individual, not by the burial.
    EXPECT_EQ(godfather->GetAssociations()->front()->GetWitnessRole(), L"Godfather");
}
