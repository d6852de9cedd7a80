// One language: every text the main window shows, and every text identifier the program's code
// names, has its English entry in the shipped localisation file.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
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

// The text functions and the helpers over them, with the positions (from 0) of their arguments
// that name a text. A raw number there bypasses TextId, whose every name comes from the one line
// of the text files that defines the text.
struct TextArguments {
    const char* function;
    std::vector<int> positions;
};

const std::vector<TextArguments>& TextFunctions() {
    static const std::vector<TextArguments> functions = {
        // platform/core, platform/loc, platform/ui
        {"LoadLocalizedString", {0}},
        {"LoadLocalizedFormat", {0}},
        {"LoadLocalizedAttribute", {0}},
        {"LookupLocalizedText", {0}},
        {"LoadBuiltInString", {0}},
        {"FormatTextWithCount", {0}},
        {"ShowMessageBox", {2}},
        {"ShowMessageBoxById", {1, 2}},
        {"UiText", {0}},
        {"WithFolder", {0}},
        // session, model
        {"LoadLocalizedRibbonTexts", {0}},
        {"FormatLocalized", {0}},
        {"GetReferenceFailureText", {0}},
        {"MenuItemOf", {2}},
        {"Button", {1}},
        {"Dropdown", {2}},
        // gedcom
        {"GedcomDialogText", {0}},
        {"LoadGedcomText", {0}},
        {"BuiltInGedcomText", {0}},
        {"SetUpGedcomDialog", {1}},
        {"MakeOkCancelButtons", {1, 2}},
        {"MakeRadioPair", {2, 4, 6}},
        // windows
        {"AttachmentText", {0}},
        {"AttachmentButton", {2, 4}},
        {"MakeListRow", {1, 2, 3}},
        {"MakeCheckBox", {2}},
        {"FormatMediaText", {0}},
        {"Fill", {0}},
        {"FormatTexts", {0}},
        {"PersonText", {0}},
        {"AddLabelled", {2}},
        {"RunAttachments", {3}},
        {"AskSavePending", {0}},
        {"CheckDate", {1}},
        {"IsRefusedPhrase", {1}},
        {"ParentAgeText", {1}},
        {"FormatReportTextId", {0}},
        {"AddReportDialogHead", {3}},
        {"MenuCaption", {0}},
        {"Caption", {0}},
        // the local lambdas that label a row or a group
        {"label", {0}},
        {"labelAt", {1}},
        {"row", {0}},
        {"addGroup", {1}},
        {"spouseRow", {1}},
        {"sentence", {1, 2, 3, 4, 5}},
    };
    return functions;
}

// The places in one file's text where a raw number stands for a text: an argument of a text
// function, a constant named for a text (not the base of a range of texts) and the entries of a
// table of texts. Each place is "<number> in <name>:<line>".
std::vector<std::string> RawTextIds(const std::string& name, const std::string& text) {
    static const std::regex constant(
        R"(\b(k\w*(Text|Texts|Label|Tip|Caption|Title|Heading|Headers|Format|Message|Prompt|Question)(Id|ID)?|k(Caption|Text)\w*|)"
        R"(TEXT_\w+)\s*=\s*(\d+))");
    static const std::regex table(
        R"(\b(int|std::array<int,\s*\w+>)\s+(\w+::)*(\w*(Text|Caption|Tip|Title|Heading)\w*|texts|tips|captions|titles))"
        R"(\s*(\[[^\]]*\]\s*)*=?\s*\{)");
    static const std::regex number(R"((^|[^\w.:])([1-9]\d*)\b(?![.\w]))");
    static const std::regex call = [] {
        std::string names;
        for (const TextArguments& function : TextFunctions())
            names += (names.empty() ? "" : "|") + std::string(function.function);
        return std::regex(R"((^|[^\w.])()" + names + R"()\(([^()]*))");
    }();
    // The file without its comments, and the line each character stands on.
    std::string code;
    std::vector<int> lineOf;
    int lineNumber = 1;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, 2, "//") == 0) {
            while (i < text.size() && text[i] != '\n')
                ++i;
        }
        if (i >= text.size())
            break;
        code += text[i];
        lineOf.push_back(lineNumber);
        if (text[i] == '\n')
            ++lineNumber;
    }
    std::vector<std::string> places;
    auto report = [&](const std::string& value, std::size_t at) {
        places.push_back(value + " in " + name + ":" + std::to_string(lineOf[at]));
    };
    for (auto it = std::sregex_iterator(code.begin(), code.end(), call); it != std::sregex_iterator(); ++it) {
        const std::string function = (*it)[2].str();
        const auto found = std::find_if(TextFunctions().begin(), TextFunctions().end(),
                                        [&](const TextArguments& f) { return function == f.function; });
        // The arguments up to the first nested call; a number further on is not a text argument.
        std::vector<std::string> arguments(1);
        for (char c : (*it)[3].str()) {
            if (c == ',')
                arguments.emplace_back();
            else
                arguments.back() += c;
        }
        for (int position : found->positions) {
            if (position >= static_cast<int>(arguments.size()))
                continue;
            std::smatch value;
            const std::string& argument = arguments[static_cast<std::size_t>(position)];
            if (std::regex_match(argument, value, std::regex(R"(\s*([1-9]\d*)\s*(\+.*)?)")))
                report(value[1].str(), static_cast<std::size_t>(it->position(3)));
        }
    }
    for (auto it = std::sregex_iterator(code.begin(), code.end(), constant); it != std::sregex_iterator();
         ++it)
        if ((*it)[1].str().find("Base") == std::string::npos)
            report((*it)[5].str(), static_cast<std::size_t>(it->position(5)));
    for (auto it = std::sregex_iterator(code.begin(), code.end(), table); it != std::sregex_iterator();
         ++it) {
        const std::size_t open = static_cast<std::size_t>(it->position() + it->length());
        const std::size_t close = code.find_first_of(";", open);
        const std::string entries = code.substr(open, close - open);
        for (auto entry = std::sregex_iterator(entries.begin(), entries.end(), number);
             entry != std::sregex_iterator(); ++entry)
            report((*entry)[2].str(), open + static_cast<std::size_t>(entry->position(2)));
    }
    return places;
}

