/*
 * Checks what the import and export log keeps, how it words its entries and in which order it
 * hands them out. A log made with 1 keeps entries for warnings, lines and missing files, while one
 * made with 0 drops these but still keeps statistics and end messages. The tests report events
 * through the AddMessage calls, read them back through one getter for each kind, and use
 * MakeLogMessages for the combined list. Clear empties a log so that it can be filled again. The
 * last test fills a document in a run context, which must have created its log first, and lets the
 * context write the statistics and header lines.
 */
#include "gedcom/log/GedcomLog.h"
#include "gedcom/engine/GedcomRunContext.h"
#include "gedcom/log/GedcomTexts.h"
#include "gedcom/model/Header.h"
#include "gedcom/model/LineageLinkageGedcom.h"
#include "gedcom/model/MultimediaLink.h"
#include "gedcom/model/MultimediaRecord.h"
#include "gedcom/model/NoteRecord.h"

#include <gtest/gtest.h>

using namespace GEDCOMParser;

namespace {

// The defaults stand for parts that are not there: a line number of 0 and an empty value or xref
// are left out of the text. Node(0, NOTE, empty, 0, @N1@) is therefore written with level, tag and
// xref only.
GEDCOMLineNode Node(int level, const wchar_t* tag, const wchar_t* value, int lineNumber = 0,
                    const wchar_t* xref = L"") {
    return GEDCOMLineNode(GEDCOMLine(level, xref, tag, value, lineNumber));
}

// Keeps the order of the list, so the tests can check positions as well as texts.
std::vector<std::wstring> Messages(const LogMessageListPtr& list) {
    std::vector<std::wstring> messages;
    for (const auto& entry : *list)
        messages.push_back(entry->Message());
    return messages;
}

} // namespace

TEST(GedcomLog, EveryWarningCodeHasItsText) {
    GedcomLog log(1);
    for (int code = 0; code < kGedcomWarningCount; ++code) {
        // The codes strictly between these two are skipped. The gap lies behind the first 111
        // entries, so up to there the index of a message equals its code, which the checks on 0,
        // 20 and 110 rely on.
        if (code > GW_EVENT_PLACE_AND_ADDRESS && code < GW_LINE_LEVEL_ABOVE_99)
            continue;
        log.AddMessageWarning(code);
    }
    const auto messages = Messages(log.GetWarnings());
    // 134 has no text.
    ASSERT_EQ(messages.size(), 111u + 19u + 4u + 5u);
    EXPECT_EQ(messages[0], L"Unknown error.");
    EXPECT_EQ(messages[20], L"Warning in the Family. Cannot find husband or wife in database.");
    EXPECT_EQ(messages[110],
              L"Warning in the Event. Event have place and address structure at the same time.");
    for (const std::wstring& message : messages)
        EXPECT_FALSE(message.empty());
    EXPECT_EQ(log.GetWarnings()->front()->label, L"Warning tag");
}

// Reports one entry of each kind to a log that keeps none, then checks that the end message still
// depends on what was reported.
TEST(GedcomLog, ShortModeKeepsNoEntriesButCountsThem) {
    GedcomLog log(0);
    log.AddMessageWarning(GW_HEADER_SOURCE);
    log.AddMessageUnrecognizedTag(Node(1, L"FOO", L"x"));
    log.AddMessageUnfilledTag(Node(1, L"AGE", L"3"));
    log.AddMessageExtraTag(L"abc");
    log.AddMessageMissingFile(L"a.jpg");
    EXPECT_TRUE(log.GetWarnings()->empty());
    EXPECT_TRUE(log.GetUnrecognizedTags()->empty());
    EXPECT_TRUE(log.GetMissingFiles()->empty());
    // One unrecognized line was reported. The unfilled line and the extra tag do not add to this
    // count.
    EXPECT_EQ(log.GetUnrecognizedCount(), 1);
    // The end message still tells that something was not used.
    log.AddMessageImportEnd();
    const auto combined = log.MakeLogMessages();
    // Since the other lists stayed empty, the end message is all that the combined list can hold.
    ASSERT_EQ(combined->size(), 1u);
    EXPECT_EQ(combined->front()->kind, SLogMessage::END_MESSAGE);
    EXPECT_EQ(combined->front()->Message(), L"Import completed. Some fields could not be recognized.");
}

