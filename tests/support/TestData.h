#pragma once
// The files the tests read: all of them are in the repository under tests/data (tests/data/README.md
// says where each came from). A file that is missing fails the test that asks for it, naming its
// path; no test passes over it.

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// The checkout's root folder (UTF-8). It is compiled into one file of the test support only, so
// that the other test sources do not depend on where the checkout lies.
std::string TestSourceDir();

// A file or folder under tests/data.
inline std::filesystem::path TestDataPath(const std::filesystem::path& relative) {
    std::filesystem::path path = std::filesystem::path(TestSourceDir()) / "tests" / "data" / relative;
    if (!std::filesystem::exists(path))
        ADD_FAILURE() << "missing test file " << path;
    return path;
}

// A GEDCOM file of tests/data/gedcom.
inline std::filesystem::path GedcomTestFile(const std::string& name) {
    return TestDataPath(std::filesystem::path("gedcom") / name);
}

// The GEDCOM files written by other programs and by the authors of GEDCOM test suites, kept as
// they came: well-formed and malformed ones, in every character set the reader knows.
inline const std::vector<std::string>& GedcomCorpusNames() {
    static const std::vector<std::string> names = {
        "555SAMPLE.GED",      "TGC551.ged",          "TGC551LF.ged",          "TGC55C.ged",
        "ansel-lf.ged",       "ansi-cp1252-ftm17.ged", "atsign-55.ged",       "blank-lines.ged",
        "calendar-dates.ged", "circular-reference.ged", "cont-conc.ged",      "date-dual-years.ged",
        "duplicate-xref.ged", "invalid-level.ged",   "level-jump-skip.ged",   "level-over-99.ged",
        "missing-header.ged", "royal92.ged",         "unterminated-xref.ged", "utf16be.ged",
        "utf16le.ged",        "utf8-nobom-lf.ged",   "utf8-unicode.ged",      "vendor-gramps.ged"};
    return names;
}

// The paths of those files.
inline std::vector<std::filesystem::path> GedcomCorpusFiles() {
    std::vector<std::filesystem::path> files;
    for (const std::string& name : GedcomCorpusNames())
        files.push_back(GedcomTestFile(name));
    return files;
}
