// One language: every text the main window shows, and every text identifier the program's code
// names, has its English entry in the shipped localisation file.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "session/commands/CommandIds.h"
#include "session/commands/CommandTable.h"
#include "session/commands/RibbonLayout.h"
#include "session/commands/RibbonTexts.h"
#include "platform/core/TextLookup.h"
#include "platform/loc/CLocalization.h"
#include "platform/xml/XMLNode.h"
#include "resources/texts/TextIds.h"
#include "tests/support/TestData.h"

namespace {

class ShippedTexts : public ::testing::Test {
protected:
    // The file that ships beside the program (the test programs run from the same folder).
    void SetUp() override { ASSERT_TRUE(GetLocalization().LoadLocalization()); }
    void TearDown() override { GetLocalization().FreeLocalization(); }

    // The entry's English caption; reports a missing entry or caption.
    static void ExpectEnglish(int id) {
        XMLNode* entry = GetLocalization().FindEntry(id);
        ASSERT_NE(entry, nullptr) << "text " << id << " has no entry in Loc/Tribora.xml";
        const std::wstring caption = entry->GetAttribute(L"Caption", L"");
        EXPECT_FALSE(caption.empty()) << "text " << id << " has no caption";
        // German letters mark a caption that was never translated.
        EXPECT_EQ(caption.find_first_of(L"\u00E4\u00F6\u00FC\u00C4\u00D6\u00DC\u00DF"), std::wstring::npos)
            << "text " << id;
        // A built-in text "description<line feed>caption" needs a caption of its own.
        const std::wstring builtIn = LoadBuiltInString(id);
        if (builtIn.find(L'\n') != std::wstring::npos && builtIn.find(L'\n') + 1 < builtIn.size()) {
            EXPECT_NE(caption, builtIn) << "text " << id;
        }
    }
};

TEST_F(ShippedTexts, EveryTextOfTheMainWindowIsEnglish) {
    for (const CommandInfo& command : GetCommandTable())
        if (command.captionText)
            ExpectEnglish(command.captionText);
    for (const RibbonPage& page : GetRibbonPages()) {
        ExpectEnglish(page.text);
        for (const RibbonPanel& panel : page.panels) {
            ExpectEnglish(panel.text);
            for (const RibbonElement& element : panel.elements) {
                if (element.captionText)
                    ExpectEnglish(element.captionText);
                for (const RibbonItem& item : element.items)
                    if (item.captionText)
                        ExpectEnglish(item.captionText);
            }
        }
    }
    for (const StatusElement& element : GetStatusElements())
        if (element.label)
            ExpectEnglish(element.label);
    for (int id : {TextId::PaneFamily,
                   TextId::PaneIndividuals,
                   TextId::FamilyInfoTooltip,
                   TextId::StatusLinkAddress,
                   TextId::StatusScaleTooltip,
                   TextId::StatusCurrentScale,
                   TextId::RelativeGoTo,
                   TextId::RelativeNew,
                   TextId::RelativeLink,
                   TextId::RelativeRemove,
                   TextId::QuickAccessCustomize,
                   TextId::QuickAccessAdd,
                   TextId::QuickAccessRemove,
                   TextId::QuickAccessShowBelow,
                   TextId::QuickAccessShowAbove,
                   TextId::QuickAccessShowBelowShort,
                   TextId::QuickAccessShowAboveShort,
                   TextId::RibbonMinimizeItem,
                   TextId::RibbonMinimizedItem,
                   Cmd::ReadOnlyModeOff,
                   Cmd::StatusZoomPane,
                   Cmd::StatusGenerationPane,
                   Cmd::StatusMaxGenerationPane,
                   Cmd::ZoomSlider,
                   Cmd::GenerationsSlider,
                   TextId::AppTitle})
        ExpectEnglish(id);
    // What the ribbon shows comes from these entries.
    EXPECT_EQ(LoadLocalizedRibbonTexts(Cmd::PersonData).caption, L"Personal data");
    EXPECT_EQ(LoadLocalizedRibbonTexts(TextId::RibbonPageEdit).caption, L"Edit");
}

// Every file of the program's folders (not the tests) with the identifiers its code names as
// texts: the arguments of the text functions and the constants named for texts (not the bases
// of a range of texts).
std::set<int> TextIdsNamedInCode(std::vector<std::string>* where) {
    const std::filesystem::path source = TestSourceDir();
    const std::regex call(R"(\b(LoadLocalized(String|Format|Attribute|RibbonTexts)|FormatTextWithCount|)"
                          R"(FormatLocalized|LookupLocalizedText|ShowMessageBox\w*)\(\s*(\d+))");
    const std::regex constant(R"(\b(k\w*Text\w*|TEXT_\w+|k\w*FormatId)\s*=\s*(\d+))");
    std::set<int> ids;
    for (const char* folder :
         {"app", "platform", "model", "gedcom", "dialogs", "views", "editor", "reports", "charts"}) {
        if (!std::filesystem::exists(source / folder))
            continue;
        for (const auto& file : std::filesystem::recursive_directory_iterator(source / folder)) {
            const std::string extension = file.path().extension().string();
            if (extension != ".cpp" && extension != ".h")
                continue;
            std::ifstream in(file.path());
            std::string line;
            while (std::getline(in, line)) {
                // Only lines that can hold a text identifier go through the expressions.
                const bool maybeCall = line.find("Localized") != std::string::npos ||
                                       line.find("ShowMessageBox") != std::string::npos ||
                                       line.find("WithCount") != std::string::npos;
                const bool maybeConstant = line.find("Text") != std::string::npos ||
                                           line.find("TEXT_") != std::string::npos ||
                                           line.find("FormatId") != std::string::npos;
                for (const auto& [pattern, group, wanted] :
                     {std::tuple{&call, 3, maybeCall}, std::tuple{&constant, 2, maybeConstant}}) {
                    if (!wanted)
                        continue;
                    for (auto it = std::sregex_iterator(line.begin(), line.end(), *pattern);
                         it != std::sregex_iterator(); ++it) {
                        if (pattern == &constant && (*it)[1].str().find("Base") != std::string::npos)
                            continue;
                        const int id = std::stoi((*it)[group].str());
                        if (id > 0 && ids.insert(id).second && where)
                            where->push_back(std::to_string(id) + " in " + file.path().string());
                    }
                }
            }
        }
    }
    return ids;
}

TEST_F(ShippedTexts, EveryTextIdentifierTheCodeNamesHasAnEntry) {
    std::vector<std::string> where;
    const std::set<int> ids = TextIdsNamedInCode(&where);
    // The scan finds the program's texts at all. Most texts are named through TextId, whose every
    // name comes from an entry of the text files; the scan covers the numbers that remain.
    EXPECT_GT(ids.size(), 20u);
    // Texts that are empty unless a translation fills them: 87 names the splash window's own font
    // file, and without it the splash uses its default face.
    const std::set<int> emptyByDesign = {87};
    for (const std::string& place : where) {
        const int id = std::stoi(place);
        if (emptyByDesign.count(id))
            continue;
        XMLNode* entry = GetLocalization().FindEntry(id);
        EXPECT_TRUE(entry && !entry->GetAttribute(L"Caption", L"").empty())
            << "no English text for " << place;
    }
}

} // namespace
