/*
 * Pins down how the record and detail classes store and return values: which setters copy, which
 * getters share their object with the caller, and what absent or odd input gives back. Most tests
 * set a value on a new object and read it back through the matching getter. Two template helpers
 * carry the repetitive part: one proves that text fields do not disturb each other, the other that
 * a field with several storage forms returns its text unchanged when the form switches. Some tests
 * hold a pointer across a later call, to show whether the object is kept or replaced.
 */
#include <gtest/gtest.h>

#include "gedcom/model/Address.h"
#include "gedcom/model/Association.h"
#include "gedcom/model/Event.h"
#include "gedcom/model/FamilyRecord.h"
#include "gedcom/model/IndividualEvent.h"
#include "gedcom/model/IndividualRecord.h"
#include "gedcom/model/PersonalName.h"
#include "gedcom/model/Place.h"
#include "gedcom/model/SourceCitation.h"
#include "platform/core/Utf8.h"

#include <functional>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

using namespace GEDCOMParser;

TEST(IndividualRecord, SexIsKeptAndReturnedInCapitals) {
    IndividualRecord record(L"@I1@");
    record.SetSex(L"m");
    EXPECT_EQ(record.GetSex(), L"M");
    // Capitals are not limited to ASCII, and the text is not cut to one letter: é becomes É and
    // the f after it becomes F.
    record.SetSex(L"\u00e9f");
    EXPECT_EQ(record.GetSex(), L"\u00c9F");
}

// The value of a SEX line goes in as UTF-8 and is kept as its wide text would be: plain ASCII
// of any length, other letters, and the empty text.
TEST(IndividualRecord, SexFromUtf8IsKeptAsFromItsWideText) {
    // The literal for é followed by f is split in two because a hex escape takes as many hex
    // digits as follow, and f is one: written together, \xA9f would be a single escape. The other
    // non-ASCII cases are ÿ, whose capital U+0178 lies outside Latin-1, and the three-byte euro
    // sign, which has no capital.
    for (const std::string_view text : {"m", "f", "U", "", "x1-?", "\xC3\xA9" "f", "male or female or unknown",
                                        "\xC3\xBF", "\xE2\x82\xACz"}) {
        IndividualRecord fromUtf8(L"@I1@");
        IndividualRecord fromWide(L"@I2@");
        fromUtf8.SetSex(text);
        fromWide.SetSex(::FromUtf8(text));
        // The expected value is what the wide setter yields, not a literal. This proves that the
        // two setters agree; the capitals themselves are checked in the test above.
        EXPECT_EQ(fromUtf8.GetSex(), fromWide.GetSex()) << text;
    }
}

TEST(IndividualRecord, AddIndividualEventWithoutArgumentMakesAnEmptyEventWithDetail) {
    IndividualRecord record(L"@I1@");
    auto event = record.AddIndividualEvent();
    ASSERT_EQ(record.GetIndividualEvents()->size(), 1u);
    EXPECT_EQ(record.GetIndividualEvents()->front(), event);
    // A new event has type code 0, named "None", which differs from the "Unmanaged event" that
    // codes outside the known range give.
    EXPECT_EQ(event->GetTypeCode(), 0);
    EXPECT_EQ(event->GetTypeName(), L"None");
    auto detail = event->GetEvent();
    // The detail is there from the start, so callers may fill it without making one first. ASSERT
    // stops the test before the lines below would follow a null pointer.
    ASSERT_TRUE(detail);
    EXPECT_FALSE(detail->GetDateValue());
    EXPECT_TRUE(detail->GetDateText().empty());
    EXPECT_FALSE(detail->GetPlace());
    EXPECT_TRUE(detail->GetAssociations()->empty());
    EXPECT_TRUE(detail->GetNoteStructures()->empty());
}

