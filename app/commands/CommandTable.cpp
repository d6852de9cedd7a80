/*
 * Holds the static description of the commands and works out from a context whether a command is
 * enabled, checked and how it is captioned. A lookup by id leads to a row, the row's rule is
 * tested against the context, and the result is a CommandState. Items of the relatives' lists have
 * no rows of their own in the table: they are recognised by their id range and share two rows,
 * chosen by the kind of the list entry. Nothing here changes the context, so a state holds only
 * for the moment it was evaluated.
 */
#include "app/commands/CommandTable.h"

#include <unordered_map>

#include "app/commands/CommandIds.h"
#include "app/commands/RelativeLists.h"
#include "app/commands/RibbonTexts.h"
#include "resources/texts/TextIds.h"

namespace {

using R = ECommandRule;
using P = EPicture;
// Separate from the rule: EvaluateCommand needs both, so a kNotYet row stays disabled even under a
// rule such as Always.
constexpr bool kBuilt = true;
// Turning a row to kBuilt is not enough where its rule is Never; such a row needs a real rule as
// well before it can be enabled.
constexpr bool kNotYet = false;

// One row, written as the command, its picture, its rule and whether it is handled, with the
// rarer parts added by name.
struct Row : CommandInfo {
    // The command id doubles as the id of its caption text, so a row needs Text only where the two
    // differ, as the print menu does when it borrows the text of FilePrint.
    Row(int commandId, EPicture commandPicture, ECommandRule commandRule, bool handled) {
        id = commandId;
        captionText = commandId;
        picture = commandPicture;
        rule = commandRule;
        built = handled;
    }
    // The chained setters return a reference to the temporary row, which is copied into a plain
    // CommandInfo before it dies. That copy keeps only the CommandInfo part, so a data member
    // added to Row itself would be lost. A text of 0 means the command has no caption.
    Row& Text(int text) {
        captionText = text;
        return *this;
    }
    Row& Key(int flags, int key) {
        accelerator = CommandAccelerator{flags, key};
        return *this;
    }
    // The check mark is worked out apart from the enabled state, so a disabled command can still
    // be shown as checked.
    Row& Checked(ECheckRule rule) {
        check = rule;
        return *this;
    }
    // The rule affects only the caption that EvaluateCommand puts in the state; GetCommandCaption
    // ignores it and returns the plain text.
    Row& Caption(ECaptionRule rule) {
        caption = rule;
        return *this;
    }
};

constexpr int kCtrl = CommandAccelerator::Ctrl;

// The handlers: the family life cycle and the person commands are the document's; the panes, the
// sliders, the zoom, the status bar, exit, options, about, print setup, printing, the
// presentations, the print preview's commands, the looks, help, the calendar, the recent families
// and the go-to items of the relatives' lists are the frame's (a presentation whose kind has no
// view yet stays disabled there). Every other command waits for the part of the program that
// carries it out (built = kNotYet).
const CommandInfo kCommands[] = {
    // The family life cycle.
    Row(Cmd::FileNew, P::FamilyNew, R::NoPreview, kBuilt).Key(kCtrl, 'N'),
    Row(Cmd::FileOpen, P::FamilyOpen, R::NoPreview, kBuilt).Key(kCtrl, 'O'),
    Row(Cmd::FamilyRename, P::Rename, R::Rename, kBuilt),
    Row(Cmd::FileSave, P::Save, R::FamilyNoPreview, kBuilt).Key(kCtrl, 'S'),
    Row(Cmd::FileSaveAs, P::SaveAs, R::FamilyNoPreview, kBuilt),
    Row(Cmd::GedcomImport, P::Import, R::NoPreview, kBuilt),
    Row(Cmd::GedcomExport, P::Export, R::FamilyNoPreview, kBuilt),
    Row(Cmd::Archive, P::Archive, R::Never, kNotYet),
    Row(Cmd::PrintMenu, P::Print, R::Always, kBuilt).Text(Cmd::FilePrint),
    Row(Cmd::FilePrintSetup, P::PrintSetup, R::Always, kBuilt),
    Row(Cmd::PrintChoose, P::Print, R::FamilyNoPreview, kBuilt),
    Row(Cmd::FilePrintDirect, P::PrintQuick, R::FamilyNoPreview, kBuilt),
    Row(Cmd::FilePrint, P::Print, R::FamilyNoPreview, kBuilt).Key(kCtrl, 'P'),
    Row(Cmd::FilePrintPreview, P::Print, R::FamilyNoPreview, kNotYet).Text(0),
    Row(Cmd::SendMail, P::Mail, R::Never, kNotYet),
    Row(Cmd::SendGedcom, P::Export, R::Never, kNotYet),
    Row(Cmd::SendArchive, P::Archive, R::Never, kNotYet),
    Row(Cmd::Options, P::Options, R::FamilyNoPreview, kBuilt),
    Row(Cmd::AppExit, P::Exit, R::Always, kBuilt).Key(kCtrl, 'Q'),
    Row(Cmd::AppAbout, P::About, R::Always, kBuilt),
    Row(Cmd::RecentFamilies, P::Recent, R::NoPreview, kBuilt).Text(TextId::RibbonRecentDocuments),
    Row(Cmd::DateCheck, P::DateCheck, R::FamilyNoPreview, kBuilt),
    // Looks.
    Row(Cmd::StyleMenu, P::Style, R::Always, kBuilt),
    Row(Cmd::LookBlue, P::None, R::Always, kBuilt).Checked(ECheckRule::ApplicationLook),
    Row(Cmd::LookBlack, P::None, R::Always, kBuilt).Checked(ECheckRule::ApplicationLook),
    Row(Cmd::LookSilver, P::None, R::Always, kBuilt).Checked(ECheckRule::ApplicationLook),
    Row(Cmd::LookAqua, P::None, R::Always, kBuilt).Checked(ECheckRule::ApplicationLook),
    Row(Cmd::LookVelmora, P::None, R::Always, kBuilt).Checked(ECheckRule::ApplicationLook),
    // Person.
    Row(Cmd::PersonNew, P::PersonNew, R::FamilyNamed, kBuilt),
    Row(Cmd::PersonNewInFamily, P::PersonNew, R::FamilyNamed, kBuilt),
    Row(Cmd::PersonNewIndividual, P::PersonNew, R::FamilyNamed, kNotYet),
    Row(Cmd::PersonDelete, P::PersonDelete, R::Family, kBuilt),
    Row(Cmd::TreeForSelected, P::StartPerson, R::TreeForSelected, kBuilt),
    Row(Cmd::SetMainPerson, P::MainPerson, R::FamilyNoPreview, kBuilt),
    Row(Cmd::PersonEdit, P::PersonData, R::Family, kBuilt),
    Row(Cmd::PersonData, P::PersonData, R::Family, kBuilt),
    Row(Cmd::PersonBirth, P::Birth, R::PersonCommand, kBuilt),
    Row(Cmd::PersonMarriage, P::Marriage, R::PersonCommand, kBuilt),
    Row(Cmd::PersonEvents, P::Events, R::PersonCommand, kBuilt),
    Row(Cmd::PersonDeath, P::Death, R::PersonCommand, kBuilt),
    Row(Cmd::PersonAddresses, P::Addresses, R::PersonCommand, kBuilt),
    // Relatives: the five menus, their new and link items, and the items with a list below.
    Row(Cmd::FatherMenu, P::Father, R::PersonCommand, kBuilt),
    Row(Cmd::MotherMenu, P::Mother, R::PersonCommand, kBuilt),
    Row(Cmd::ChildrenMenu, P::Children, R::PersonCommand, kBuilt),
    Row(Cmd::PartnersMenu, P::Partners, R::PersonCommand, kBuilt),
    Row(Cmd::SiblingsMenu, P::Siblings, R::PersonCommand, kBuilt),
    Row(Cmd::FatherNew, P::New, R::PersonCommand, kBuilt),
    Row(Cmd::FatherLink, P::Link, R::PersonCommand, kBuilt),
    Row(Cmd::MotherNew, P::New, R::PersonCommand, kBuilt),
    Row(Cmd::MotherLink, P::Link, R::PersonCommand, kBuilt),
    Row(Cmd::ChildNew, P::New, R::PersonCommand, kBuilt),
    Row(Cmd::ChildLink, P::Link, R::PersonCommand, kBuilt),
    Row(Cmd::PartnerNew, P::New, R::PersonCommand, kBuilt),
    Row(Cmd::PartnerLink, P::Link, R::PersonCommand, kBuilt),
    Row(Cmd::FatherGoTo, P::GoTo, R::RelativeListButton, kBuilt).Caption(ECaptionRule::RelativeCount),
    Row(Cmd::FatherRemove, P::Unlink, R::RelativeListButton, kBuilt).Caption(ECaptionRule::RelativeCount),
    Row(Cmd::MotherGoTo, P::GoTo, R::RelativeListButton, kBuilt).Caption(ECaptionRule::RelativeCount),
    Row(Cmd::MotherRemove, P::Unlink, R::RelativeListButton, kBuilt).Caption(ECaptionRule::RelativeCount),
    Row(Cmd::ChildGoTo, P::GoTo, R::RelativeListButton, kBuilt).Caption(ECaptionRule::RelativeCount),
    Row(Cmd::ChildRemove, P::Unlink, R::RelativeListButton, kBuilt).Caption(ECaptionRule::RelativeCount),
    Row(Cmd::PartnerGoTo, P::GoTo, R::RelativeListButton, kBuilt).Caption(ECaptionRule::RelativeCount),
    Row(Cmd::PartnerRemove, P::Unlink, R::RelativeListButton, kBuilt).Caption(ECaptionRule::RelativeCount),
    Row(Cmd::SiblingGoTo, P::GoTo, R::RelativeListButton, kBuilt).Caption(ECaptionRule::RelativeCount),
    Row(Cmd::SiblingRemove, P::Unlink, R::RelativeListButton, kBuilt).Caption(ECaptionRule::RelativeCount),
    // Media.
    Row(Cmd::PersonPicture, P::Picture, R::PersonCommand, kBuilt),
    Row(Cmd::PersonDocument, P::Document, R::PersonCommand, kBuilt),
    Row(Cmd::PersonAudio, P::Audio, R::FamilyNoPreview, kBuilt),
    Row(Cmd::PersonVideo, P::Video, R::FamilyNoPreview, kBuilt),
    Row(Cmd::Scan, P::Scan, R::Never, kNotYet),
    Row(Cmd::CoatOfArms, P::CoatOfArms, R::Never, kNotYet),
    // View.
    Row(Cmd::ShowPersonView, P::PersonList, R::Always, kBuilt),
    Row(Cmd::ShowIndividualView, P::IndividualList, R::Always, kBuilt),
    Row(Cmd::PersonList, P::None, R::FamilyNoPreview, kBuilt).Checked(ECheckRule::PanesVisible),
    Row(Cmd::ViewStatusBar, P::None, R::FamilyNoPreview, kBuilt).Checked(ECheckRule::StatusBarVisible),
    Row(Cmd::Background, P::Background, R::Never, kNotYet),
    Row(Cmd::ZoomIn, P::ZoomIn, R::ZoomIn, kBuilt),
    Row(Cmd::ZoomOut, P::ZoomOut, R::ZoomOut, kBuilt),
    Row(Cmd::ZoomEdit, P::None, R::FamilyNoPreview, kBuilt),
    Row(Cmd::TreeVertical, P::Vertical, R::TreeVertical, kNotYet),
    Row(Cmd::TreeHorizontal, P::Horizontal, R::TreeHorizontal, kNotYet),
    Row(Cmd::TreeCompact, P::None, R::TreeCompact, kNotYet),
    Row(Cmd::TreeExpand, P::None, R::TreeExpand, kNotYet),
    // Presentation.
    Row(Cmd::ChartAncestors, P::ChartAncestors, R::FamilyNoPreview, kBuilt),
    Row(Cmd::ChartDescendants, P::ChartDescendants, R::FamilyNoPreview, kBuilt),
    Row(Cmd::ChartBoth, P::ChartBoth, R::FamilyNoPreview, kBuilt),
    Row(Cmd::ChartFamily, P::ChartFamily, R::FamilyNoPreview, kBuilt),
    Row(Cmd::ChartPedigree, P::ChartPedigree, R::FamilyNoPreview, kBuilt),
    Row(Cmd::IllustratedMenu, P::Illustrated, R::FamilyNoPreview, kBuilt),
    Row(Cmd::IllustratedA4, P::Illustrated, R::IllustratedA4, kBuilt),
    Row(Cmd::IllustratedLarge, P::Illustrated, R::IllustratedLarge, kBuilt),
    Row(Cmd::ChartRelationships, P::Relationships, R::Never, kNotYet),
    Row(Cmd::ChartTimeline, P::Timeline, R::Never, kNotYet),
    Row(Cmd::ReportListsMenu, P::ReportList, R::FamilyNoPreview, kBuilt),
    Row(Cmd::ReportAncestors, P::ChartAncestors, R::FamilyNoPreview, kBuilt),
    Row(Cmd::ReportDescendants, P::ChartDescendants, R::FamilyNoPreview, kBuilt),
    Row(Cmd::ReportCousins, P::Siblings, R::FamilyNoPreview, kBuilt),
    Row(Cmd::ReportAllPersons, P::ReportList, R::FamilyNoPreview, kBuilt),
    Row(Cmd::ReportHierarchical, P::ReportHierarchy, R::FamilyNoPreview, kBuilt),
    Row(Cmd::ReportFamilySheet, P::ReportSheet, R::Never, kNotYet),
    Row(Cmd::ReportBiography, P::Biography, R::Never, kNotYet),
    Row(Cmd::ReportStatistics, P::Statistics, R::Never, kNotYet),
    Row(Cmd::ReportAddresses, P::AddressList, R::Never, kNotYet),
    Row(Cmd::ReportPlaces, P::Places, R::Never, kNotYet),
    // Tools and help.
    Row(Cmd::ExtendedSearch, P::Search, R::FamilyNoPreview, kNotYet),
    Row(Cmd::Album, P::Album, R::Never, kNotYet),
    Row(Cmd::Calendar, P::Calendar, R::Always, kBuilt),
    Row(Cmd::FamilyComment, P::Comment, R::Never, kNotYet),
    Row(Cmd::ReadOnlyMode, P::Lock, R::FamilyNoPreview, kBuilt).Caption(ECaptionRule::ReadOnly),
    Row(Cmd::Help, P::Help, R::Help, kBuilt),
    Row(Cmd::Website, P::Website, R::FamilyNoPreview, kBuilt),
    // The print preview.
    Row(Cmd::PreviewPrint, P::Print, R::InPreview, kBuilt),
    Row(Cmd::PreviewPdf, P::Pdf, R::InPreview, kNotYet),
    Row(Cmd::PreviewRtf, P::Rtf, R::InPreview, kBuilt),
    Row(Cmd::PreviewPicture, P::SavePicture, R::InPreview, kBuilt),
    Row(Cmd::PreviewClose, P::Close, R::InPreview, kBuilt),
    Row(Cmd::PreviewPaperMenu, P::Paper, R::InPreview, kBuilt),
    Row(Cmd::PreviewPortrait, P::None, R::InPreview, kBuilt),
    Row(Cmd::PreviewLandscape, P::None, R::InPreview, kBuilt),
    Row(Cmd::PreviewOptions, P::Options, R::InPreview, kBuilt),
    Row(Cmd::PreviewFirstPage, P::FirstPage, R::InPreview, kBuilt),
    Row(Cmd::PreviewPreviousPage, P::PreviousPage, R::InPreview, kBuilt),
    Row(Cmd::PreviewNextPage, P::NextPage, R::InPreview, kBuilt),
    Row(Cmd::PreviewLastPage, P::LastPage, R::InPreview, kBuilt),
    Row(Cmd::PreviewTwoPages, P::TwoPages, R::InPreview, kBuilt),
    Row(Cmd::PreviewZoomIn, P::ZoomIn, R::InPreview, kBuilt),
    Row(Cmd::PreviewZoomOut, P::ZoomOut, R::InPreview, kBuilt),
    // The sliders of the status bar.
    Row(Cmd::ZoomSlider, P::None, R::NoPreview, kBuilt),
    Row(Cmd::GenerationsSlider, P::None, R::GenerationsSlider, kBuilt),
    // Identifiers that keep a state without an element of their own.
    Row(Cmd::Unnamed32836, P::None, R::Never, kNotYet).Text(0),
    Row(Cmd::Unnamed32838, P::None, R::Always, kNotYet).Text(0),
    Row(Cmd::Unnamed32839, P::None, R::Always, kNotYet).Text(0),
    Row(Cmd::Unnamed32848, P::None, R::Always, kNotYet).Text(0),
    Row(Cmd::Unnamed32849, P::None, R::Always, kNotYet).Text(0),
    Row(Cmd::Unnamed32871, P::None, R::FamilyNoPreview, kNotYet).Text(0),
    Row(Cmd::Unnamed32872, P::None, R::FamilyNoPreview, kNotYet).Text(0),
    Row(Cmd::Unnamed32940, P::None, R::FamilyNoPreview, kNotYet).Text(0),
    Row(Cmd::Unnamed32957, P::None, R::Never, kNotYet).Text(0),
};

// The items of the relatives' lists (34000 to 35000) share two rows: going to a relative is the
// frame's, removing the relation the document's.
const CommandInfo kRelativeGoToRow = Row(Cmd::RelativeListFirst, P::None, R::PersonCommand, kBuilt).Text(0);
// Both shared rows carry the first id of the range, not that of a particular item, so their rule
// must not depend on the id. The built flag of this row also decides whether the remove buttons
// above the lists can be enabled, see RelativeListButton in IsRuleMet.
const CommandInfo kRelativeRemoveRow = Row(Cmd::RelativeListFirst, P::None, R::PersonCommand, kBuilt).Text(0);

// A document with a family is not enough here: while knownPerson is false, saving, printing and
// the charts stay disabled too.
bool HasKnownFamily(const CommandContext& context) {
    return context.document && context.family && context.knownPerson;
}

// Expects the id of the command that has the list below it, such as FatherRemove, and not the id
// of an entry in that list.
bool IsRemoveListItem(int id) {
    for (const RelationInfo& relation : GetRelations())
        if (relation.removeId == id)
            return true;
    return false;
}

} // namespace

