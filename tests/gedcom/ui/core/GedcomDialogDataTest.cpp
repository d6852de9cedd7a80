// What the GEDCOM import, export and log dialogs do without their windows: the checks before
// they close, the character set a chosen file names, the document texts the export dialog
// writes back, and the report tree of a run's log.

#include "gedcom/format/CharacterSets.h"
#include "gedcom/format/GEDCOMLineNode.h"
#include "gedcom/log/GedcomLog.h"
#include "gedcom/ui/core/GedcomExportDialogData.h"
#include "gedcom/ui/core/GedcomImportDialogData.h"
#include "gedcom/ui/core/GedcomLogTree.h"
#include "platform/loc/Localization.h"
#include "tests/support/RecordingUserInterface.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace GEDCOMParser;

// An empty charSet leaves the CHAR line out, giving a header that names no set; "ANSI" adds the
// line "1 CHAR ANSI".
std::string HeaderLines(const std::string& charSet) {
    return "0 HEAD\n" + (charSet.empty() ? std::string() : "1 CHAR " + charSet + "\n") +
           "0 @I1@ INDI\n0 TRLR\n";
}

// --- Import ------------------------------------------------------------------------------------------

TEST(GedcomImportDialogData, StartsWithANewFamilyAndKeepsItWithoutAnOpenFamily) {
    GedcomImportOptions given;
    given.currentFamily = 1;
    given.statisticsMode = 1;
    given.reimport = 1;
    // The constructor sets the family choice and the statistics mode back to 0 and leaves reimport
    // as given.
    GedcomImportDialogData closed(given, false, L"/home");
    EXPECT_EQ(closed.Options().currentFamily, 0);
    EXPECT_EQ(closed.Options().statisticsMode, 0);
    EXPECT_EQ(closed.Options().reimport, 1) << "carried through";
    EXPECT_FALSE(closed.AreFamilyChoicesEnabled());
    // Stands for controls that wrote back the open family although none is open. AfterExchange
    // puts the choice back to 0, so the rule holds after each exchange and not only at the start.
    closed.Options().currentFamily = 1;
    closed.AfterExchange();
    EXPECT_EQ(closed.Options().currentFamily, 0);

    // With a family open the same 1 survives AfterExchange.
    GedcomImportDialogData open(given, true, L"/home");
    open.Options().currentFamily = 1;
    open.AfterExchange();
    EXPECT_EQ(open.Options().currentFamily, 1);
    EXPECT_TRUE(open.AreFamilyChoicesEnabled());
}

TEST(GedcomImportDialogData, AChosenFileSetsTheCharacterSetItsHeaderNames) {
    RecordingUserInterface ui;
    ScratchFolder folder;
    // index is the place in the dialog's list: 0 UTF-8, 1 ANSEL, 2 ASCII, 3 Windows-1252. A set
    // that is not known, or none at all, falls back to 0 and raises a message, while the known
    // names are taken silently.
    struct Case {
        const char* charSet;
        int index;
        int messageText; // 0 none
    } cases[] = {{"ANSI", 3, 0},  {"WINDOWS", 3, 0},      {"ANSEL", 1, 0}, {"UTF-8", 0, 0},
                 {"ASCII", 2, 0}, {"MACINTOSH", 0, 6287}, {"", 0, 6286}};
    for (const Case& c : cases) {
        // The case without a CHAR line has no name to build a file name from, so it becomes
        // none.ged.
        const std::string base = *c.charSet ? c.charSet : "none";
        // The file lies in a subfolder, which shows that the last folder follows the chosen file
        // and is not the scratch folder itself.
        const auto path = folder.WriteFile("files/" + base + ".ged", HeaderLines(c.charSet));
        // Each case starts from fresh data, so a selection left by the case before cannot pass for
        // a right one.
        GedcomImportDialogData data(GedcomImportOptions(), true, L"");
        ui.messages.clear();
        data.OnFileChosen(Wide(path));
        EXPECT_EQ(data.m_nCharacterSet, c.index) << c.charSet;
        EXPECT_EQ(data.GetLastFolder(), Wide(folder / "files")) << c.charSet;
        EXPECT_EQ(data.Options().pathParts.fullPath, Wide(path));
        // Widening character by character is enough here because the names in the table are plain
        // ASCII.
        EXPECT_EQ(data.Options().pathParts.baseName, std::wstring(base.begin(), base.end()));
        // Has to be fatal: the checks below read messages[0].
        ASSERT_EQ(ui.messages.size(), c.messageText ? 1u : 0u) << c.charSet;
        if (c.messageText == 6287) {
            EXPECT_NE(ui.messages[0].text.find(L"MACINTOSH"), std::wstring::npos);
        }
        // Both messages name UTF-8, the set the dialog falls back to. Only 6287 also quotes the
        // name the file gave.
        if (c.messageText) {
            EXPECT_NE(ui.messages[0].text.find(L"UTF-8"), std::wstring::npos);
        }
    }
}