TEST(IndividualRecord, ListsAreSharedWithTheCallerAndClearAssociationsEmptiesThem) {
    IndividualRecord record(L"@I1@");
    // Clearing must also work on a record that has never had an association.
    record.ClearAssociations();
    EXPECT_TRUE(record.GetAssociations()->empty());
    record.AddAssociation()->SetAssociate(L"@I2@");
    record.AddAlias(L"@I3@");
    record.AddSubmitter(L"@S1@");
    // The getter hands out the record's own list, so what the caller pushes into it is stored in
    // the record.
    record.GetAncestorInterests()->push_back(L"@S2@");
    EXPECT_EQ(record.GetAliases()->front(), L"@I3@");
    EXPECT_EQ(record.GetSubmitters()->front(), L"@S1@");
    EXPECT_EQ(record.GetAncestorInterests()->size(), 1u);
    // The list is fetched before the clearing and looked at after it. That the old pointer sees it
    // empty shows that ClearAssociations empties the list in place; swapping in a new list would
    // leave earlier holders with the old entries.
    auto associations = record.GetAssociations();
    record.ClearAssociations();
    EXPECT_TRUE(associations->empty());
}

// The read-only forms of the lists few records fill: empty for a record that has none, the same
// lists as the changeable forms once there are some.
TEST(IndividualRecord, ReadOnlyFormsOfTheListsFewRecordsFill) {
    IndividualRecord record(L"@I1@");
    EXPECT_TRUE(record.GetAssociationsIfAny()->empty());
    EXPECT_TRUE(record.GetSubmittersIfAny()->empty());
    EXPECT_TRUE(record.GetAliasesIfAny()->empty());
    EXPECT_TRUE(record.GetLdsIndividualOrdinancesIfAny()->empty());
    EXPECT_TRUE(record.GetAncestorInterestsIfAny()->empty());
    EXPECT_TRUE(record.GetDescendantInterestsIfAny()->empty());
    // Another record's lists are not this one's.
    IndividualRecord other(L"@I2@");
    // Filling one record's list must not show up in a record that has none. This would fail if an
    // empty list handed out for several records were ever written to.
    other.AddSubmitter(L"@S9@");
    EXPECT_TRUE(record.GetSubmittersIfAny()->empty());
    record.AddSubmitter(L"@S1@");
    record.GetDescendantInterests()->push_back(L"@S2@");
    EXPECT_EQ(*record.GetSubmittersIfAny(), (TextList{L"@S1@"}));
    // Compares the pointers and not the contents: once the list exists, the read-only form gives
    // the very same object and no copy.
    EXPECT_EQ(record.GetSubmittersIfAny().get(), record.GetSubmitters().get());
    EXPECT_EQ(*record.GetDescendantInterestsIfAny(), (TextList{L"@S2@"}));
    EXPECT_EQ(*other.GetSubmittersIfAny(), (TextList{L"@S9@"}));
}

TEST(IndividualEvent, TypeNames) {
    IndividualEvent event;
    // The names are compared exactly, with their mixed spelling such as BAR_MITZVAH. 23 is the
    // last code here with a name of its own; 24 and -1 stand for the values on either side of the
    // range and share one fallback name.
    const std::pair<int, const wchar_t*> cases[] = {{1, L"Birth"},
                                                    {3, L"Death"},
                                                    {8, L"BAR_MITZVAH"},
                                                    {11, L"Adult Christening"},
                                                    {13, L"First communion"},
                                                    {22, L"Retirement"},
                                                    {23, L"Other event"},
                                                    {24, L"Unmanaged event"},
                                                    {-1, L"Unmanaged event"}};
    for (const auto& [code, name] : cases) {
        event.SetTypeCode(code);
        EXPECT_EQ(event.GetTypeName(), name) << code;
        // An unknown code is kept as given, so -1 reads back as -1 although its name is the
        // fallback.
        EXPECT_EQ(event.GetTypeCode(), code);
    }
}

