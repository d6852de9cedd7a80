// Files of other programs: what they hold that the program used to lose or change on import, or
// on the way back through an export and a re-import.

#include "tests/gedcom/roundtrip/RoundTripFixture.h"

#include "gedcom/log/GedcomTexts.h"
#include "model/attachments/CMedia.h"
#include "model/dates/CDate.h"
#include "model/events/CEventType.h"
#include "model/events/EventTypes.h"
#include "model/persons/CPersonNames.h"
#include "tests/support/TestData.h"

namespace {

class ForeignFilesTest : public RoundTripTest {
protected:
    // The warnings of the log the import shows, in its detailed mode.
    void ShowGedcomLog(const std::shared_ptr<GEDCOMParser::GedcomLog>& log) override {
        RoundTripTest::ShowGedcomLog(log);
        warnings.clear();
        for (const auto& entry : *log->GetWarnings())
            warnings.push_back(entry->Message());
        notUsed.clear();
        for (const auto& list : {log->GetUnrecognizedTags(), log->GetUnfilledTags(), log->GetExtraTags()})
            for (const auto& entry : *list)
                notUsed.push_back(entry->lines ? entry->lines->Line().GetTag() : entry->Message());
    }

    // Imports the records (between a UTF-8 header and the trailer) into a new family, as the
    // import command does, and links the family.
    bool ImportRecords(const std::string& records) {
        if (!ImportText("0 HEAD\n1 GEDC\n2 VERS 5.5.1\n2 FORM LINEAGE-LINKED\n1 CHAR UTF-8\n" + records +
                        "0 TRLR\n"))
            return false;
        InitializeImported();
        return true;
    }
    // Exports the family and imports the file again; the family must come back as it was.
    std::string RoundTrip() {
        const auto before = Describe();
        const std::string file = Export(folder.Path() / ("round" + std::to_string(++rounds)) / "round.ged");
        EXPECT_TRUE(Import(folder.Path() / ("round" + std::to_string(rounds)) / "round.ged"));
        EXPECT_EQ(Difference(before, Describe()), "");
        return file;
    }

    CPersonNames* NameOf(const std::wstring& given) {
        for (IFamilyObject* record : *family->m_Names.GetArray()) {
            auto* name = static_cast<CPersonNames*>(record);
            if (name->IsLive() && name->GetGivenNames() == given)
                return name;
        }
        return nullptr;
    }
    CPerson* PersonOf(const std::wstring& given) {
        CPersonNames* name = NameOf(given);
        return name ? family->GetPersonByID(name->m_nIndividualID) : nullptr;
    }
    // The first date of the person's first event of the type.
    CDate* EventDate(const std::wstring& given, int eventType) {
        CPerson* person = PersonOf(given);
        if (!person)
            return nullptr;
        for (IFamilyObject* record : *family->m_Events.GetArray()) {
            auto* event = static_cast<CEventF*>(record);
            if (event->IsLive() && event->referenced_object_type_id == OBJECT_PERSON &&
                event->referenced_object_id == person->m_nID && event->event_type_id == eventType)
                return family->GetDateByID(event->date1_id);
        }
        return nullptr;
    }
    bool Warned(int code) const { return WarnedOf(code, ""); }
    // A warning of the code whose text (the line it names, for one) holds what.
    bool WarnedOf(int code, const std::string& what) const {
        const std::wstring text = GEDCOMParser::LoadGedcomText(GEDCOMParser::GedcomWarningTextId(code));
        const std::wstring part = FromUtf8(what);
        return std::any_of(warnings.begin(), warnings.end(), [&](const std::wstring& warning) {
            return warning.rfind(text, 0) == 0 && warning.find(part) != std::wstring::npos;
        });
    }
    static bool Holds(const std::string& file, const std::string& line) {
        return file.find("\n" + line + "\r\n") != std::string::npos;
    }
    // How often the text stands in the file.
    static std::size_t Count(const std::string& file, const std::string& text) {
        std::size_t count = 0;
        for (std::size_t at = file.find(text); at != std::string::npos; at = file.find(text, at + 1))
            ++count;
        return count;
    }

    // A DATE value of a file, the DATE value the program's exports write for it after the family
    // was saved and opened again, whether the detailed log names its line, and the values of the
    // family's date.
    struct DateCase {
        const char* date;
        const char* written;
        bool named;
        int year = 0, month = 0, day = 0, qualifier = DATE_TYPE_NONE, relation = DATE_FORMAT_NONE;
    };
    // Each value on a birth of its own, imported, saved, opened again from the family file and
    // exported, for other programs and for a re-import, which gives the same family.
    void ExpectDatesThroughTheFamilyFile(const std::vector<DateCase>& cases) {
        std::string records;
        for (std::size_t i = 0; i < cases.size(); ++i)
            records += "0 @I" + std::to_string(i) + "@ INDI\n1 NAME D" + std::to_string(i) +
                       " /Date/\n1 BIRT\n2 DATE " + cases[i].date + "\n";
        ASSERT_TRUE(ImportRecords(records));
        for (const DateCase& c : cases)
            EXPECT_EQ(WarnedOf(GEDCOMParser::GW_DATE_READ_IN_PART, "value \"" + std::string(c.date) + "\""),
                      c.named)
                << c.date;
        ASSERT_TRUE(SaveAndReopen());
        for (std::size_t i = 0; i < cases.size(); ++i) {
            const DateCase& c = cases[i];
            const CDate* date = EventDate(L"D" + std::to_wstring(i), EVENT_TYPE_BIRTH);
            ASSERT_NE(date, nullptr) << c.date;
            EXPECT_EQ(date->m_nYear, c.year) << c.date;
            EXPECT_EQ(date->m_nMonth, c.month) << c.date;
            EXPECT_EQ(date->m_nDay, c.day) << c.date;
            EXPECT_EQ(date->m_nDateTypeID, c.qualifier) << c.date;
            EXPECT_EQ(date->m_nDateFormatID, c.relation) << c.date;
        }
        const std::string forOthers =
            Export(folder.Path() / ("others" + std::to_string(++rounds)) / "others.ged", true);
        const std::string own = RoundTrip();
        for (const DateCase& c : cases) {
            EXPECT_TRUE(Holds(forOthers, "2 DATE " + std::string(c.written))) << c.date;
            EXPECT_TRUE(Holds(own, "2 DATE " + std::string(c.written))) << c.date;
        }
    }

