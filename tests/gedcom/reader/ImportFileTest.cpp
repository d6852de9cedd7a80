/*
 * Checks imports from end to end: the refusal of paths that give no text, the choice of a code
 * page, the count of lines read, stored and not used, and the way from the writer back through the
 * reader. Bytes and a code page go to ImportBytes, whose ImportRun keeps the context, reader, log
 * and document of one import together for the checks. For a file on disk the code page is found
 * first and passed along. The last test works one layer lower, with a context of its own, and
 * looks at the raw records.
 */
#include "tests/gedcom/reader/ReaderFixture.h"

#include "gedcom/engine/GedcomVocabulary.h"
#include "gedcom/log/GedcomTexts.h"
#include "gedcom/model/Event.h"
#include "gedcom/model/Header.h"
#include "gedcom/model/IndividualEvent.h"
#include "gedcom/model/IndividualRecord.h"
#include "gedcom/model/MultimediaLink.h"
#include "gedcom/model/MultimediaRecord.h"
#include "gedcom/model/NoteRecord.h"
#include "gedcom/model/PersonalName.h"
#include "gedcom/writer/WriteGEDCOMFile.h"
#include "platform/core/Utf8.h"
#include "tests/gedcom/format/GedcomTestFiles.h"
#include "tests/support/TestData.h"

#include <sys/stat.h>

#include <filesystem>

using namespace GEDCOMParser;

namespace {

// The import of a file as the import of a given file does it: the code page from its CHAR.
std::unique_ptr<ImportRun> ImportFile(const std::filesystem::path& path) {
    const std::string bytes = ReadFileBytes(path);
    const GEDCOMCharSetInfo charSet = ReadGEDCOMCharSet(path.wstring());
    return ImportBytes(bytes, charSet.codePage);
}

// Matches the warning's text only at the start of a message, as rfind with position 0 tries no
// later place, so a message may go on with details. The code must have a text that is not empty,
// because any message starts with the empty string.
bool HasWarning(const ImportRun& run, int code) {
    const std::wstring text = LoadGedcomText(GedcomWarningTextId(code));
    for (const auto& entry : *run.Log().GetWarnings())
        if (entry->Message().rfind(text, 0) == 0)
            return true;
    return false;
}

} // namespace

// One reader and one log go through three failing imports, and no individual may be in the
// document after them. Each change to the options is set on the context again before the next
// import.
TEST(ImportFile, AFileThatCannotBeReadIsAnError) {
    ImportRun run;
    GedcomImportOptions options;
    options.pathParts.fullPath = (run.folder / "missing.ged").wstring();
    run.context.SetImportOptions(options);
    run.context.CreateLog(1);
    GEDCOMRecordList records;
    EXPECT_FALSE(run.reader.ImportGEDCOM(records));
    // Also when no character set is known, and for a path that is no regular file.
    options.codePage = -1;
    run.context.SetImportOptions(options);
    EXPECT_FALSE(run.reader.ImportGEDCOM(records));
    const auto pipe = run.folder / "pipe.ged";
    // Nothing opens the other end of the pipe, so an import that simply opened it for reading
    // would block instead of returning false. Mode 0600 lets the owner read it, so permissions are
    // not what makes the import fail.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    options.pathParts.fullPath = pipe.wstring();
    run.context.SetImportOptions(options);
    EXPECT_FALSE(run.reader.ImportGEDCOM(records));
    EXPECT_TRUE(run.Document()->GetIndividualRecords()->empty());
}