TEST(FamilyRecord, AddChildKeepsAnIndependentCopy) {
    FamilyRecord family(L"@F1@");
    SChild child;
    child.m_strChild = L"@I1@";
    child.m_strID = L"1001";
    family.AddChild(child);
    // Changes the caller's struct after the call. The family must still answer @I1@, so callers
    // can reuse one SChild for several children.
    child.m_strChild = L"@I9@";
    ASSERT_EQ(family.GetChildren()->size(), 1u);
    const SChild& kept = family.GetChildren()->front();
    EXPECT_EQ(kept.m_strChild, L"@I1@");
    EXPECT_EQ(kept.m_strID, L"1001");
    EXPECT_TRUE(kept.m_strActual.empty());
}

TEST(CustomAttributes, IndexedGetterOfFamilyAndEvent) {
    FamilyRecord family(L"@F1@");
    Event event;
    // The owner takes the attribute over through the unique_ptr, and GetCustomAttribute lends a
    // plain pointer that the caller must not delete. The numbers given to the constructor read
    // back as text, 1001 as "1001".
    family.AddCustomAttribute(std::make_unique<CustomAttribute>(1001, 19, 3, L"married"));
    event.AddCustomAttribute(std::make_unique<CustomAttribute>());
    const CustomAttribute* first = family.GetCustomAttribute(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetID(), L"1001");
    EXPECT_EQ(first->GetTypeID(), L"19");
    EXPECT_EQ(first->GetValueID(), L"3");
    EXPECT_EQ(first->GetValue(), L"married");
    EXPECT_TRUE(first->GetChangeDate().empty());
    // With one attribute stored, index 0 gives it and index 1 gives null. A loop can therefore
    // count up until null, but a negative index throws and does not count as a missing entry.
    EXPECT_EQ(family.GetCustomAttribute(1), nullptr);
    EXPECT_NE(event.GetCustomAttribute(0), nullptr);
    EXPECT_EQ(event.GetCustomAttribute(1), nullptr);
    EXPECT_THROW(family.GetCustomAttribute(-1), std::invalid_argument);
    EXPECT_THROW(event.GetCustomAttribute(-1), std::invalid_argument);
    // A detail without custom attributes answers the same way.
    const Event plain;
    // The object is const here, so the answer for an empty detail has to come without creating
    // anything in it.
    EXPECT_EQ(plain.GetCustomAttribute(0), nullptr);
    EXPECT_THROW(plain.GetCustomAttribute(-1), std::invalid_argument);
}

// The conversion skips leading blanks, takes a sign, and stops at the first character that is no
// digit: "12a" gives 12 and "  7" gives 7. Text without leading digits, the empty text included,
// gives 0 and no error. A number too large stays at 2147483647, the largest 32-bit int, and does
// not wrap round.
TEST(Event, TypeNumbersTakeTheLeadingDigits) {
    const std::pair<const wchar_t*, int> cases[] = {{L"12a", 12}, {L"abc", 0}, {L"  7", 7},
                                                    {L"-3", -3},  {L"", 0},    {L"99999999999", 2147483647}};
    for (const auto& [text, number] : cases) {
        Event event;
        event.SetBTYP(text);
        event.SetFTYP(text);
        event.SetUTYP(text);
        EXPECT_EQ(event.GetBTYP(), number) << text;
        EXPECT_EQ(event.GetFTYP(), number) << text;
        EXPECT_EQ(event.GetUTYP(), number) << text;
    }
    // A number set back to nothing reads as nothing, whichever number was set first.
    Event event;
    // FTYP is set before BTYP, and both end at zero. Setting "0" must overwrite the earlier 4, not
    // be passed over as nothing to store.
    event.SetFTYP(L"4");
    event.SetBTYP(L"0");
    event.SetFTYP(L"0");
    EXPECT_EQ(event.GetBTYP(), 0);
    EXPECT_EQ(event.GetFTYP(), 0);
}

TEST(Event, SetDateTwiceKeepsOneSharedValue) {
    Event event;
    event.SetDate(L"ABT 1850");
    // The pointer is taken before the second SetDate. The later call rewrites the text of the same
    // date object, so whoever holds it sees 1851; code that needs the old date has to copy it
    // first.
    auto value = event.GetDateValue();
    event.SetDate(L"1851");
    EXPECT_EQ(event.GetDateValue(), value);
    EXPECT_EQ(value->GetText(), L"1851");
    EXPECT_EQ(event.GetDateText(), L"1851");
}

