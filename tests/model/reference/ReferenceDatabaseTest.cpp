/*
 * Checks the reference database at two levels. The first group opens the database made by the
 * build once and verifies the identifiers, tags, names and pictures that the program depends on.
 * The second group builds a minimal database for each test, then removes or damages parts of it to
 * pin down which tables LoadAll needs and which failure code OpenReferenceDatabase reports. The
 * second group also changes the executable folder and the localization, which are shared by the
 * whole process and therefore reset after each test.
 */
#include "model/reference/ReferenceDatabase.h"
#include "model/attributes/CAttributeType.h"
#include "model/attributes/CAttributeValue.h"
#include "model/base/CValue.h"
#include "model/events/CEventType.h"
#include "model/places/CCountry.h"
#include "model/reference/CDatabaseSystemFamily.h"
#include "platform/core/ProgramFolder.h"
#include "platform/core/Utf8.h"
#include "platform/loc/CLocalization.h"
#include "tests/support/ScratchDatabase.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace {

// Returns the list's own element, not a copy, or null when no entry has the identifier. Callers
// check for null where an entry may be absent.
const CType* FindType(const IFamilyGroup::TypeArray& list, int id) {
    for (const CType* type : list)
        if (type->m_nID == id)
            return type;
    return nullptr;
}

// The cast is unchecked, so this may only be used on a list whose elements really are CEventType
// objects, such as the one from GetEventTypes. A null result passes through unchanged.
const CEventType* FindEvent(const IFamilyGroup::TypeArray& list, int id) {
    return static_cast<const CEventType*>(FindType(list, id));
}

// Value identifiers are numbered anew within each attribute type, so both numbers are needed: 2/1
// and 32/1 are different values.
const CAttributeValue* FindValue(const std::vector<CAttributeValue*>& values, int type, int id) {
    for (const CAttributeValue* value : values)
        if (value->m_nAttributeTypeID == type && value->m_nID == id)
            return value;
    return nullptr;
}

// Width and height of a PNG file; 0 x 0 when it cannot be read.
std::pair<int, int> PictureSize(const std::wstring& path) {
    std::ifstream in(ToUtf8(path), std::ios::binary);
    // A PNG file starts with an 8-byte signature, followed by the length and name of the header
    // chunk at 4 bytes each. The width therefore starts at byte 16 and the height at byte 20, and
    // 24 bytes are enough. Unsigned bytes keep values from 128 up from turning negative in the
    // shifts below.
    unsigned char header[24] = {};
    // A file that is missing or shorter than 24 bytes ends here.
    if (!in.read(reinterpret_cast<char*>(header), sizeof header))
        return {0, 0};
    // PNG stores numbers with the highest byte first. The bytes 0, 0, 3, 32 give 3 * 256 + 32 =
    // 800.
    auto number = [&](int at) {
        return (header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) | header[at + 3];
    };
    return {number(16), number(20)};
}

// The reference database that the build makes, opened as the program opens it at start-up.
class ShippedReferenceTest : public ::testing::Test {
protected:
    // The database is opened once for the whole group, because its tests only read from it.
    // release() hands the ownership to the static pointer, and TearDownTestSuite deletes the
    // object.
    static void SetUpTestSuite() {
        int failure = -1;
        s_database = OpenReferenceDatabase(GetReferenceDatabasePath(), failure).release();
        s_failure = failure;
    }
    static void TearDownTestSuite() {
        delete s_database;
        s_database = nullptr;
    }
    // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use
    // s_database without checking it again.
    void SetUp() override { ASSERT_NE(s_database, nullptr) << "failure text " << s_failure; }

    // Static, because GoogleTest creates a new fixture object for each test while the database has
    // to outlive them.
    static CDatabaseSystemFamily* s_database;
    static int s_failure;
};
CDatabaseSystemFamily* ShippedReferenceTest::s_database = nullptr;
int ShippedReferenceTest::s_failure = 0;

TEST_F(ShippedReferenceTest, LiesBesideTheProgramAndOpensReadOnly) {
    EXPECT_EQ(GetReferenceDatabasePath(),
              FromUtf8((ExecutableFolder() / "Databases" / "velmora.mdb").string()));
    EXPECT_TRUE(s_database->IsOpen());
    // The statement has to be refused. If it went through, the other tests, which share this
    // database, would find no genders.
    EXPECT_FALSE(s_database->Execute("DELETE FROM [Gender]"));
    EXPECT_EQ(s_database->GetPaperFormat(1), nullptr);
}