    std::vector<std::wstring> warnings;
    std::vector<std::wstring> notUsed;
    int rounds = 0;
};

// Dual years keep their year and their text; a day whose month cannot be read is kept in the
// text, never read as a month or a year.
TEST_F(ForeignFilesTest, DatesKeepTheirYearAndWhatTheirNumbersCannotHold) {
    struct Case {
        const char* date;
        int year, month, day, qualifier;
        const wchar_t* text; // the date's text as the export writes it back
        bool warned;         // part of the value could not be read
    };
    const Case cases[] = {
        {"1708/9", 1709, 0, 0, DATE_TYPE_NONE, L"1708/09", false},
        {"ABT 1604/5", 1605, 0, 0, DATE_TYPE_ABOUT, L"ABT 1604/05", false},
        {"8 JAN 1699/00", 1700, 1, 8, DATE_TYPE_NONE, L"8 JAN 1699/00", false},
        {"1763/65", 1763, 0, 0, DATE_TYPE_NONE, L"INT 1763 (1763/65)", true},
        {"1647/16", 1647, 0, 0, DATE_TYPE_NONE, L"INT 1647 (1647/16)", true},
        {"28 SPE 1611", 1611, 0, 0, DATE_TYPE_NONE, L"INT 1611 (28 SPE 1611)", true},
        {"31 484", 484, 0, 0, DATE_TYPE_NONE, L"INT 484 (31 484)", true},
        {"ABT 3 MAY 1750 or later", 1750, 5, 3, DATE_TYPE_NONE, L"INT 3 MAY 1750 (ABT 3 MAY 1750 or later)",
         true},
        {"@#DJULIAN@ 12 MAR 1700", 1700, 3, 12, DATE_TYPE_NONE, L"@#DJULIAN@ 12 MAR 1700", false},
        {"(before the great flood)", 0, 0, 0, DATE_TYPE_NONE, L"(before the great flood)", false},
        {"INT 1900 (about the time of the war)", 1900, 0, 0, DATE_TYPE_NONE,
         L"INT 1900 (about the time of the war)", false},
        {"12 MAR 1900", 1900, 3, 12, DATE_TYPE_NONE, L"", false},
        {"12.03.1900", 1900, 0, 0, DATE_TYPE_NONE, L"INT 1900 (12.03.1900)", true},
        // A year outside its calendar leaves no date to keep: the value stays as a phrase.
        {"@#DFRENCH R@ 30 FRUC 0", 0, 0, 0, DATE_TYPE_NONE, L"(@#DFRENCH R@ 30 FRUC 0)", true},
        {"@#DFRENCH R@ 1 VEND 15", 0, 0, 0, DATE_TYPE_NONE, L"(@#DFRENCH R@ 1 VEND 15)", true},
        {"@#DHEBREW@ 1 TSH 0", 0, 0, 0, DATE_TYPE_NONE, L"(@#DHEBREW@ 1 TSH 0)", true},
        {"@#DHEBREW@ 1 TSH 10000", 0, 0, 0, DATE_TYPE_NONE, L"(@#DHEBREW@ 1 TSH 10000)", true},
        {"ABT @#DHEBREW@ 1 TSH 0", 0, 0, 0, DATE_TYPE_NONE, L"(ABT @#DHEBREW@ 1 TSH 0)", true},
        // A day without its year is no year 1; a month as a number may be the day.
        {"1 JAN", 0, 0, 0, DATE_TYPE_NONE, L"(1 JAN)", true},
        {"12 1900", 1900, 0, 0, DATE_TYPE_NONE, L"INT 1900 (12 1900)", true},
        {"JAN 1", 1, 1, 0, DATE_TYPE_NONE, L"", false},
    };
    std::string records;
    int i = 0;
    for (const Case& c : cases) {
        const std::string n = std::to_string(++i);
        records += "0 @I" + n + "@ INDI\n1 NAME P" + n + " /Date/\n1 BIRT\n2 DATE " + c.date + "\n";
    }
    ASSERT_TRUE(ImportRecords(records));
    i = 0;
    for (const Case& c : cases) {
        const CDate* date = EventDate(L"P" + std::to_wstring(++i), EVENT_TYPE_BIRTH);
        ASSERT_NE(date, nullptr) << c.date;
        EXPECT_EQ(date->m_nYear, c.year) << c.date;
        EXPECT_EQ(date->m_nMonth, c.month) << c.date;
        EXPECT_EQ(date->m_nDay, c.day) << c.date;
        EXPECT_EQ(date->m_nDateTypeID, c.qualifier) << c.date;
        EXPECT_EQ(date->GetOriginalText(), c.text) << c.date;
        EXPECT_NE(date->m_nValidity, DATE_INVALID) << c.date;
        // The warning names the line of the value.
        EXPECT_EQ(WarnedOf(GEDCOMParser::GW_DATE_READ_IN_PART, "value \"" + std::string(c.date) + "\""),
                  c.warned)
            << c.date;
    }
    const std::string file = RoundTrip();
    EXPECT_TRUE(Holds(file, "2 DATE 1708/09"));
    EXPECT_TRUE(Holds(file, "2 DATE INT 1611 (28 SPE 1611)"));
    EXPECT_TRUE(Holds(file, "2 DATE 12 MAR 1900"));
    EXPECT_EQ(file.find("DATE 9\r"), std::string::npos);
    EXPECT_FALSE(Warned(GEDCOMParser::GW_DATE_READ_IN_PART)) << "what the export writes reads back whole";

    // A date changed in the program no longer has the text of the file.
    CDate* date = EventDate(L"P1", EVENT_TYPE_BIRTH);
    ASSERT_NE(date, nullptr);
    date->SetDate(1710, 0, 0);
    EXPECT_EQ(date->GetOriginalText(), L"");
    EXPECT_TRUE(Holds(Export(folder.Path() / "changed" / "round.ged"), "2 DATE 1710"));
}

// A date of a phrase alone, or of words that give no date that exists, is kept as a phrase through
// the family file: saved, opened again and exported.
TEST_F(ForeignFilesTest, ADateOfTextAloneSurvivesTheFamilyFile) {
    ExpectDatesThroughTheFamilyFile({
        {"(before the great flood)", "(before the great flood)", false},
        {"(killed in the Great War)", "(killed in the Great War)", false},
        {"Unknown", "(Unknown)", true},
        {"1 JAN", "(1 JAN)", true},
        {"@#DHEBREW@ 1 TSH 10000", "(@#DHEBREW@ 1 TSH 10000)", true},
        {"@#DFRENCH R@ 30 FRUC 0", "(@#DFRENCH R@ 30 FRUC 0)", true},
        {"@#DROMAN@ 12 AD 5", "(@#DROMAN@ 12 AD 5)", true},
    });
}

// A word that is no word of the date grammar is read as no other word: the value is kept whole as
// a phrase, with the date its date words give by themselves, never a relation, qualifier or month
// made of what is left.
TEST_F(ForeignFilesTest, WordsOutsideTheDateGrammarAreNotReadAsOtherWords) {
    ExpectDatesThroughTheFamilyFile({
        {"BETWEEN 1900 AND 1910", "(BETWEEN 1900 AND 1910)", true},
        {"12 Janvier 1900", "INT 1900 (12 Janvier 1900)", true, 1900},
        {"5 Octobre 1900", "INT 1900 (5 Octobre 1900)", true, 1900},
        {"BEFORE 1900", "INT 1900 (BEFORE 1900)", true, 1900},
        {"AFTER 1900", "INT 1900 (AFTER 1900)", true, 1900},
        {"ESTIMATED 1900", "INT 1900 (ESTIMATED 1900)", true, 1900},
        {"WFT Est. 1820-1850", "(WFT Est. 1820-1850)", true},
        {"circa 3 MAR 1850", "INT 3 MAR 1850 (circa 3 MAR 1850)", true, 1850, 3, 3},
        {"AND 1910", "INT 1910 (AND 1910)", true, 1910},
        {"1900 AND 1910", "(1900 AND 1910)", true},
        // The words the grammar reads, in the forms it forgives, stay read.
        {"Abt. 3 Mar. 1850", "ABT 3 MAR 1850", false, 1850, 3, 3, DATE_TYPE_ABOUT},
        {"bet 1900 and 1910", "BET 1900 AND 1910", false, 1900, 0, 0, DATE_TYPE_NONE, DATE_FORMAT_AFTER},
        {"3 Oktober 1900", "3 OCT 1900", false, 1900, 10, 3},
    });
}

// Signs, phrases and numbers that the grammar has no place for are not dropped without a word: the
// value is kept as the file wrote it and the log names the line.
TEST_F(ForeignFilesTest, DatesAreNotChangedWithoutAWord) {
    ExpectDatesThroughTheFamilyFile({
        {"1851?", "INT 1851 (1851?)", true, 1851},
        {"ABT 1860 (or so)", "INT 1860 (ABT 1860 (or so))", true, 1860},
        {"12/03/1870", "INT 1870 (12/03/1870)", true, 1870},
        {"1900-03-12", "INT 1900 (1900-03-12)", true, 1900},
        {"~1850", "INT 1850 (~1850)", true, 1850},
        {"1056/1060", "INT 1056 (1056/1060)", true, 1056},
        {"31 FEB 1900", "31 FEB 1900", true, 1900, 2},
        // A range with qualifiers, which GEDCOM writes without them, keeps its text.
        {"BET ABT 1900 AND 1910", "BET ABT 1900 AND 1910", false, 1900, 0, 0, DATE_TYPE_ABOUT,
         DATE_FORMAT_AFTER},
        // The program's older files write a year before the era with a minus.
        {"-500", "500 B.C.", false, -500},
    });
}

// A NUL byte is dropped and the rest of its line read; a byte that is not UTF-8 in a UTF-8 file is
// read as the Windows-1252 letter it most likely is. Each such line is named in the log.
TEST_F(ForeignFilesTest, BadBytesAreReadAndNamed) {
    using namespace std::string_literals;
    struct Case {
        std::string line;     // below the person's NAME
        const wchar_t* place; // the birth's place, where the line gives it
        int warning;          // 0 for none
    };
    const Case cases[] = {
        {"1 BIRT\n2 PLAC Ul\0m\n"s, L"Ulm", GEDCOMParser::GW_LINE_NUL_BYTES},
        {"1 BIRT\n2 PLAC M\xFCnchen\n", L"M\u00FCnchen", GEDCOMParser::GW_LINE_BYTES_NOT_UTF8},
        {"1 BIRT\n2 PLAC \x80 Gro\xDF\n", L"\uFFFD Gro\u00DF", GEDCOMParser::GW_LINE_BYTES_NOT_UTF8},
        {"1 BIRT\n2 PLAC J\xC3\xBClich\n", L"J\u00FClich", 0},
    };
    std::string records = "0 @I0@ INDI\n1 NAME Ann\0a /Sm\0ith/\n1 BIRT\n2 DATE 1 JAN\0 1900\n"s;
    int n = 0;
    for (const Case& c : cases) {
        const std::string id = std::to_string(++n);
        records += "0 @I" + id + "@ INDI\n1 NAME P" + id + " /Bytes/\n" + c.line;
    }
    ASSERT_TRUE(ImportRecords(records));
    const CPersonNames* anna = NameOf(L"Anna");
    ASSERT_NE(anna, nullptr);
    EXPECT_EQ(anna->GetSurname(), L"Smith");
    const CDate* birth = EventDate(L"Anna", EVENT_TYPE_BIRTH);
    ASSERT_NE(birth, nullptr);
    EXPECT_EQ(birth->m_nYear, 1900);
    EXPECT_EQ(birth->m_nDay, 1);
    EXPECT_TRUE(WarnedOf(GEDCOMParser::GW_LINE_NUL_BYTES, "value \"Anna /Smith/\""));
    EXPECT_TRUE(WarnedOf(GEDCOMParser::GW_LINE_NUL_BYTES, "value \"1 JAN 1900\""));
    n = 0;
    for (const Case& c : cases) {
        ++n;
        const CPerson* person = PersonOf(L"P" + std::to_wstring(n));
        ASSERT_NE(person, nullptr);
        std::wstring place;
        for (IFamilyObject* record : *family->m_Events.GetArray()) {
            const auto* event = static_cast<CEventF*>(record);
            if (event->referenced_object_id == person->m_nID && event->event_type_id == EVENT_TYPE_BIRTH)
                if (CAddress* address = family->m_Addresses.GetByID(event->address_id, true))
                    place = family->m_Addresses.GetPlaceText(address);
        }
        EXPECT_EQ(place, c.place) << c.line;
        if (c.warning != 0) {
            EXPECT_TRUE(WarnedOf(c.warning, ToUtf8(std::wstring(L"value \"") + c.place + L"\""))) << c.line;
        }
    }
    EXPECT_EQ(std::count_if(
                  warnings.begin(), warnings.end(),
                  [](const std::wstring& warning) { return warning.find(L"UTF-8") != std::wstring::npos; }),
              2);
    const std::string file = RoundTrip();
    EXPECT_TRUE(Holds(file, "3 CITY M\xC3\xBCnchen"));
}

// The text after the surname is the name's suffix.
TEST_F(ForeignFilesTest, ANameKeepsTheSuffixAfterItsSurname) {
    ASSERT_TRUE(ImportRecords("0 @I1@ INDI\n1 NAME William Jefferson /Blythe/ II\n"
                              "0 @I2@ INDI\n1 NAME Alpha /Name/I\n0 @I3@ INDI\n1 NAME Beta /Name/II\n"
                              "0 @I4@ INDI\n1 NAME John /Smith/ jr.\n"
                              "0 @I5@ INDI\n1 NAME Karl /Stamm/ III\n2 NSFX Senior\n"));
    const struct {
        const wchar_t* given;
        const wchar_t* surname;
        const wchar_t* suffix;
    } expected[] = {{L"William Jefferson", L"Blythe", L"II"},
                    {L"Alpha", L"Name", L"I"},
                    {L"Beta", L"Name", L"II"},
                    {L"John", L"Smith", L"jr."},
                    {L"Karl", L"Stamm", L"Senior"}};
    for (const auto& e : expected) {
        const CPersonNames* name = NameOf(e.given);
        ASSERT_NE(name, nullptr) << e.given;
        EXPECT_EQ(name->GetSurname(), e.surname) << e.given;
        EXPECT_EQ(name->GetSuffix(), e.suffix) << e.given;
    }
    const std::string file = RoundTrip();
    EXPECT_TRUE(Holds(file, "1 NAME William Jefferson /Blythe/ II"));
}

// Records without an xref take an identity that no other record has.
TEST_F(ForeignFilesTest, ARecordWithoutXRefTakesAnIdentityOfItsOwn) {
    ASSERT_TRUE(ImportRecords("0 INDI\n1 NAME N /Noxref/\n0 @1@ INDI\n1 NAME C /Three/\n"
                              "0 INDI\n1 NAME M /Noxref/\n0 @2@ INDI\n1 NAME D /Four/\n"
                              "0 @F1@ FAM\n1 HUSB @1@\n1 WIFE @2@\n"));
    EXPECT_EQ(Persons(), 4);
    for (const wchar_t* given : {L"N", L"C", L"M", L"D"})
        EXPECT_NE(PersonOf(given), nullptr) << given;
    ASSERT_NE(PersonOf(L"C"), nullptr);
    ASSERT_NE(PersonOf(L"D"), nullptr);
    // The family names the records of the file, not the ones without xref.
    EXPECT_EQ(Relationships(RELATIONSHIP_PARTNERSHIP), 1);
    for (IFamilyObject* record : *family->m_Relationships.GetArray()) {
        const auto* couple = static_cast<CRelationship*>(record);
        if (couple->IsLive() && couple->IsPartnership()) {
            EXPECT_EQ(couple->m_nIndividualFrom, PersonOf(L"C")->m_nID);
            EXPECT_EQ(couple->m_nIndividualTo, PersonOf(L"D")->m_nID);
        }
    }
    RoundTrip();
}

// A person with a sex and nothing else is still a person.
TEST_F(ForeignFilesTest, AnIndividualWithOnlyASexIsAPerson) {
    ASSERT_TRUE(ImportRecords("0 @I1@ INDI\n1 SEX M\n0 @I2@ INDI\n1 SEX X\n"));
    EXPECT_EQ(Persons(), 2);
    std::vector<int> genders;
    for (IFamilyObject* record : *family->m_Individuals.GetArray())
        if (record->IsLive())
            genders.push_back(static_cast<CPerson*>(record)->m_nGender);
    std::sort(genders.begin(), genders.end());
    EXPECT_EQ(genders, (std::vector<int>{GENDER_MALE, GENDER_UNKNOWN}));
    RoundTrip();
}

// A record without lines is kept (a person with no name is still a person) or named in the log;
// what stands under a pointer to no record is logged; a continuation keeps its trailing blanks.
TEST_F(ForeignFilesTest, EmptyRecordsVoidPointersAndBlanksAreKeptOrLogged) {
    ASSERT_TRUE(ImportRecords("0 @I1@ INDI\n1 NAME Anna /Berg/\n"
                              "1 NOTE Line one   \n2 CONT   indented   \n2 CONT last\n"
                              "1 FAMC @VOID@\n2 PEDI adopted\n1 FAMS @VOID@\n"
                              "0 @I3@ INDI\n"
                              "0 @I4@ INDI\n1 _WITNESS TRUE\n"
                              "0 @F1@ FAM\n1 WIFE @I1@\n1 CHIL @VOID@\n2 _ACTUAL TRUE\n1 MARR\n2 DATE 1900\n"
                              "1 SOUR @VOID@\n2 PAGE 12\n"));
    EXPECT_EQ(Persons(), 2) << "Anna and the person of whom nothing is known";
    EXPECT_TRUE(WarnedOf(GEDCOMParser::GW_RECORD_NOT_KEPT, "@I4@"));
    std::sort(notUsed.begin(), notUsed.end());
    EXPECT_EQ(notUsed, (std::vector<std::wstring>{L"CHIL", L"FAMC", L"SOUR"}));
    ASSERT_EQ(family->m_Notes.GetCount(), 1);
    EXPECT_EQ(std::wstring(family->m_Notes.Item(0)->GetText()), L"Line one\n  indented   \nlast");
    const std::string file = RoundTrip();
    EXPECT_TRUE(Holds(file, "1 CONT   indented   "));
    EXPECT_EQ(Count(file, "@ INDI\r\n"), 2u);
}

// A person who is the own child, or two persons each the other's child, cannot be: the import
// names each ring of them in the log and keeps the relationships as the file gives them.
TEST_F(ForeignFilesTest, ImpossibleRelationshipsAreNamedAndKept) {
    ASSERT_TRUE(ImportRecords("0 @I1@ INDI\n1 NAME Lena /Kurz/\n1 SEX F\n"
                              "0 @I2@ INDI\n1 NAME Hans /Adler/\n1 SEX M\n"
                              "0 @I3@ INDI\n1 NAME Otto /Adler/\n1 SEX M\n"
                              "0 @I4@ INDI\n1 NAME Jan /Adler/\n1 SEX M\n"
                              "0 @F1@ FAM\n1 WIFE @I1@\n1 CHIL @I1@\n"
                              "0 @F2@ FAM\n1 HUSB @I3@\n1 CHIL @I2@\n"
                              "0 @F3@ FAM\n1 HUSB @I2@\n1 CHIL @I3@\n1 CHIL @I4@\n"));
    const std::wstring ring = GEDCOMParser::LoadGedcomText(
        GEDCOMParser::GedcomWarningTextId(GEDCOMParser::GW_IMPOSSIBLE_RELATIONSHIP));
    std::vector<std::wstring> named;
    for (const std::wstring& warning : warnings)
        if (warning.rfind(ring, 0) == 0)
            named.push_back(warning.substr(ring.size() + 1));
    std::sort(named.begin(), named.end());
    EXPECT_EQ(named, (std::vector<std::wstring>{L"Hans Adler \u2192 Otto Adler \u2192 Hans Adler",
                                                L"Lena Kurz \u2192 Lena Kurz"}));
    EXPECT_EQ(Relationships(RELATIONSHIP_CHILD), 4) << "every child link is kept";
    RoundTrip();
}

// A family with two husbands (or two wives) keeps every partner linked.
TEST_F(ForeignFilesTest, AFamilyWithTwoHusbandsKeepsBothLinked) {
    ASSERT_TRUE(ImportRecords("0 @I1@ INDI\n1 NAME Adam /A/\n1 SEX M\n0 @I2@ INDI\n1 NAME Bert /B/\n1 SEX M\n"
                              "0 @I3@ INDI\n1 NAME Cora /C/\n1 SEX F\n0 @I4@ INDI\n1 NAME Dora /A/\n1 SEX F\n"
                              "0 @I5@ INDI\n1 NAME Emil /E/\n1 SEX M\n0 @I6@ INDI\n1 NAME Fred /F/\n1 SEX M\n"
                              "0 @F1@ FAM\n1 HUSB @I1@\n1 HUSB @I2@\n1 WIFE @I3@\n1 CHIL @I4@\n"
                              "1 MARR\n2 DATE 1900\n"
                              "0 @F2@ FAM\n1 HUSB @I5@\n1 HUSB @I6@\n"));
    EXPECT_TRUE(Warned(GEDCOMParser::GW_FAMILY_FURTHER_PARTNER));
    std::vector<std::pair<int, int>> couples;
    int children = 0;
    for (IFamilyObject* record : *family->m_Relationships.GetArray()) {
        const auto* r = static_cast<CRelationship*>(record);
        if (r->IsLive() && r->IsPartnership())
            couples.emplace_back(r->m_nIndividualFrom, r->m_nIndividualTo);
        else if (r->IsLive())
            ++children;
    }
    std::sort(couples.begin(), couples.end());
    const int a = PersonOf(L"Adam")->m_nID, b = PersonOf(L"Bert")->m_nID, c = PersonOf(L"Cora")->m_nID;
    const int e = PersonOf(L"Emil")->m_nID, f = PersonOf(L"Fred")->m_nID;
    EXPECT_EQ(couples, (std::vector<std::pair<int, int>>{{a, c}, {b, c}, {e, f}}));
    EXPECT_EQ(children, 1) << "the children and events stay with the first couple";
    EXPECT_EQ(Persons(true), 6) << "no placeholder partner";
    RoundTrip();
}

// A file named by an address stays an address.
TEST_F(ForeignFilesTest, AFileThatIsAnAddressStaysOne) {
    ASSERT_TRUE(
        ImportRecords("0 @I1@ INDI\n1 NAME A /B/\n1 OBJE @M1@\n1 OBJE\n2 FILE http://example.org/b.png\n"
                      "2 FORM png\n0 @M1@ OBJE\n1 FILE https://example.org/pictures/a.jpg\n2 FORM jpg\n"));
    std::vector<std::wstring> links;
    for (IFamilyObject* record : *family->m_Multimedia.GetArray())
        links.push_back(static_cast<CMedia*>(record)->GetLink());
    std::sort(links.begin(), links.end());
    EXPECT_EQ(links, (std::vector<std::wstring>{L"http://example.org/b.png",
                                                L"https://example.org/pictures/a.jpg"}));
    const std::string file = RoundTrip();
    EXPECT_TRUE(Holds(file, "1 FILE https://example.org/pictures/a.jpg"));
}

// A FILE with a URI scheme is an address, never a path; the format comes from the path's extension
// (an address's query and fragment are none of it), and a FORM the file gives goes back out.
TEST_F(ForeignFilesTest, MediaAddressesAndFormatsStayAsGiven) {
    struct Case {
        const char* lines; // of the OBJE record
        const char* file;  // the FILE value written back, or null where it is a path
        const char* form;  // the FORM written back
        int kind;
    };
    const Case cases[] = {
        {"1 FILE mailto:someone@example.org\n", "mailto:someone@example.org", "TXT", MEDIA_KIND_DOCUMENT},
        {"1 FILE urn:isbn:0451450523\n2 FORM book\n", "urn:isbn:0451450523", "BOOK", MEDIA_KIND_OTHER},
        {"1 FILE https://example.org/pictures/a.jpg?size=2#top\n",
         "https://example.org/pictures/a.jpg?size=2#top", "JPG", MEDIA_KIND_PICTURE},
        {"1 FILE http://example.com?with=args#and-frags\n", "http://example.com?with=args#and-frags", "TXT",
         MEDIA_KIND_DOCUMENT},
        {"1 FILE scan\n2 FORM image/bmp\n", nullptr, "IMAGE/BMP", MEDIA_KIND_PICTURE},
        {"1 FILE photo.jpg\n2 FORM jpeg\n", nullptr, "JPEG", MEDIA_KIND_PICTURE},
    };
    std::string records = "0 @I1@ INDI\n1 NAME A /B/\n";
    for (std::size_t i = 1; i <= std::size(cases); ++i)
        records += "1 OBJE @M" + std::to_string(i) + "@\n";
    int n = 0;
    for (const Case& c : cases)
        records += "0 @M" + std::to_string(++n) + "@ OBJE\n" + c.lines;
    ASSERT_TRUE(ImportRecords(records));
    std::vector<std::pair<std::wstring, int>> media;
    for (IFamilyObject* record : *family->m_Multimedia.GetArray()) {
        const auto* medium = static_cast<CMedia*>(record);
        media.emplace_back(medium->GetLink(), medium->m_nKind);
    }
    const std::string file = RoundTrip();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        if (c.file) {
            EXPECT_TRUE(std::any_of(media.begin(), media.end(), [&](const auto& medium) {
                return medium.first == FromUtf8(c.file) && medium.second == c.kind;
            }));
            // Written as GEDCOM writes an "@" in a value.
            std::string written;
            for (const char* p = c.file; *p; ++p)
                written += *p == '@' ? std::string("@@") : std::string(1, *p);
            EXPECT_TRUE(Holds(file, "1 FILE " + written + "\r\n2 FORM " + c.form));
        } else {
            EXPECT_TRUE(file.find(std::string("\r\n2 FORM ") + c.form + "\r\n") != std::string::npos);
        }
    }
    RoundTrip();
}

