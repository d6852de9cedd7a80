/*
 * Tests whole-document output: a small object model is built in memory, walked by the serializer
 * through Accept, and the bytes in the stream are compared with the expected file text. The code
 * page given to Accept decides how the bytes are encoded and, where it has a CHAR name, what the
 * CHAR line says. A progress window counts steps, and a stream that has already failed must stop
 * the run before the first step.
 */
#include "gedcom/writer/GEDCOMSerializerVisitor.h"

#include "gedcom/format/CharacterSets.h"
#include "gedcom/model/AttributeRecord.h"
#include "gedcom/model/FamilyRecord.h"
#include "gedcom/model/Header.h"
#include "gedcom/model/IndividualRecord.h"
#include "gedcom/model/LineageLinkageGedcom.h"
#include "gedcom/model/NoteRecord.h"
#include "gedcom/model/PersonalName.h"
#include "gedcom/model/Submission.h"
#include "gedcom/writer/GEDCOMWriter.h"
#include "platform/core/UserInterface.h"

#include <gtest/gtest.h>
#include <sstream>

using namespace GEDCOMParser;

namespace {

// Counts the progress steps of a run.
class CountingWaitWindow : public IWaitWindow {
public:
    void CreateAndShow() override {}
    void SetRange(int, int) override {}
    int SetPos(int) override { return 0; }
    int SetPosToMax() override { return 0; }
    void StepIt() override { ++steps; }
    int GetPos() const override { return steps; }
    void SetMessage(const std::wstring&) override {}
    void SetDetailText(const std::wstring&) override {}
    void HideDetailText() override {}
    int steps = 0;
};

// Runs one document through a fresh visitor and writer and returns the encoded bytes, not wide
// text. The writer is set before Accept, which fills the stream. The stream check makes a failed
// write show up as itself and not just as a text mismatch. A null progress window is allowed.
std::string Serialize(LineageLinkageGedcom& document, int codePage, IWaitWindow* progress = nullptr) {
    std::ostringstream out;
    GEDCOMSerializerVisitor serializer;
    serializer.SetWriter(std::make_shared<GEDCOMWriter>());
    document.Accept(&serializer, progress, &out, codePage);
    EXPECT_TRUE(out.good());
    return out.str();
}

// The header an export makes; CHAR says ANSEL on purpose: the file's own code page wins.
void FillExportHeader(Header& header) {
    header.SetSource(L"Velmora 8");
    header.SetVersion(L"8.0.0");
    header.SetProductName(L"Velmora");
    header.SetCorporation(L"Corvantis");
    header.SetDestination(L"ANSTFILE");
    header.SetDate(L"14 DEC 2026");
    header.SetTime(L"10:00:00");
    header.SetSubmitter(L"@SUBMITTER1000@");
    header.SetSubmission(L"@SUBMISSION1000@");
    header.SetFile(L"family.ged");
    header.SetGEDCOMVersion(L"5.5.1");
    header.SetGEDCOMForm(L"LINEAGE-LINKED");
    header.SetCharacterSet(L"ANSEL");
    header.SetLanguage(L"German");
    header.SetReimport(L"TRUE");
    header.SetPlaceForm(L"City, County");
    // The line feed becomes a CONT line one level below NOTE, so this field covers continued text
    // in the header.
    header.SetNote(L"Exported\nfor Anna");
}

// Returns the pointer that the document hands back, so a caller can go on filling the record. The
// name comes out as a level 1 NAME line.
std::shared_ptr<IndividualRecord> AddPerson(LineageLinkageGedcom& document, const std::wstring& xref,
                                            const std::wstring& name) {
    auto person = document.AddIndividualRecord(std::make_shared<IndividualRecord>(xref));
    person->AddPersonalName()->SetNameValue(name);
    return person;
}

} // namespace