TEST_F(ShippedReferenceTest, ObjectKindsGendersNamesAndDates) {
    // Kind 9 is not in this list, so the test demands nothing about it.
    for (int kind : {1, 2, 3, 4, 5, 6, 7, 8, 10, 11})
        EXPECT_NE(FindType(s_database->GetReferencedObjectTypes(), kind), nullptr) << kind;
    const auto& genders = s_database->GetGenders();
    ASSERT_EQ(genders.size(), 3u);
    // The position in the list is checked along with the identifier: genders must come as 1, 2, 3
    // without a gap.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(genders[static_cast<std::size_t>(i)]->m_nID, i + 1);

    const struct {
        int id;
        const wchar_t* tag;
    } nameTypes[] = {{1, L"birth"},     {2, L"maiden"}, {3, L"married"},
                     {4, L"immigrant"}, {5, L"aka"},    {6, L""}};
    // Looked up by identifier, so the order of the name types in the list does not matter here.
    for (const auto& n : nameTypes) {
        const CType* type = FindType(s_database->GetNameTypes(), n.id);
        ASSERT_NE(type, nullptr) << n.id;
        EXPECT_EQ(type->GetGedcomTag(), n.tag);
        EXPECT_EQ(type->m_bSystemType, 1);
    }

    const wchar_t* qualifiers[] = {L"", L"about", L"estimated", L"calculated"};
    const wchar_t* relations[] = {L"", L"from", L"to", L"after", L"before"};
    ASSERT_EQ(s_database->GetDateTypes().size(), 4u);
    ASSERT_EQ(s_database->GetDateFormats().size(), 5u);
    // Identifiers start at 1 and the arrays at 0, so the date type with identifier 2 is compared
    // with qualifiers[1], "about". The date formats below follow the same pattern with a numbering
    // of their own.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(FindType(s_database->GetDateTypes(), i + 1)->GetName(), qualifiers[i]);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(FindType(s_database->GetDateFormats(), i + 1)->GetName(), relations[i]);

    // Name parts of every kind, numbered from 1 within the kind.
    std::set<std::pair<int, int>> parts;
    for (const CValue* part : s_database->GetNamesPrefixSuffix()) {
        // insert reports false for a pair that is already in the set. The number 1 may occur once
        // in each kind, but not twice in the same kind.
        EXPECT_TRUE(parts.insert({part->m_nValue, part->m_nID}).second);
        EXPECT_EQ(part->m_bSystemType, 1);
        EXPECT_FALSE(part->GetName().empty());
    }
    for (int kind : {1, 2, 3})
        EXPECT_TRUE(parts.count({kind, 1})) << kind;
}