// A pointer to nothing makes no link, and the export never points to a record it does not write.
TEST_F(ForeignFilesTest, APointerToNothingMakesNoLink) {
    ASSERT_TRUE(ImportRecords("0 @I1@ INDI\n1 NAME A /B/\n1 SEX M\n0 @I2@ INDI\n1 NAME C /B/\n1 SEX F\n"
                              "0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n1 CHIL @VOID@\n1 CHIL @I9@\n"));
    int links = 0;
    for (IFamilyObject* record : *family->m_Relationships.GetArray())
        links += record->IsLive() && static_cast<CRelationship*>(record)->IsChildLink();
    EXPECT_EQ(links, 0);
    const std::string file = RoundTrip();
    EXPECT_EQ(file.find("CHIL"), std::string::npos);
    EXPECT_EQ(UnwrittenPointers(file), "");
}

// A file without GEDCOM data is said to be one, never imported as an empty family.
TEST_F(ForeignFilesTest, AFileWithoutGedcomDataIsReported) {
    for (const char* text :
         {"", "\n\n", "This is a letter, not a family.\nKind regards\n", "1 NAME A /B/\n"}) {
        ui.messages.clear();
        const int shown = logsShown;
        EXPECT_EQ(ImportText(text), nullptr) << text;
        EXPECT_EQ(logsShown, shown) << "never reported as completed";
        ASSERT_EQ(ui.messages.size(), 1u) << text;
        // The session tells such a file apart before it gives up the open family for it.
        EXPECT_NE(ui.messages[0].text.find(L"is not a GEDCOM file"), std::wstring::npos) << text;
    }
    // A file without header that holds records is read.
    EXPECT_NE(ImportText("0 @I1@ INDI\n1 NAME John /Doe/\n0 TRLR\n"), nullptr);
    EXPECT_EQ(Persons(), 1);
}