// The rows are filled during this unit's static initialisation, so another unit's static
// initialisers must not rely on them. Afterwards the span stays valid for the rest of the run.
std::span<const CommandInfo> GetCommandTable() {
    return kCommands;
}

// Both ends belong to the range. No command in the table may take an id inside it, since
// FindCommand tests the range first and would never reach that row.
bool IsRelativeListItem(int id) {
    return id >= Cmd::RelativeListFirst && id <= Cmd::RelativeListLast;
}

// Returns null for an id that is neither in the table nor in the list range. The index is built on
// the first call and points into the constant table, so the pointers stay valid.
const CommandInfo* FindCommand(int id) {
    static const std::unordered_map<int, const CommandInfo*> index = [] {
        std::unordered_map<int, const CommandInfo*> map;
        // With emplace the first row wins if two rows share an id; the later one would still be in
        // the table but could not be found by id.
        for (const CommandInfo& command : kCommands)
            map.emplace(command.id, &command);
        return map;
    }();
    // Without a context the entry's kind is unknown, so a remove item gets the go-to row here as
    // well. Where the difference matters, use EvaluateCommand with the id, which looks up the
    // entry.
    if (IsRelativeListItem(id))
        return &kRelativeGoToRow;
    const auto found = index.find(id);
    return found == index.end() ? nullptr : found->second;
}