TEST_F(ShippedReferenceTest, EventTypesOfGedcomAndOfTheProgram) {
    const auto& events = s_database->GetEventTypes();
    // A tag alone is ambiguous: CENS, RESI and EVEN are each required for individuals and for
    // families. The kind tells these apart, and for individuals the subtype separates events (2)
    // from attributes (1). For kind 2 the subtype is not compared, so the 0 passed for family
    // events is only a filler.
    auto findTag = [&](const std::wstring& tag, int kind, int subtype) -> const CEventType* {
        for (const CType* type : events) {
            const auto* event = static_cast<const CEventType*>(type);
            if (event->GetGedcomTag() == tag && event->referenced_object_type_id == kind &&
                (kind == 2 || event->referenced_object_subtype_id == subtype))
                return event;
        }
        return nullptr;
    };
    for (const wchar_t* tag : {L"BIRT", L"CHR",  L"DEAT", L"BURI", L"CREM", L"ADOP", L"BAPM", L"BARM",
                               L"BASM", L"BLES", L"CHRA", L"CONF", L"FCOM", L"ORDN", L"NATU", L"EMIG",
                               L"IMMI", L"CENS", L"PROB", L"WILL", L"GRAD", L"RETI", L"EVEN"})
        EXPECT_NE(findTag(tag, 1, 2), nullptr) << "individual event " << ToUtf8(tag);
    for (const wchar_t* tag : {L"CAST", L"DSCR", L"EDUC", L"IDNO", L"NATI", L"NCHI", L"NMR", L"OCCU", L"PROP",
                               L"RELI", L"RESI", L"SSN", L"TITL", L"FACT"})
        EXPECT_NE(findTag(tag, 1, 1), nullptr) << "individual attribute " << ToUtf8(tag);
    for (const wchar_t* tag : {L"ANUL", L"CENS", L"DIV", L"DIVF", L"ENGA", L"MARB", L"MARC", L"MARR", L"MARL",
                               L"MARS", L"RESI", L"EVEN"})
        EXPECT_NE(findTag(tag, 2, 0), nullptr) << "family event " << ToUtf8(tag);

    // The identifiers that the program itself relies on.
    const struct {
        int id;
        const wchar_t* tag;
        int kind;
    } fixed[] = {{1, L"ADOP", 2},  {2, L"BIRT", 1},  {7, L"BURI", 1},  {9, L"CHR", 1},    {12, L"CREM", 1},
                 {13, L"DEAT", 1}, {18, L"NATU", 1}, {21, L"PROB", 1}, {22, L"_FUNE", 1}, {23, L"EVEN", 1},
                 {29, L"MARR", 2}, {34, L"EVEN", 2}, {50, L"NATI", 1}, {51, L"EDUC", 1},  {52, L"OCCU", 1},
                 {55, L"", 1},     {56, L"RELI", 1}, {65, L"FACT", 1}};
    // These entries are found by number and not by tag, since a tag can occur more than once: EVEN
    // is 23 for individuals and 34 for families, and the ADOP with number 1 is the one for
    // families.
    for (const auto& f : fixed) {
        const CEventType* event = FindEvent(events, f.id);
        ASSERT_NE(event, nullptr) << f.id;
        EXPECT_EQ(event->GetGedcomTag(), f.tag) << f.id;
        EXPECT_EQ(event->referenced_object_type_id, f.kind) << f.id;
        EXPECT_EQ(event->m_bSystemType, 1);
    }
    EXPECT_EQ(FindEvent(events, 55)->GetName(), L"Contact");
    // The catch-all types and the contact are never taken for a free text of an imported file.
    for (int id : {23, 34, 55, 65})
        EXPECT_FALSE(FindEvent(events, id)->comment_internal.empty()) << id;
    // Ascending identifiers, each once.
    for (std::size_t i = 1; i < events.size(); ++i)
        EXPECT_LT(events[i - 1]->m_nID, events[i]->m_nID);
    // The religion event offers the values of its attribute type.
    const int religion = FindEvent(events, 56)->attribute_type_id;
    // Follows the link from event to values: event type 56 names an attribute type, and that type
    // must have a value numbered 1.
    EXPECT_NE(FindValue(s_database->GetAttributeValues(), religion, 1), nullptr);
}

TEST_F(ShippedReferenceTest, AttributeTypesAndValues) {
    // The identifiers are collected first and then probed, so further attribute types may be added
    // without breaking the test, but none of those listed may disappear.
    std::set<int> types;
    for (const CAttributeType* type : s_database->GetAttributeTypes()) {
        types.insert(type->m_nID);
        EXPECT_EQ(type->m_bSystemType, 1);
    }
    for (int id : {1, 2, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 100})
        EXPECT_TRUE(types.count(id)) << id;
    const auto& values = s_database->GetAttributeValues();
    const struct {
        int type;
        int id;
    } named[] = {{2, 1}, {2, 5}, {19, 9}, {32, 1}, {32, 2}, {23, 1}, {23, 4}};
    // Single probes, written as attribute type and value. They say nothing about the numbers in
    // between, unlike the loops for types 1 and 19 below.
    for (const auto& v : named)
        EXPECT_NE(FindValue(values, v.type, v.id), nullptr) << v.type << "/" << v.id;
    // The kinds of birth and of unions are numbered without gaps (the editor stores a kind as
    // its place in the list; the GEDCOM union codes name the values 1 to 10).
    for (int id = 1; id <= 5; ++id)
        EXPECT_NE(FindValue(values, 1, id), nullptr) << id;
    for (int id = 1; id <= 10; ++id)
        EXPECT_NE(FindValue(values, 19, id), nullptr) << id;
}

TEST_F(ShippedReferenceTest, EveryCountryInEnglish) {
    const auto& countries = s_database->GetCountries();
    // A lower bound, so that countries can be added.
    EXPECT_GE(countries.size(), 195u);
    std::set<std::wstring> names;
    for (const CCountry* country : countries) {
        const std::wstring name = country->GetNameText();
        // A name that occurs twice shows up as a failed insert. The same set serves the search for
        // well-known names after the loop.
        EXPECT_TRUE(names.insert(name).second) << ToUtf8(name);
        // A place text is split at its commas.
        EXPECT_EQ(name.find(L','), std::wstring::npos) << ToUtf8(name);
        EXPECT_EQ(country->m_bShared, 1);
        EXPECT_LT(country->m_nID, 1000);
    }
    for (const wchar_t* name :
         {L"Germany", L"United States", L"France", L"Brazil", L"Japan", L"South Africa"})
        EXPECT_TRUE(names.count(name)) << ToUtf8(name);
}

