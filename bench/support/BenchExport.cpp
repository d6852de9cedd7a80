/*
 * Runs one whole-family export through a run context and an exporter, and times it with a steady
 * clock. The options and the log go into the context before the export call.
 */
#include "bench/support/BenchExport.h"

#include "gedcom/engine/GedcomRunContext.h"
#include "gedcom/export/GedcomExporter.h"
#include "gedcom/format/CharacterSets.h"
#include "gedcom/format/ValueConversions.h"
#include "platform/core/Utf8.h"

#include <chrono>
#include <string>

namespace {

double Seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

} // namespace

bool ExportFamilyForBench(CFamily& family, const std::filesystem::path& target, double& mapping,
                          double& writing) {
    const std::wstring familyName = L"Synthetic";
    // The exporter is given the address of familyName, so that string must stay alive as long as
    // the exporter.
    GEDCOMParser::GedcomRunContext context(&family);
    GEDCOMParser::GedcomExporter exporter(context, &familyName);
    GEDCOMParser::GedcomExportOptions options;
    options.pathParts = GEDCOMParser::SplitFilePath(FromUtf8(target.string()));
    options.submitterName = L"Bench";
    options.mediaFlag = 1;
    options.codePage = GEDCOMParser::CP_UTF8;
    context.SetExportOptions(options);
    context.CreateLog(0);
    // The records are made and written one at a time: the two steps are one.
    mapping = 0;
    // The clock starts after the setup, so writing covers the export call alone, and it is set
    // even when the export fails.
    const auto start = std::chrono::steady_clock::now();
    const bool written = exporter.ExportFamilyFile(nullptr, 0);
    writing = Seconds(start);
    return written;
}