TEST(GEDCOMSerializerFrame, HeaderRecordsInKindOrderAndTrailerInUtf8) {
    LineageLinkageGedcom document;
    // SetHeader gives the document a header and returns it for filling; without that call no HEAD
    // record is written.
    FillExportHeader(*document.SetHeader());
    auto submission = document.SetSubmission();
    submission->SetXRef(L"@SUBMISSION1000@");
    submission->SetSubmitter(L"@SUBMITTER1000@");
    submission->SetFamilyFile(L"Miller");
    // Added out of order: the file sorts by kind, then by xref character by character.
    AddPerson(document, L"@INDIVIDUAL999@", L"Ren\u00e9 /M\u00fcller/");
    AddPerson(document, L"@INDIVIDUAL1000@", L"Anna /Stra\u00dfe/");
    auto note = document.AddNoteRecord(std::make_shared<NoteRecord>(L"@NOTE1000@"));
    note->SetID(L"1000");
    auto family = document.AddFamilyRecord(std::make_shared<FamilyRecord>(L"@FAMILY1000@"));
    // The link is written just as set: the expected INDI record of @INDIVIDUAL999@ has no FAMS
    // line pointing back to the family.
    family->SetHusband(L"@INDIVIDUAL999@");
    // An attribute record leaves no line of its own in the expected text.
    document.AddAttributeRecord(std::make_shared<AttributeRecord>(L"5"));
    CountingWaitWindow progress;

    // Character order puts @INDIVIDUAL1000@ before @INDIVIDUAL999@, because they first differ at 1
    // against 9 and length does not count. The literal is split after \x9f since a hex escape
    // takes every hex digit that follows, and the e of the name would become part of it.
    EXPECT_EQ(Serialize(document, CP_UTF8, &progress), "0 HEAD\r\n"
                                                       "1 SOUR Velmora 8\r\n"
                                                       "2 VERS 8.0.0\r\n"
                                                       "2 NAME Velmora\r\n"
                                                       "2 CORP Corvantis\r\n"
                                                       "1 DEST ANSTFILE\r\n"
                                                       "1 DATE 14 DEC 2026\r\n"
                                                       "2 TIME 10:00:00\r\n"
                                                       "1 SUBM @SUBMITTER1000@\r\n"
                                                       "1 SUBN @SUBMISSION1000@\r\n"
                                                       "1 FILE family.ged\r\n"
                                                       "1 GEDC\r\n"
                                                       "2 VERS 5.5.1\r\n"
                                                       "2 FORM LINEAGE-LINKED\r\n"
                                                       "1 CHAR UTF-8\r\n"
                                                       "1 LANG German\r\n"
                                                       "1 _REIMPORT TRUE\r\n"
                                                       "1 PLAC\r\n"
                                                       "2 FORM City, County\r\n"
                                                       "1 NOTE Exported\r\n"
                                                       "2 CONT for Anna\r\n"
                                                       "0 @SUBMISSION1000@ SUBN\r\n"
                                                       "1 SUBM @SUBMITTER1000@\r\n"
                                                       "1 FAMF Miller\r\n"
                                                       "0 @FAMILY1000@ FAM\r\n"
                                                       "1 HUSB @INDIVIDUAL999@\r\n"
                                                       "0 @INDIVIDUAL1000@ INDI\r\n"
                                                       "1 NAME Anna /Stra\xc3\x9f"
                                                       "e/\r\n"
                                                       "0 @INDIVIDUAL999@ INDI\r\n"
                                                       "1 NAME Ren\xc3\xa9 /M\xc3\xbcller/\r\n"
                                                       "0 @NOTE1000@ NOTE\r\n"
                                                       "1 _ID 1000\r\n"
                                                       "0 TRLR\r\n");
    // Four equals one family, two individuals and one note; the header, submission, attribute
    // record and trailer do not raise it.
    EXPECT_EQ(progress.steps, 4);
}

TEST(GEDCOMSerializerFrame, AnselFileIsAnselAndSaysSo) {
    LineageLinkageGedcom document;
    auto header = document.SetHeader();
    // The header names another set than the code page in use, so a CHAR line copied from the
    // header would fail the comparison.
    header->SetCharacterSet(L"UTF-8");
    header->SetGEDCOMVersion(L"5.5.1");
    AddPerson(document, L"@I1@", L"Ren\u00e9 /M\u00fcller/");
    AddPerson(document, L"@I2@", L"Anna /Stra\u00dfe/");
    // ANSEL writes each diacritic before its letter: acute 0xE2, diaeresis 0xE8; sharp s 0xCF.
    EXPECT_EQ(Serialize(document, CP_ANSEL), "0 HEAD\r\n"
                                             "1 GEDC\r\n"
                                             "2 VERS 5.5.1\r\n"
                                             "1 CHAR ANSEL\r\n"
                                             "0 @I1@ INDI\r\n"
                                             "1 NAME Ren\xe2"
                                             "e /M\xe8uller/\r\n"
                                             "0 @I2@ INDI\r\n"
                                             "1 NAME Anna /Stra\xcf"
                                             "e/\r\n"
                                             "0 TRLR\r\n");
}