// The code page handed over is -1 in the first case and 0 in the second, and both leave the choice
// to the import. The code page it settles on is written back to the options in the context, where
// the test reads it.
TEST(ImportFile, UnknownCharacterSetFallsBackForTheWholeFile) {
    const std::string utf8 =
        "0 HEAD\n1 CHAR MACINTOSH\n0 @I1@ INDI\n1 NAME Ren\xC3\xA9 /M\xC3\xBCller/\n0 TRLR\n";
    // C3 A9 and C3 BC are well-formed UTF-8 pairs for U+00E9 and U+00FC, so the bytes can be read
    // as UTF-8 although the CHAR line names another set.
    const auto asUtf8 = ImportBytes(utf8, -1);
    ASSERT_TRUE(asUtf8->read);
    EXPECT_EQ(asUtf8->context.GetImportOptions().codePage, CP_UTF8);
    EXPECT_TRUE(HasWarning(*asUtf8, GW_CHARSET_READ_AS_UTF8));
    EXPECT_EQ(RecordOf(asUtf8->Document()->GetIndividualRecords(), L"@I1@")
                  ->GetPersonalNames()
                  ->front()
                  ->GetNameValue(),
              L"Ren\u00e9 /M\u00fcller/");
    // The warning also changes the end message of a short log.
    asUtf8->Log().AddMessageImportEnd();
    EXPECT_EQ(asUtf8->Log().GetEndMessage()->front()->Message(), LoadGedcomText(6104));

    const std::string cp1252 = "0 HEAD\n0 @I1@ INDI\n1 NAME Ren\xE9 /M\xFCller/\n0 TRLR\n";
    // E9 opens a three-byte sequence in UTF-8 and the blank after it cannot continue one, so these
    // bytes are not valid UTF-8. In Windows-1252, E9 and FC are the same two letters as in the
    // first case, hence the same expected name.
    const auto asWindows = ImportBytes(cp1252, 0);
    EXPECT_EQ(asWindows->context.GetImportOptions().codePage, CP_WINDOWS_1252);
    EXPECT_TRUE(HasWarning(*asWindows, GW_CHARSET_READ_AS_WINDOWS_1252));
    EXPECT_EQ(RecordOf(asWindows->Document()->GetIndividualRecords(), L"@I1@")
                  ->GetPersonalNames()
                  ->front()
                  ->GetNameValue(),
              L"Ren\u00e9 /M\u00fcller/");

    // A known set reads without a warning.
    const auto known = ImportBytes(utf8, CP_UTF8);
    // These are the bytes of the first case, so the CHAR line alone raises no warning once the
    // caller gives a code page.
    EXPECT_TRUE(known->Log().GetWarnings()->empty());
}

// Six lines go in. The NOTE at level 1 has no record above it yet and -1 is no valid level, so
// both are dropped with a warning each, which leaves 6 - 2 = 4 lines.
TEST(ImportFile, LinesTheLineReaderDropsAreCounted) {
    const auto run = ImportBytes("1 NOTE before\n0 HEAD\n-1 BAD\n0 @I1@ INDI\n1 NAME A\n0 TRLR\n");
    ASSERT_TRUE(run->read);
    EXPECT_EQ(run->reader.GetLinesRead(), 6);
    EXPECT_EQ(run->reader.GetLinesNotUsed(), 2);
    EXPECT_EQ(run->Log().GetWarnings()->size(), 2u);
}

TEST(ImportFile, EveryCorpusFileReadsAndAccountsForEveryLine) {
    for (const auto& path : GedcomCorpusFiles()) {
        SCOPED_TRACE(path.filename().string());
        const auto run = ImportFile(path);
        EXPECT_TRUE(run->read);
        // An import that read nothing would also balance, as 0 + 0 = 0, so the count itself must
        // be above zero.
        EXPECT_GT(run->reader.GetLinesRead(), 0);
    }
}

TEST(ImportFile, TortureTestFilesLoseNothingButWhatTheLogNames) {
    for (const char* name : {"TGC551.ged", "TGC551LF.ged", "TGC55C.ged"}) {
        SCOPED_TRACE(name);
        const auto run = ImportFile(GedcomTestFile(name));
        ASSERT_TRUE(run->read);
        // ImportBytes has checked that stored + not used = read = the file's lines, and that the
        // log names each line not used.
        EXPECT_EQ(run->reader.GetLinesStored() + run->reader.GetLinesNotUsed(),
                  CountTextLines(ReadFileBytes(GedcomTestFile(name))));
        EXPECT_EQ(LinesNamedNotUsed(*run), run->reader.GetLinesNotUsed());
        // With no line left out, the comparison with the log would hold as 0 = 0 and prove
        // nothing.
        EXPECT_GT(run->reader.GetLinesNotUsed(), 0);
        EXPECT_GT(run->reader.GetLinesStored(), run->reader.GetLinesNotUsed());
        EXPECT_FALSE(run->Document()->GetIndividualRecords()->empty());
        EXPECT_FALSE(run->Document()->GetFamilyRecords()->empty());
    }
}

