// The command table's rules on plain states: no family, a family, read-only, the print
// preview, the focus in the individual persons' list; the zoom buttons at the slider's ends,
// the generations slider in the preview of each presentation, the relatives' list items with
// their counts, the commands not yet built, and the drop-down elements.

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "session/commands/CommandIds.h"
#include "session/commands/CommandTable.h"
#include "session/commands/RelativeLists.h"
#include "session/commands/RibbonLayout.h"

namespace {

CommandContext NoFamily() {
    CommandContext context;
    context.document = true;
    return context;
}

CommandContext WithFamily() {
    CommandContext context = NoFamily();
    context.family = true;
    context.knownPerson = true;
    context.familyNamed = true;
    context.familyFolder = true;
    context.treePerson = true;
    return context;
}

bool Enabled(int id, const CommandContext& context) {
    return EvaluateCommand(id, context).enabled.value_or(false);
}

// One command's state in the four states of the window.
struct Row {
    int id;
    bool noFamily;
    bool family;
    bool readOnly;
    bool individualFocus;
};

TEST(CommandTable, StatesWithoutFamilyWithFamilyReadOnlyAndFocusInTheIndividualList) {
    const Row rows[] = {
        {Cmd::FileNew, true, true, true, true},
        {Cmd::FileOpen, true, true, true, true},
        {Cmd::GedcomImport, true, true, true, true},
        {Cmd::FileSave, false, true, true, true},
        {Cmd::FileSaveAs, false, true, true, true},
        {Cmd::GedcomExport, false, true, true, true},
        {Cmd::FamilyRename, false, true, false, true},
        {Cmd::DateCheck, false, true, true, true},
        {Cmd::ShowPersonView, true, true, true, true},
        {Cmd::ShowIndividualView, true, true, true, true},
        {Cmd::ViewStatusBar, false, true, true, true},
        {Cmd::ZoomIn, false, true, true, true},
        {Cmd::ZoomOut, false, true, true, true},
        {Cmd::ZoomEdit, false, true, true, true},
        {Cmd::ZoomSlider, true, true, true, true},
        {Cmd::GenerationsSlider, false, true, true, true},
        {Cmd::AppExit, true, true, true, true},
        {Cmd::FatherMenu, false, true, true, false},
        {Cmd::SiblingsMenu, false, true, true, false},
        {Cmd::PersonNew, false, true, true, true},
        // The presentations follow rule A (the frame also waits for their kind's view).
        {Cmd::ChartAncestors, false, true, true, true},
        {Cmd::ReportAncestors, false, true, true, true},
        {Cmd::Website, false, true, true, true},
        {Cmd::PersonDelete, false, true, true, true},
        {Cmd::FatherNew, false, true, true, false},
        {Cmd::PersonBirth, false, true, true, false},
        // Help needs its files.
        {Cmd::Help, false, false, false, false},
        // A new individual is the individual persons' pane's, wherever it is given.
        {Cmd::PersonNewIndividual, false, true, true, true},
        {Cmd::ExtendedSearch, false, true, true, true},
        // The tree's layout: the default tree is vertical and compact, so the other two are offered.
        {Cmd::TreeHorizontal, false, true, true, true},
        {Cmd::TreeVertical, false, false, false, false},
        {Cmd::TreeExpand, false, true, true, true},
        {Cmd::TreeCompact, false, false, false, false},
        // Commands that no part of the program will ever carry out.
        {Cmd::Archive, false, false, false, false},
        {Cmd::SendMail, false, false, false, false},
        {Cmd::Scan, false, false, false, false},
        {Cmd::CoatOfArms, false, false, false, false},
        {Cmd::Background, false, false, false, false},
    };
    for (const Row& row : rows) {
        CommandContext readOnly = WithFamily();
        readOnly.readOnly = true;
        CommandContext focus = WithFamily();
        focus.individualListFocused = true;
        EXPECT_EQ(Enabled(row.id, NoFamily()), row.noFamily) << row.id;
        EXPECT_EQ(Enabled(row.id, WithFamily()), row.family) << row.id;
        EXPECT_EQ(Enabled(row.id, readOnly), row.readOnly) << row.id;
        EXPECT_EQ(Enabled(row.id, focus), row.individualFocus) << row.id;
    }
}

TEST(CommandTable, TheRulesThemselves) {
    // A family with no known person counts as none.
    CommandContext empty = WithFamily();
    empty.knownPerson = false;
    EXPECT_FALSE(IsRuleMet(ECommandRule::FamilyNoPreview, empty));
    EXPECT_TRUE(IsRuleMet(ECommandRule::FamilyNamed, empty));
    // In the preview: new, open, import, rename and the zoom slider are disabled.
    CommandContext preview = WithFamily();
    preview.preview = true;
    for (int id :
         {Cmd::FileNew, Cmd::FileOpen, Cmd::GedcomImport, Cmd::FamilyRename, Cmd::ZoomSlider, Cmd::FileSave})
        EXPECT_FALSE(Enabled(id, preview)) << id;
    EXPECT_TRUE(IsRuleMet(ECommandRule::Family, preview));
    EXPECT_TRUE(IsRuleMet(ECommandRule::InPreview, preview));
    EXPECT_FALSE(IsRuleMet(ECommandRule::InPreview, WithFamily()));
    // Rename needs a family folder (a temporary import family has none).
    CommandContext temporary = WithFamily();
    temporary.familyFolder = false;
    EXPECT_FALSE(IsRuleMet(ECommandRule::Rename, temporary));
    // The tree's orientation and density commands offer the other way only.
    CommandContext tree = WithFamily();
    tree.treeDirection = 1;
    tree.treeDensity = 0;
    EXPECT_TRUE(IsRuleMet(ECommandRule::TreeHorizontal, tree));
    EXPECT_FALSE(IsRuleMet(ECommandRule::TreeVertical, tree));
    EXPECT_TRUE(IsRuleMet(ECommandRule::TreeExpand, tree));
    EXPECT_FALSE(IsRuleMet(ECommandRule::TreeCompact, tree));
    // The tree for the selected person: only when its box shows another person than the tree's.
    CommandContext selected = WithFamily();
    selected.selectedIsTreePerson = true;
    EXPECT_FALSE(IsRuleMet(ECommandRule::TreeForSelected, selected));
    selected.selectedIsTreePerson = false;
    EXPECT_TRUE(IsRuleMet(ECommandRule::TreeForSelected, selected));
    // Illustrated charts need the reference database's pictures.
    CommandContext pictures = WithFamily();
    EXPECT_FALSE(IsRuleMet(ECommandRule::IllustratedA4, pictures));
    pictures.backgroundImages = true;
    EXPECT_TRUE(IsRuleMet(ECommandRule::IllustratedA4, pictures));
    EXPECT_FALSE(IsRuleMet(ECommandRule::IllustratedLarge, pictures));
    EXPECT_FALSE(IsRuleMet(ECommandRule::Help, pictures));
}

TEST(CommandTable, ZoomButtonsAtTheSlidersEnds) {
    CommandContext context = WithFamily();
    context.zoomPosition = context.zoomMax;
    EXPECT_FALSE(Enabled(Cmd::ZoomIn, context));
    EXPECT_TRUE(Enabled(Cmd::ZoomOut, context));
    context.zoomPosition = context.zoomMin;
    EXPECT_TRUE(Enabled(Cmd::ZoomIn, context));
    EXPECT_FALSE(Enabled(Cmd::ZoomOut, context));
    // A family without a name (none open) has no zoom.
    context.familyNamed = false;
    context.zoomPosition = 100;
    EXPECT_FALSE(Enabled(Cmd::ZoomIn, context));
}

TEST(CommandTable, GenerationsSliderInThePreviewOfEachPresentation) {
    struct Case {
        bool report;
        int kind;
        int reportType;
        bool enabled;
    };
    const Case cases[] = {
        {true, 0, 1, true},                          // a text report
        {true, 0, 3, false},                         // the list of all persons
        {false, 2, 0, false},                        // the illustrated A4 chart
        {false, 1, 12, false},                       // the family chart
        {false, 10, 12, false}, {false, 1, 1, true}, // an ancestor chart
    };
    for (const Case& c : cases) {
        CommandContext context = WithFamily();
        context.preview = true;
        context.previewIsReport = c.report;
        context.previewKind = c.kind;
        context.reportType = c.reportType;
        EXPECT_EQ(Enabled(Cmd::GenerationsSlider, context), c.enabled) << c.kind << " " << c.reportType;
    }
}

class FixedRelatives : public IRelativeEntrySource {
public:
    std::vector<RelativeEntry> GetEntries(ERelation relation) override {
        std::vector<RelativeEntry> entries;
        const int count = relation == ERelation::Partners ? 3 : relation == ERelation::Father ? 1 : 0;
        for (int i = 0; i < count; ++i)
            entries.push_back(RelativeEntry{L"Relative", 1000 + i, 0, 0});
        return entries;
    }
    bool IsUnknownPerson(int) override { return false; }
};

TEST(CommandTable, GoToAndRemoveItemsCarryTheirCount) {
    FixedRelatives source;
    CRelativeLists lists;
    lists.Rebuild(source);
    CommandContext context = WithFamily();
    context.relatives = &lists;
    const CommandState partners = EvaluateCommand(Cmd::PartnerGoTo, context);
    EXPECT_TRUE(partners.enabled.value_or(false));
    EXPECT_EQ(partners.caption.value_or(L""), L"Gehe zu (3)");
    const CommandState children = EvaluateCommand(Cmd::ChildGoTo, context);
    EXPECT_FALSE(children.enabled.value_or(true));
    EXPECT_EQ(children.caption.value_or(L""), L"Gehe zu");
    // The remove lists open as the go-to lists do.
    EXPECT_TRUE(EvaluateCommand(Cmd::PartnerRemove, context).enabled.value_or(false));
    EXPECT_FALSE(EvaluateCommand(Cmd::ChildRemove, context).enabled.value_or(true));
    // The items themselves.
    EXPECT_TRUE(
        EvaluateCommand(lists.GoToList(ERelation::Partners)[0].commandId, context).enabled.value_or(false));
    EXPECT_TRUE(
        EvaluateCommand(lists.RemoveList(ERelation::Partners)[0].commandId, context).enabled.value_or(false));
    // With the focus in the individual persons' list, or without a family, the items are
    // disabled and keep their plain caption.
    context.individualListFocused = true;
    EXPECT_FALSE(EvaluateCommand(Cmd::PartnerGoTo, context).enabled.value_or(true));
    EXPECT_FALSE(EvaluateCommand(Cmd::PartnerGoTo, context).caption.has_value());
    CommandContext none = NoFamily();
    none.relatives = &lists;
    EXPECT_FALSE(EvaluateCommand(Cmd::PartnerGoTo, none).enabled.value_or(true));
    // Without the lists the enabled state is left alone and the plain caption is set.
    CommandContext withoutLists = WithFamily();
    const CommandState unknown = EvaluateCommand(Cmd::PartnerGoTo, withoutLists);
    EXPECT_FALSE(unknown.enabled.has_value());
    EXPECT_EQ(unknown.caption.value_or(L"-"), L"Gehe zu");
}

TEST(CommandTable, ReadOnlyCaptionLooksAndChecks) {
    CommandContext context = WithFamily();
    EXPECT_EQ(EvaluateCommand(Cmd::ReadOnlyMode, context).caption.value_or(L""),
              L"Zugang sperren (Lesemodus)");
    context.readOnly = true;
    EXPECT_EQ(EvaluateCommand(Cmd::ReadOnlyMode, context).caption.value_or(L""),
              L"Zugang entsperren (Lesemodus)");
    // No look applied yet counts as the program's own look.
    EXPECT_TRUE(EvaluateCommand(Cmd::LookVelmora, context).checked.value_or(false));
    EXPECT_FALSE(EvaluateCommand(Cmd::LookBlue, context).checked.value_or(true));
    context.applicationLook = Cmd::LookBlue;
    EXPECT_TRUE(EvaluateCommand(Cmd::LookBlue, context).checked.value_or(false));
    context.statusBarVisible = false;
    EXPECT_FALSE(EvaluateCommand(Cmd::ViewStatusBar, context).checked.value_or(true));
}

TEST(CommandTable, EveryRowIsDeclaredOnceAndFound) {
    std::set<int> ids;
    for (const CommandInfo& command : GetCommandTable()) {
        EXPECT_TRUE(ids.insert(command.id).second) << command.id;
        EXPECT_EQ(FindCommand(command.id), &command);
        EXPECT_FALSE(IsRelativeListItem(command.id)) << command.id;
    }
    EXPECT_EQ(FindCommand(424242), nullptr);
    EXPECT_FALSE(EvaluateCommand(424242, WithFamily()).enabled.has_value());
    ASSERT_NE(FindCommand(34567), nullptr);
    EXPECT_EQ(FindCommand(34567), &CommandForRelativeItem(1));
    // Every element of the ribbon, the toolbar and the status bar has its row.
    for (const RibbonPage& page : GetRibbonPages())
        for (const RibbonPanel& panel : page.panels)
            for (const RibbonElement& element : panel.elements) {
                if (element.kind == EElementKind::Separator)
                    continue;
                EXPECT_NE(FindCommand(element.id), nullptr) << element.id;
                for (const RibbonItem& item : element.items) {
                    if (item.id) {
                        EXPECT_NE(FindCommand(item.id), nullptr) << item.id;
                    }
                }
            }
    for (const QuickAccessCommand& command : GetQuickAccessDefaults())
        EXPECT_NE(FindCommand(command.id), nullptr) << command.id;
}

TEST(CommandTable, ADropDownOpensOnlyWhenOneOfItsItemsCanBeChosen) {
    const RibbonElement* personNew = nullptr;
    const RibbonElement* print = nullptr;
    for (const RibbonPage& page : GetRibbonPages())
        for (const RibbonPanel& panel : page.panels)
            for (const RibbonElement& element : panel.elements) {
                if (element.id == Cmd::PersonNew)
                    personNew = &element;
                if (element.id == Cmd::PrintMenu)
                    print = &element;
            }
    ASSERT_NE(personNew, nullptr);
    ASSERT_NE(print, nullptr);
    // New person's menu opens: its family person is carried out.
    EXPECT_TRUE(Enabled(Cmd::PersonNew, WithFamily()));
    EXPECT_TRUE(EvaluateElement(*personNew, WithFamily()).enabled.value_or(false));
    EXPECT_FALSE(EvaluateElement(*personNew, NoFamily()).enabled.value_or(true));
    // The print menu offers the print setup, which is always there.
    EXPECT_TRUE(EvaluateElement(*print, NoFamily()).enabled.value_or(false));
    // The looks are always there.
    EXPECT_TRUE(EvaluateElement(GetStyleMenu(), WithFamily()).enabled.value_or(false));
}

} // namespace
