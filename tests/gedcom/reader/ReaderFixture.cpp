/*
 * Runs GEDCOM text through a complete import and checks that no line of it gets lost on the way.
 * ImportLines wraps record lines in a header and a trailer and hands them to ImportBytes, which
 * writes a file, imports it and compares the reader's own counters with two independent counts.
 * One of these, CountTextLines, comes from the raw bytes; the other, LinesNamedNotUsed, comes from
 * the log. A test thus gets the balance check without asking for it.
 */
#include "tests/gedcom/reader/ReaderFixture.h"

#include "gedcom/log/GedcomTexts.h"
#include "gedcom/reader/ReaderLines.h"
#include "platform/core/Utf8.h"

#include <sstream>

using namespace GEDCOMParser;

namespace {

std::vector<std::string> TagsOf(const LogMessageListPtr& entries) {
    std::vector<std::string> tags;
    // An entry without lines yields an empty string, so the result keeps one element per entry and
    // positions still match the log.
    for (const auto& entry : *entries)
        tags.push_back(ToUtf8(entry->lines ? entry->lines->Line().GetTag() : std::wstring()));
    return tags;
}

} // namespace

std::vector<std::string> ImportRun::Unrecognized() const {
    return TagsOf(Log().GetUnrecognizedTags());
}

std::vector<std::string> ImportRun::Unfilled() const {
    return TagsOf(Log().GetUnfilledTags());
}

long long LinesNamedNotUsed(const ImportRun& run) {
    long long count = 0;
    for (const auto& list : {run.Log().GetUnrecognizedTags(), run.Log().GetUnfilledTags()})
        for (const auto& entry : *list)
            count += entry->lines ? CountLineNodes(*entry->lines) : 0;
    // The lines the line reader drops are named in a warning each.
    for (int code : {GW_LINE_NEGATIVE_LEVEL, GW_LINE_BEFORE_FIRST_RECORD}) {
        const std::wstring text = LoadGedcomText(GedcomWarningTextId(code));
        // The text must stand at the very start of the message: rfind with position 0 tries no
        // later place.
        for (const auto& entry : *run.Log().GetWarnings())
            count += entry->Message().rfind(text, 0) == 0 ? 1 : 0;
    }
    return count;
}

long long CountTextLines(const std::string& input) {
    std::string bytes = input;
    // UTF-16 text: one byte per code unit is enough to tell the lines apart.
    if (bytes.size() >= 2 && (bytes.compare(0, 2, "\xFF\xFE") == 0 || bytes.compare(0, 2, "\xFE\xFF") == 0)) {
        const bool little = bytes[0] == '\xFF';
        std::string units;
        // For FF FE 41 00 this gives low 0x41 and high 0, hence 'A'. A unit such as 0x4E0A must
        // become 'x', or its low byte would pass for a line feed. An odd last byte is ignored.
        for (std::size_t i = 2; i + 1 < bytes.size(); i += 2) {
            const auto low = static_cast<unsigned char>(little ? bytes[i] : bytes[i + 1]);
            const auto high = static_cast<unsigned char>(little ? bytes[i + 1] : bytes[i]);
            units += high == 0 && low < 0x80 ? static_cast<char>(low) : 'x';
        }
        bytes = units;
    }
    long long count = 0;
    std::string line;
    auto finish = [&] {
        // Blank lines do not count, so the empty piece between CR and LF adds nothing and CRLF
        // files need no case of their own.
        if (line.find_first_not_of(" \t\v\f") != std::string::npos)
            ++count;
        line.clear();
    };
    for (char c : bytes) {
        // The text ends at the byte 0x1A; what stood before it on the same line is still counted
        // by the last finish().
        if (c == 0x1A)
            break;
        if (c == '\n' || c == '\r')
            finish();
        else
            line += c;
    }
    finish();
    return count;
}

std::unique_ptr<ImportRun> ImportBytes(const std::string& bytes, int codePage) {
    auto run = std::make_unique<ImportRun>();
    const auto path = run->folder.WriteFile("import.ged", bytes);
    GedcomImportOptions options;
    options.pathParts.fullPath = path.wstring();
    options.codePage = codePage;
    options.statisticsMode = 1;
    run->context.SetImportOptions(options);
    run->context.CreateLog(1);
    GEDCOMRecordList records;
    run->read = run->reader.ImportGEDCOM(records);
    EXPECT_TRUE(records.empty());
    // The totals are compared only after a successful import.
    if (run->read) {
        EXPECT_EQ(run->reader.GetLinesStored() + run->reader.GetLinesNotUsed(), run->reader.GetLinesRead());
        EXPECT_EQ(run->reader.GetLinesRead(), CountTextLines(bytes));
        EXPECT_EQ(LinesNamedNotUsed(*run), run->reader.GetLinesNotUsed());
    }
    return run;
}

std::unique_ptr<ImportRun> ImportLines(const std::vector<std::string>& lines, const std::string& version) {
    std::ostringstream text;
    // These header lines and the trailer enter the line totals as well.
    text << "0 HEAD\n1 GEDC\n2 VERS " << version << "\n2 FORM LINEAGE-LINKED\n1 CHAR UTF-8\n";
    for (const std::string& line : lines)
        text << line << '\n';
    text << "0 TRLR\n";
    return ImportBytes(text.str());
}