TEST(Event, EmbeddedAttributesAreCopies) {
    Event event;
    CustomAttribute attribute(5, 18, 0, L"civil");
    event.SetTypeAttribute(attribute);
    // Changes the original after it was stored; the event still answers "civil", so the setter
    // took a copy.
    attribute.SetValue(L"changed");
    EXPECT_EQ(event.GetTypeAttribute().GetValue(), L"civil");
    EXPECT_EQ(event.GetTypeAttribute().GetID(), L"5");
    EXPECT_TRUE(event.GetCauseAttribute().GetID().empty());
    // The same object goes in again in its changed state, so the cause reads "changed" while the
    // type keeps its own earlier copy.
    event.SetCauseAttribute(attribute);
    event.SetValueAttribute(CustomAttribute());
    EXPECT_EQ(event.GetCauseAttribute().GetValue(), L"changed");
    EXPECT_TRUE(event.GetValueAttribute().GetValue().empty());
}

TEST(Event, ReadingEmbeddedAttributesOfADetailWithoutThemGivesEmptyOnes) {
    Event event;
    // The const reference picks the const getters. They have to answer with an empty attribute
    // even where the detail holds none.
    const Event& read = event;
    // Taking the addresses compiles because the getters return references; an attribute returned
    // by value would be a temporary without an address to take.
    for (const CustomAttribute* attribute :
         {&read.GetTypeAttribute(), &read.GetCauseAttribute(), &read.GetValueAttribute()}) {
        EXPECT_TRUE(attribute->GetID().empty());
        EXPECT_TRUE(attribute->GetValue().empty());
    }
    // The getter on the changeable object gives access to the event's own attribute, so the ID set
    // through it must be seen by the const getter as well. The type attribute has to stay empty,
    // which it would not if the two shared one object.
    event.GetValueAttribute().SetID(L"7");
    EXPECT_EQ(read.GetValueAttribute().GetID(), L"7");
    EXPECT_TRUE(read.GetTypeAttribute().GetID().empty());
}

// Sets each text alone and reads all of them back: every text lands in its own place, and an
// empty text on an element without any others leaves them empty too.
template <class Element, class... Args>
void ExpectEachTextKeepsItsOwnValue(
    const std::vector<std::pair<std::function<void(Element&, const std::wstring&)>,
                                std::function<std::wstring(const Element&)>>>& texts,
    Args... args) {
    // Each round fills one field and reads the whole list. With i = 1, field 1 must read "value"
    // and field 0 the empty text, so a setter that writes into a neighbour's place fails, and so
    // does a getter that reads from one. The messages give i and j, the positions in the caller's
    // list.
    for (std::size_t i = 0; i < texts.size(); ++i) {
        // The extra arguments go to the constructor, for elements such as IndividualRecord that
        // are built here with an xref; Event needs none.
        Element element(args...);
        texts[i].first(element, L"value");
        for (std::size_t j = 0; j < texts.size(); ++j)
            EXPECT_EQ(texts[j].second(element), i == j ? L"value" : L"") << i << " " << j;
        // Storing the empty text must clear a value that is there, not leave the old one standing.
        texts[i].first(element, L"");
        EXPECT_EQ(texts[i].second(element), L"") << i;
        // The same call on an element that has no text yet, which is a different start from the
        // clearing above.
        Element fresh(args...);
        texts[i].first(fresh, L"");
        EXPECT_EQ(texts[i].second(fresh), L"") << i;
    }
}

