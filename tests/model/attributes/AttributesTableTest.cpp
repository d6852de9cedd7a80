/*
 * Checks how attributes, their types and their predefined values pass between the tables and
 * memory. Most tests fill a collection or write rows with SQL, save or load, and then compare the
 * table with what is in memory. The attribute identifiers and the text pool outlive a collection,
 * so the fixture resets both before and after each test, and some tests do so again midway to load
 * as a fresh start would.
 */
#include "model/attributes/AttributeTables.h"
#include "model/attributes/CAttributes.h"
#include "platform/core/Clock.h"
#include "platform/db/CDatabaseFamily.h"
#include "platform/text/TextFields.h"
#include "platform/text/TextPool.h"
#include "tests/support/ScratchDatabase.h"
#include "tests/model/GroupLoadSave.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class AttributesTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetAttributeIDs();
        StringPoolFree();
        // Pins the local time so that change dates do not depend on when the test runs; TearDown
        // gives the clock back.
        SetLocalNowForTesting({2024, 5, 17, 10, 30, 0});
        ASSERT_TRUE(db.Open(scratch.WidePath(), false));
    }
    void TearDown() override {
        db.Close();
        SetClockForTesting({});
        ResetAttributeIDs();
        StringPoolFree();
    }

    // Reads through the scratch database rather than the collection, so the checks see what the
    // tables hold.
    std::string Query(const std::string& sql) const { return scratch.QueryValue(sql); }

    ScratchFolder folder;
    // Members are built in this order and destroyed in reverse: the database needs its folder
    // first, and db goes before both.
    ScratchDatabase scratch{folder};
    CDatabaseFamily db;
};

TEST_F(AttributesTableTest, AttributesGoThroughTheFileAndBack) {
    {
        CAttributes attributes;
        CAttributeValue* smith = attributes.FindOrAddValue(18, L"Schmied");
        // The final 0 asks for the next free identifier. Attributes and values count separately,
        // so this attribute and the value Schmied are both 1000.
        CAttributes::AddAttributeWithValue(&attributes, 18, smith->m_nID, OBJECT_EVENT, 3000, 0);
        // No value of type 100 has this text, so it is kept as the user's own text.
        CAttributes::AddAttribute(&attributes, 100, L"Kommentar", OBJECT_EVENT, 3000, 0);
        CAttributes::AddAttribute(&attributes, 1, L"", OBJECT_PERSON, 1000, 0); // neither value nor text
        ASSERT_TRUE(SaveAll(attributes, db));
        EXPECT_EQ(smith->GetState(), STATE_UNCHANGED);
        // Saved again: the value is written once.
        attributes.GetAt(0)->SetState(STATE_CHANGED);
        ASSERT_TRUE(SaveAll(attributes, db));
        EXPECT_EQ(attributes.GetCount(), 3);
    }
    EXPECT_EQ(Query("SELECT count(*) FROM Attribute_Values"), "1");
    EXPECT_EQ(Query("SELECT attribute_value FROM Attribute_Values"), "Schmied");
    EXPECT_EQ(Query("SELECT count(*) FROM Attributes"), "3");
    // The text belongs to the value row; the attribute refers to it and leaves its own text column
    // NULL.
    EXPECT_EQ(Query("SELECT quote(attribute_value_user) FROM Attributes WHERE attribute_id = 1000"), "NULL");
    EXPECT_EQ(Query("SELECT attribute_value_user FROM Attributes WHERE attribute_id = 1001"), "Kommentar");

    // With the counters and the pool emptied, only the load can raise the identifiers past those
    // in the file.
    ResetAttributeIDs();
    StringPoolFree();
    CAttributes attributes;
    // Three attribute rows, no types and one value. The count includes the row that the load then
    // leaves out.
    EXPECT_EQ(attributes.GetRecordCount(&db), 3 + 0 + 1);
    ASSERT_TRUE(LoadAll(attributes, db));
    // The row without value and text is not loaded.
    ASSERT_EQ(attributes.GetCount(), 2);
    CAttribute* job = attributes.FindAttribute(18, OBJECT_EVENT, 3000);
    ASSERT_NE(job, nullptr);
    EXPECT_EQ(attributes.GetAttributeText(job), L"Schmied");
    EXPECT_STREQ(attributes.FindAttribute(100, OBJECT_EVENT, 3000)->GetUserText(), L"Kommentar");
    EXPECT_EQ(job->GetState(), STATE_UNCHANGED);
    EXPECT_FALSE(job->m_dtChange.IsNull());
    // The row left out still raised nothing: its identifier is taken again, and its row rewritten.
    EXPECT_EQ(CAttributes::AddAttribute(&attributes, 1, L"x", OBJECT_PERSON, 1, 0)->m_nID, 1002);
    ASSERT_TRUE(SaveAll(attributes, db));
    EXPECT_EQ(Query("SELECT attribute_value_user FROM Attributes WHERE attribute_id = 1002"), "x");
    // The value loaded as 1000 raised the value counter, independently of the attributes.
    EXPECT_EQ(attributes.FindOrAddValue(18, L"Bäcker")->m_nID, 1001);
}

