// libFuzzer target of the GEDCOM import: any bytes as a GEDCOM file through the line reader, the
// record reader, the association notes, the checks, the log and a second reading of the document
// as the writer writes it. A hash of the bytes picks the code page, so that every byte of an input
// (a seed file above all) is read as it stands. A crash, a sanitizer finding or a line that is
// neither stored nor named as not used is a finding.

#include "gedcom/engine/GedcomParser.h"
#include "gedcom/format/CharacterSets.h"
#include "gedcom/log/GedcomLog.h"
#include "gedcom/model/LineageLinkageGedcom.h"
#include "gedcom/validator/GedcomValidator.h"
#include "gedcom/writer/GEDCOMSerializerVisitor.h"
#include "gedcom/writer/GEDCOMWriter.h"
#include "platform/core/BackgroundRelease.h"
#include "platform/core/UserInterface.h"
#include "platform/core/Utf8.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <string_view>
#include <sys/mman.h>
#include <unistd.h>

using namespace GEDCOMParser;

namespace {

// A file in memory that the reader opens by its path like any file: the input is written and read
// twice for every run, and nothing is left behind on a disk when the fuzzer ends.
class MemoryFile {
public:
    explicit MemoryFile(const char* name) : m_fd(::memfd_create(name, MFD_CLOEXEC)) {
        if (m_fd < 0)
            std::abort();
        m_path = L"/proc/self/fd/" + std::to_wstring(m_fd);
    }
    const std::wstring& Write(std::string_view bytes) {
        if (::ftruncate(m_fd, 0) != 0 ||
            ::pwrite(m_fd, bytes.data(), bytes.size(), 0) != static_cast<ssize_t>(bytes.size()))
            std::abort();
        return m_path;
    }

private:
    int m_fd;
    std::wstring m_path;
};

// No window: a run shows no progress, and every question gets its safe default.
class NoWindows : public IUserInterface {
public:
    int ShowMessageBoxEx(unsigned flags, const std::wstring&, const std::wstring&) override {
        return (flags & MB_TYPEMASK) == MB_OK ? IDOK : (flags & MB_TYPEMASK) == MB_YESNO ? IDNO : IDCANCEL;
    }
    std::unique_ptr<IWaitWindow> CreateWaitWindow() override { return nullptr; }
    int PumpWaitMessages() override { return 0; }
};

// Reads the file into a new document; the lines must all be accounted for.
void Import(GedcomParser& parser, const std::wstring& path, int codePage) {
    GedcomImportOptions options;
    options.pathParts.fullPath = path;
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

// Reads the input, writes what was read and reads that again.
void ReadWriteRead(const std::uint8_t* data, std::size_t size) {
    static const int kCodePages[] = {CP_UTF8, CP_WINDOWS_1252, CP_ANSEL, CP_US_ASCII, CP_IBMPC, -1};
    // FNV-1a over the input.
    std::uint32_t hash = 2166136261u;
    for (std::size_t i = 0; i < size; ++i)
        hash = (hash ^ data[i]) * 16777619u;
    const int codePage = kCodePages[hash % (sizeof kCodePages / sizeof kCodePages[0])];
    static NoWindows ui;
    static const TScopedRegistration<IUserInterface> installed(&ui);
    static MemoryFile input("input.ged");
    GedcomParser parser;
    Import(parser, input.Write({reinterpret_cast<const char*>(data), size}), codePage);
    GedcomValidator validator(parser.GetDocument(), parser.GetLog(), nullptr);
    // Media files are looked for in a folder that holds none.
    validator.SetFileFolder(L"/proc/self/fdinfo");
    validator.CheckGEDCOMFormat(parser.GetProgressWindow());
    parser.GEDCOMStatisticToLog();
    parser.GEDCOMHeaderToLog();
    parser.GetLog()->AddMessageImportEnd();
    parser.GetLog()->MakeLogMessages();

    // What was read, written and read again.
    std::ostringstream text;
    GEDCOMSerializerVisitor serializer;
    serializer.SetWriter(std::make_shared<GEDCOMWriter>());
    parser.GetDocument()->Accept(&serializer, nullptr, &text, CP_UTF8);
    if (!text)
        __builtin_trap();
    static MemoryFile written("written.ged");
    GedcomParser again;
    Import(again, written.Write(text.str()), CP_UTF8);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    ReadWriteRead(data, size);
    // The documents are freed before the input ends, so that no memory seems to stay behind.
    WaitForBackgroundReleases();
    return 0;
}
