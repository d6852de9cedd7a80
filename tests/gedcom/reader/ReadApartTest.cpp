// A large file's records read in stretches on several threads, and checked in parts on several
// threads: the document, the log and the line counts must come out exactly as from reading and
// checking the records one by one. The bytes of a file held in memory read as the file does, and
// a small file is read on the calling thread alone.

#include "gedcom/engine/GedcomRunContext.h"
#include "gedcom/format/CharacterSets.h"
#include "gedcom/log/GedcomLog.h"
#include "gedcom/model/LineageLinkageGedcom.h"
#include "gedcom/reader/GedcomFileReader.h"
#include "gedcom/validator/GedcomValidator.h"
#include "gedcom/writer/GEDCOMSerializerVisitor.h"
#include "gedcom/writer/GEDCOMWriter.h"
#include "platform/core/BackgroundRelease.h"
#include "platform/core/Utf8.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/TestData.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

using namespace GEDCOMParser;

namespace {

// Everything a reading leaves: the document written out, every log entry with the lines it
// names, and the counts.
struct Reading {
    std::string document;
    std::string log;
    std::size_t stretches = 0;
};

void AppendLines(std::string& out, const GEDCOMLineNode& node) {
    const GEDCOMLine& line = node.Line();
    out += "  " + std::to_string(line.GetLineNumber()) + " " + std::to_string(line.GetLevel()) + " " +
           ToUtf8(line.GetXRef()) + " " + ToUtf8(line.GetTag()) + " " + ToUtf8(line.GetValue()) + "\n";
    for (const auto& child : node.Children())
        AppendLines(out, *child);
}

// The file is read from its path, or from its bytes in memory with fromMemory.
Reading Read(const std::filesystem::path& path, int codePage, const GedcomFileReader::ReadingSplit& split,
             bool validate = true, bool fromMemory = false) {
    GedcomRunContext context;
    GedcomFileReader reader(context);
    GedcomImportOptions options;
    options.pathParts.fullPath = path.wstring();
    options.codePage = codePage;
    const std::string bytes = fromMemory ? ReadFileBytes(path) : std::string();
    if (fromMemory)
        options.bytes = bytes;
    context.SetImportOptions(options);
    reader.SetReadingSplit(split);
    context.CreateLog(1);
    Reading reading;
    EXPECT_TRUE(reader.ImportGEDCOM()) << path;
    GedcomLog& log = *context.GetLog();
    if (validate) {
        GedcomValidator validator(context.GetDocument(), context.GetLog(), nullptr);
        validator.SetFileFolder(path.parent_path().wstring());
        // The checks share the work as the reading does: not at all, or for every record.
        validator.SetThreads(split.threads, split.minimumBytes == 0 ? 0 : SIZE_MAX);
        validator.CheckGEDCOMFormat(nullptr);
    }
    std::ostringstream text;
    GEDCOMSerializerVisitor serializer;
    serializer.SetWriter(std::make_shared<GEDCOMWriter>());
    context.GetDocument()->Accept(&serializer, nullptr, &text, CP_UTF8);
    reading.document = text.str();
    for (const auto& list : {log.GetWarnings(), log.GetUnrecognizedTags(), log.GetUnfilledTags(), log.GetExtraTags(),
                             log.GetMissingFiles()}) {
        for (const auto& entry : *list) {
            reading.log += ToUtf8(entry->label.Get()) + ": " + ToUtf8(entry->Message()) + "\n";
            if (entry->lines)
                AppendLines(reading.log, *entry->lines);
        }
        reading.log += "--\n";
    }
    reading.log += "counts " + std::to_string(log.GetWarningCount()) + " " +
                   std::to_string(log.GetUnrecognizedCount()) + " " + std::to_string(log.GetUnfilledCount()) +
                   " " + std::to_string(log.GetMissingFileCount()) + " " +
                   std::to_string(log.GetPointersWithoutRecordCount()) + " lines " +
                   std::to_string(reader.GetLinesRead()) + " " + std::to_string(reader.GetLinesStored()) +
                   " " + std::to_string(reader.GetLinesNotUsed()) + "\n";
    reading.stretches = reader.GetStretchesReadApart();
    return reading;
}

// One piece, and stretches as short as can be (a record each) on several threads.
GedcomFileReader::ReadingSplit InOnePiece() {
    GedcomFileReader::ReadingSplit split;
    split.threads = 1;
    return split;
}

GedcomFileReader::ReadingSplit RecordByRecordApart(unsigned threads = 4) {
    GedcomFileReader::ReadingSplit split;
    split.minimumBytes = 0;
    split.spacing = 1;
    split.threads = threads;
    return split;
}

void ExpectSameReading(const std::filesystem::path& path, int codePage, std::size_t* readApart = nullptr) {
    const Reading whole = Read(path, codePage, InOnePiece());
    const Reading apart = Read(path, codePage, RecordByRecordApart());
    EXPECT_EQ(whole.stretches, 0u);
    EXPECT_EQ(whole.document, apart.document) << path;
    EXPECT_EQ(whole.log, apart.log) << path;
    if (readApart && apart.stretches != 0)
        ++*readApart;
}

TEST(ReadApart, EveryCorpusFileComesOutAsReadInOnePiece) {
    std::size_t files = 0;
    std::size_t readApart = 0;
    for (const auto& path : GedcomCorpusFiles()) {
        ++files;
        SCOPED_TRACE(path.filename().string());
        ExpectSameReading(path, ReadGEDCOMCharSet(path.wstring()).codePage, &readApart);
    }
    ASSERT_GT(files, 0u);
    // UTF-16 files and files with a header further on are read in one piece; most are not.
    EXPECT_GT(readApart, files / 2);
}

// Records made from inline structures (numbered in file order), records without an xref, a
// submission, the program's attribute records, records the reader does not use, lines it reports
// and pointers to records that are not in the file, spread over stretches of one record each.
const char* const kMixedRecords = "0 HEAD\n1 GEDC\n2 VERS 5.5.1\n1 CHAR UTF-8\n"
                                  "0 @I1@ INDI\n1 NAME Ann /Lee/\n1 NOTE inline one\n2 CONT second line\n"
                                  "1 BIRT\n2 DATE 1 JAN 1900\n2 SOUR inline source\n3 TEXT its text\n"
                                  "2 _WITN\n3 NAME Witness /One/\n2 OBJE\n3 FILE a.jpg\n3 FORM jpg\n"
                                  "1 _UNKNOWN tag\n2 CHILD line\n"
                                  "0 INDI\n1 NAME No /Xref/\n1 NOTE second inline\n"
                                  "0 @N1000@ NOTE taken by the file\n"
                                  "0 @I2@ INDI\n1 NAME Bob /Lee/\n1 NOTE @N1000@\n1 NOTE third inline\n"
                                  "1 FAMS @F9@\n"
                                  "1 SOUR fourth\n2 NOTE inside a source\n"
                                  "0 @F1@ FAM\n1 HUSB @I2@\n1 WIFE @I1@\n1 CHIL @I9@\n1 NOTE family inline\n"
                                  "0 @SUBN1@ SUBN\n1 FAMF family file\n"
                                  "0 @7@ _ATTR value\n1 _IDTYPE 3\n"
                                  "0 @R1@ REPO\n1 NAME repository\n"
                                  "0 @X1@ _CUSTOM\n1 ANY thing\n"
                                  "0 FAM\n1 NOTE family without xref\n"
                                  "0 TRLR\n";

TEST(ReadApart, InlineRecordsAndOddRecordsComeOutAsReadInOnePiece) {
    ScratchFolder folder;
    const auto path = folder.WriteFile("mixed.ged", kMixedRecords);
    std::size_t readApart = 0;
    ExpectSameReading(path, CP_UTF8, &readApart);
    EXPECT_EQ(readApart, 1u);
    // One thread more than stretches, and one thread for many stretches, read the same.
    const Reading whole = Read(path, CP_UTF8, InOnePiece());
    EXPECT_NE(whole.log.find("@F9@"), std::string::npos) << whole.log;
    EXPECT_NE(whole.log.find("@I9@"), std::string::npos);
    for (unsigned threads : {2u, 8u, 64u}) {
        const Reading apart = Read(path, CP_UTF8, RecordByRecordApart(threads));
        EXPECT_GT(apart.stretches, 5u);
        EXPECT_EQ(whole.document, apart.document) << threads;
        EXPECT_EQ(whole.log, apart.log) << threads;
    }
}

TEST(ReadApart, FilesThatMustBeReadInOrderAreReadInOnePiece) {
    struct Case {
        const char* name;
        std::string text;
    };
    const std::string head = "0 HEAD\n1 CHAR UTF-8\n";
    const Case cases[] = {
        // A later record of the same xref is told apart as the reading in order tells it.
        {"duplicate xref", head + "0 @I1@ INDI\n1 NAME A /B/\n0 @I2@ INDI\n0 @I1@ INDI\n1 NAME C /D/\n0 TRLR\n"},
        {"xrefs that differ in case only", head + "0 @I1@ INDI\n0 @i1@ FAM\n0 TRLR\n"},
        // A header changes how the records after it are read.
        {"second header", head + "0 @I1@ INDI\n1 NOTE x\n2 SOUR y\n0 HEAD\n1 GEDC\n2 VERS 5.5\n"
                                 "0 @I2@ INDI\n1 NOTE x\n2 SOUR y\n0 TRLR\n"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        ScratchFolder folder;
        const auto path = folder.WriteFile("order.ged", test.text);
        const Reading whole = Read(path, CP_UTF8, InOnePiece());
        const Reading apart = Read(path, CP_UTF8, RecordByRecordApart());
        EXPECT_EQ(apart.stretches, 0u);
        EXPECT_EQ(whole.document, apart.document);
        EXPECT_EQ(whole.log, apart.log);
    }
}

TEST(ReadApart, StretchesStartOnlyWhereTheirBytesCanBeToldApart) {
    // Line ends of every kind, a byte-order mark, CONC white space across records and an end of
    // input byte before the last records: the stretches must read the very same lines.
    std::string text = "\xEF\xBB\xBF" "0 HEAD\r\n1 CHAR UTF-8\r\n0 @N1@ NOTE ends with blanks   \r"
                       "1 CONC  joined\n\r0 @I1@ INDI\n1 NAME A /B/ \r\n0 @I2@ INDI\r\n1 NOTE x\n"
                       "0 @I3@ INDI\n1 NAME \xC3\xA9l\xC3\xA8ve /C/\n";
    text += std::string(1, '\x1A') + "0 @I4@ INDI\n1 NAME Never /Read/\n0 TRLR\n";
    ScratchFolder folder;
    const auto path = folder.WriteFile("bytes.ged", text);
    std::size_t readApart = 0;
    ExpectSameReading(path, CP_UTF8, &readApart);
    EXPECT_EQ(readApart, 1u);
    // UTF-16 text has no places to split at: it is read in one piece.
    std::string wide = "\xFF\xFE";
    for (char c : std::string("0 HEAD\n1 CHAR UNICODE\n0 @I1@ INDI\n0 @I2@ INDI\n0 TRLR\n")) {
        wide += c;
        wide += '\0';
    }
    const auto widePath = folder.WriteFile("wide.ged", wide);
    EXPECT_EQ(Read(widePath, CP_UTF16LE, RecordByRecordApart()).stretches, 0u);
    EXPECT_EQ(Read(widePath, CP_UTF16LE, InOnePiece()).document,
              Read(widePath, CP_UTF16LE, RecordByRecordApart()).document);
}

// The bytes of a file in memory give what the file gives, read in one piece and in stretches on
// several threads, also when the character set is found from the bytes.
TEST(ReadApart, BytesInMemoryReadAsTheirFile) {
    ScratchFolder folder;
    std::vector<std::filesystem::path> files = GedcomCorpusFiles();
    files.push_back(folder.WriteFile("mixed.ged", kMixedRecords));
    for (const auto& path : files) {
        SCOPED_TRACE(path.filename().string());
        for (const int codePage : {ReadGEDCOMCharSet(path.wstring()).codePage, -1}) {
            const Reading file = Read(path, codePage, InOnePiece());
            const Reading whole = Read(path, codePage, InOnePiece(), true, true);
            EXPECT_EQ(file.document, whole.document) << codePage;
            EXPECT_EQ(file.log, whole.log) << codePage;
            const Reading apart = Read(path, codePage, RecordByRecordApart(), true, true);
            EXPECT_EQ(file.document, apart.document) << codePage;
            EXPECT_EQ(file.log, apart.log) << codePage;
            if (path.filename() == "mixed.ged") {
                EXPECT_GT(apart.stretches, 5u);
            }
        }
    }
}

// The threads of the process, as the system lists them.
std::size_t ThreadsOfProcess() {
    return static_cast<std::size_t>(
        std::distance(std::filesystem::directory_iterator("/proc/self/task"), std::filesystem::directory_iterator()));
}

// A small file's bytes read, checked and written as the import does it, with the default
// settings, start no thread and hand nothing to the thread that frees large documents; a large
// one does hand its document over. Run in a child process, which has no thread of the program's
// but its own.
TEST(ReadApart, ASmallFileIsReadOnTheCallingThreadAlone) {
    std::string large = "0 HEAD\n1 CHAR UTF-8\n";
    for (int i = 1; i <= 3000; ++i)
        large += "0 @I" + std::to_string(i) + "@ INDI\n1 NAME A" + std::to_string(i) + " /B/\n";
    large += "0 TRLR\n";
    for (const std::string& bytes : {std::string(kMixedRecords), large}) {
        const bool small = bytes.size() < 4096;
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // A sanitizer's runtime may have a thread of its own in the child.
            const std::size_t threads = ThreadsOfProcess();
            const std::size_t handedOver = BackgroundReleasesHandedOver();
            bool read = false;
            {
                GedcomRunContext context;
                GedcomFileReader reader(context);
                GedcomImportOptions options;
                // No file is read: the path names none.
                options.pathParts.fullPath = L"/nonexistent/input.ged";
                options.bytes = bytes;
                options.codePage = CP_UTF8;
                context.SetImportOptions(options);
                context.CreateLog(1);
                read = reader.ImportGEDCOM();
                GedcomValidator validator(context.GetDocument(), context.GetLog(), nullptr);
                validator.CheckGEDCOMFormat(nullptr);
                std::ostringstream text;
                GEDCOMSerializerVisitor serializer;
                serializer.SetWriter(std::make_shared<GEDCOMWriter>());
                context.GetDocument()->Accept(&serializer, nullptr, &text, CP_UTF8);
                read = read && text.str().size() > bytes.size() / 2;
            }
            const bool alone = ThreadsOfProcess() == threads && BackgroundReleasesHandedOver() == handedOver;
            _exit(!read ? 2 : alone == small ? 0 : 3);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0) << bytes.size() << " bytes: 2 not read, 3 "
                                          << (small ? "another thread was used" : "nothing was handed over");
    }
}

} // namespace