TEST(Event, EachTextKeepsItsOwnValue) {
    // Element is named explicitly because it cannot be deduced from the nested braces. The member
    // pointers become std::function objects that take the element as their first argument; a
    // setter and its getter must stand in the same pair, or the test reports a mix-up that is not
    // there.
    ExpectEachTextKeepsItsOwnValue<Event>({{&Event::SetType, &Event::GetType},
                                           {&Event::SetTime, &Event::GetTime},
                                           {&Event::SetAge, &Event::GetAge},
                                           {&Event::SetAgency, &Event::GetAgency},
                                           {&Event::SetCause, &Event::GetCause},
                                           {&Event::SetActual, &Event::GetActual},
                                           {&Event::SetSubmitter, &Event::GetSubmitter},
                                           {&Event::SetChangeDateText, &Event::GetChangeDateText},
                                           {&Event::SetIdType1, &Event::GetIdType1},
                                           {&Event::SetIdType2, &Event::GetIdType2},
                                           {&Event::SetId1, &Event::GetId1},
                                           {&Event::SetId2, &Event::GetId2},
                                           {&Event::SetRINI, &Event::GetRINI},
                                           {&Event::SetSRCH, &Event::GetSRCH},
                                           {&Event::SetReaderText, &Event::GetReaderText}});
}

TEST(PersonalName, EachTextKeepsItsOwnValue) {
    using N = PersonalName;
    // The list also shows that SetFullName does not split its text: after it, surname, given names
    // and the other parts still read empty. Whoever wants the parts filled has to set them.
    ExpectEachTextKeepsItsOwnValue<N>({{&N::SetFullName, &N::GetFullName},
                                       {&N::SetNameValue, &N::GetNameValue},
                                       {&N::SetPrefix, &N::GetPrefix},
                                       {&N::SetGivenNames, &N::GetGivenNames},
                                       {&N::SetNickname, &N::GetNickname},
                                       {&N::SetSurnamePrefix, &N::GetSurnamePrefix},
                                       {&N::SetSurname, &N::GetSurname},
                                       {&N::SetSuffix, &N::GetSuffix},
                                       {&N::SetType, &N::GetType},
                                       {&N::SetFathersName, &N::GetFathersName},
                                       {&N::SetOtherName, &N::GetOtherName},
                                       {&N::SetActual, &N::GetActual},
                                       {&N::SetAlias, &N::GetAlias},
                                       {&N::SetValidFrom, &N::GetValidFrom},
                                       {&N::SetValidTo, &N::GetValidTo},
                                       {&N::SetChangeDate, &N::GetChangeDate}});
}

TEST(Address, EachTextKeepsItsOwnValue) {
    using A = Address;
    // The whole address and its parts are independent too: SetAddress fills neither the lines nor
    // the city.
    ExpectEachTextKeepsItsOwnValue<A>({{&A::SetAddress, &A::GetAddress},
                                       {&A::SetLine1, &A::GetLine1},
                                       {&A::SetLine2, &A::GetLine2},
                                       {&A::SetCity, &A::GetCity},
                                       {&A::SetState, &A::GetState},
                                       {&A::SetPostalCode, &A::GetPostalCode},
                                       {&A::SetCountry, &A::GetCountry},
                                       {&A::SetPhone, &A::GetPhone},
                                       {&A::SetFax, &A::GetFax},
                                       {&A::SetEmail, &A::GetEmail},
                                       {&A::SetWebPage, &A::GetWebPage},
                                       {&A::SetChangeDate, &A::GetChangeDate}});
}

TEST(IndividualRecord, EachTextKeepsItsOwnValue) {
    using R = IndividualRecord;
    // SetSex does not fit into this list: it would turn "value" into capitals, while the helper
    // compares the text as it was given.
    ExpectEachTextKeepsItsOwnValue<R>({{&R::SetUnnamedNumber, &R::GetUnnamedNumber},
                                       {&R::SetRestriction, &R::GetRestriction},
                                       {&R::SetRecordFileNumber, &R::GetRecordFileNumber},
                                       {&R::SetAncestralFileNumber, &R::GetAncestralFileNumber},
                                       {&R::SetWitness, &R::GetWitness},
                                       {&R::SetPersonNumber, &R::GetPersonNumber},
                                       {&R::SetRestrictionId, &R::GetRestrictionId},
                                       {&R::SetWitnessAddress, &R::GetWitnessAddress}},
                                      std::wstring(L"@I1@"));
}