// The kind of a medium follows one rule both ways: the file's extension when the program knows
// it, else the format.
TEST_F(ForeignFilesTest, AMediumKeepsItsKindThroughAnExport) {
    ASSERT_TRUE(
        ImportRecords("0 @I1@ INDI\n1 NAME A /B/\n1 OBJE @M1@\n1 OBJE @M2@\n1 OBJE @M3@\n1 OBJE @M4@\n"
                      "0 @M1@ OBJE\n1 FILE sound.aif\n2 FORM aiff\n"
                      "0 @M2@ OBJE\n1 FILE letter.pdf\n2 FORM jpg\n"
                      "0 @M3@ OBJE\n1 FILE photo.jpg\n2 FORM image/jpeg\n"
                      "0 @M4@ OBJE\n1 FILE scan\n2 FORM image/png\n"));
    std::map<std::wstring, int> kinds;
    for (IFamilyObject* record : *family->m_Multimedia.GetArray()) {
        const auto* medium = static_cast<CMedia*>(record);
        kinds[std::filesystem::path(medium->GetLink()).filename().wstring()] = medium->m_nKind;
    }
    EXPECT_EQ(kinds, (std::map<std::wstring, int>{{L"letter.pdf", MEDIA_KIND_DOCUMENT},
                                                  {L"photo.jpg", MEDIA_KIND_PICTURE},
                                                  {L"scan", MEDIA_KIND_PICTURE},
                                                  {L"sound.aif", MEDIA_KIND_AUDIO}}));
    RoundTrip();
    RoundTrip();
}

