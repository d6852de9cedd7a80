/*
 * Exercises three text conversions of the database layer with fixed inputs: rewriting column types
 * in SQL, reading a filter into column/value terms, and turning day counts into date texts and
 * back. Most tests walk a table of cases and print the input on failure, so a new case is one more
 * line. The filter and date functions report success by their return value and fill an output
 * argument, and the tests check both sides of that contract.
 */
#include "platform/db/SqlText.h"
#include "platform/db/DateTimeText.h"

#include <gtest/gtest.h>

// Matching is by position, not by word: [memo] memo becomes [memo] TEXT, the length in STRING(255)
// goes with the type, and the literal 'STRING(9)' after DEFAULT is kept.
TEST(MapJetTypes, RewritesColumnTypesOfTableStatements) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"CREATE TABLE [Submitters] ([submitter_id] INTEGER PRIMARY KEY, [submitter] STRING(255), "
         "[change_date] DATETIME)",
         "CREATE TABLE [Submitters] ([submitter_id] INTEGER PRIMARY KEY, [submitter] TEXT, [change_date] "
         "TEXT)"},
        // Names that look like types stay names; only the type after a name is rewritten.
        {"CREATE TABLE [Sources] ([text] STRING(255), [memo] memo, [n] Long, [c] COUNTER PRIMARY KEY)",
         "CREATE TABLE [Sources] ([text] TEXT, [memo] TEXT, [n] INTEGER, [c] INTEGER PRIMARY KEY)"},
        {"create table t (a yesno, b BIT, c DOUBLE, d SINGLE, e TEXT(50), f MEMO DEFAULT 'STRING(9)')",
         "create table t (a INTEGER, b INTEGER, c REAL, d REAL, e TEXT, f TEXT DEFAULT 'STRING(9)')"},
        {"CREATE TABLE t (a INTEGER, b STRING(10), PRIMARY KEY (a, b))",
         "CREATE TABLE t (a INTEGER, b TEXT, PRIMARY KEY (a, b))"},
        {"ALTER TABLE [Dates] ADD [date_text] STRING(255)", "ALTER TABLE [Dates] ADD [date_text] TEXT"},
        {"ALTER TABLE [Individuals] ADD COLUMN [number] INTEGER",
         "ALTER TABLE [Individuals] ADD COLUMN [number] INTEGER"},
        // Other statements are left alone.
        {"SELECT STRING(255) FROM t", "SELECT STRING(255) FROM t"},
        {"INSERT INTO t VALUES ('MEMO')", "INSERT INTO t VALUES ('MEMO')"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MapJetTypes(c.in), c.out) << c.in;
}

TEST(ParseFilter, ReadsEqualitiesJoinedByAnd) {
    // One vector serves the calls in turn, so the sizes 1, 2 and 0 also show that a parse replaces
    // the earlier terms instead of adding to them.
    std::vector<FilterTerm> terms;
    ASSERT_TRUE(ParseFilter("([individual_id]=1005)", terms));
    ASSERT_EQ(terms.size(), 1u);
    EXPECT_EQ(terms[0].column, "individual_id");
    EXPECT_EQ(terms[0].value, CFieldValue::Int(1005));

    ASSERT_TRUE(ParseFilter(" ( [id] = -3 and \"type_id\"=2 ) ", terms));
    ASSERT_EQ(terms.size(), 2u);
    EXPECT_EQ(terms[0].value, CFieldValue::Int(-3));
    EXPECT_EQ(terms[1].column, "type_id");

    // The doubled quote inside the literal stands for one quote, so the stored value is O'Brien.
    ASSERT_TRUE(ParseFilter("name='O''Brien' AND x=1.5", terms));
    EXPECT_EQ(terms[0].value, CFieldValue::Text("O'Brien"));
    EXPECT_EQ(terms[1].value, CFieldValue::Real(1.5));

    // An empty filter is valid and means no conditions, which callers must tell apart from a
    // refused one by the return value.
    ASSERT_TRUE(ParseFilter("", terms));
    EXPECT_TRUE(terms.empty());
}

TEST(ParseFilter, RefusesEverythingElse) {
    std::vector<FilterTerm> terms;
    for (const char* bad : {"([a]=1) OR ([b]=2)", "[a]=1; DROP TABLE t", "[a]=1 --", "[a]>1", "[a]=", "[a]=x",
                            "([a]=1", "[a]=1)", "[]=1", "[a]='open", "[a]=1 AND", "[a]=12abc", "a=1e",
                            "[a]=99999999999999999999999999x"}) {
        EXPECT_FALSE(ParseFilter(bad, terms)) << bad;
        // Even where the first term is well formed, as in "[a]=1; DROP TABLE t", a refusal hands
        // back no terms, so half a filter cannot be applied by mistake.
        EXPECT_TRUE(terms.empty()) << bad;
    }
}

// Day 0 is 1899-12-30. The fraction is the time of day and counts forward even for negative
// values: -1.25 is day -1 plus 0.25 of a day, 06:00 on 1899-12-29. Days 60 and 61 are neighbours
// because 1900 had no 29 February.
TEST(DateTimeText, DayCountsAndTextsConvertBothWays) {
    struct Case {
        double days;
        const char* text;
    } cases[] = {
        {0.0, "1899-12-30 00:00:00"},       {2.0, "1900-01-01 00:00:00"},
        {45292.75, "2024-01-01 18:00:00"},  {-1.25, "1899-12-29 06:00:00"},
        {-657434.0, "0100-01-01 00:00:00"}, {2958465.5, "9999-12-31 12:00:00"},
        {60.0, "1900-02-28 00:00:00"},      {61.0, "1900-03-01 00:00:00"},
        {36585.0, "2000-02-29 00:00:00"},
    };
    for (const auto& c : cases) {
        std::string text;
        ASSERT_TRUE(DayCountToDateTimeText(c.days, text)) << c.days;
        EXPECT_EQ(text, c.text);
        double back = 0;
        ASSERT_TRUE(DateTimeTextToDayCount(c.text, back)) << c.text;
        EXPECT_DOUBLE_EQ(back, c.days) << c.text;
    }
    // The last second of a day does not round into a 24th hour.
    std::string text;
    // A tenth of a second before day 1 rounds to the full second, and the carry must reach the
    // date as well.
    ASSERT_TRUE(DayCountToDateTimeText(1.0 - 0.1 / 86400, text));
    EXPECT_EQ(text, "1899-12-31 00:00:00");
}

TEST(DateTimeText, RefusesImpossibleValues) {
    std::string text;
    // Both values lie outside the range whose ends the table above holds, -657434 for the year 100
    // and 2958465 for the year 9999.
    EXPECT_FALSE(DayCountToDateTimeText(-700000.0, text));
    EXPECT_FALSE(DayCountToDateTimeText(3000000.0, text));
    EXPECT_FALSE(DayCountToDateTimeText(std::numeric_limits<double>::quiet_NaN(), text));
    double days = 0;
    EXPECT_TRUE(DateTimeTextToDayCount("2024-05-06", days));
    EXPECT_TRUE(DateTimeTextToDayCount("2024-05-06T07:08", days));
    EXPECT_TRUE(DateTimeTextToDayCount("2024-05-06 07:08:09.250", days));
    for (const char* bad : {"", "2023-02-29", "2024-13-01", "2024-00-10", "2024-05-06 24:00:00",
                            "2024-05-06 ", "06.05.2024", "2024-5-6", "2024-05-06 07:08:09x", "0099-12-31"})
        EXPECT_FALSE(DateTimeTextToDayCount(bad, days)) << bad;
}