TEST(Event, PlaceAndAssociationsAreGivenOrNew) {
    Event event;
    // Without an argument SetPlace makes the place and returns the stored object, so the caller
    // can fill it directly. With an argument it replaces the earlier place by the given one.
    auto place = event.SetPlace();
    ASSERT_TRUE(place);
    EXPECT_EQ(event.GetPlace(), place);
    auto given = std::make_shared<Place>();
    event.SetPlace(given);
    EXPECT_EQ(event.GetPlace(), given);
    auto association = event.AddAssociation();
    EXPECT_EQ(event.GetAssociations()->front(), association);
    event.AddWitnessReference(L"@W1@");
    EXPECT_EQ(event.GetWitnessReferences()->front(), L"@W1@");
}

// Sets the text, another and the text again: each comes back as given, whichever of the forms
// that an element keeps apart the one before had.
template <class Element>
void ExpectTextReplacesEitherWay(Element& element, void (Element::*set)(CompactText),
                                 std::wstring (Element::*get)() const, const std::wstring& text,
                                 const std::wstring& other) {
    // The third step goes back to the first text, so the switch is tried in both directions. With
    // "ab" and "42" the field goes from text to number and back to text, and what is left of one
    // form must not show through the other.
    for (const std::wstring* given : {&text, &other, &text}) {
        (element.*set)(*given);
        // The message names the text under test, not the one just set, so a failure with the other
        // text can still be traced to its case.
        EXPECT_EQ((element.*get)(), *given) << "after " << ToUtf8(text);
    }
}

// The first identifier is kept as a number when it is one, the tag in the object when it is
// short and plain; every other text comes back as it was given, and a later one replaces it.
TEST(Event, IdentifierAndTagComeBackAsGivenInEveryForm) {
    // These are the texts where a number could lose something: "007" would come back as "7", " 1"
    // would lose its blank. "123456789" and "1234567890" differ by one digit in length, and the
    // letters beyond ASCII must come through whole.
    for (const std::wstring id : {L"0", L"7", L"123456789", L"1234567890", L"007", L"-5", L"12a", L"ab",
                                  L"\u00DCber", L"\u4E00", L" 1", L""}) {
        Event event;
        ExpectTextReplacesEitherWay(event, &Event::SetId1, &Event::GetId1, id, L"42");
        EXPECT_EQ(event.GetId1Text().Get(), id);
        // The helper leaves the event holding id again, so the number can be checked here. It has
        // to match what NumberOfText makes of the same text, whichever form the event chose to
        // keep.
        EXPECT_EQ(event.GetId1Number(), NumberOfText(CompactText(id))) << id;
    }
    // _MILTARY has eight characters and _MILITARY nine, so tags of neighbouring lengths are tried;
    // "occu" shows that small letters are not raised. The other text, DEAT, is short and plain, so
    // a long tag is replaced by a short one and then put back.
    for (const std::wstring tag : {L"BIRT", L"_MILTARY", L"_MILITARY", L"\u00C4RZT", L"A\u4E00", L"occu", L""}) {
        Event event;
        ExpectTextReplacesEitherWay(event, &Event::SetReaderText, &Event::GetReaderText, tag, L"DEAT");
    }
}

