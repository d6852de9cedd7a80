// libFuzzer target of the GEDCOM import: any bytes as a GEDCOM file through the line reader, the
// record reader, the association notes, the checks, the log and a second reading of the document
// as the writer writes it. The first byte picks the code page. A crash, a sanitizer finding or
// a line that is neither stored nor named as not used is a finding.

#include "gedcom/format/CharacterSets.h"
#include "gedcom/engine/GedcomParser.h"
#include "gedcom/log/GedcomLog.h"
#include "gedcom/validator/GedcomValidator.h"
#include "gedcom/writer/WriteGEDCOMFile.h"
#include "platform/core/Utf8.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

using namespace GEDCOMParser;

namespace {

// A private folder for the input file, removed when the fuzzer ends.
const std::filesystem::path& Folder() {
    static const std::filesystem::path folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "velmora-fuzz-XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            std::abort();
        std::atexit([] { std::filesystem::remove_all(Folder()); });
        return std::filesystem::path(pattern);
    }();
    return folder;
}

// Reads the file into a new document; the lines must all be accounted for.
void Import(GedcomParser& parser, const std::filesystem::path& path, int codePage) {
    GedcomImportOptions options;
    options.pathParts.fullPath = path.wstring();
    options.codePage = codePage;
    options.statisticsMode = 1;
    parser.SetImportOptions(options);
    parser.CreateLog(1);
    GEDCOMRecordList records;
    if (!parser.ImportGEDCOM(records) || !records.empty())
        __builtin_trap();
    if (parser.GetLinesStored() + parser.GetLinesNotUsed() != parser.GetLinesRead())
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    static const int kCodePages[] = {CP_UTF8, CP_WINDOWS_1252, CP_ANSEL, CP_US_ASCII, CP_IBMPC, -1};
    const int codePage = kCodePages[data[0] % (sizeof kCodePages / sizeof kCodePages[0])];
    const std::filesystem::path input = Folder() / "input.ged";
    {
        std::ofstream out(input, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data + 1), static_cast<std::streamsize>(size - 1));
    }
    GedcomParser parser;
    Import(parser, input, codePage);
    GedcomValidator validator(parser.GetDocument(), parser.GetLog(), nullptr);
    validator.SetFileFolder(Folder().wstring());
    validator.CheckGEDCOMFormat(parser.GetProgressWindow());
    parser.GEDCOMStatisticToLog();
    parser.GEDCOMHeaderToLog();
    parser.GetLog()->AddMessageImportEnd();
    parser.GetLog()->MakeLogMessages();

    // What was read, written and read again.
    const std::filesystem::path written = Folder() / "written.ged";
    if (!WriteGEDCOMFile(*parser.GetDocument(), written.wstring(), CP_UTF8, nullptr))
        __builtin_trap();
    GedcomParser again;
    Import(again, written, CP_UTF8);
    return 0;
}