TEST(GEDCOMSerializerFrame, HeaderSubLinesOnlyUnderTheirParents) {
    LineageLinkageGedcom document;
    auto header = document.SetHeader();
    header->SetTime(L"10:00");              // no DATE
    header->SetVersion(L"8.0.0");           // no SOUR
    header->SetCharacterSetVersion(L"1.0"); // CHAR comes from the code page
    header->SetPlaceForm(L"");
    // GEDC and CHAR are written though no setter asked for them, while TIME and the version of
    // SOUR vanish because their parent lines are not there. The character set version stays, since
    // the code page supplies the CHAR line it hangs under. The empty place form gives no PLAC
    // line.
    EXPECT_EQ(Serialize(document, CP_US_ASCII), "0 HEAD\r\n"
                                                "1 GEDC\r\n"
                                                "1 CHAR ASCII\r\n"
                                                "2 VERS 1.0\r\n"
                                                "0 TRLR\r\n");
    // With a code page that has no CHAR name, the header's own name is written.
    header->SetCharacterSet(L"MYSET");
    // Searching for one line keeps this check on the CHAR name alone; the same document is
    // serialized a second time with a changed header.
    EXPECT_NE(Serialize(document, 12345).find("1 CHAR MYSET\r\n"), std::string::npos);
}

TEST(GEDCOMSerializerFrame, EmptyDocumentIsTheTrailerAndAFailedStreamStopsTheRun) {
    LineageLinkageGedcom empty;
    EXPECT_EQ(Serialize(empty, CP_UTF8), "0 TRLR\r\n");

    LineageLinkageGedcom document;
    for (int i = 0; i < 5; ++i)
        AddPerson(document, L"@I" + std::to_wstring(i) + L"@", L"x");
    std::ostringstream out;
    // The bad bit is set before Accept, so no step may be counted. Serialize cannot be used here
    // because it expects a good stream at the end.
    out.setstate(std::ios::badbit);
    CountingWaitWindow progress;
    GEDCOMSerializerVisitor serializer;
    serializer.SetWriter(std::make_shared<GEDCOMWriter>());
    document.Accept(&serializer, &progress, &out, CP_UTF8);
    EXPECT_EQ(progress.steps, 0);
    // The level must be back at 0 after an early stop too, not only after a full walk.
    EXPECT_EQ(serializer.GetLevel(), 0);
}

TEST(GEDCOMSerializerFrame, EachCodePageWritesItsOwnBytes) {
    // Each text starts at the CHAR line, as HEAD and GEDC are the same for every row and are added
    // in the comparison. The sharp s takes two bytes in UTF-8 and one in Windows-1252; ASCII has
    // no such letter, so a question mark stands in its place.
    const std::pair<int, std::string> cases[] = {
        {CP_UTF8, "1 CHAR UTF-8\r\n0 @I1@ INDI\r\n1 NAME Stra\xc3\x9f"
                  "e\r\n"},
        {CP_WINDOWS_1252, "1 CHAR ANSI\r\n0 @I1@ INDI\r\n1 NAME Stra\xdf"
                          "e\r\n"},
        {CP_US_ASCII, "1 CHAR ASCII\r\n0 @I1@ INDI\r\n1 NAME Stra?e\r\n"},
    };
    for (const auto& [codePage, expected] : cases) {
        LineageLinkageGedcom document;
        document.SetHeader();
        AddPerson(document, L"@I1@", L"Stra\u00dfe");
        EXPECT_EQ(Serialize(document, codePage), "0 HEAD\r\n1 GEDC\r\n" + expected + "0 TRLR\r\n")
            << codePage;
    }
    // Without a stream the document is walked and nothing is kept.
    LineageLinkageGedcom document;
    AddPerson(document, L"@I1@", L"x");
    GEDCOMSerializerVisitor serializer;
    // No writer was set, yet GetWriter must return a usable one, whose text is empty after the
    // walk.
    document.Accept(&serializer);
    EXPECT_EQ(serializer.GetWriter()->GetText(), L"");
}
