#pragma once
// Exports compared with golden SHA-256 sums: the bytes of every export of a family in the choices
// of the export dialog that change the file, each summed and compared with the sums kept in
// tests/data/gedcom/export/<name>.sha256 (VELMORA_UPDATE_GOLDEN=1 writes the sums anew). The bytes
// are summed as they are: nothing in an export may depend on where the checkout or the scratch
// folder lies.

#include "gedcom/engine/GedcomRunContext.h"
#include "gedcom/export/GedcomExporter.h"
#include "gedcom/format/CharacterSets.h"
#include "gedcom/format/ValueConversions.h"
#include "tests/support/TestData.h"

#include <openssl/evp.h>

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

class CFamily;

namespace exportgolden {

inline std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline std::string Sha256(const std::string& bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    EXPECT_EQ(EVP_Digest(bytes.data(), bytes.size(), digest, &size, EVP_sha256(), nullptr), 1);
    static const char* const kHex = "0123456789abcdef";
    std::string text;
    for (unsigned int i = 0; i < size; ++i) {
        text += kHex[digest[i] >> 4];
        text += kHex[digest[i] & 0xF];
    }
    return text;
}

// The choices of the export dialog that change the file: every one, or (for a large file) both
// modes in UTF-8 and ANSEL with media copies.
inline std::vector<GEDCOMParser::GedcomExportOptions> EveryChoice(bool every) {
    std::vector<GEDCOMParser::GedcomExportOptions> choices;
    std::vector<int> codePages = {GEDCOMParser::CP_UTF8, GEDCOMParser::CP_ANSEL};
    if (every)
        codePages.insert(codePages.end(), {1252, GEDCOMParser::CP_IBMPC, GEDCOMParser::CP_UTF16LE});
    for (int reimport : {0, 1})
        for (int codePage : codePages)
            for (int mediaFlag : every ? std::vector<int>{0, 1} : std::vector<int>{1}) {
                GEDCOMParser::GedcomExportOptions options;
                options.submitterName = L"Tester";
                options.submitterAddress = L"Lindenweg 1\nBerlin";
                options.note = L"Exported for a test";
                options.reimport = reimport;
                options.codePage = codePage;
                options.mediaFlag = mediaFlag;
                choices.push_back(options);
            }
    return choices;
}

inline std::string ChoiceName(const GEDCOMParser::GedcomExportOptions& options) {
    return "reimport" + std::to_string(options.reimport) + "-cp" + std::to_string(options.codePage) +
           "-media" + std::to_string(options.mediaFlag);
}

// The file of one export into folder/family.ged.
inline std::string ExportInto(CFamily* family, GEDCOMParser::GedcomExportOptions options,
                              const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    const std::filesystem::path path = folder / "family.ged";
    options.pathParts = GEDCOMParser::SplitFilePath(path.wstring());
    const std::wstring familyName = L"Berg";
    GEDCOMParser::GedcomRunContext context(family);
    GEDCOMParser::GedcomExporter exporter(context, &familyName);
    context.SetExportOptions(options);
    context.CreateLog(1);
    EXPECT_TRUE(exporter.ExportFamilyFile(nullptr, 0));
    return ReadBytes(path);
}

inline std::filesystem::path GoldenPath(const std::string& name) {
    return std::filesystem::path(TestSourceDir()) / "tests" / "data" / "gedcom" / "export" /
           (name + ".sha256");
}

// Exports the family in every choice into scratch and compares the sums with the golden file
// of name. Where a sum differs, the file stays in scratch and the failure names it.
inline void ExpectGoldenExports(CFamily* family, const std::filesystem::path& scratch,
                                const std::string& name, bool every) {
    std::map<std::string, std::string> sums;
    for (const auto& options : EveryChoice(every)) {
        const std::string choice = ChoiceName(options);
        const std::filesystem::path where = scratch / name / choice;
        const std::string bytes = ExportInto(family, options, where);
        ASSERT_FALSE(bytes.empty()) << choice;
        sums[choice] = Sha256(bytes);
    }
    const std::filesystem::path golden = GoldenPath(name);
    if (std::getenv("VELMORA_UPDATE_GOLDEN")) {
        std::filesystem::create_directories(golden.parent_path());
        std::ofstream out(golden, std::ios::binary);
        for (const auto& [choice, sum] : sums)
            out << sum << "  " << choice << "\n";
        return;
    }
    std::map<std::string, std::string> expected;
    std::istringstream in(ReadBytes(golden));
    for (std::string sum, choice; in >> sum >> choice;)
        expected[choice] = sum;
    ASSERT_FALSE(expected.empty()) << "no golden file " << golden;
    for (const auto& [choice, sum] : sums)
        EXPECT_EQ(sum, expected[choice])
            << name << ": " << choice << ", file " << (scratch / name / choice / "family.ged");
    EXPECT_EQ(sums.size(), expected.size()) << golden;
}

} // namespace exportgolden