// A fact keeps what it is (its TYPE) and the fact itself; so does what an EVEN says in its value,
// and a family's FACT is a fact of the couple, each written back where it came from.
TEST_F(ForeignFilesTest, AFactOrAnEventKeepsItsDescription) {
    struct Case {
        const char* record; // "INDI" or "FAM"
        const char* lines;
        const wchar_t* description;
        const char* written;
    };
    const Case cases[] = {
        {"INDI", "1 FACT fact\n2 TYPE fact type\n", L"fact type: fact", "1 FACT fact\r\n2 TYPE fact type"},
        {"INDI", "1 EVEN Went to sea\n2 TYPE Voyage\n", L"Voyage: Went to sea",
         "1 EVEN Went to sea\r\n2 TYPE Voyage"},
        // Without a TYPE the description has nothing to tell apart from: it goes back as the
        // TYPE, GEDCOM's place for what an event is.
        {"INDI", "1 EVEN Went\n2 CONC  to Java\n", L"Went to Java", "1 EVEN\r\n2 TYPE Went to Java"},
        {"INDI", "1 EVEN\n2 TYPE Voyage home\n", L"Voyage home", "1 EVEN\r\n2 TYPE Voyage home"},
        {"FAM", "1 EVEN Moved away\n2 TYPE Move\n2 DATE 1901\n", L"Move: Moved away",
         "1 EVEN Moved away\r\n2 TYPE Move"},
        {"FAM", "1 FACT Grocers\n2 TYPE Business\n", L"Business: Grocers",
         "1 FACT Grocers\r\n2 TYPE Business"},
    };
    std::string records;
    int n = 0;
    for (const Case& c : cases) {
        const std::string id = std::to_string(++n);
        records += "0 @I" + id + "@ INDI\n1 NAME P" + id + " /Fact/\n";
        if (std::string(c.record) == "FAM")
            records += "0 @P" + id + "@ INDI\n1 NAME Q" + id + " /Fact/\n0 @F" + id + "@ FAM\n1 HUSB @I" +
                       id + "@\n1 WIFE @P" + id + "@\n";
        records += c.lines;
    }
    ASSERT_TRUE(ImportRecords(records));
    EXPECT_EQ(notUsed, std::vector<std::wstring>{});
    const auto described = Describe();
    for (const Case& c : cases)
        EXPECT_TRUE(std::any_of(described.begin(), described.end(), [&](const std::string& line) {
            return line.rfind("attribute t18", 0) == 0 &&
                   line.find("[" + ToUtf8(c.description) + "]") != std::string::npos;
        })) << c.lines;
    // The family's fact is an event of the couple of its own kind.
    int coupleFacts = 0;
    for (IFamilyObject* record : *family->m_Events.GetArray()) {
        const auto* event = static_cast<CEventF*>(record);
        const CEventType* type = GetEventTypeByID(event->event_type_id);
        coupleFacts += event->referenced_object_type_id == OBJECT_RELATIONSHIP && type &&
                       type->GetGedcomTag() == L"FACT";
    }
    EXPECT_EQ(coupleFacts, 1);
    const std::string file = RoundTrip();
    for (const Case& c : cases)
        EXPECT_TRUE(Holds(file, c.written)) << c.written;
    RoundTrip();
}

// Two media of one owner that name the same file both stay with their owner.
TEST_F(ForeignFilesTest, TwoMediaOfTheSameFileStayWithTheirOwner) {
    ASSERT_TRUE(ImportRecords("0 @I1@ INDI\n1 NAME A /B/\n1 OBJE @M1@\n1 OBJE @M2@\n"
                              "0 @M1@ OBJE\n1 FILE same.jpg\n2 FORM jpg\n1 TITL First\n"
                              "0 @M2@ OBJE\n1 FILE same.jpg\n2 FORM jpg\n1 TITL Second\n"));
    const std::string file = RoundTrip();
    EXPECT_EQ(UnwrittenPointers(file), "");
    int owned = 0;
    for (IFamilyObject* record : *family->m_Multimedia.GetArray())
        owned += static_cast<CMedia*>(record)->GetObjectID() == PersonOf(L"A")->m_nID;
    EXPECT_EQ(owned, 2);
}

// The empty lines at the end of a note stay.
TEST_F(ForeignFilesTest, ANoteKeepsItsTrailingEmptyLines) {
    ASSERT_TRUE(
        ImportRecords("0 @I1@ INDI\n1 NAME A /B/\n1 NOTE First line\n2 CONT\n2 CONT last\n2 CONT\n2 CONT\n"));
    ASSERT_EQ(family->m_Notes.GetCount(), 1);
    EXPECT_EQ(std::wstring(family->m_Notes.Item(0)->GetText()), L"First line\n\nlast\n\n");
    const std::string file = RoundTrip();
    EXPECT_TRUE(Holds(file, "1 CONT last\r\n1 CONT\r\n1 CONT"));
}

// The title of a medium written inline, the further files of a record and the age at an event
// go where the family has a place for them, and nothing is left unused.
TEST_F(ForeignFilesTest, TitlesFurtherFilesAndAgesAreRead) {
    ASSERT_TRUE(ImportRecords(
        "0 @I1@ INDI\n1 NAME A /B/\n1 OBJE\n2 FILE inline.jpg\n2 FORM jpg\n2 TITL Inline title\n"
        "1 OBJE\n2 FILE inline551.jpg\n3 FORM jpg\n4 MEDI photo\n2 TITL Title 5.5.1\n"
        "1 OBJE\n2 FILE inline7.jpg\n3 FORM image/jpeg\n3 TITL Title 7\n"
        "1 OBJE @M1@\n1 DEAT\n2 DATE 1900\n2 AGE 42y\n"
        "0 @I2@ INDI\n1 NAME C /D/\n0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n1 MARR\n"
        "2 HUSB\n3 AGE 25y\n2 WIFE\n3 AGE 22y\n"
        "0 @M2@ OBJE\n1 FORM jpg\n1 TITL Old layout\n1 FILE old.jpg\n"
        "0 @M1@ OBJE\n1 FILE first.jpg\n2 FORM image/jpeg\n2 TITL Both files\n"
        "1 FILE second.png\n2 FORM image/png\n"));
    EXPECT_EQ(notUsed, std::vector<std::wstring>{});
    std::map<std::wstring, std::wstring> titles;
    for (IFamilyObject* record : *family->m_Multimedia.GetArray()) {
        const auto* medium = static_cast<CMedia*>(record);
        if (medium->IsLive())
            titles[std::filesystem::path(medium->GetLink()).filename().wstring()] = medium->GetTitle();
    }
    EXPECT_EQ(titles, (std::map<std::wstring, std::wstring>{{L"first.jpg", L"Both files"},
                                                            {L"inline.jpg", L"Inline title"},
                                                            {L"inline551.jpg", L"Title 5.5.1"},
                                                            {L"inline7.jpg", L"Title 7"},
                                                            {L"old.jpg", L"Old layout"},
                                                            {L"second.png", L""}}));
    const auto described = Describe();
    for (const char* age : {"Age: 42y", "Husband's age: 25y", "Wife's age: 22y"})
        EXPECT_TRUE(std::any_of(described.begin(), described.end(), [&](const std::string& line) {
            return line.rfind("note", 0) == 0 && line.find(age) != std::string::npos;
        })) << age;
    RoundTrip();
}

} // namespace