// Loads three saved attributes, then marks one deleted, empties one and changes one. Only the
// changed one may survive the save, both in the table and in the collection.
TEST_F(AttributesTableTest, DeletedAndEmptiedAttributesLoseTheirRows) {
    {
        CAttributes attributes;
        CAttributes::AddAttribute(&attributes, 1, L"a", OBJECT_PERSON, 1000, 0);
        CAttributes::AddAttribute(&attributes, 1, L"b", OBJECT_PERSON, 1001, 0);
        CAttributes::AddAttribute(&attributes, 1, L"c", OBJECT_PERSON, 1002, 0);
        ASSERT_TRUE(SaveAll(attributes, db));
    }
    CAttributes attributes;
    ASSERT_TRUE(LoadAll(attributes, db));
    attributes.MarkDeletedForObject(1000, OBJECT_PERSON);
    // Clear leaves the attribute changed but without contents, and the save removes its row
    // instead of writing an empty one.
    attributes.FindAttribute(1, OBJECT_PERSON, 1001)->Clear();
    CAttribute* changed = attributes.FindAttribute(1, OBJECT_PERSON, 1002);
    changed->SetUserText(L"C");
    changed->SetState(STATE_CHANGED);
    ASSERT_TRUE(SaveAll(attributes, db));
    EXPECT_EQ(attributes.GetCount(), 1);
    EXPECT_EQ(attributes.GetAt(0), changed);
    EXPECT_EQ(changed->GetState(), STATE_UNCHANGED);
    EXPECT_EQ(Query("SELECT count(*) FROM Attributes"), "1");
    EXPECT_EQ(Query("SELECT attribute_value_user FROM Attributes"), "C");
}

// A type needs an identifier and a name, a value needs an identifier, a type and a text. Types 1
// and 2 pass, while 3 has no name and 0 no identifier. Of the values only 1 passes: 2 has no text,
// 3 no type and 0 no identifier.
TEST_F(AttributesTableTest, TypeAndValueRowsWithoutTheirKeysAreLeftOut) {
    ASSERT_TRUE(scratch.Execute({
        "CREATE TABLE Attribute_Types (attribute_type_id INTEGER, attribute_type TEXT, attribute_type_ged "
        "TEXT, "
        "usage TEXT, change_date TEXT)",
        "INSERT INTO Attribute_Types VALUES (1, 'Religion', 'RELI', 'person', NULL), (2, 'Beruf', 'OCCU', "
        "NULL, "
        "NULL), (3, NULL, 'X', NULL, NULL), (0, 'Zero', NULL, NULL, NULL)",
        "CREATE TABLE Attribute_Values (attribute_value_id INTEGER, attribute_type_id INTEGER, "
        "attribute_value "
        "TEXT, attribute_value_ged TEXT, resource_id INTEGER, change_date TEXT)",
        "INSERT INTO Attribute_Values VALUES (1, 1, 'katholisch', 'CATH', 0, NULL), (2, 1, NULL, NULL, 0, "
        "NULL), "
        "(3, 0, 'typeless', NULL, 0, NULL), (0, 1, 'keyless', NULL, 0, NULL)",
    }));
    std::vector<CAttributeType*> types;
    std::vector<CAttributeValue*> values;
    // Entries read with 1 as the third argument come back with m_bSystemType set.
    ASSERT_TRUE(LoadAttributeTypes(&db, types, 1, {}));
    ASSERT_TRUE(LoadAttributeValues(&db, values, 1, {}));
    ASSERT_EQ(types.size(), 2u);
    EXPECT_STREQ(types[0]->m_pszUsage, L"person");
    EXPECT_EQ(types[1]->m_pszUsage, nullptr);
    EXPECT_EQ(types[1]->m_bSystemType, 1);
    ASSERT_EQ(values.size(), 1u);
    EXPECT_EQ(values[0]->GetGedcomTag(), L"CATH");
    EXPECT_EQ(values[0]->m_nAttributeTypeID, 1);

    // A value users add is written with the optional columns the table has.
    CAttributes attributes;
    ASSERT_TRUE(LoadAll(attributes, db));
    ASSERT_EQ(attributes.GetAttributeValues().size(), 1u);
    CAttributeValue* added = attributes.FindOrAddValue(1, L"evangelisch");
    CopyStringField(L"PROT", &added->m_pszGedcomTag);
    ASSERT_TRUE(SaveAll(attributes, db));
    EXPECT_EQ(
        Query(
            "SELECT resource_id || ' ' || attribute_value_ged FROM Attribute_Values WHERE attribute_value = "
            "'evangelisch'"),
        "0 PROT");
    // Four rows were there and one is added: rows the load leaves out stay in the table.
    EXPECT_EQ(Query("SELECT count(*) FROM Attribute_Values"), "5");
    // The loaders fill the arrays with objects the caller owns.
    for (CAttributeType* type : types)
        delete type;
    for (CAttributeValue* value : values)
        delete value;
}

