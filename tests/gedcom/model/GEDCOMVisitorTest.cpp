/*
 * Checks the dispatch from a model element through Accept to a visitor, using RecordingVisitor as
 * the probe. The first test builds elements through the factory, calls Accept through the base
 * class pointer and compares the noted name and address. The second expects silence from an
 * attribute record. The last calls the visitor's list and map walks directly, with no Accept on
 * the owner, and compares the order of the addresses it noted.
 */
#include <gtest/gtest.h>

#include "gedcom/model/Address.h"
#include "gedcom/model/Association.h"
#include "gedcom/model/AttributeRecord.h"
#include "gedcom/model/ChangeDate.h"
#include "gedcom/model/ChildToFamilyLink.h"
#include "gedcom/model/Data.h"
#include "gedcom/model/Event.h"
#include "gedcom/model/FamilyEvent.h"
#include "gedcom/model/FamilyRecord.h"
#include "gedcom/model/GEDCOMFactory.h"
#include "gedcom/model/Header.h"
#include "gedcom/model/IndividualAttribute.h"
#include "gedcom/model/IndividualEvent.h"
#include "gedcom/model/IndividualRecord.h"
#include "gedcom/model/LdsIndividualOrdinance.h"
#include "gedcom/model/LdsSpouseSealing.h"
#include "gedcom/model/LineageLinkageGedcom.h"
#include "gedcom/model/MultimediaLink.h"
#include "gedcom/model/MultimediaRecord.h"
#include "gedcom/model/NoteRecord.h"
#include "gedcom/model/NoteStructure.h"
#include "gedcom/model/PersonalName.h"
#include "gedcom/model/Place.h"
#include "gedcom/model/RepositoryRecord.h"
#include "gedcom/model/SourceCitation.h"
#include "gedcom/model/SpouseToFamilyLink.h"
#include "gedcom/model/Submission.h"
#include "gedcom/model/SubmitterRecord.h"
#include "gedcom/model/UserReference.h"
#include "tests/gedcom/model/RecordingVisitor.h"

using namespace GEDCOMParser;

// Every element the factory makes calls the visit of its own type, and only that one.
TEST(GEDCOMVisitor, EachElementCallsItsOwnVisit) {
    auto factory = GetGEDCOMFactory();
    // The factory's pointers are converted to the base type here, so the Accept calls below can
    // reach the right visit only through virtual dispatch. The vector also keeps the elements
    // alive while their addresses are compared. An element type added to the factory is not
    // covered until it gets a row here.
    const std::vector<std::pair<std::shared_ptr<GEDCOMElement>, std::string>> cases = {
        {factory->CreateAddress(), "Address"},
        {factory->CreateAssociation(), "Association"},
        {factory->CreateChangeDate(), "ChangeDate"},
        {factory->CreateChildToFamilyLink(), "ChildToFamilyLink"},
        {factory->CreateData(), "Data"},
        {factory->CreateEvent(), "Event"},
        {factory->CreateFamilyEvent(), "FamilyEvent"},
        {factory->CreateFamilyRecord(L"@F1@"), "FamilyRecord"},
        {factory->CreateHeader(), "Header"},
        {factory->CreateIndividualAttribute(), "IndividualAttribute"},
        {factory->CreateIndividualEvent(), "IndividualEvent"},
        {factory->CreateIndividualRecord(L"@I1@"), "IndividualRecord"},
        {factory->CreateLdsIndividualOrdinance(), "LdsIndividualOrdinance"},
        {factory->CreateLdsSpouseSealing(), "LdsSpouseSealing"},
        {factory->CreateMultimediaLink(), "MultimediaLink"},
        {factory->CreateMultimediaRecord(L"@M1@"), "MultimediaRecord"},
        {factory->CreateNoteRecord(L"@N1@"), "NoteRecord"},
        {factory->CreateNoteStructure(), "NoteStructure"},
        {factory->CreatePersonalName(), "PersonalName"},
        {factory->CreatePlace(), "Place"},
        {factory->CreateRepositoryRecord(L"@R1@"), "RepositoryRecord"},
        {factory->CreateSourceCitation(), "SourceCitation"},
        {factory->CreateSourceRecord(L"@S1@"), "SourceRecord"},
        {factory->CreateSourceRecordData(), "SourceRecordData"},
        {factory->CreateSourceRecordDataEvent(), "SourceRecordDataEvent"},
        {factory->CreateSourceRepositoryCitation(), "SourceRepositoryCitation"},
        {factory->CreateSourceCallNumber(), "SourceCallNumber"},
        {factory->CreateSpouseToFamilyLink(), "SpouseToFamilyLink"},
        {factory->CreateSubmission(), "Submission"},
        {factory->CreateSubmitterRecord(L"@U1@"), "SubmitterRecord"},
        {factory->CreateUserReference(), "UserReference"},
    };
    for (const auto& [element, visit] : cases) {
        // The visitor never clears its lists, so a new one per element is what makes an exact
        // comparison with a single name possible.
        RecordingVisitor visitor;
        element->Accept(&visitor);
        // This has to be an ASSERT: with no visit noted, elements[0] below would read past the end
        // of an empty vector. A failure ends the whole test, so the later rows are then not tried.
        ASSERT_EQ(visitor.visits, std::vector<std::string>{visit});
        // Note received the address of the concrete type, while element.get() is the address of
        // the GEDCOMElement base. The two agree only while that base lies at the start of the
        // object, so a class that put another base with data in front of it could fail here with
        // correct dispatch.
        EXPECT_EQ(visitor.elements[0], static_cast<const void*>(element.get())) << visit;
        // The base form with window and stream does nothing on an ordinary element.
        element->Accept(&visitor, nullptr, nullptr, 65001);
        // The one entry is left from the first Accept; a count of 2 would mean that the longer
        // form dispatches as well.
        EXPECT_EQ(visitor.visits.size(), 1u) << visit;
    }
}

// Accept can be called on an attribute record but leaves the visitor untouched. Code that relies
// on a visitor to reach such records gets nothing and no error.
TEST(GEDCOMVisitor, AttributeRecordsAreNeverVisited) {
    RecordingVisitor visitor;
    GetGEDCOMFactory()->CreateAttributeRecord(L"3")->Accept(&visitor);
    EXPECT_TRUE(visitor.visits.empty());
}

TEST(GEDCOMVisitor, ListAndMapVisitsWalkInOrder) {
    IndividualRecord individual(L"@I1@");
    // The second name is created before the first one is added, so the expected order is that of
    // the list and not that of creation.
    auto second = std::make_shared<PersonalName>();
    auto first = individual.AddPersonalName();
    individual.AddPersonalName(second);
    RecordingVisitor visitor;
    visitor.VisitPersonalNames(individual.GetPersonalNames().get());
    EXPECT_EQ(visitor.elements, (std::vector<const void*>{first.get(), second.get()}));

    // The records sit in a map keyed by xref, and the walk follows the key order. Keys compare as
    // text: @I10@ comes before @I2@ because '1' is less than '2' at the third character, though by
    // number 2 would come first.
    LineageLinkageGedcom document;
    auto i10 = document.AddIndividualRecord(std::make_shared<IndividualRecord>(L"@I10@"));
    auto i2 = document.AddIndividualRecord(std::make_shared<IndividualRecord>(L"@I2@"));
    RecordingVisitor mapVisitor;
    mapVisitor.VisitIndividualRecords(document.GetIndividualRecords().get());
    EXPECT_EQ(mapVisitor.elements, (std::vector<const void*>{i10.get(), i2.get()}));
}