namespace {

// An event line whose value says it did not happen ("1 DIV N": not divorced) makes no event:
// the family has no place for a denied event, so the line is logged as unused.
TEST_F(ForeignFilesTest, AnEventSaidNotToHaveHappenedIsNoEvent) {
    ASSERT_TRUE(ImportRecords("0 @I1@ INDI\n1 NAME A /B/\n1 SEX M\n1 DEAT N\n"
                              "0 @I2@ INDI\n1 NAME C /D/\n1 SEX F\n1 DEAT Y\n"
                              "0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n1 MARR Y\n1 DIV N\n"
                              "0 @F2@ FAM\n1 HUSB @I1@\n1 DIV\n2 DATE 1920\n"
                              "0 @F3@ FAM\n1 WIFE @I2@\n1 EVEN N\n2 TYPE Letter\n"));
    std::map<std::pair<int, int>, std::vector<int>> events; // owner -> event types
    for (IFamilyObject* record : *family->m_Events.GetArray()) {
        const auto* event = static_cast<CEventF*>(record);
        if (event->IsLive())
            events[{event->referenced_object_type_id, event->referenced_object_id}].push_back(
                event->event_type_id);
    }
    // Each couple keeps one event: the marriage of the couple that was not divorced, the dated
    // divorce, and the event whose description is "N".
    std::vector<std::size_t> perCouple;
    bool marriageAlone = false;
    for (IFamilyObject* record : *family->m_Relationships.GetArray()) {
        const auto* r = static_cast<CRelationship*>(record);
        if (!r->IsLive() || !r->IsPartnership())
            continue;
        const std::vector<int>& own = events[{OBJECT_RELATIONSHIP, r->m_nID}];
        perCouple.push_back(own.size());
        marriageAlone |= own == std::vector<int>{EVENT_TYPE_MARRIAGE};
    }
    EXPECT_EQ(perCouple, (std::vector<std::size_t>{1, 1, 1}));
    EXPECT_TRUE(marriageAlone);
    EXPECT_EQ(events[std::pair(OBJECT_PERSON, PersonOf(L"A")->m_nID)].size(), 0u);
    EXPECT_EQ(events[std::pair(OBJECT_PERSON, PersonOf(L"C")->m_nID)], std::vector<int>{EVENT_TYPE_DEATH});
    std::sort(notUsed.begin(), notUsed.end());
    EXPECT_EQ(notUsed, (std::vector<std::wstring>{L"DEAT", L"DIV"}));
    RoundTrip();
}

// What a citation says of its source (page, quality, the date and text of its DATA, its notes)
// stays with the owner's copy of the source, goes back under the citation, and one source record
// of the file is written as one record again.
TEST_F(ForeignFilesTest, ACitationKeepsWhatItSaysOfItsSource) {
    struct Case {
        const char* lines; // under "0 @In@ INDI" and its NAME
        const char* owner; // whose citation: the person's or the birth's
        std::vector<CCitation> cited;
        const char* written; // lines of the export (for a re-import) that say it
    };
    const Case cases[] = {
        {"1 SOUR @S1@\n2 PAGE 12\n2 QUAY 3\n",
         "person",
         {{L"12", L"3", L"", L"", L""}},
         "2 PAGE 12\r\n2 QUAY 3"},
        {"1 BIRT\n2 DATE 1900\n2 SOUR @S1@\n3 PAGE folio 7\n3 DATA\n4 DATE 4 MAR 1850\n4 TEXT Baptised\n"
         "5 CONT Johann\n3 NOTE Hard to read\n",
         "birth",
         {{L"folio 7", L"", L"4 MAR 1850", L"Baptised\nJohann", L"Hard to read"}},
         "3 PAGE folio 7\r\n3 DATA\r\n4 DATE 4 MAR 1850\r\n4 TEXT Baptised\r\n5 CONT Johann\r\n"
         "3 NOTE Hard to read"},
        {"1 SOUR @S1@\n2 NOTE @N1@\n",
         "person",
         {{L"", L"", L"", L"", L"Shared note"}},
         "2 NOTE Shared note"},
        // Two citations of one source by one owner, each saying something else: two sources.
        {"1 SOUR @S1@\n2 PAGE 1\n1 SOUR @S1@\n2 PAGE 2\n",
         "person",
         {{L"1", L"", L"", L"", L""}, {L"2", L"", L"", L"", L""}},
         "2 PAGE 2"},
        // A source described in place is cited the same way.
        {"1 SOUR Family bible\n2 QUAY 2\n", "person", {{L"", L"2", L"", L"", L""}}, "2 QUAY 2"},
        {"1 SOUR @S1@\n", "person", {{}}, "1 SOUR @"},
    };
    std::string records = "0 @S1@ SOUR\n1 TITL Register\n0 @N1@ NOTE Shared note\n";
    int n = 0;
    for (const Case& c : cases) {
        const std::string id = std::to_string(++n);
        records += "0 @I" + id + "@ INDI\n1 NAME P" + id + " /Cited/\n" + c.lines;
    }
    ASSERT_TRUE(ImportRecords(records));
    EXPECT_EQ(notUsed, std::vector<std::wstring>{}) << "nothing of a citation is left unused";
    auto citationsOf = [&](int row) {
        const CPerson* person = PersonOf(L"P" + std::to_wstring(row));
        int ownerKind = OBJECT_PERSON, owner = person ? person->m_nID : 0;
        if (std::string(cases[row - 1].owner) == "birth") {
            ownerKind = OBJECT_EVENT;
            for (IFamilyObject* record : *family->m_Events.GetArray()) {
                const auto* event = static_cast<CEventF*>(record);
                if (event->referenced_object_id == owner && event->event_type_id == EVENT_TYPE_BIRTH)
                    owner = event->m_nID;
            }
        }
        std::vector<CCitation> cited;
        for (IFamilyObject* record : *family->m_Sources.GetArray()) {
            const auto* source = static_cast<CSource*>(record);
            if (source->IsLive() && source->BelongsTo(owner, ownerKind))
                cited.push_back(source->GetCitation());
        }
        return cited;
    };
    for (int row = 1; row <= n; ++row)
        EXPECT_EQ(citationsOf(row), cases[row - 1].cited) << cases[row - 1].lines;

    const std::string file = RoundTrip();
    for (const Case& c : cases)
        EXPECT_NE(file.find(c.written), std::string::npos) << c.written;
    RoundTrip();

    // For other programs the copies of @S1@ go out as one record, which every citation names;
    // read again, each owner has its copy with what its citation said.
    const auto before = Describe();
    const std::string forOthers = Export(folder.Path() / "others" / "others.ged", true);
    std::set<std::string> sourceRecords, cited;
    std::istringstream lines(forOthers);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("0 @", 0) == 0 && line.find("@ SOUR") != std::string::npos)
            sourceRecords.insert(line);
        else if (line.find(" SOUR @") != std::string::npos && line[0] != '0')
            cited.insert(line.substr(line.find('@')));
    }
    EXPECT_EQ(sourceRecords.size(), 2u) << forOthers;
    EXPECT_EQ(cited.size(), 2u);
    EXPECT_EQ(UnwrittenPointers(forOthers), "");
    ASSERT_TRUE(Import(folder.Path() / "others" / "others.ged"));
    auto withoutIds = [](std::vector<std::string> lines) {
        std::vector<std::string> out;
        for (const std::string& line : lines)
            if (line.rfind("source", 0) == 0)
                out.push_back(line.substr(line.find(" [")));
        std::sort(out.begin(), out.end());
        return out;
    };
    EXPECT_EQ(withoutIds(before), withoutIds(Describe()));
}

// The number of the line of the records that begins with text, counted in the whole file that
// ImportRecords makes of them (its header has five lines).
int LineOf(const std::string& records, const std::string& text) {
    const std::size_t at = records.find(text);
    return at == std::string::npos ? 0 : 6 + static_cast<int>(std::count(records.begin(), records.begin() + at, '\n'));
}

std::string NamedLine(int number, const std::string& value) {
    return "line \"" + std::to_string(number) + "\"; " + "level \"3\"; tag \"ADR1\"; value \"" + value + "\"";
}

// An address keeps its lines as the file gives them through the family file and back: ADR1 and ADR2
// that repeat a line of the address are kept once, others become lines of their own, and either
// is named; a state alone comes back alone. The program's own pieces of a long address join again.
TEST_F(ForeignFilesTest, AnAddressKeepsItsLinesAndItsState) {
    std::string longText;
    for (int i = 0; longText.size() < 300; ++i)
        longText += "Lane" + std::to_string(i) + (i % 7 == 6 ? "," : "") + " ";
    longText.pop_back();
    const std::string records = "0 @I1@ INDI\n1 NAME Ada /Addr/\n1 RESI\n2 ADDR 12 Mill Lane\n3 CONT Little Hampton\n"
                                "3 ADR1 12 Mill Lane\n3 STAE Sussex\n"
                                "0 @I2@ INDI\n1 NAME Bea /Addr/\n1 RESI\n2 ADDR Rose Cottage\n3 ADR1 Church Road\n"
                                "3 ADR2 Rose Cottage\n3 CITY Ely\n"
                                "0 @I3@ INDI\n1 NAME Cid /Addr/\n1 RESI\n2 ADDR " +
                                longText + "\n3 CITY Bath\n";
    ASSERT_TRUE(ImportRecords(records));
    EXPECT_TRUE(WarnedOf(GEDCOMParser::GW_ADDRESS_LINE_REPEATED,
                         NamedLine(LineOf(records, "3 ADR1 12 Mill Lane"), "12 Mill Lane")));
    EXPECT_TRUE(WarnedOf(GEDCOMParser::GW_ADDRESS_LINE_JOINED,
                         NamedLine(LineOf(records, "3 ADR1 Church Road"), "Church Road")));
    EXPECT_TRUE(WarnedOf(GEDCOMParser::GW_ADDRESS_LINE_REPEATED, "tag \"ADR2\"; value \"Rose Cottage\""));
    ASSERT_TRUE(SaveAndReopen());
    std::vector<std::wstring> texts;
    for (IFamilyObject* record : *family->m_Addresses.GetArray())
        if (record->IsLive())
            texts.push_back(static_cast<CAddress*>(record)->GetAddressText());
    std::sort(texts.begin(), texts.end());
    EXPECT_EQ(texts, (std::vector<std::wstring>{L"12 Mill Lane\nLittle Hampton", FromUtf8(longText),
                                                L"Rose Cottage\nChurch Road"}));
    const std::string forOthers = Export(folder.Path() / "others" / "others.ged", true);
    const std::string own = RoundTrip();
    for (const std::string& file : {forOthers, own}) {
        EXPECT_TRUE(Holds(file, "2 ADDR 12 Mill Lane\r\n3 CONT Little Hampton")) << file;
        EXPECT_TRUE(Holds(file, "3 STAE Sussex")) << file;
        EXPECT_TRUE(Holds(file, "2 ADDR Rose Cottage\r\n3 CONT Church Road\r\n3 CITY Ely")) << file;
        EXPECT_EQ(file.find("Hampton12"), std::string::npos);
    }
    // A place typed as a city and a district goes out as the two, the district as the state alone.
    CPerson* ada = PersonOf(L"Ada");
    ASSERT_NE(ada, nullptr);
    ASSERT_NE(family->m_Events.SetPersonEvent(EVENT_TYPE_BIRTH, ada->m_nID, L"", L"Z\u00FCrich, Schweiz"), nullptr);
    const std::string typed = Export(folder.Path() / "typed" / "typed.ged", true);
    EXPECT_TRUE(Holds(typed, "3 CITY Z\xC3\xBCrich\r\n3 STAE Schweiz")) << typed;
}