// Read beside another reader of the text pool, the users' texts are pooled only when the read
// is finished, and take the handles a plain read after that reader's texts gives them.
TEST_F(AttributesTableTest, TextsReadApartArePooledInRowOrderAtTheFinish) {
    {
        CAttributes attributes;
        // Beta comes twice and the texts are not sorted, so pooling in another order or without
        // sharing would change the handles.
        for (const wchar_t* text : {L"Beta", L"Alpha", L"Beta", L"Gamma"})
            CAttributes::AddAttribute(&attributes, 100, text, OBJECT_EVENT, 3000, 0);
        ASSERT_TRUE(SaveAll(attributes, db));
    }
    // Loads the same rows in one of two ways and returns the text handles in collection order.
    // Either way the other reader's text is pooled before the users' texts.
    const auto read = [this](bool apart) {
        // Both runs must start from an empty pool, otherwise the second would find the handles of
        // the first.
        StringPoolFree();
        ResetAttributeIDs();
        CAttributes attributes;
        std::vector<int> handles;
        if (apart) {
            EXPECT_TRUE(attributes.LoadApart(&db, {}));
            // After the first step the rows are read, but their texts are not in the pool yet.
            EXPECT_EQ(StringPoolFind(L"Beta"), -1);
            StringPoolAdd(L"Source title"); // the other reader's, pooled meanwhile
            // Must follow LoadApart and comes after the other reader is done; only now do the
            // attributes get their text handles.
            attributes.FinishLoadApart();
        } else {
            StringPoolAdd(L"Source title");
            EXPECT_TRUE(attributes.Load(&db, {}));
        }
        std::wstring texts;
        for (std::size_t i = 0; i < static_cast<std::size_t>(attributes.GetCount()); ++i) {
            const CAttribute* attribute = attributes.Item(i);
            handles.push_back(attribute->GetUserTextHandle());
            const wchar_t* text = attribute->GetUserText();
            texts += std::wstring(text ? text : L"") + L";";
        }
        // Equal handles alone would not prove that each attribute got its own text.
        EXPECT_EQ(texts, L"Beta;Alpha;Beta;Gamma;");
        return handles;
    };
    EXPECT_EQ(read(true), read(false));
}

// A null database makes loading and saving fail, whereas an open one without the tables counts as
// success with nothing loaded.
TEST_F(AttributesTableTest, MissingTablesLoadNothing) {
    std::vector<CAttributeType*> types;
    EXPECT_FALSE(LoadAttributeTypes(nullptr, types, 0, {}));
    EXPECT_TRUE(LoadAttributeTypes(&db, types, 0, {}));
    CAttributes attributes;
    EXPECT_FALSE(attributes.Load(nullptr, {}));
    EXPECT_FALSE(attributes.Save(nullptr, {}));
    EXPECT_TRUE(LoadAll(attributes, db));
    EXPECT_EQ(attributes.GetCount(), 0);
    EXPECT_EQ(attributes.GetRecordCount(&db), 0);
}

} // namespace