// The first log shows that a missing file alone does not turn the end message into the one about
// unrecognized fields, and that both end messages are kept in the order added. The second log has
// entries of several kinds and checks how they are joined.
TEST(GedcomLog, EndMessagesAndTheCombinedList) {
    GedcomLog clean(1);
    clean.AddMessageMissingFile(L"a.jpg");
    clean.AddMessageImportEnd();
    clean.AddMessageExportEnd();
    EXPECT_EQ(Messages(clean.GetEndMessage()),
              (std::vector<std::wstring>{L"Import completed.", L"Export completed."}));
    EXPECT_EQ(Messages(clean.GetMissingFiles()), (std::vector<std::wstring>{L"a.jpg"}));

    GedcomLog log(1);
    // An empty extra tag makes no entry: of these two calls only the one with abc shows up below.
    log.AddMessageExtraTag(L"");
    log.AddMessageExtraTag(L"abc");
    log.AddMessageUnfilledTag(Node(2, L"AGE", L"40", 7));
    log.AddMessageWarning(GW_DATE);
    log.AddMessageUnrecognizedTag(Node(0, L"NOTE", L"", 0, L"@N1@"));
    // All counts are zero here, but with true the zero counts get their lines too, which gives ten
    // entries.
    log.AddMessageStatistics(SLogRecordCounts{}, true);
    log.AddMessageExportEnd();
    const auto combined = Messages(log.MakeLogMessages());
    // Four entries for the warning, the unrecognized line, the unfilled line and the extra tag,
    // then ten lines of statistics and one end message.
    ASSERT_EQ(combined.size(), 4u + 10u + 1u);
    // The combined list goes by kind, not by time of reporting. The warning was reported after the
    // extra tag and the unfilled line but comes first, and the unrecognized line comes before the
    // unfilled one although it was reported later.
    EXPECT_EQ(combined[0],
              L"Warning in the Date. Field size must be greater or equal 4 and less or equal 35 symbols.");
    EXPECT_EQ(combined[1], L"level \"0\"; tag \"NOTE\"; xref \"@N1@\"; ");
    EXPECT_EQ(combined[2], L"line \"7\"; level \"2\"; tag \"AGE\"; value \"40\"; ");
    EXPECT_EQ(combined[3], L"\"abc\";");
    EXPECT_EQ(combined.back(), L"Export completed. Some fields could not be recognized.");
    // Texts beyond ASCII are written as they are.
    EXPECT_EQ(GedcomLog::FormatTagLineForLog(GEDCOMLine(1, L"@I\u00e9@", L"NAME", L"J\u00f6rg /\u4e2d/", 12),
                                             L"line", L"level", L"tag", L"value", L"xref"),
              L"line \"12\"; level \"1\"; tag \"NAME\"; xref \"@I\u00e9@\"; value \"J\u00f6rg /\u4e2d/\"; ");
    // The entry keeps a copy of the line.
    EXPECT_EQ(log.GetUnfilledTags()->front()->lines->Line().GetValue(), L"40");

    log.Clear();
    EXPECT_TRUE(log.GetWarnings()->empty());
    EXPECT_TRUE(log.GetLogMessages()->empty());
    EXPECT_TRUE(log.GetStatistics()->empty());
}

// The entries about lines are made when their list is asked for: lines reported after that join
// the list in file order, and the entries handed out before stay the same.
TEST(GedcomLog, LinesReportedAfterTheListWasAskedForJoinIt) {
    GedcomLog log(1);
    log.AddMessageUnfilledTag(Node(2, L"PAGE", L"1", 3));
    log.AddMessageUnrecognizedTag(Node(1, L"_X", L"a", 4));
    // Asking for the list makes its entries. The list and the address of its first entry are kept
    // to show below that later lines do not cause them to be made anew.
    const auto unfilled = log.GetUnfilledTags();
    ASSERT_EQ(unfilled->size(), 1u);
    const SLogMessage* first = unfilled->front().get();
    log.AddMessageUnfilledTag(Node(3, L"QUAY", L"2", 5));
    log.AddMessageUnfilledTag(Node(2, L"TIME", L"", 6));
    EXPECT_EQ(Messages(log.GetUnfilledTags()),
              (std::vector<std::wstring>{L"line \"3\"; level \"2\"; tag \"PAGE\"; value \"1\"; ",
                                         L"line \"5\"; level \"3\"; tag \"QUAY\"; value \"2\"; ",
                                         L"line \"6\"; level \"2\"; tag \"TIME\"; "}));
    // The same list is handed out again, so a caller who holds it from before sees the later lines
    // as well.
    EXPECT_EQ(unfilled, log.GetUnfilledTags());
    EXPECT_EQ(unfilled->front().get(), first);
    EXPECT_EQ(log.GetUnfilledTags()->back()->label, L"Unfilled tag");
    EXPECT_EQ(Messages(log.GetUnrecognizedTags()),
              (std::vector<std::wstring>{L"line \"4\"; level \"1\"; tag \"_X\"; value \"a\"; "}));
    EXPECT_EQ(log.GetUnfilledCount(), 3);
    // The combined list takes the entries not asked for yet too, once.
    log.AddMessageUnrecognizedTag(Node(1, L"_Y", L"", 7));
    // Three unfilled lines (PAGE, QUAY, TIME) and two unrecognized ones (_X, _Y). _Y was reported
    // after its list was last asked for.
    EXPECT_EQ(log.MakeLogMessages()->size(), 5u);
    // Still two: making the combined list has already turned _Y into an entry, and asking again
    // must not add it a second time.
    EXPECT_EQ(log.GetUnrecognizedTags()->size(), 2u);
    log.Clear();
    EXPECT_TRUE(log.GetUnfilledTags()->empty());
    // Only the new line may appear after Clear. A count of more than one would mean that lines
    // from before were still waiting to be made into entries.
    log.AddMessageUnrecognizedTag(Node(1, L"_Z", L"", 8));
    EXPECT_EQ(log.GetUnrecognizedTags()->size(), 1u);
}

