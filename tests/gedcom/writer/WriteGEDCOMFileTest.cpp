/*
 * Tests writing a document to disk: a small object model goes through WriteGEDCOMFile, and the
 * result is checked as raw bytes, as records read back, and by listing the folder. A write that
 * succeeds replaces the old file, and one that fails must leave the old contents and no extra
 * files. FillDocument and LongNote feed the runs, so expected values can be built from them.
 */
#include "gedcom/writer/WriteGEDCOMFile.h"

#include "gedcom/engine/GedcomRunContext.h"
#include "gedcom/format/CharacterSets.h"
#include "gedcom/format/TagLines.h"
#include "gedcom/model/Address.h"
#include "gedcom/model/Header.h"
#include "gedcom/model/IndividualRecord.h"
#include "gedcom/model/LineageLinkageGedcom.h"
#include "gedcom/model/NoteRecord.h"
#include "gedcom/model/PersonalName.h"
#include "gedcom/model/SubmitterRecord.h"
#include "tests/support/ScratchFolder.h"

#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace GEDCOMParser;

namespace {

class CountingLineLog : public IGedcomLineLog {
public:
    void AddLineWarning(EGedcomLineWarning, const GEDCOMLine&) override { ++warnings; }
    int warnings = 0;
};

// A note long enough for CONC lines, with line breaks, "@" and blanks at every other place.
std::wstring LongNote() {
    // The loop makes one line of about 3100 characters, many times the length of a written line,
    // so the note needs a long chain of CONC lines.
    std::wstring text = L"Letters to anna@home.de and @I1@:\n\n";
    for (int i = 0; i < 120; ++i)
        text += L"Gr\u00fc\u00dfe aus M\u00fcnchen, Nr. " + std::to_wstring(i) + L" ";
    text.pop_back(); // a blank at the end of a line is lost to every reader that trims its lines
    return text + L"\r\nEnd.";
}

// Gives four records, so a file read back has five with the trailer. The address contains a line
// that looks like a record, to show that a line break in a value cannot start one.
void FillDocument(LineageLinkageGedcom& document) {
    auto header = document.SetHeader();
    header->SetSource(L"Velmora 8");
    header->SetGEDCOMVersion(L"5.5.1");
    auto person = document.AddIndividualRecord(std::make_shared<IndividualRecord>(L"@INDIVIDUAL1000@"));
    person->AddPersonalName()->SetNameValue(L"Ren\u00e9 /M\u00fcller/");
    document.AddNoteRecord(std::make_shared<NoteRecord>(L"@NOTE1000@"))->SetText(LongNote());
    auto submitter = document.AddSubmitterRecord(std::make_shared<SubmitterRecord>(L"@SUBMITTER1000@"));
    submitter->SetAddress()->SetAddress(L"Main St 1\n0 @EVIL@ INDI");
}

// The value of a node with its CONT and CONC children joined.
std::wstring JoinedValue(const GEDCOMLineNode& node) {
    // CONT adds a line feed before its text and CONC adds nothing; children with other tags are
    // skipped. This relies on the children being in file order.
    std::wstring value(node.Line().GetValue());
    for (const auto& child : node.Children()) {
        if (child->Line().GetTag() == L"CONT")
            value += L'\n';
        else if (child->Line().GetTag() != L"CONC")
            continue;
        value += child->Line().GetValue();
    }
    return value;
}

// Names come in no fixed order, so the comparisons use folders that hold one file.
std::vector<std::filesystem::path> FilesIn(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        files.push_back(entry.path().filename());
    return files;
}

} // namespace