// The import releases the parts it has mapped: the tag goes, the identifier that the links
// still read and the address stay.
TEST(Event, ReleasedMappedPartsKeepTheIdentifierAndTheAddress) {
    // One short tag and one of eleven characters, so that the release is tried on tags of
    // different lengths.
    for (const std::wstring tag : {L"RESI", L"_LONGER_TAG"}) {
        Event event;
        event.SetReaderText(tag);
        // "x7" is no plain number, so it has to survive as text while the type text set beside it
        // is dropped.
        event.SetId1(L"x7");
        event.SetType(L"type");
        auto address = event.SetAddress();
        ASSERT_TRUE(address);
        EXPECT_EQ(event.GetAddress(), address);
        // The tag and the type read empty after this call, so code that still needs them must read
        // them before it.
        event.ReleaseMappedParts();
        EXPECT_EQ(event.GetReaderText(), L"");
        EXPECT_EQ(event.GetType(), L"");
        EXPECT_EQ(event.GetId1(), L"x7");
        EXPECT_EQ(event.GetAddress(), address);
    }
    Event plain;
    // An event has no address until one is set, so readers must expect null here.
    EXPECT_FALSE(plain.GetAddress());
    auto given = std::make_shared<Address>();
    EXPECT_EQ(plain.SetAddress(given), given);
    EXPECT_EQ(plain.GetAddress(), given);
}

TEST(SourceCitation, QualityComesBackAsGivenInEveryForm) {
    for (const std::wstring quality : {L"0", L"3", L"9", L"10", L"x", L" 3", L"\u00DC", L""}) {
        SourceCitation citation;
        // The replacement "2" is a single digit, so cases such as "10" or "x" switch to it and
        // back, and " 3" must keep its blank.
        ExpectTextReplacesEitherWay(citation, &SourceCitation::SetQuality, &SourceCitation::GetQuality, quality,
                                    L"2");
        citation.SetDataText(L"data");
        // Quality and data text are both gone after the release, in whatever form the quality was
        // kept.
        citation.ReleaseDetails();
        EXPECT_EQ(citation.GetQuality(), L"");
        EXPECT_EQ(citation.GetDataText(), L"");
    }
}

TEST(EventDetailManager, SetEventKeepsThePointerAsGiven) {
    IndividualEvent owner;
    EXPECT_TRUE(owner.GetEvent());
    // Passing null takes the detail away and does not make a new one, unlike Event::SetPlace
    // without an argument. Code that calls GetEvent must therefore be ready for null, though a new
    // IndividualEvent starts with a detail.
    EXPECT_FALSE(owner.SetEvent(nullptr));
    EXPECT_FALSE(owner.GetEvent());
    auto detail = std::make_shared<Event>();
    EXPECT_EQ(owner.SetEvent(detail), detail);
}

TEST(Association, AssignCopiesWitnessPartsOnlyFromAWitness) {
    Association source;
    source.SetID(L"17");
    source.SetFamilyObjectRef(4);
    source.SetAssociate(L"@I2@");
    source.SetRelation(L"Godfather");
    source.SetExtraNumber(3);
    source.SetOwnerText(L"@I1@");
    // Gives the source a note, so that the check on the target's empty list further down means
    // something.
    source.AddNoteStructure();

    Association target;
    target.SetWitnessFlag();
    target.SetWitnessRole(L"G");
    // The source is no witness at this point, so the target's flag and role must outlast the
    // assignment while the other fields are overwritten.
    target.Assign(source);
    EXPECT_EQ(target.GetID(), L"17");
    EXPECT_EQ(target.GetFamilyObjectRef(), 4);
    EXPECT_EQ(target.GetAssociate(), L"@I2@");
    EXPECT_EQ(target.GetRelation(), L"Godfather");
    EXPECT_EQ(target.GetExtraNumber(), 3);
    EXPECT_EQ(target.GetOwnerText(), L"@I1@");
    EXPECT_TRUE(target.IsWitness());
    EXPECT_EQ(target.GetWitnessRole(), L"G");
    // Assign leaves the notes out; a caller that wants them in the target has to add them itself.
    EXPECT_TRUE(target.GetNoteStructures()->empty());

    // The opposite direction: now that the source is a witness, its flag and its role go over to
    // an association that had neither.
    source.SetWitnessFlag();
    source.SetWitnessRole(L"W");
    Association plain;
    plain.Assign(source);
    EXPECT_TRUE(plain.IsWitness());
    EXPECT_EQ(plain.GetWitnessRole(), L"W");
}