TEST_F(ShippedReferenceTest, BackgroundSetForTheA4Chart) {
    const auto& images = s_database->GetBgImages();
    // Without this check an empty list would pass, since the loop below would have nothing to
    // test.
    ASSERT_FALSE(images.empty());
    for (const auto& image : images) {
        // An unreadable picture yields a width of 0 and stops the test before the positions are
        // compared with a meaningless size.
        const auto [width, height] = PictureSize(image->m_strPicturePath);
        ASSERT_GT(width, 0) << ToUtf8(image->m_strPicturePath);
        std::vector<CBgImagePosition> positions;
        ASSERT_TRUE(s_database->ReadBgImagePositions(*image, positions));
        // The main person and three generations of ancestors, each inside the picture.
        ASSERT_EQ(positions.size(), 15u);
        // One person, two parents, four grandparents and eight great-grandparents make 1 + 2 + 4 +
        // 8 = 15 boxes. Their keys must run from "1" to "15" in the order of the list.
        for (std::size_t i = 0; i < positions.size(); ++i) {
            const CBgImagePosition& p = positions[i];
            EXPECT_EQ(p.m_strKey, std::to_wstring(i + 1));
            EXPECT_GE(p.m_nX, 0);
            EXPECT_GE(p.m_nY, 0);
            // A box may end exactly at the right or bottom edge, hence "less than or equal".
            EXPECT_LE(p.m_nX + p.m_nWidth, width);
            EXPECT_LE(p.m_nY + p.m_nHeight, height);
        }
    }
}

TEST_F(ShippedReferenceTest, TileSetForTheLargeChart) {
    ASSERT_FALSE(s_database->GetBgTilesMap().empty());
    for (const auto& [id, tiles] : s_database->GetBgTilesMap()) {
        EXPECT_GT(PictureSize(tiles->m_strBackgroundPath).first, 0);
        EXPECT_GT(PictureSize(tiles->m_strPreviewPath).first, 0);
        // A tile set refers to its layouts by identifier, and each of the three has to lead to a
        // loaded row. ReadBgImageTileInfo leaves out rows without a picture or width, so a damaged
        // layout row also ends up as null here.
        for (int layout : {tiles->m_nCellID, tiles->m_nTitleID, tiles->m_nEmblemID}) {
            const CBgTileInfo* frame = s_database->GetBgTileInfo(layout);
            ASSERT_NE(frame, nullptr) << layout;
            // The picture holds the inner rectangle with the same margin on every side, and
            // the connection points lie on its edges.
            const auto [width, height] = PictureSize(frame->m_strPicturePath);
            // The stored width is that of the inner rectangle. With a width of 180 and a margin of
            // 10 the picture must be 200 wide, and the right connection point lies on its last
            // column, 199.
            EXPECT_EQ(width, frame->m_nWidth + 2 * frame->m_nX);
            EXPECT_EQ(height, frame->m_nHeight + 2 * frame->m_nY);
            EXPECT_EQ(frame->m_nYT, 0);
            EXPECT_EQ(frame->m_nXR, width - 1);
            EXPECT_EQ(frame->m_nYB, height - 1);
            EXPECT_EQ(frame->m_nXL, 0);
        }
    }
}