// The raw text identifiers of every file of the program's folders (not the tests).
std::vector<std::string> RawTextIdsInCode() {
    const std::filesystem::path source = TestSourceDir();
    std::vector<std::string> places;
    for (const char* folder : {"app", "platform", "model", "gedcom", "session", "dialogs", "views", "editor",
                               "reports", "charts", "resources"}) {
        for (const auto& file : std::filesystem::recursive_directory_iterator(source / folder)) {
            const std::string extension = file.path().extension().string();
            if (extension != ".cpp" && extension != ".h")
                continue;
            std::ifstream in(file.path(), std::ios::binary);
            std::stringstream text;
            text << in.rdbuf();
            for (std::string& place :
                 RawTextIds(std::filesystem::relative(file.path(), source).string(), text.str()))
                places.push_back(std::move(place));
        }
    }
    return places;
}

TEST(TextIdsInCode, TheScanFindsEachKindOfRawTextIdentifier) {
    const std::string fixture = R"(
        row(1102, firstNames, nullptr);
        grid->Add(label(TextId::Date), 0);
        calendar = AttachmentButton(parent, IDC_CALENDAR, 1122, 196, 1066);
        text = LoadLocalizedString(87); // not LoadLocalizedString(88)
        ShowMessageBoxById(MB_OK, TextId::Ok, 905);
        AttachmentText(1108 + index);
        AttachmentText(TextId::Male + index);
        m_pHeader = new CPartnerHeader(this, 1271, 1158, 1407, false); AttachmentButton(this, 3, 0, 196, 1407);
        enum : int { kCloseLabel = 904, kMonthTextBase = 5000, kListId = 1487 };
        constexpr int TEXT_COUNT_OF = 943;
        std::array<int, 4> m_arrButtonTextIds{900, TextId::Yes,
                                              903, 901};
        const int kButtonIds[3] = {3064, 3065, 3032};
        const int Dialog::kColumnTexts[2][2] = {{5002, 0}, {TextId::Day, 5075}};
    )";
    EXPECT_EQ(
        RawTextIds("fixture.cpp", fixture),
        (std::vector<std::string>{"1102 in fixture.cpp:2", "1122 in fixture.cpp:4", "1066 in fixture.cpp:4",
                                  "87 in fixture.cpp:5", "905 in fixture.cpp:6", "1108 in fixture.cpp:7",
                                  "1407 in fixture.cpp:9", "904 in fixture.cpp:10", "943 in fixture.cpp:11",
                                  "900 in fixture.cpp:12", "903 in fixture.cpp:13", "901 in fixture.cpp:13",
                                  "5002 in fixture.cpp:15", "5075 in fixture.cpp:15"}));
}

TEST(TextIdsInCode, TheProgramNamesEveryTextThroughTextId) {
    const std::vector<std::string> places = RawTextIdsInCode();
    std::string list;
    for (const std::string& place : places)
        list += "\n  " + place;
    EXPECT_TRUE(places.empty())
        << "raw text identifiers; name them through TextId (resources/texts/README.md):" << list;
}

// Every named text (TextId) has its English entry, but for the texts that are empty unless a
// translation fills them: the splash window's own font file, without which it uses its default face.
TEST_F(ShippedTexts, EveryNamedTextHasAnEntry) {
    const std::set<std::string> emptyByDesign = {"SplashFontFileText"};
    const std::regex namedLine(R"(^(\d+):(\w+)\t)");
    int named = 0;
    for (const auto& file : std::filesystem::directory_iterator(std::filesystem::path(TestSourceDir()) /
                                                                "resources" / "texts")) {
        if (file.path().extension() != ".tsv")
            continue;
        std::ifstream in(file.path());
        std::string line;
        std::smatch match;
        while (std::getline(in, line)) {
            if (!std::regex_search(line, match, namedLine))
                continue;
            ++named;
            XMLNode* entry = GetLocalization().FindEntry(std::stoi(match[1].str()));
            ASSERT_NE(entry, nullptr) << match[2] << " has no entry in Loc/Tribora.xml";
            EXPECT_EQ(entry->GetAttribute(L"Caption", L"").empty(), emptyByDesign.count(match[2].str()) == 1)
                << "the English text of " << match[2];
        }
    }
    // The names in the code come from these lines; the check reads them at all.
    EXPECT_GT(named, 500);
}

} // namespace
