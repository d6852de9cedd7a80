// The date texts of imported files, read for the date check: the quick reading of plain date
// texts agrees with the phrase parser on every phrase and date text an import makes, with the
// words of the family's own lists.

#include "model/dates/CDates.h"
#include "model/dates/DateTexts.h"
#include "model/events/CEventF.h"
#include "platform/core/Utf8.h"
#include "tests/gedcom/run/ImportRunTestHost.h"
#include "tests/model/dates/DateReadingCheck.h"
#include "tests/support/TestData.h"

#include <set>

namespace {

class ImportedDateReadingTest : public ImportRunTest {};

TEST_F(ImportedDateReadingTest, EveryImportedDateTextReadsAsTheParserReadsIt) {
    const std::filesystem::path data = std::filesystem::path(TestSourceDir()) / "tests" / "data" / "gedcom";
    int files = 0, plain = 0, read = 0;
    for (const auto& entry : std::filesystem::directory_iterator(data)) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".ged" && extension != ".GED"))
            continue;
        SCOPED_TRACE(entry.path().filename().string());
        ASSERT_NE(ImportPath(entry.path(), 0, 1), nullptr);
        ++files;
        std::set<std::wstring> phrases;
        for (IFamilyObject* record : *family->m_Events.GetArray())
            if (const wchar_t* text = static_cast<CEventF*>(record)->m_pszDateText)
                phrases.insert(text);
        for (IFamilyObject* record : *family->m_Dates.GetArray()) {
            const auto* date = static_cast<CDate*>(record);
            phrases.insert(date->GetDateText());
            phrases.insert(date->GetLongText());
            phrases.insert(date->GetOriginalText());
        }
        for (const std::wstring& phrase : phrases) {
            plain += IsPlainDateText(phrase);
            ++read;
            EXPECT_EQ(ReadingDifference(phrase), "") << ToUtf8(phrase);
        }
    }
    // Both ways of reading had their phrases.
    EXPECT_GE(files, 4);
    EXPECT_GT(plain, 100);
    EXPECT_GT(read - plain, 100);
}

} // namespace