TEST(GedcomLog, StatisticsLines) {
    // Mode 0 is enough here, as statistics are kept in both modes.
    GedcomLog log(0);
    SLogRecordCounts counts;
    counts.families = 2;
    counts.notes = 5;
    // With false, counts of zero are left out, so only families and notes remain.
    log.AddMessageStatistics(counts, false);
    std::vector<std::pair<std::wstring, std::wstring>> lines;
    for (const auto& entry : *log.GetStatistics())
        lines.emplace_back(entry->label, entry->Message());
    EXPECT_EQ(lines, (std::vector<std::pair<std::wstring, std::wstring>>{{L"Family records", L"2"},
                                                                         {L"Note records", L"5"}}));
    counts.multimedia = 1;
    counts.videos = 1;
    log.Clear();
    log.AddMessageStatistics(counts, false);
    // Families, videos and notes. The total in multimedia gets no line of its own; only the counts
    // by kind do.
    ASSERT_EQ(log.GetStatistics()->size(), 3u);
    EXPECT_EQ((*log.GetStatistics())[1]->label, L"Multimedia videos");
    log.Clear();
    log.AddMessageStatistics(counts, true);
    // With true there are always ten lines, so each kind has a fixed place: audios at 3, although
    // zero, and videos at 4.
    ASSERT_EQ(log.GetStatistics()->size(), 10u);
    EXPECT_EQ((*log.GetStatistics())[3]->label, L"Multimedia audios");
    EXPECT_EQ((*log.GetStatistics())[4]->Message(), L"1");
}

TEST(GedcomLog, LineWarningsNameTheLine) {
    GedcomLog log(1);
    // The warning is added through the interface, the way a caller that knows only the line log
    // would do it.
    IGedcomLineLog& lineLog = log;
    lineLog.AddLineWarning(GW_LINE_LEVEL_JUMP, GEDCOMLine(4, L"", L"DATE", L"1900", 9));
    ASSERT_EQ(log.GetWarnings()->size(), 1u);
    // The message is the text of the warning code, a space and the line in the same format as the
    // entries about tags.
    EXPECT_EQ(log.GetWarnings()->front()->Message(),
              LoadGedcomText(GedcomWarningTextId(GW_LINE_LEVEL_JUMP)) +
                  L" line \"9\"; level \"4\"; tag \"DATE\"; value \"1900\"; ");
    EXPECT_EQ(log.GetWarnings()->front()->lines->Line().GetTag(), L"DATE");
}

TEST(GedcomLog, RunStatisticsAndHeaderLines) {
    GedcomRunContext context;
    context.CreateLog(1);
    auto document = context.GetDocument();
    auto header = document->SetHeader();
    header->SetSource(L"Tool");
    header->SetGEDCOMVersion(L"5.5.1");
    header->SetDate(L"1 JAN 2020");
    auto addMedia = [&](const wchar_t* xref, const wchar_t* file, const wchar_t* format) {
        auto record = document->AddMultimediaRecord(std::make_shared<MultimediaRecord>(xref));
        auto link = record->AddMultimediaLink();
        link->SetFile(file);
        link->SetFormat(format);
    };
    // The kind comes from the file extension or from the format: photo.jpg has no format and
    // counts as a picture, clip has no extension but the format AVI and counts as a video, and
    // x.abc fits no kind and counts as unknown.
    addMedia(L"@M1@", L"photo.jpg", L"");
    addMedia(L"@M2@", L"clip", L"AVI");
    addMedia(L"@M3@", L"x.abc", L"");
    // This record has no link and is counted under no kind: the media counts below add up to three
    // for four records.
    document->AddMultimediaRecord(std::make_shared<MultimediaRecord>(L"@M4@"));
    document->AddNoteRecord(std::make_shared<NoteRecord>(L"@N1@"));
    context.GEDCOMStatisticToLog();
    context.GEDCOMHeaderToLog();
    std::vector<std::wstring> counts;
    for (const auto& entry : *context.GetLog()->GetStatistics())
        counts.push_back(entry->Message());
    // families, persons, pictures, audios, videos, documents, unknowns, notes, sources, submitters
    EXPECT_EQ(counts,
              (std::vector<std::wstring>{L"0", L"0", L"1", L"0", L"1", L"0", L"1", L"1", L"0", L"0"}));
    std::vector<std::wstring> names;
    for (const auto& line : *context.GetLog()->GetHeaderStrings())
        names.push_back(line->name + L"=" + line->value);
    // The order of the lines is fixed, not that of the setters: the date was set after the version
    // but is listed before it. Header parts that were not set leave no line.
    EXPECT_EQ(names, (std::vector<std::wstring>{L"Approved system ID=Tool", L"Transmission date=1 JAN 2020",
                                                L"GEDCOM version=5.5.1"}));
}