const CommandInfo& CommandForRelativeItem(int kind) {
    // Only kind 1 means going to the relative; any other value is taken as removing.
    return kind == 1 ? kRelativeGoToRow : kRelativeRemoveRow;
}

// The id matters only to RelativeListButton, which counts the entries below that very command; the
// nested calls for PersonCommand can therefore leave it out. A new rule needs a case here, or it
// falls through to the final false.
bool IsRuleMet(ECommandRule rule, const CommandContext& context, int id) {
    switch (rule) {
    case R::Always:
        return true;
    case R::NoPreview:
        return !context.preview;
    case R::FamilyNoPreview:
        return HasKnownFamily(context) && !context.preview;
    case R::Family:
        // An open preview does not matter here, so deleting or editing a person stays possible
        // during one, unlike under FamilyNoPreview.
        return HasKnownFamily(context);
    case R::FamilyNamed:
        // Asks for no known person, so that a new person can be created while there is none.
        return context.document && context.familyNamed;
    case R::Rename:
        // Depends on the family's folder and not on its persons, so a family without a known
        // person can be renamed, but not in read-only mode.
        return !context.preview && context.document && !context.readOnly && context.familyFolder;
    case R::IllustratedA4:
        // Looks at the family and the pictures the chart needs, and at neither the preview nor a
        // known person.
        return context.family && context.backgroundImages;
    case R::IllustratedLarge:
        return context.family && context.backgroundTiles;
    case R::ZoomIn:
        // The comparison is strict, so zooming in ends exactly at zoomMax, just as zooming out
        // ends at zoomMin.
        return context.document && context.familyNamed && context.zoomPosition < context.zoomMax;
    case R::ZoomOut:
        return context.document && context.familyNamed && context.zoomPosition > context.zoomMin;
    case R::GenerationsSlider:
        // Within a preview the presentations without generations are sorted out first. A report is
        // decided by its type alone and returns at once; a chart that is not sorted out goes on to
        // the family test below, as does the case without a preview.
        if (context.preview) {
            if (context.previewIsReport)
                return context.reportType != 3; // the list of all persons has no generations
            if (context.previewKind == 2)       // the illustrated A4 chart
                return false;
            // Type 12 counts only together with kind 1 or 10: kind 1 with type 12 gives false,
            // while kind 1 with type 5 goes on to the family test.
            if ((context.previewKind == 1 || context.previewKind == 10) && context.reportType == 12)
                return false; // the family chart
        }
        return HasKnownFamily(context);
    case R::Help:
        return context.helpFiles;
    case R::PersonCommand:
        return HasKnownFamily(context) && !context.individualListFocused;
    case R::RelativeListButton: {
        if (!IsRuleMet(R::PersonCommand, context))
            return false;
        // Missing lists give -1 and an empty list 0, and both fail the test for more than 0. For a
        // go-to command the count alone decides; a remove command also needs the remove row to be
        // built.
        const int count = context.relatives ? context.relatives->CountOfItem(id) : -1;
        // A remove list is only of use once removing is handled.
        return count > 0 && (!IsRemoveListItem(id) || kRelativeRemoveRow.built);
    }
    case R::TreeForSelected:
        // Disabled when the selected person already is the tree's person, as the command would
        // change nothing.
        return IsRuleMet(R::PersonCommand, context) && context.treePerson && !context.selectedIsTreePerson;
    case R::TreeVertical:
        // This rule and the next exclude each other: direction 0 meets only this one and 1 only
        // the next, while any other value meets neither.
        return context.family && context.treeDirection == 0;
    case R::TreeHorizontal:
        return context.family && context.treeDirection == 1;
    case R::TreeCompact:
        // With a family exactly one of this rule and TreeExpand holds, since one tests for a
        // density other than 0 and the other for 0.
        return context.family && context.treeDensity != 0;
    case R::TreeExpand:
        return context.family && context.treeDensity == 0;
    case R::InPreview:
        return context.preview;
    case R::Never:
        return false;
    }
    return false;
}