TEST(GedcomImportDialogData, OkChecksTheFileAndAsksAboutAnotherCharacterSet) {
    RecordingUserInterface ui;
    ScratchFolder folder;
    const auto utf8 = folder.WriteFile("utf8.ged", HeaderLines("UTF-8"));
    const auto ansi = folder.WriteFile("ansi.ged", HeaderLines("ANSI"));
    const auto letter = folder.WriteFile("letter.ged", "Dear Anna,\n");

    // One object goes through all the attempts, so a refused path must leave it usable for the
    // next. The messages pile up as well, which is why the later checks look at the last one.
    GedcomImportDialogData data(GedcomImportOptions(), true, L"");
    EXPECT_FALSE(data.OnOK(Wide(folder / "missing.ged")));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, L"File " + Wide(folder / "missing.ged") + L" is not found");
    // An empty path gets a message of its own instead of being reported as a file that is not
    // found.
    EXPECT_FALSE(data.OnOK(L""));
    EXPECT_EQ(ui.messages.back().text, LoadLocalizedString(6108));
    // A folder exists, so it passes the search for the path and is refused as not being a GEDCOM
    // file.
    EXPECT_FALSE(data.OnOK(Wide(folder.Path())));
    EXPECT_EQ(ui.messages.back().text, Wide(folder.Path()) + L" is not a GEDCOM file.");
    EXPECT_FALSE(data.OnOK(Wide(letter)));
    EXPECT_EQ(ui.messages.back().text, Wide(letter) + L" is not a GEDCOM file.");

    // ASCII chosen for a file that says UTF-8: Yes takes the file's set, No keeps the choice.
    ui.messages.clear();
    data.m_nCharacterSet = 2;
    // The answer has to be set before OnOK, because the question is asked and answered inside that
    // call.
    ui.Answer(IDYES);
    EXPECT_TRUE(data.OnOK(Wide(utf8)));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, LoadLocalizedString(6289));
    EXPECT_EQ(data.Options().codePage, CP_UTF8);
    // The extension in fileName comes out as GED whatever the case on disk: utf8.ged gives
    // utf8.GED.
    EXPECT_EQ(data.Options().pathParts.fileName, L"utf8.GED");
    ui.Answer(IDNO);
    // m_nCharacterSet is not set again in between. That ASCII comes out now shows that the Yes
    // before changed the code page but left the selection at 2.
    EXPECT_TRUE(data.OnOK(Wide(utf8)));
    EXPECT_EQ(data.Options().codePage, CP_US_ASCII);

    // "ANSI" is no set of the header's known ones: nothing to ask, whatever is chosen.
    ui.messages.clear();
    // OnFileChosen maps ANSI to entry 3, but OnOK does not hold the selection against it: UTF-8
    // goes through and becomes the code page.
    data.m_nCharacterSet = 0;
    EXPECT_TRUE(data.OnOK(Wide(ansi)));
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(data.Options().codePage, CP_UTF8);
}

// --- Export ------------------------------------------------------------------------------------------

TEST(GedcomExportDialogData, StartsWithTheFamilysNameAndItsOwnDefaults) {
    std::wstring name = L"Berg";
    std::wstring folder = L"/exports";
    GedcomExportOptions given;
    given.mediaFlag = 1;
    given.reimport = 1;
    given.statisticsMode = 1;
    given.codePage = CP_ANSEL;
    // Unlike the import dialog, which carries reimport through, this constructor sets it to 0
    // together with the media flag and the statistics mode.
    GedcomExportDialogData data(given, &name, &folder);
    EXPECT_EQ(data.Options().submitterName, L"Berg");
    EXPECT_EQ(data.Options().mediaFlag, 0);
    EXPECT_EQ(data.Options().reimport, 0);
    EXPECT_EQ(data.Options().statisticsMode, 0);
    // The proposed name is the family's name without an extension.
    EXPECT_EQ(data.GetProposedFileName(), L"Berg");
    EXPECT_EQ(data.GetBrowseFolder(), L"/exports");
    EXPECT_EQ(data.m_nCharacterSet, 0) << "UTF-8 whatever the options held";
}

