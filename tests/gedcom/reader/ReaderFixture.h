#pragma once
// Reading GEDCOM text through a whole import pass, and looking at what came out.

#include "gedcom/engine/GedcomRunContext.h"
#include "gedcom/format/CharacterSets.h"
#include "gedcom/log/GedcomLog.h"
#include "gedcom/model/LineageLinkageGedcom.h"
#include "gedcom/reader/GedcomFileReader.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// One import of a file: the run's context with its document and detailed log, and its reader.
struct ImportRun {
    ScratchFolder folder;
    GEDCOMParser::GedcomRunContext context;
    GEDCOMParser::GedcomFileReader reader{context};
    bool read = false;

    std::shared_ptr<GEDCOMParser::LineageLinkageGedcom> Document() const { return context.GetDocument(); }
    GEDCOMParser::GedcomLog& Log() const { return *context.GetLog(); }
    // The tags of the lines the log names as unrecognised or unfilled, in order.
    std::vector<std::string> Unrecognized() const;
    std::vector<std::string> Unfilled() const;
};

// The lines that the log's entries about lines name: those reported as not used (with the
// lines below them) and those the line reader dropped.
long long LinesNamedNotUsed(const ImportRun& run);
// The lines of a file that hold more than white space.
long long CountTextLines(const std::string& bytes);

// Writes the bytes into a file and imports it with the code page in the detailed mode. Every
// line of the file must be read, and stored or named in the log as not used.
std::unique_ptr<ImportRun> ImportBytes(const std::string& bytes, int codePage = GEDCOMParser::CP_UTF8);
// Lines joined by line feeds, after a header of the GEDCOM version and before a trailer.
std::unique_ptr<ImportRun> ImportLines(const std::vector<std::string>& lines,
                                       const std::string& version = "5.5.1");

// The record of the map filed under xref; fails the test when there is none.
template <class Map> auto RecordOf(const Map& map, const wchar_t* xref) {
    const auto found = map->find(xref);
    EXPECT_NE(found, map->end()) << "no record " << std::string(xref, xref + std::wcslen(xref));
    return found == map->end() ? nullptr : found->second;
}