CommandState EvaluateCommand(const CommandInfo& command, const CommandContext& context) {
    CommandState state;
    // The rule is tested only for built commands. Unnamed32838, for example, has the rule Always
    // but is not built, so met is false.
    const bool met = command.built && IsRuleMet(command.rule, context, command.id);
    switch (command.rule) {
    case R::RelativeListButton:
        // Without the lists the item is left as it is, with its plain caption.
        if (context.relatives || !HasKnownFamily(context) || context.individualListFocused)
            state.enabled = met;
        break;
    default:
        state.enabled = met;
    }
    switch (command.check) {
    case ECheckRule::None:
        break;
    case ECheckRule::ApplicationLook:
        // A stored look of 0 counts as LookVelmora, so one of the looks is marked before any was
        // chosen.
        state.checked =
            command.id == (context.applicationLook == 0 ? Cmd::LookVelmora : context.applicationLook);
        break;
    case ECheckRule::PanesVisible:
        state.checked = context.panesVisible;
        break;
    case ECheckRule::StatusBarVisible:
        state.checked = context.statusBarVisible;
        break;
    }
    switch (command.caption) {
    case ECaptionRule::Own:
        break;
    case ECaptionRule::ReadOnly:
        // In read-only mode the command shows the text for switching the mode off, otherwise its
        // own.
        state.caption =
            LoadLocalizedRibbonTexts(context.readOnly ? Cmd::ReadOnlyModeOff : command.captionText).caption;
        break;
    case ECaptionRule::RelativeCount:
        // Without a family, or with the focus in the individual persons' list, the caption stays.
        if (HasKnownFamily(context) && !context.individualListFocused) {
            std::wstring caption = LoadLocalizedRibbonTexts(command.captionText).caption;
            // The count is added only above 0: three entries append " (3)", while an empty list or
            // missing lists give the plain caption.
            const int count = context.relatives ? context.relatives->CountOfItem(command.id) : 0;
            if (count > 0)
                caption += L" (" + std::to_wstring(count) + L")";
            state.caption = caption;
        }
        break;
    }
    return state;
}

// The entry point for callers that have only an id. It is also the one that tells go-to items from
// remove items, because it has the lists at hand.
CommandState EvaluateCommand(int id, const CommandContext& context) {
    if (IsRelativeListItem(id)) {
        const RelativeEntry* entry = context.relatives ? context.relatives->FindEntry(id) : nullptr;
        // An item without an entry, or any item when there are no lists, is judged by the go-to
        // row. The item's own id is not passed on, which is harmless because PersonCommand does
        // not look at it.
        return EvaluateCommand(CommandForRelativeItem(entry ? entry->kind : 1), context);
    }
    const CommandInfo* command = FindCommand(id);
    // An unknown id gives a default CommandState rather than an error.
    return command ? EvaluateCommand(*command, context) : CommandState{};
}

// A text id of 0 is never looked up; such rows, among them the two shared list rows, give an empty
// caption.
std::wstring GetCommandCaption(const CommandInfo& command) {
    return command.captionText ? LoadLocalizedRibbonTexts(command.captionText).caption : std::wstring();
}