TEST(GedcomExportDialogData, OkChecksInOrderAndWritesTheDocumentTextsBack) {
    RecordingUserInterface ui;
    ScratchFolder scratch;
    std::wstring name = L"Berg";
    std::wstring folder = L"/exports";
    GedcomExportDialogData data(GedcomExportOptions(), &name, &folder);

    // Leaves two faults at once, no submitter and no path. The single message about the path shows
    // that it is checked first and ends the checks.
    data.Options().submitterName.clear();
    EXPECT_FALSE(data.OnOK(L""));
    ASSERT_EQ(ui.messages.size(), 1u) << "only the empty file name";
    EXPECT_EQ(ui.messages[0].text, LoadLocalizedString(6105));
    EXPECT_EQ(name, L"") << "the texts follow the path even when it is empty";

    const std::wstring target = Wide(scratch / "Smith.ged");
    // The limit is 60 characters for both texts: 60 pass and 61 are refused. An empty address is
    // accepted, while an empty submitter is not.
    struct Case {
        std::wstring submitter;
        std::wstring address;
        int textId;
    } cases[] = {{L"", L"", 6106},
                 {std::wstring(61, L'n'), L"", 6106},
                 {std::wstring(60, L'n'), std::wstring(61, L'a'), 6107},
                 {std::wstring(60, L'n'), L"", 0},
                 {L"Anna", std::wstring(60, L'a'), 0}};
    // Nothing is written at target, so the question about replacing a file does not come up and
    // the cases turn on the two texts alone.
    for (const Case& c : cases) {
        ui.messages.clear();
        data.Options().submitterName = c.submitter;
        data.Options().submitterAddress = c.address;
        EXPECT_EQ(data.OnOK(target), c.textId == 0) << c.submitter.size() << " " << c.address.size();
        if (c.textId) {
            ASSERT_EQ(ui.messages.size(), 1u);
            EXPECT_EQ(ui.messages[0].text, LoadLocalizedString(c.textId));
        }
    }
    // The folder moved from /exports to that of the target, and the name became its base name,
    // Smith, although the last submitter was Anna.
    EXPECT_EQ(folder, Wide(scratch.Path()));
    EXPECT_EQ(name, L"Smith");
    // The path was given with a lower-case .ged, so the extension is set and not just copied.
    EXPECT_EQ(data.Options().pathParts.extension, L"GED");
    EXPECT_EQ(data.Options().codePage, CP_UTF8);
}

TEST(GedcomExportDialogData, AnExistingFileIsReplacedOnlyWhenTheUserSaysSo) {
    RecordingUserInterface ui;
    ScratchFolder scratch;
    const auto existing = scratch.WriteFile("Berg.ged", "0 HEAD\n");
    std::wstring name = L"Berg";
    std::wstring folder;
    GedcomExportDialogData data(GedcomExportOptions(), &name, &folder);
    // No answer is prepared, so the question does not get its Yes and OnOK refuses.
    EXPECT_FALSE(data.OnOK(Wide(existing)));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text,
              L"The file " + Wide(existing) + L" already exists.\nDo you want to replace it?");
    ui.Answer(IDYES);
    EXPECT_TRUE(data.OnOK(Wide(existing)));
    // A file the picker asked about is not asked about again.
    ui.messages.clear();
    data.OnFileChosen(Wide(existing));
    EXPECT_TRUE(data.OnOK(Wide(existing)));
    EXPECT_TRUE(ui.messages.empty());
}

// --- Log ---------------------------------------------------------------------------------------------

std::unique_ptr<GEDCOMLineNode> Lines() {
    // A chain of three levels, _ODD over _SUB over _DEEP, so the lines on demand can be followed
    // for two steps.
    auto record = std::make_unique<GEDCOMLineNode>(GEDCOMLine(0, L"@I1@", L"_ODD", L"", 7));
    GEDCOMLineNode* child =
        record->AddChild(std::make_unique<GEDCOMLineNode>(GEDCOMLine(1, L"", L"_SUB", L"x", 8)));
    child->AddChild(std::make_unique<GEDCOMLineNode>(GEDCOMLine(2, L"", L"_DEEP", L"y", 9)));
    return record;
}