TEST(WriteGEDCOMFile, WritesAFileThatReadsBack) {
    for (int codePage : {CP_UTF8, CP_ANSEL}) {
        ScratchFolder folder;
        // The target exists beforehand, so the run has to replace it, and the listing below shows
        // that no other file stays next to it.
        const auto path = folder.WriteFile("family.ged", "old contents");
        LineageLinkageGedcom document;
        FillDocument(document);
        ASSERT_TRUE(WriteGEDCOMFile(document, path.wstring(), codePage, nullptr));
        EXPECT_EQ(FilesIn(folder.Path()), std::vector<std::filesystem::path>{"family.ged"});

        const std::string bytes = ReadFileBytes(path);
        for (std::size_t pos = 0; (pos = bytes.find('\n', pos)) != std::string::npos; ++pos)
            ASSERT_TRUE(pos > 0 && bytes[pos - 1] == '\r') << "a line end without CR at " << pos;
        EXPECT_EQ(bytes.substr(bytes.size() - 8), "0 TRLR\r\n");

        GEDCOMRecordList records;
        CountingLineLog log;
        ASSERT_GT(ReadGEDCOMLines(path.wstring(), codePage, records, &log), 0);
        EXPECT_EQ(log.warnings, 0);
        // Stops the test if the count is wrong, since the lines below index up to 4 without a
        // check.
        ASSERT_EQ(records.size(), 5u);
        EXPECT_EQ(records[1]->Line().GetXRef(), L"@INDIVIDUAL1000@");
        EXPECT_EQ(records[1]->Children()[0]->Line().GetValue(), L"Ren\u00e9 /M\u00fcller/");
        std::wstring expectedNote = LongNote();
        // LongNote has one CR LF, before its last line, and it reads back as a plain line feed.
        expectedNote.replace(expectedNote.find(L"\r\n"), 2, L"\n");
        EXPECT_EQ(JoinedValue(*records[2]), expectedNote);
        // An address cannot smuggle a record into the file.
        EXPECT_EQ(records[3]->Line().GetXRef(), L"@SUBMITTER1000@");
        EXPECT_EQ(JoinedValue(*records[3]->Children()[0]), L"Main St 1\n0 @EVIL@ INDI");
        EXPECT_EQ(records[4]->Line().GetTag(), L"TRLR");
    }
}

TEST(WriteGEDCOMFile, TheExportRunWritesItsDocumentWithItsOptions) {
    ScratchFolder folder;
    GedcomRunContext context;
    FillDocument(*context.GetDocument());
    GedcomExportOptions options;
    options.pathParts.fullPath = (folder / "export.ged").wstring();
    // FillDocument sets no character set, so the CHAR ANSEL line and the ANSEL bytes checked below
    // follow from this option.
    options.codePage = CP_ANSEL;
    context.SetExportOptions(options);
    ASSERT_TRUE(WriteGEDCOMFile(context));
    const std::string bytes = ReadFileBytes(folder / "export.ged");
    EXPECT_NE(bytes.find("1 CHAR ANSEL\r\n"), std::string::npos);
    EXPECT_NE(bytes.find("1 NAME Ren\xe2"
                         "e /M\xe8uller/\r\n"),
              std::string::npos);
}

TEST(WriteGEDCOMFile, FailsWhenTheFileCannotBeCreated) {
    ScratchFolder folder;
    const auto notAFolder = folder.WriteFile("plain.txt", "x");
    LineageLinkageGedcom document;
    FillDocument(document);
    // The three paths fail for different reasons: the parent folder does not exist, the parent is
    // a plain file, and the path is empty. The listing then shows that nothing was created on the
    // way.
    EXPECT_FALSE(WriteGEDCOMFile(document, (folder / "missing" / "family.ged").wstring(), CP_UTF8, nullptr));
    EXPECT_FALSE(WriteGEDCOMFile(document, (notAFolder / "family.ged").wstring(), CP_UTF8, nullptr));
    EXPECT_FALSE(WriteGEDCOMFile(document, L"", CP_UTF8, nullptr));
    EXPECT_EQ(FilesIn(folder.Path()), std::vector<std::filesystem::path>{"plain.txt"});
}

TEST(WriteGEDCOMFile, AWriteFailureLeavesTheOldFileUntouched) {
    ScratchFolder folder;
    const auto path = folder.WriteFile("family.ged", "old contents");
    LineageLinkageGedcom document;
    FillDocument(document);
    // These notes bring the file to several hundred thousand characters, far past the 8192 byte
    // limit set below.
    for (int i = 0; i < 200; ++i)
        document.AddNoteRecord(std::make_shared<NoteRecord>(L"@N" + std::to_wstring(i) + L"@"))
            ->SetText(LongNote());

    // The file size limit applies to the child alone; the ignored signal turns it into a failed write.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const rlimit limit{8192, 8192};
        setrlimit(RLIMIT_FSIZE, &limit);
        std::signal(SIGXFSZ, SIG_IGN);
        // _exit leaves at once without running destructors, so the child neither destroys its copy
        // of the folder object nor goes on with the remaining tests. Code 3 marks the expected
        // failed write, 0 a write that went through.
        _exit(WriteGEDCOMFile(document, path.wstring(), CP_UTF8, nullptr) ? 0 : 3);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // A child killed by a signal has no exit code to read, so this check comes first.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 3);
    EXPECT_EQ(ReadFileBytes(path), "old contents");
    EXPECT_EQ(FilesIn(folder.Path()), std::vector<std::filesystem::path>{"family.ged"});

    // Without the limit the same document replaces the old file.
    ASSERT_TRUE(WriteGEDCOMFile(document, path.wstring(), CP_UTF8, nullptr));
    // A size above the limit proves that the child had to hit it.
    EXPECT_GT(ReadFileBytes(path).size(), 8192u);
}