// A reference database made for one test, with the tables that a load needs.
class ReferenceLoadTest : public ::testing::Test {
protected:
    // Creates only the tables without which a load fails; those for backgrounds, attributes and
    // name parts are left out on purpose. Each table gets at least one usable row, because an
    // empty one, such as Gender or Countries, stops the load as well. The genders are inserted out
    // of order and with one NULL identifier, so that sorting and skipping can be seen.
    void SetUp() override {
        SetExecutableFolderForTesting(folder.Path());
        ASSERT_TRUE(scratch.Execute({
            "CREATE TABLE REFERENCED_OBJECT_TYPES (referenced_object_type_id INTEGER, referenced_object_type "
            "STRING(255))",
            "INSERT INTO REFERENCED_OBJECT_TYPES VALUES (1, 'Person')",
            "CREATE TABLE Gender (gender_id INTEGER, gender STRING(50))",
            "INSERT INTO Gender VALUES (3, 'Unknown'), (1, 'Male'), (NULL, 'broken'), (2, 'Female')",
            "CREATE TABLE Countries (country_id INTEGER, country STRING(255), change_date DATETIME)",
            "INSERT INTO Countries VALUES (1, 'Germany', NULL)",
            "CREATE TABLE Event_Types (event_type_id INTEGER, event_type STRING(255), event_type_ged "
            "STRING(50), "
            "referenced_object_type_id INTEGER, attribute_type_id INTEGER, single_type INTEGER, "
            "comment_internal "
            "STRING(255), change_date DATETIME)",
            "INSERT INTO Event_Types VALUES (2, 'Birth', 'BIRT', 1, 0, 0, NULL, NULL)",
            "CREATE TABLE DATE_TYPES (date_type_id INTEGER, date_type STRING(255), change_date DATETIME)",
            "INSERT INTO DATE_TYPES VALUES (2, 'about', NULL)",
            "CREATE TABLE DATE_FORMATS (date_type_id INTEGER, date_type STRING(255), change_date DATETIME)",
            "INSERT INTO DATE_FORMATS VALUES (2, 'from', NULL)",
            "CREATE TABLE NAME_TYPES (name_type_id INTEGER, name_type STRING(255), name_type_ged STRING(50), "
            "change_date DATETIME)",
            "INSERT INTO NAME_TYPES VALUES (1, 'Birth name', 'birth', NULL)",
        }));
    }
    // The localization is global. If it stayed loaded, its additional name word would turn up in
    // the test that expects exactly the built-in words.
    void TearDown() override {
        GetLocalization().FreeLocalization();
        SetExecutableFolderForTesting({});
    }

    // scratch is initialised from folder and therefore has to be declared after it.
    ScratchFolder folder;
    ScratchDatabase scratch{folder, "velmora.mdb"};
};

TEST_F(ReferenceLoadTest, TablesThatOthersNeedMayBeMissing) {
    // Without background, attribute and name-part tables: the built-in name words.
    CDatabaseSystemFamily db;
    ASSERT_TRUE(db.Open(scratch.WidePath(), true));
    // The load succeeds although several tables are absent; the lists that belong to them simply
    // stay empty, apart from the name parts, which have built-in words.
    ASSERT_TRUE(db.LoadAll());
    ASSERT_EQ(db.GetGenders().size(), 3u); // the row without identifier is left out
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(db.GetGenders()[static_cast<std::size_t>(i)]->m_nID, i + 1);
    EXPECT_EQ(db.GetGenders()[0]->GetName(), L"Male");
    EXPECT_TRUE(db.GetBgImages().empty());
    EXPECT_TRUE(db.GetAttributeTypes().empty());
    EXPECT_EQ(db.GetEventTypes().size(), 1u);
    EXPECT_EQ(db.GetNameTypes().size(), 1u);

    // Groups the words by kind in the order in which they were loaded.
    std::map<int, std::vector<std::wstring>> words;
    for (const CValue* part : db.GetNamesPrefixSuffix()) {
        auto& kind = words[part->m_nValue];
        // Checked before the word is added, so the expected number is the count so far plus one:
        // the first word of a kind meets an empty list and must have number 1.
        EXPECT_EQ(part->m_nID, static_cast<int>(kind.size()) + 1);
        kind.push_back(part->GetName());
    }
    EXPECT_EQ(words[1], (std::vector<std::wstring>{L"Prof.", L"Dr.", L"Prof. Dr.", L"Dipl.-Ing."}));
    EXPECT_EQ(words[2], (std::vector<std::wstring>{L"de", L"de la", L"van", L"von", L"von dem", L"von den",
                                                   L"von der"}));
    EXPECT_EQ(words[3], (std::vector<std::wstring>{L"jr.", L"jun.", L"sr.", L"sen.", L"M.A."}));

    // After closing, the readers have nothing to read from.
    db.Close();
    IFamilyGroup::TypeArray none;
    // A closed database is a failure for each of these readers. This differs from a missing tile
    // set table in an open database, which ReadBgImageTiles accepts.
    EXPECT_FALSE(db.ReadGenders(none));
    EXPECT_FALSE(db.ReadBgImageTiles());
    EXPECT_TRUE(none.empty());
}