// Collects the texts of one level, without descending, so a whole level can be compared in order
// with one check.
std::vector<std::wstring> Texts(const std::vector<LogTreeNode>& nodes) {
    std::vector<std::wstring> texts;
    for (const LogTreeNode& node : nodes)
        texts.push_back(node.text);
    return texts;
}

TEST(GedcomLogTree, ADetailedLogShowsItsGroupsInOrderWithTheLinesOnDemand) {
    GedcomLog log(1);
    const auto lines = Lines();
    log.AddMessageUnrecognizedTag(*lines);
    log.AddMessageExtraTag(L"a value");
    log.AddMessageMissingFile(L"/photos/anna.jpg");
    // Added after the missing file, yet the missing file's group comes last in the tree. The
    // groups have a fixed order that does not depend on the order of the calls.
    log.AddMessageWarning(48);
    log.AddMessageStatistics(SLogRecordCounts{2, 5}, false);
    log.AddMessageImportEnd();
    log.AddHeaderString({L"Character set", L"UTF-8"});
    log.MakeLogMessages();

    const LogTreeNode root = GedcomLogTree::Build(&log);
    EXPECT_EQ(root.text, LoadLocalizedString(6297));
    EXPECT_TRUE(root.bold);
    ASSERT_EQ(root.children.size(), 3u);
    const LogTreeNode& warnings = root.children[0];
    EXPECT_EQ(warnings.text, LoadLocalizedString(6295));
    EXPECT_EQ(Texts(warnings.children),
              (std::vector<std::wstring>{LoadLocalizedString(6221), LoadLocalizedString(6214),
                                         LoadLocalizedString(6294), LoadLocalizedString(6305)}));
    for (const LogTreeNode& group : warnings.children)
        EXPECT_TRUE(group.bold);
    EXPECT_EQ(warnings.children[3].children[0].text, L"/photos/anna.jpg");

    // The unrecognised line hangs under its entry; the lines below it come when it is opened.
    const LogTreeNode& entry = warnings.children[1].children.at(0);
    // The entry already holds its line when the tree is built; only what lies below the line is
    // left out.
    ASSERT_EQ(entry.children.size(), 1u);
    const LogTreeNode& line = entry.children[0];
    EXPECT_NE(line.text.find(L"\"_ODD\""), std::wstring::npos);
    EXPECT_TRUE(line.children.empty());
    // HasChildren answers true although children is empty, which tells a view to offer the line
    // for opening and to call LineChildren then.
    EXPECT_TRUE(line.HasChildren());
    const std::vector<LogTreeNode> below = GedcomLogTree::LineChildren(log, line);
    ASSERT_EQ(below.size(), 1u);
    EXPECT_NE(below[0].text.find(L"\"_SUB\""), std::wstring::npos);
    // Each call returns one level, so _DEEP appears only when _SUB, itself a result of
    // LineChildren, is passed in again.
    EXPECT_EQ(GedcomLogTree::LineChildren(log, below[0]).size(), 1u);

    const LogTreeNode& statistics = root.children[1];
    EXPECT_EQ(statistics.text, LoadLocalizedString(6296));
    ASSERT_EQ(statistics.children.size(), 2u);
    // A row is the label, a colon and the count, here the first of the two counts given.
    EXPECT_EQ(statistics.children[0].text, LoadLocalizedString(6258) + L": 2");
    EXPECT_TRUE(root.children[2].bold);
    EXPECT_FALSE(root.children[2].text.empty());

    const auto rows = GedcomLogTree::HeaderRows(&log);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].second, L"UTF-8");
}

TEST(GedcomLogTree, AShortLogShowsNoWarningGroupWhateverWasFound) {
    GedcomLog log(0);
    const auto lines = Lines();
    log.AddMessageUnrecognizedTag(*lines);
    log.AddMessageWarning(48);
    log.AddMessageImportEnd();
    log.MakeLogMessages();
    const LogTreeNode root = GedcomLogTree::Build(&log);
    // Statistics and end message remain. The statistics branch is there although no
    // AddMessageStatistics call was made.
    ASSERT_EQ(root.children.size(), 2u);
    EXPECT_EQ(root.children[0].text, LoadLocalizedString(6296));

    GedcomLog clean(1);
    clean.AddMessageImportEnd();
    clean.MakeLogMessages();
    EXPECT_EQ(GedcomLogTree::Build(&clean).children.size(), 2u) << "no empty warning group";
    // A null log is accepted and still gives a root, with a single child.
    EXPECT_EQ(GedcomLogTree::Build(nullptr).children.size(), 1u);
}

} // namespace