// A PLAC beside an ADDR gives the address the parts it lacks, which go out with the address; a
// place that names another place than the address is named in the log with its line and value.
TEST_F(ForeignFilesTest, APlaceBesideAnAddressIsKeptOrNamed) {
    const std::string records = "0 @I1@ INDI\n1 NAME Cai /Place/\n1 RESI\n2 ADDR 3 High Street\n3 CITY Lewes\n"
                                "2 PLAC Lewes, Sussex, England\n"
                                "0 @I2@ INDI\n1 NAME Dan /Place/\n1 RESI\n2 ADDR 4 High Street\n3 CITY Lewes\n"
                                "2 PLAC Brighton, Sussex\n";
    ASSERT_TRUE(ImportRecords(records));
    EXPECT_TRUE(WarnedOf(GEDCOMParser::GW_EVENT_PLACE_AND_ADDRESS,
                         "line \"" + std::to_string(LineOf(records, "2 PLAC Lewes")) +
                             "\"; level \"2\"; tag \"PLAC\"; value \"Lewes, Sussex, England\""));
    EXPECT_TRUE(WarnedOf(GEDCOMParser::GW_EVENT_PLACE_NOT_KEPT,
                         "line \"" + std::to_string(LineOf(records, "2 PLAC Brighton")) +
                             "\"; level \"2\"; tag \"PLAC\"; value \"Brighton, Sussex\""));
    ASSERT_TRUE(SaveAndReopen());
    std::vector<std::wstring> places;
    for (IFamilyObject* record : *family->m_Addresses.GetArray()) {
        auto* address = static_cast<CAddress*>(record);
        if (address->IsLive() && !address->GetAddressText().empty())
            places.push_back(address->GetAddressText() + L"|" + family->m_Addresses.GetPlaceText(address));
    }
    std::sort(places.begin(), places.end());
    EXPECT_EQ(places, (std::vector<std::wstring>{L"3 High Street|Lewes,Sussex,England", L"4 High Street|Lewes"}));
    const std::string file = RoundTrip();
    EXPECT_TRUE(Holds(file, "2 ADDR 3 High Street\r\n3 CITY Lewes\r\n3 STAE Sussex, England")) << file;
}

// A character that another program cut between a line and its continuation is read whole, and
// its line is not named as one of bytes that are not UTF-8.
TEST_F(ForeignFilesTest, ACharacterCutBetweenContinuationLinesIsReadWhole) {
    ASSERT_TRUE(ImportRecords("0 @I1@ INDI\n1 NAME Eva /Bytes/\n1 NOTE Sie wohnte in der Hauptstra\xC3\n"
                              "2 CONC \x9F" "e in M\xC3\n2 CONC \xBCnchen, Preis 5 \xE2\x82\n2 CONC \xAC.\n"
                              "0 @N1@ NOTE Gr\xC3\n1 CONC \xBC\xC3\n1 CONC \x9F" "e\n"
                              "0 @I2@ INDI\n1 NAME Udo /Bytes/\n1 NOTE @N1@\n"
                              "0 @I3@ INDI\n1 NAME Ina /Bytes/\n1 NOTE Stra\xC3\n1 SEX F\n"));
    std::vector<std::wstring> notes;
    for (IFamilyObject* record : *family->m_Notes.GetArray())
        notes.push_back(static_cast<CNote*>(record)->GetText());
    std::sort(notes.begin(), notes.end());
    EXPECT_EQ(notes, (std::vector<std::wstring>{L"Gr\u00FC\u00DFe",
                                                L"Sie wohnte in der Hauptstra\u00DFe in M\u00FCnchen, Preis 5 \u20AC.",
                                                L"Stra\u00C3"}));
    // Only the line whose character no continuation completes is named.
    EXPECT_EQ(std::count_if(
                  warnings.begin(), warnings.end(),
                  [](const std::wstring& warning) { return warning.find(L"UTF-8") != std::wstring::npos; }),
              1);
    EXPECT_TRUE(WarnedOf(GEDCOMParser::GW_LINE_BYTES_NOT_UTF8, "value \"Stra\xC3\x83\""));
    ASSERT_TRUE(SaveAndReopen());
    const std::string file = Export(folder.Path() / "others" / "others.ged", true);
    EXPECT_NE(file.find("Hauptstra\xC3\x9F" "e in M\xC3\xBCnchen, Preis 5 \xE2\x82\xAC."), std::string::npos) << file;
    EXPECT_NE(file.find("Gr\xC3\xBC\xC3\x9F" "e"), std::string::npos) << file;
}

// A family that names a child twice links it once and names the second CHIL in the log; the
// export gives the child one CHIL, one FAMC and NCHI 1.
TEST_F(ForeignFilesTest, AChildNamedTwiceByAFamilyIsLinkedOnce) {
    const std::string records = "0 @I1@ INDI\n1 NAME Fritz /Fam/\n1 SEX M\n0 @I2@ INDI\n1 NAME Gerda /Fam/\n1 SEX F\n"
                                "0 @I3@ INDI\n1 NAME Hans /Fam/\n1 SEX M\n"
                                "0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n1 CHIL @I3@\n1 NCHI 2\n1 CHIL @I3@\n";
    ASSERT_TRUE(ImportRecords(records));
    EXPECT_TRUE(WarnedOf(GEDCOMParser::GW_FAMILY_CHILD_REPEATED,
                         "line \"" + std::to_string(LineOf(records, "1 NCHI 2") + 1) +
                             "\"; level \"1\"; tag \"CHIL\"; value \"@I3@\""));
    ASSERT_TRUE(SaveAndReopen());
    int links = 0;
    for (IFamilyObject* record : *family->m_Relationships.GetArray()) {
        const auto* r = static_cast<CRelationship*>(record);
        links += r->IsLive() && !r->IsPartnership();
    }
    EXPECT_EQ(links, 1);
    for (const std::string& file : {Export(folder.Path() / "others" / "others.ged", true), RoundTrip()}) {
        std::size_t chil = 0, famc = 0;
        for (std::size_t at = file.find("\n1 CHIL "); at != std::string::npos; at = file.find("\n1 CHIL ", at + 1))
            ++chil;
        for (std::size_t at = file.find("\n1 FAMC "); at != std::string::npos; at = file.find("\n1 FAMC ", at + 1))
            ++famc;
        EXPECT_EQ(chil, 1u) << file;
        EXPECT_EQ(famc, 1u) << file;
        EXPECT_TRUE(Holds(file, "1 NCHI 1")) << file;
    }
}

} // namespace

