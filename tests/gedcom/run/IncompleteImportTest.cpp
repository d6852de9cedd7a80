// A GEDCOM file that is cut off, or that points to records it does not hold, is imported with
// what it holds, and reported as such: a warning that names the last line read, one for each
// pointer to a missing record with its line, and an end message that says the family is not
// whole, in the short log too.

#include "tests/gedcom/run/ImportRunTestHost.h"

#include "tests/gedcom/format/GedcomTestFiles.h"

#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <sstream>

namespace {

std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The pointers of a GEDCOM text whose records it lacks, found the plain way: every value that is
// a cross-reference identifier, but those of continuation lines and the null pointer.
int PointersWithoutRecord(const std::string& text, int* firstLine) {
    static const std::regex line(R"(^\s*(\d+)\s+(?:(@[^@]+@)\s+)?(\S+)(?:\s(.*))?$)");
    static const std::regex pointer(R"(^@[^@#][^@]*@$)");
    std::set<std::string> records;
    std::vector<std::pair<int, std::string>> pointers;
    std::istringstream in(text);
    std::string row;
    for (int number = 1; std::getline(in, row); ++number) {
        if (!row.empty() && row.back() == '\r')
            row.pop_back();
        std::smatch parts;
        if (!std::regex_match(row, parts, line))
            continue;
        if (parts[1] == "0" && parts[2].matched)
            records.insert(parts[2].str());
        const std::string value = parts[4].str();
        if (parts[3] != "CONC" && parts[3] != "CONT" && value != "@VOID@" && std::regex_match(value, pointer))
            pointers.emplace_back(number, value);
    }
    int missing = 0;
    for (const auto& [number, value] : pointers) {
        if (records.count(value))
            continue;
        if (missing++ == 0 && firstLine)
            *firstLine = number;
    }
    return missing;
}

std::wstring PointersLine(int count) {
    return L"Pointers that name records not in the file: " + std::to_wstring(count) +
           L". The links they stand for were not made.";
}

std::wstring CutLine(int line) {
    return L"The file is cut off: it ends after line " + std::to_wstring(line) +
           L" without its last line (TRLR), and what followed that line is missing.";
}

const std::wstring kNotWhole = L"Import incomplete: the family is not whole.";

bool HasWarning(const std::vector<std::wstring>& warnings, const std::wstring& start,
                const std::wstring& part) {
    for (const std::wstring& warning : warnings)
        if (warning.rfind(start, 0) == 0 && warning.find(part) != std::wstring::npos)
            return true;
    return false;
}

const std::wstring kCutWarning = L"Warning in the File. The file ends without its last line (TRLR)";
const std::wstring kPointerWarning =
    L"Warning in the Records. The pointer names a record that is not in the file";

TEST_F(ImportRunTest, ACutFileIsImportedWithWhatItHoldsAndReportedAsCut) {
    const std::string royal = ReadText(GedcomTestFile("royal92.ged"));
    ASSERT_GT(royal.size(), 100000u) << GedcomTestFile("royal92.ged");
    // Cut after its 1,000th line, and in the middle of a line at 55 % of its bytes.
    std::size_t afterLines = 0;
    for (int lines = 0; lines < 1000; ++lines)
        afterLines = royal.find('\n', afterLines) + 1;
    std::size_t midLine = royal.size() * 55 / 100;
    while (royal[midLine] == '\n' || royal[midLine - 1] == '\n' || royal[midLine] == '\r')
        ++midLine;
    struct Case {
        const char* what;
        std::string text;
        int lastLine;
    } cases[] = {
        {"after line 1000", royal.substr(0, afterLines), 1000},
        {"in the middle of a line", royal.substr(0, midLine),
         static_cast<int>(
             std::count(royal.begin(), royal.begin() + static_cast<std::ptrdiff_t>(midLine), '\n')) +
             1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int firstPointerLine = 0;
        const int pointers = PointersWithoutRecord(c.text, &firstPointerLine);
        ASSERT_GT(pointers, 0) << "the links to the records cut away";
        GiveUpOpenFamily();
        ASSERT_NE(ImportText(c.text), nullptr) << "what the file holds is imported";
        EXPECT_EQ(shownEnd,
                  (std::vector<std::wstring>{kNotWhole, CutLine(c.lastLine), PointersLine(pointers)}));
        EXPECT_TRUE(HasWarning(shownWarnings, kCutWarning, L"line \"" + std::to_wstring(c.lastLine) + L"\""));
        EXPECT_TRUE(HasWarning(shownWarnings, kPointerWarning,
                               L"line \"" + std::to_wstring(firstPointerLine) + L"\""));
        EXPECT_EQ(std::count_if(shownWarnings.begin(), shownWarnings.end(),
                                [](const std::wstring& w) { return w.rfind(kPointerWarning, 0) == 0; }),
                  pointers);
    }
}

TEST_F(ImportRunTest, APointerToARecordThatIsNotInTheFileIsNamedWithItsLine) {
    const std::string file =
        "0 HEAD\n1 CHAR UTF-8\n0 @I1@ INDI\n1 NAME Ann /Smith/\n1 FAMS @F9@\n1 FAMC @VOID@\n"
        "0 @F1@ FAM\n1 WIFE @I1@\n1 CHIL @I7@\n0 TRLR\n";
    ASSERT_NE(ImportText(file), nullptr);
    EXPECT_EQ(shownEnd, (std::vector<std::wstring>{kNotWhole, PointersLine(2)}));
    std::vector<std::wstring> pointerWarnings;
    std::copy_if(shownWarnings.begin(), shownWarnings.end(), std::back_inserter(pointerWarnings),
                 [](const std::wstring& w) { return w.rfind(kPointerWarning, 0) == 0; });
    EXPECT_EQ(pointerWarnings,
              (std::vector<std::wstring>{
                  kPointerWarning +
                      L"; the link is not made: line \"5\"; level \"1\"; tag \"FAMS\"; value \"@F9@\"; ",
                  kPointerWarning +
                      L"; the link is not made: line \"9\"; level \"1\"; tag \"CHIL\"; value \"@I7@\"; "}))
        << "@VOID@ points to nothing on purpose";

    // The short log of a file given at start keeps no warnings, but its end message says the same.
    GiveUpOpenFamily();
    ASSERT_NE(ImportText(file, 0, 0), nullptr);
    EXPECT_EQ(shownMode, 0);
    EXPECT_TRUE(shownWarnings.empty());
    EXPECT_EQ(shownEnd, (std::vector<std::wstring>{kNotWhole, PointersLine(2)}));

    // A whole file is completed (some of its header's fields are missing).
    GiveUpOpenFamily();
    ASSERT_NE(ImportText("0 HEAD\n1 CHAR UTF-8\n0 @I1@ INDI\n1 NAME Ann /Smith/\n0 TRLR\n"), nullptr);
    EXPECT_EQ(shownEnd, std::vector<std::wstring>{L"Import completed. Some fields could not be recognized."});
}

} // namespace