// The records are filled after they are added, so the document must hold the very objects that the
// Add calls return. Otherwise the file would lack the name, the event and the link.
TEST(ImportFile, WhatTheWriterWritesReadsBack) {
    LineageLinkageGedcom document;
    auto header = document.SetHeader();
    header->SetSource(L"Velmora 8");
    header->SetGEDCOMVersion(L"5.5.1");
    header->SetCharacterSet(L"UTF-8");
    // The single @ of the address and the @I1@ inside the sentence must come back as plain text,
    // not as an escape or a pointer, and the two line ends in a row must keep the empty line
    // between them.
    std::wstring text = L"Letters to anna@home.de and @I1@:\n\n";
    // Adds 10 * 25 + 70 * 26 = 2070 characters, far more than the 255 a GEDCOM 5.5.1 line may
    // hold, so blanks and umlauts must survive wherever the text is split.
    for (int i = 0; i < 80; ++i)
        text += L"Gr\u00fc\u00dfe aus M\u00fcnchen, Nr. " + std::to_wstring(i) + L" ";
    text += L"end";
    document.AddNoteRecord(std::make_shared<NoteRecord>(L"@NOTE1000@"))->SetText(text);
    auto person = document.AddIndividualRecord(std::make_shared<IndividualRecord>(L"@I1@"));
    person->AddPersonalName()->SetNameValue(L"Ren\u00e9 /M\u00fcller/");
    auto birth = person->AddIndividualEvent();
    birth->SetTypeCode(GedcomVocabulary::IndividualEventTagToType(L"BIRT"));
    birth->SetEvent(std::make_shared<Event>())->SetDate(L"1 JAN 1900");
    auto media = document.AddMultimediaRecord(std::make_shared<MultimediaRecord>(L"@M1@"));
    auto file = media->AddMultimediaLink();
    file->SetFile(L"photo.jpg");
    file->SetFormat(L"JPG");
    file->SetMedium(L"PHOTO");
    file->SetTitle(L"Grandma");

    ScratchFolder folder;
    const auto path = folder / "round.ged";
    ASSERT_TRUE(WriteGEDCOMFile(document, path.wstring(), CP_UTF8, nullptr));
    const auto run = ImportBytes(ReadFileBytes(path), CP_UTF8);
    ASSERT_TRUE(run->read);
    EXPECT_EQ(RecordOf(run->Document()->GetNoteRecords(), L"@NOTE1000@")->GetText(), text);
    const auto read = RecordOf(run->Document()->GetIndividualRecords(), L"@I1@");
    EXPECT_EQ(read->GetPersonalNames()->front()->GetNameValue(), L"Ren\u00e9 /M\u00fcller/");
    EXPECT_EQ(read->GetIndividualEvents()->front()->GetEvent()->GetDateText(), L"1 JAN 1900");
    const auto& link =
        *RecordOf(run->Document()->GetMultimediaRecords(), L"@M1@")->GetMultimediaLinks()->front();
    EXPECT_EQ(link.GetFile(), L"photo.jpg");
    EXPECT_EQ(link.GetFormat(), L"JPG");
    EXPECT_EQ(link.GetMedium(), L"PHOTO");
    EXPECT_EQ(link.GetTitle(), L"Grandma");
    // The reader must know each tag that the writer used for this document.
    EXPECT_TRUE(run->Unrecognized().empty());
}

TEST(GedcomFileReaderTest, ReadsTheFileWithTheImportCodePage) {
    ScratchFolder folder;
    // In ANSEL the byte E8 is a combining diaeresis that stands before its letter, so E8 followed
    // by o must come out as the single character U+00F6.
    const auto path = folder.WriteFile("a.ged", "0 HEAD\n1 NOTE K\xE8onig\n0 TRLR\n");
    GedcomRunContext context;
    GedcomFileReader reader(context);
    GedcomImportOptions options;
    options.codePage = CP_ANSEL;
    context.SetImportOptions(options);
    RecordingLineLog log;
    context.SetLineLog(&log);
    GEDCOMRecordList records;
    reader.ReadGEDCOMFile(path.wstring(), records);
    // The NOTE hangs below HEAD as its child, so only the two lines at level 0, HEAD and TRLR,
    // count as records.
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0]->Children()[0]->Line().GetValue(), L"K\u00F6nig");
    EXPECT_EQ(context.GetLineCount(), 5);

    GEDCOMRecordList none;
    // A missing file adds no records, leaves the line count of the earlier read as it was and puts
    // no warning in the line log.
    reader.ReadGEDCOMFile((folder / "missing.ged").wstring(), none);
    EXPECT_TRUE(none.empty());
    EXPECT_EQ(context.GetLineCount(), 5);
    EXPECT_TRUE(log.warnings.empty());
}
