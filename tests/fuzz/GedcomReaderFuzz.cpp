// libFuzzer target of the GEDCOM import: any bytes as a GEDCOM file through the line reader, the
// record reader, the association notes, the checks, the log and a second reading of the document
// as the writer writes it. A hash of the bytes picks the code page, so that every byte of an input
// (a seed file above all) is read as it stands. A crash, a sanitizer finding or a line that is
// neither stored nor named as not used is a finding. The bytes are read where they are, as a
// file would be: an input writes no file, and a small one starts no thread and waits for none.

#include "gedcom/engine/GedcomRunContext.h"
#include "gedcom/format/CharacterSets.h"
#include "gedcom/log/GedcomLog.h"
#include "gedcom/model/LineageLinkageGedcom.h"
#include "gedcom/reader/GedcomFileReader.h"
#include "gedcom/validator/GedcomValidator.h"
#include "gedcom/writer/GEDCOMSerializerVisitor.h"
#include "gedcom/writer/GEDCOMWriter.h"
#include "platform/core/BackgroundRelease.h"
#include "platform/core/UserInterface.h"
#include "platform/core/Utf8.h"

#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>

using namespace GEDCOMParser;

namespace {

// No window: a run shows no progress, and every question gets its safe default.
class NoWindows : public IUserInterface {
public:
    int ShowMessageBoxEx(unsigned flags, const std::wstring&, const std::wstring&) override {
        return (flags & MB_TYPEMASK) == MB_OK ? IDOK : (flags & MB_TYPEMASK) == MB_YESNO ? IDNO : IDCANCEL;
    }
    std::unique_ptr<IWaitWindow> CreateWaitWindow() override { return nullptr; }
    int PumpWaitMessages() override { return 0; }
};

// Reads the bytes into a new document; the lines must all be accounted for.
void Import(GedcomRunContext& context, std::string_view bytes, int codePage) {
    GedcomImportOptions options;
    options.pathParts.fullPath = L"input.ged";
    options.bytes = bytes;
    options.codePage = codePage;
    options.statisticsMode = 1;
    context.SetImportOptions(options);
    context.CreateLog(1);
    GedcomFileReader reader(context);
    GEDCOMRecordList records;
    if (!reader.ImportGEDCOM(records) || !records.empty())
        __builtin_trap();
    if (reader.GetLinesStored() + reader.GetLinesNotUsed() != reader.GetLinesRead())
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
    GedcomRunContext context;
    Import(context, {reinterpret_cast<const char*>(data), size}, codePage);
    GedcomValidator validator(context.GetDocument(), context.GetLog(), nullptr);
    // Media files are looked for in a folder that holds none.
    validator.SetFileFolder(L"/proc/self/fdinfo");
    validator.CheckGEDCOMFormat(context.GetProgressWindow());
    context.GEDCOMStatisticToLog();
    context.GEDCOMHeaderToLog();
    context.GetLog()->AddMessageImportEnd();
    context.GetLog()->MakeLogMessages();

    // What was read, written and read again.
    std::ostringstream text;
    GEDCOMSerializerVisitor serializer;
    serializer.SetWriter(std::make_shared<GEDCOMWriter>());
    context.GetDocument()->Accept(&serializer, nullptr, &text, CP_UTF8);
    if (!text)
        __builtin_trap();
    const std::string written = text.str();
    GedcomRunContext again;
    Import(again, written, CP_UTF8);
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