namespace {

// Values of a file that the family has no place for come back as the file wrote them, or the
// detailed log names their line and value: reference numbers, name types, sexes and a
// submission's family file. The program's own files give no such warning.
TEST_F(ForeignFilesTest, ValuesTheFamilyCannotKeepAreNamedWithTheirLine) {
    ASSERT_TRUE(ImportRecords("0 @I1@ INDI\n1 NAME Anna /Berg/\n2 TYPE Nickname\n1 SEX X\n"
                              "1 REFN A-17\n2 TYPE user\n1 REFN 42\n"
                              "0 @I2@ INDI\n1 NAME Bernd /Berg/\n2 TYPE married\n1 SEX M\n1 REFN 1\n"
                              "0 @I3@ INDI\n1 NAME Carl /Berg/\n2 TYPE other\n1 SEX m\n1 REFN 7\n"
                              "0 @SUB1@ SUBN\n1 FAMF Bergs.ged\n"));
    struct Named {
        int code;
        const char* what;
        bool named;
    };
    const Named cases[] = {
        {GEDCOMParser::GW_REFERENCE_NOT_KEPT, "@I1@: line \"10\"; level \"1\"; tag \"REFN\"; value \"A-17\"",
         true},
        {GEDCOMParser::GW_REFERENCE_NOT_KEPT, "@I1@: line \"12\"; level \"1\"; tag \"REFN\"; value \"42\"",
         true},
        {GEDCOMParser::GW_REFERENCE_NOT_KEPT, "@I3@: line \"22\"; level \"1\"; tag \"REFN\"; value \"7\"",
         true},
        {GEDCOMParser::GW_REFERENCE_NOT_KEPT, "@I2@", false},
        {GEDCOMParser::GW_NAME_TYPE_KEPT_AS_OTHER,
         "@I1@: line \"8\"; level \"2\"; tag \"TYPE\"; value \"Nickname\"", true},
        {GEDCOMParser::GW_NAME_TYPE_KEPT_AS_OTHER, "value \"married\"", false},
        {GEDCOMParser::GW_NAME_TYPE_KEPT_AS_OTHER, "value \"other\"", false},
        {GEDCOMParser::GW_SEX_KEPT_AS_UNKNOWN, "@I1@: line \"9\"; level \"1\"; tag \"SEX\"; value \"X\"",
         true},
        {GEDCOMParser::GW_SEX_KEPT_AS_UNKNOWN, "@I3@", false},
        {GEDCOMParser::GW_SUBMISSION_FAMILY_FILE_NOT_KEPT,
         "@SUB1@: line \"24\"; level \"1\"; tag \"FAMF\"; value \"Bergs.ged\"", true},
    };
    for (const Named& c : cases)
        EXPECT_EQ(WarnedOf(c.code, c.what), c.named) << c.what;
    // One warning for the sex, none besides in the general checks; no extra value without its line.
    EXPECT_FALSE(Warned(GEDCOMParser::GW_INDIVIDUAL_SEX));
    EXPECT_TRUE(std::none_of(notUsed.begin(), notUsed.end(), [](const std::wstring& entry) {
        return entry.find(L"REFN") != std::wstring::npos;
    }));

    ASSERT_TRUE(SaveAndReopen());
    EXPECT_EQ(PersonOf(L"Anna")->m_nGender, GENDER_UNKNOWN);
    EXPECT_EQ(PersonOf(L"Carl")->m_nGender, GENDER_MALE);
    EXPECT_EQ(NameOf(L"Anna")->m_nNameTypeID, NAME_TYPE_OTHER);
    EXPECT_EQ(NameOf(L"Bernd")->m_nNameTypeID, NAME_TYPE_MARRIED);
    // Other programs get the main person's Sosa number 1 as the one reference number; the marks
    // of in-laws and other relatives mean nothing to them.
    const std::string forOthers = Export(folder.Path() / "others" / "others.ged", true);
    EXPECT_EQ(forOthers.find("REFN -"), std::string::npos);
    EXPECT_TRUE(Holds(forOthers, "1 REFN 1"));
    EXPECT_EQ(Count(forOthers, " REFN "), 1u);
    EXPECT_TRUE(Holds(forOthers, "2 TYPE other"));
    EXPECT_TRUE(Holds(forOthers, "1 SEX U"));

    // The program's own file reads back without a word about them.
    const std::string own = RoundTrip();
    EXPECT_TRUE(Holds(own, "1 REFN -1"));
    for (const int code :
         {GEDCOMParser::GW_REFERENCE_NOT_KEPT, GEDCOMParser::GW_NAME_TYPE_KEPT_AS_OTHER,
          GEDCOMParser::GW_SEX_KEPT_AS_UNKNOWN, GEDCOMParser::GW_SUBMISSION_FAMILY_FILE_NOT_KEPT})
        EXPECT_FALSE(Warned(code)) << code;
}

// An export in a character set that cannot hold every character of the family writes "?" for
// each, names every such line with its record in the log, and does not end as plainly completed.
// ANSEL writes letters with diacritics as the letter after its diacritic.
TEST_F(ForeignFilesTest, CharactersACharacterSetCannotHoldAreNamed) {
    ASSERT_TRUE(ImportRecords(
        "0 @I1@ INDI\n1 NAME Zo\xC3\xAB /\xC3\x85ngstr\xC3\xB6m/\n"
        "0 @I2@ INDI\n1 NAME \xCE\x95\xCE\xBB\xCE\xBB\xCE\xB7\xCE\xBD\xCE\xB9\xCE\xBA\xCE\xAC /Test/\n"));
    ASSERT_TRUE(SaveAndReopen());
    const std::string zoe = "NAME Zo\xC3\xAB /\xC3\x85ngstr\xC3\xB6m/";
    const std::string greek = "NAME \xCE\x95\xCE\xBB\xCE\xBB\xCE\xB7\xCE\xBD\xCE\xB9\xCE\xBA\xCE\xAC /Test/";
    struct Case {
        int codePage;
        const char* file;
        std::string zoeWritten;
        bool zoeNamed;
        int linesNamed; // NAME and GIVN of the Greek name, and NAME, GIVN and SURN of the other
    };
    const Case cases[] = {
        // Diaeresis 0xE8 and ring 0xEA before their letters.
        {GEDCOMParser::CP_ANSEL, "ansel.ged", std::string("1 NAME Zo\xE8") + "e /\xEA" + "Angstr\xE8om/",
         false, 2},
        {GEDCOMParser::CP_WINDOWS_1252, "ansi.ged", "1 NAME Zo\xEB /\xC5ngstr\xF6m/", false, 2},
        {GEDCOMParser::CP_US_ASCII, "ascii.ged", "1 NAME Zo? /?ngstr?m/", true, 5},
    };
    auto lost = [this](const std::string& line) {
        const std::wstring text = GEDCOMParser::LoadGedcomText(
            GEDCOMParser::GedcomWarningTextId(GEDCOMParser::GW_EXPORT_CHARACTERS_LOST));
        const std::wstring wanted = FromUtf8(line);
        for (const auto& entry : *exportLog->GetWarnings())
            if (entry->Message().rfind(text, 0) == 0 && entry->Message().find(wanted) != std::wstring::npos)
                return entry->Message().find(L"@I") != std::wstring::npos &&
                       entry->Message().find(L"INDI") != std::wstring::npos;
        return false;
    };
    for (const Case& c : cases) {
        const std::string file = Export(folder.Path() / "sets" / c.file, true, c.codePage);
        EXPECT_TRUE(Holds(file, c.zoeWritten)) << c.file;
        EXPECT_TRUE(Holds(file, "1 NAME ???????? /Test/")) << c.file;
        EXPECT_EQ(lost(zoe), c.zoeNamed) << c.file;
        EXPECT_TRUE(lost(greek)) << c.file;
        EXPECT_EQ(exportLog->GetCharactersLostCount(), c.linesNamed) << c.file;
        exportLog->AddMessageExportEnd();
        const std::wstring end = exportLog->GetEndMessage()->back()->Message();
        EXPECT_EQ(end.rfind(L"Export completed", 0), std::wstring::npos) << ToUtf8(end);
    }
    // What ANSEL holds comes back whole.
    ASSERT_TRUE(Import(folder.Path() / "sets" / "ansel.ged"));
    ASSERT_NE(NameOf(L"Zo\u00eb"), nullptr);
    EXPECT_EQ(NameOf(L"Zo\u00eb")->GetSurname(), L"\u00c5ngstr\u00f6m");

    // UTF-8 holds everything: nothing is named.
    Export(folder.Path() / "sets" / "utf8.ged", true);
    EXPECT_EQ(exportLog->GetCharactersLostCount(), 0);
    exportLog->AddMessageExportEnd();
    EXPECT_EQ(exportLog->GetEndMessage()->back()->Message(), L"Export completed.");
}

class FamiliesNotKeptTest : public ForeignFilesTest {
protected:
    // The families the log names as not kept.
    std::vector<std::wstring> NotKept() const {
        const std::wstring text =
            GEDCOMParser::LoadGedcomText(GEDCOMParser::GedcomWarningTextId(GEDCOMParser::GW_FAMILY_NOT_KEPT));
        std::vector<std::wstring> xrefs;
        for (const std::wstring& warning : warnings)
            if (warning.rfind(text + L" ", 0) == 0)
                xrefs.push_back(warning.substr(text.size() + 1));
        std::sort(xrefs.begin(), xrefs.end());
        return xrefs;
    }
};

// A family that names only one partner and holds nothing else is not kept by the family's
// rules (a partnership with an unknown partner needs a child or a record of its own): the log
// names it, and every other family stays.
TEST_F(FamiliesNotKeptTest, AFamilyOfOnePartnerAloneIsNamedInTheLog) {
    ASSERT_TRUE(ImportRecords("0 @I1@ INDI\n1 NAME A /B/\n1 SEX M\n0 @I2@ INDI\n1 NAME C /B/\n"
                              "0 @I3@ INDI\n1 NAME D /E/\n1 SEX F\n"
                              "0 @F1@ FAM\n1 HUSB @I1@\n"
                              "0 @F2@ FAM\n1 HUSB @I1@\n1 CHIL @I2@\n"
                              "0 @F3@ FAM\n1 WIFE @I3@\n1 MARR\n2 DATE 1497\n"
                              "0 @F4@ FAM\n1 WIFE @I3@\n1 NOTE A family of her own\n"
                              "0 @F5@ FAM\n1 HUSB @I1@\n1 WIFE @I3@\n"
                              "0 @F6@ FAM\n1 WIFE @I9@\n"));
    EXPECT_EQ(NotKept(), (std::vector<std::wstring>{L"@F1@", L"@F6@"}));
    EXPECT_EQ(Relationships(RELATIONSHIP_PARTNERSHIP), 4);
    RoundTrip();
}

// Every family record of a large file is a partnership of the family or named in the log.
TEST_F(FamiliesNotKeptTest, EveryFamilyOfAFileIsKeptOrNamed) {
    const auto path = GedcomTestFile("royal92.ged");
    ASSERT_TRUE(ImportPath(path));
    InitializeImported();
    std::ifstream in(path, std::ios::binary);
    int records = 0;
    for (std::string line; std::getline(in, line);)
        records += line.rfind("0 @", 0) == 0 && line.find("@ FAM") != std::string::npos;
    EXPECT_EQ(records, 1422);
    EXPECT_EQ(NotKept(), (std::vector<std::wstring>{L"@F70@", L"@F736@", L"@F748@"}));
    EXPECT_EQ(Relationships(RELATIONSHIP_PARTNERSHIP) + static_cast<int>(NotKept().size()), records);
}

} // namespace