TEST_F(ReferenceLoadTest, ALocalisedWordAddsANamePart) {
    // LoadLocalization takes no path, so the file has to lie in the Loc folder below the
    // executable folder, which SetUp has pointed at the scratch folder.
    folder.WriteFile("Loc/Tribora.xml",
                     "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Tribora><Language><Messages>"
                     "<T ID=\"1286\" Caption=\"Mag.\"/></Messages></Language></Tribora>");
    // Comes before LoadAll, so that the word is available when the name parts are put together.
    ASSERT_TRUE(GetLocalization().LoadLocalization());
    CDatabaseSystemFamily db;
    ASSERT_TRUE(db.Open(scratch.WidePath(), true));
    ASSERT_TRUE(db.LoadAll());
    // Kind 1 has four built-in words, so the localised one is expected as number 5.
    const CValue* fifth = nullptr;
    for (const CValue* part : db.GetNamesPrefixSuffix())
        if (part->m_nValue == 1 && part->m_nID == 5)
            fifth = part;
    ASSERT_NE(fifth, nullptr);
    EXPECT_EQ(fifth->GetName(), L"Mag.");
}

// The two counts show how far LoadAll got before it gave up. Object types come before the genders,
// the genders before the countries, and the other required tables after those: without
// Event_Types, 3 genders and 1 country are already loaded. What was read up to then stays in the
// lists. The cases cover dropped tables as well as emptied ones.
TEST_F(ReferenceLoadTest, ATableThatTheProgramNeedsStopsTheStartUp) {
    const struct {
        const char* damage;
        std::size_t genders;
        std::size_t countries;
    } cases[] = {
        {"DELETE FROM REFERENCED_OBJECT_TYPES", 0, 0},
        {"DROP TABLE Gender", 0, 0},
        {"DELETE FROM Gender", 0, 0},
        {"DELETE FROM Countries", 3, 0},
        {"DROP TABLE Event_Types", 3, 1},
        {"DELETE FROM DATE_TYPES", 3, 1},
        {"DROP TABLE DATE_FORMATS", 3, 1},
        {"DELETE FROM NAME_TYPES", 3, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.damage);
        // Each case damages its own copy in its own folder, so the damage does not add up from
        // case to case.
        ScratchFolder other;
        ScratchDatabase damaged(other, "velmora.mdb");
        // Overwriting is allowed so that the copy also succeeds if a file already exists at the
        // target path.
        std::filesystem::copy_file(scratch.Path(), damaged.Path(),
                                   std::filesystem::copy_options::overwrite_existing);
        ASSERT_TRUE(damaged.Execute(c.damage));

        CDatabaseSystemFamily db;
        // Opening still works, because the file is a valid database; the damage only comes to
        // light in LoadAll.
        ASSERT_TRUE(db.Open(damaged.WidePath(), true));
        EXPECT_FALSE(db.LoadAll());
        EXPECT_EQ(db.GetGenders().size(), c.genders);
        EXPECT_EQ(db.GetCountries().size(), c.countries);
        // The name parts have built-in words, yet there are none here: a failed load ends before
        // they are filled in.
        EXPECT_TRUE(db.GetNamesPrefixSuffix().empty());

        int failure = 0;
        // The start-up function hands out no half-loaded database. Every kind of damage is
        // reported with the same code.
        EXPECT_EQ(OpenReferenceDatabase(damaged.WidePath(), failure), nullptr);
        EXPECT_EQ(failure, REFERENCE_NOT_CORRECT);
    }
}

TEST_F(ReferenceLoadTest, MissingOrUnreadableFile) {
    int failure = 0;
    const std::wstring missing = FromUtf8((folder / "none.mdb").string());
    EXPECT_EQ(OpenReferenceDatabase(missing, failure), nullptr);
    EXPECT_EQ(failure, REFERENCE_FILE_MISSING);
    EXPECT_EQ(GetReferenceFailureText(failure, L"/x/velmora.mdb"), L"File /x/velmora.mdb is not found");

    // A file that exists but is no database gets a code of its own, different from a missing file
    // and from a database that opens but lacks required content.
    const std::filesystem::path garbage = folder.WriteFile("garbage.mdb", std::string(4096, 'x'));
    EXPECT_EQ(OpenReferenceDatabase(FromUtf8(garbage.string()), failure), nullptr);
    EXPECT_EQ(failure, REFERENCE_CANNOT_OPEN);
    EXPECT_EQ(GetReferenceFailureText(REFERENCE_NOT_CORRECT, L"v.mdb"), L"Database v.mdb is not correct");

    // failure still holds the code of the attempt before, so the 0 expected below shows that
    // success overwrites it.
    auto loaded = OpenReferenceDatabase(scratch.WidePath(), failure);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(failure, 0);
    EXPECT_EQ(loaded->GetGenders().size(), 3u);
}

} // namespace
