/*
 * Holds the commands as constant rows of data and works out how each should appear in a given
 * program state. FindCommand leads from an identifier to its row through an index built at its
 * first call. EvaluateCommand then combines the row with a CommandContext: IsRuleMet decides
 * whether the command is enabled, and the row's check and caption rules add a check mark or a
 * changed caption. The items of the relatives' lists stand outside the table, in two shared rows.
 * Nothing here runs a command; a row only names the handler key.
 */
#include "session/commands/CommandTable.h"

#include <algorithm>
#include <unordered_map>

#include "session/commands/CommandIds.h"
#include "session/commands/RelativeLists.h"
#include "session/commands/RibbonTexts.h"
#include "resources/texts/TextIds.h"

namespace {

using R = ECommandRule;
using P = EPicture;
using H = ECommandHandler;

// One row, written as the command, its picture, its rule and its handler, with the rarer parts
// added by name.
struct Row : CommandInfo {
    // The caption text starts as the command's own identifier, and built follows from the handler.
    // A row with handler None is therefore not built and is disabled by EvaluateCommand whatever
    // its rule says: Unnamed32838 has the rule Always and still comes out disabled. The table
    // stores plain CommandInfo copies, so a member added to Row itself would be lost.
    Row(int commandId, EPicture commandPicture, ECommandRule commandRule, ECommandHandler commandHandler) {
        id = commandId;
        captionText = commandId;
        picture = commandPicture;
        rule = commandRule;
        handler = commandHandler;
        built = commandHandler != ECommandHandler::None;
    }
    // Like the other setters this returns the row, so that calls can be chained before it is
    // copied into the table. A text of 0 means no caption, which GetCommandCaption answers with an
    // empty string.
    Row& Text(int text) {
        captionText = text;
        return *this;
    }
    Row& Key(int flags, int key) {
        accelerator = CommandAccelerator{flags, key};
        return *this;
    }
    Row& Checked(ECheckRule rule) {
        check = rule;
        return *this;
    }
    Row& Caption(ECaptionRule rule) {
        caption = rule;
        return *this;
    }
    // The last identifier belongs to the range. RecentFamilyFirst with RecentFamilyLast covers
    // 57616 to 57631, sixteen identifiers that lead to one row, whose id stays 57616; a handler
    // tells them apart by the identifier that Execute passes on.
    Row& Range(int last) {
        lastId = last;
        return *this;
    }
    // None is a meaningful value here: it says that the command does nothing when given from that
    // list, while a row without this call keeps its usual handler. The built flag is left alone,
    // so the command can still be enabled.
    Row& FromIndividuals(ECommandHandler key) {
        fromIndividuals = key;
        return *this;
    }
};

constexpr int kCtrl = CommandAccelerator::Ctrl;

// The handlers: the family life cycle and the person commands are the document's (the session's
// operations and its person commands); the panes, the sliders, the zoom, the status bar, exit,
// options, about, print setup, printing, the presentations, the print preview's commands, the
// looks, help, the calendar, the recent families and the relatives' lists are the main window's (a
// presentation whose kind has no view yet stays disabled there). A row without a handler waits
// for the part of the program that carries it out.
const CommandInfo kCommands[] = {
    // The family life cycle.
    Row(Cmd::FileNew, P::FamilyNew, R::NoPreview, H::NewFamily).Key(kCtrl, 'N'),
    Row(Cmd::FileOpen, P::FamilyOpen, R::NoPreview, H::OpenFamily).Key(kCtrl, 'O'),
    Row(Cmd::FamilyRename, P::Rename, R::Rename, H::RenameFamily),
    Row(Cmd::FileSave, P::Save, R::FamilyNoPreview, H::SaveFamily).Key(kCtrl, 'S'),
    Row(Cmd::FileSaveAs, P::SaveAs, R::FamilyNoPreview, H::SaveFamilyAs),
    Row(Cmd::GedcomImport, P::Import, R::NoPreview, H::ImportGedcom),
    Row(Cmd::GedcomExport, P::Export, R::FamilyNoPreview, H::ExportGedcom),
    Row(Cmd::Archive, P::Archive, R::Never, H::None),
    Row(Cmd::PrintMenu, P::Print, R::Always, H::Menu).Text(Cmd::FilePrint),
    Row(Cmd::FilePrintSetup, P::PrintSetup, R::Always, H::PrintSetup),
    Row(Cmd::PrintChoose, P::Print, R::FamilyNoPreview, H::Print),
    Row(Cmd::FilePrintDirect, P::PrintQuick, R::FamilyNoPreview, H::Print),
    Row(Cmd::FilePrint, P::Print, R::FamilyNoPreview, H::Print).Key(kCtrl, 'P'),
    Row(Cmd::FilePrintPreview, P::Print, R::FamilyNoPreview, H::None).Text(0),
    Row(Cmd::SendMail, P::Mail, R::Never, H::None),
    Row(Cmd::SendGedcom, P::Export, R::Never, H::None),
    Row(Cmd::SendArchive, P::Archive, R::Never, H::None),
    Row(Cmd::Options, P::Options, R::FamilyNoPreview, H::Options),
    Row(Cmd::AppExit, P::Exit, R::Always, H::Exit).Key(kCtrl, 'Q'),
    Row(Cmd::AppAbout, P::About, R::Always, H::About),
    Row(Cmd::RecentFamilies, P::Recent, R::NoPreview, H::Menu).Text(TextId::RibbonRecentDocuments),
    Row(Cmd::RecentFamilyFirst, P::None, R::NoPreview, H::RecentFamily).Range(Cmd::RecentFamilyLast).Text(0),
    Row(Cmd::DateCheck, P::DateCheck, R::FamilyNoPreview, H::DateCheck),
    // Looks.
    Row(Cmd::StyleMenu, P::Style, R::Always, H::Menu),
    Row(Cmd::LookFirst, P::None, R::Always, H::Look)
        .Range(Cmd::LookOfficeLast)
        .Text(0)
        .Checked(ECheckRule::ApplicationLook),
    Row(Cmd::LookBlue, P::None, R::Always, H::Look).Checked(ECheckRule::ApplicationLook),
    Row(Cmd::LookBlack, P::None, R::Always, H::Look).Checked(ECheckRule::ApplicationLook),
    Row(Cmd::LookSilver, P::None, R::Always, H::Look).Checked(ECheckRule::ApplicationLook),
    Row(Cmd::LookAqua, P::None, R::Always, H::Look).Checked(ECheckRule::ApplicationLook),
    Row(Cmd::LookVelmora, P::None, R::Always, H::Look).Checked(ECheckRule::ApplicationLook),
    // Person.
    Row(Cmd::PersonNew, P::PersonNew, R::FamilyNamed, H::Menu),
    Row(Cmd::PersonNewInFamily, P::PersonNew, R::FamilyNamed, H::NewPerson),
    Row(Cmd::PersonNewIndividual, P::PersonNew, R::FamilyNamed, H::NewIndividual),
    Row(Cmd::PersonDelete, P::PersonDelete, R::Family, H::DeletePerson).FromIndividuals(H::RemoveIndividual),
    Row(Cmd::TreeForSelected, P::StartPerson, R::TreeForSelected, H::TreeForSelected),
    Row(Cmd::SetMainPerson, P::MainPerson, R::FamilyNoPreview, H::SetMainPerson),
    Row(Cmd::PersonEdit, P::PersonData, R::Family, H::EditPerson).FromIndividuals(H::EditIndividual),
    Row(Cmd::PersonData, P::PersonData, R::Family, H::EditPerson).FromIndividuals(H::EditIndividual),
    Row(Cmd::PersonBirth, P::Birth, R::PersonCommand, H::EditPerson),
    Row(Cmd::PersonMarriage, P::Marriage, R::PersonCommand, H::EditPerson),
    Row(Cmd::PersonEvents, P::Events, R::PersonCommand, H::EditPerson),
    Row(Cmd::PersonDeath, P::Death, R::PersonCommand, H::EditPerson),
    Row(Cmd::PersonAddresses, P::Addresses, R::PersonCommand, H::EditPerson),
    // Relatives: the five menus, their new and link items, and the items with a list below.
    Row(Cmd::FatherMenu, P::Father, R::PersonCommand, H::Menu),
    Row(Cmd::MotherMenu, P::Mother, R::PersonCommand, H::Menu),
    Row(Cmd::ChildrenMenu, P::Children, R::PersonCommand, H::Menu),
    Row(Cmd::PartnersMenu, P::Partners, R::PersonCommand, H::Menu),
    Row(Cmd::SiblingsMenu, P::Siblings, R::PersonCommand, H::Menu),
    Row(Cmd::FatherNew, P::New, R::PersonCommand, H::NewRelative),
    Row(Cmd::FatherLink, P::Link, R::PersonCommand, H::LinkRelative).FromIndividuals(H::None),
    Row(Cmd::MotherNew, P::New, R::PersonCommand, H::NewRelative),
    Row(Cmd::MotherLink, P::Link, R::PersonCommand, H::LinkRelative).FromIndividuals(H::None),
    Row(Cmd::ChildNew, P::New, R::PersonCommand, H::NewRelative),
    Row(Cmd::ChildLink, P::Link, R::PersonCommand, H::LinkRelative).FromIndividuals(H::None),
    Row(Cmd::PartnerNew, P::New, R::PersonCommand, H::NewRelative),
    Row(Cmd::PartnerLink, P::Link, R::PersonCommand, H::LinkRelative).FromIndividuals(H::None),
    Row(Cmd::FatherGoTo, P::GoTo, R::RelativeListButton, H::Menu).Caption(ECaptionRule::RelativeCount),
    Row(Cmd::FatherRemove, P::Unlink, R::RelativeListButton, H::Menu).Caption(ECaptionRule::RelativeCount),
    Row(Cmd::MotherGoTo, P::GoTo, R::RelativeListButton, H::Menu).Caption(ECaptionRule::RelativeCount),
    Row(Cmd::MotherRemove, P::Unlink, R::RelativeListButton, H::Menu).Caption(ECaptionRule::RelativeCount),
    Row(Cmd::ChildGoTo, P::GoTo, R::RelativeListButton, H::Menu).Caption(ECaptionRule::RelativeCount),
    Row(Cmd::ChildRemove, P::Unlink, R::RelativeListButton, H::Menu).Caption(ECaptionRule::RelativeCount),
    Row(Cmd::PartnerGoTo, P::GoTo, R::RelativeListButton, H::Menu).Caption(ECaptionRule::RelativeCount),
    Row(Cmd::PartnerRemove, P::Unlink, R::RelativeListButton, H::Menu).Caption(ECaptionRule::RelativeCount),
    Row(Cmd::SiblingGoTo, P::GoTo, R::RelativeListButton, H::Menu).Caption(ECaptionRule::RelativeCount),
    Row(Cmd::SiblingRemove, P::Unlink, R::RelativeListButton, H::Menu).Caption(ECaptionRule::RelativeCount),
    // The person context menu of the tree and the person list.
    Row(Cmd::MenuPersonData, P::None, R::MenuItem, H::EditPerson)
        .Text(TextId::MenuPersonData)
        .FromIndividuals(H::EditIndividual),
    Row(Cmd::MenuPersonInformation, P::None, R::MenuItem, H::PersonInformation)
        .Text(TextId::MenuPersonInformation),
    Row(Cmd::MenuShowPicture, P::None, R::MenuPicture, H::ShowPicture).Text(TextId::MenuShowPicture),
    Row(Cmd::MenuPersonDelete, P::None, R::MenuItem, H::DeletePerson)
        .Text(TextId::MenuPersonDelete)
        .FromIndividuals(H::RemoveIndividual),
    Row(Cmd::MenuFatherGoTo, P::None, R::MenuRelativeList, H::Menu).Text(TextId::RelativeGoTo),
    Row(Cmd::MenuFatherNew, P::None, R::PersonCommand, H::NewRelative).Text(TextId::RelativeNew),
    Row(Cmd::MenuFatherLink, P::None, R::PersonCommand, H::LinkRelative).Text(TextId::RelativeLink),
    Row(Cmd::MenuFatherRemove, P::None, R::MenuRelativeList, H::Menu).Text(TextId::RelativeRemove),
    Row(Cmd::MenuMotherGoTo, P::None, R::MenuRelativeList, H::Menu).Text(TextId::RelativeGoTo),
    Row(Cmd::MenuMotherNew, P::None, R::PersonCommand, H::NewRelative).Text(TextId::RelativeNew),
    Row(Cmd::MenuMotherLink, P::None, R::PersonCommand, H::LinkRelative).Text(TextId::RelativeLink),
    Row(Cmd::MenuMotherRemove, P::None, R::MenuRelativeList, H::Menu).Text(TextId::RelativeRemove),
    Row(Cmd::MenuChildGoTo, P::None, R::MenuRelativeList, H::Menu).Text(TextId::RelativeGoTo),
    Row(Cmd::MenuChildNew, P::None, R::PersonCommand, H::NewRelative).Text(TextId::RelativeNew),
    Row(Cmd::MenuChildLink, P::None, R::PersonCommand, H::LinkRelative).Text(TextId::RelativeLink),
    Row(Cmd::MenuChildRemove, P::None, R::MenuRelativeList, H::Menu).Text(TextId::RelativeRemove),
    Row(Cmd::MenuPartnerGoTo, P::None, R::MenuRelativeList, H::Menu).Text(TextId::RelativeGoTo),
    Row(Cmd::MenuPartnerNew, P::None, R::PersonCommand, H::NewRelative).Text(TextId::RelativeNew),
    Row(Cmd::MenuPartnerLink, P::None, R::PersonCommand, H::LinkRelative).Text(TextId::RelativeLink),
    Row(Cmd::MenuPartnerRemove, P::None, R::MenuRelativeList, H::Menu).Text(TextId::RelativeRemove),
    Row(Cmd::MenuSiblingGoTo, P::None, R::MenuRelativeList, H::Menu).Text(TextId::RelativeGoTo),
    Row(Cmd::MenuSiblingRemove, P::None, R::MenuRelativeList, H::Menu).Text(TextId::RelativeRemove),
    Row(Cmd::MenuStartPerson, P::None, R::MenuNotStart, H::MakeStartPerson).Text(TextId::MenuStartPerson),
    Row(Cmd::MenuMainPerson, P::None, R::MenuMain, H::SetMainPerson).Text(TextId::MenuMainPerson),
    Row(Cmd::PersonToIndividual, P::None, R::MenuItem, H::PersonToIndividual).Text(TextId::MenuAsIndividual),
    Row(Cmd::IndividualToFamily, P::None, R::Always, H::IndividualToFamily).Text(TextId::MenuToFamily),
    // The person panes' toolbars: each pane edits and searches its own rows.
    Row(Cmd::PaneEdit, P::None, R::Family, H::EditListPerson).FromIndividuals(H::EditIndividual),
    Row(Cmd::PaneSearch, P::None, R::Family, H::SearchPersons).FromIndividuals(H::SearchIndividuals),
    // Media.
    Row(Cmd::PersonPicture, P::Picture, R::PersonCommand, H::PersonMedia),
    Row(Cmd::PersonDocument, P::Document, R::PersonCommand, H::PersonMedia),
    Row(Cmd::PersonAudio, P::Audio, R::FamilyNoPreview, H::PersonMedia),
    Row(Cmd::PersonVideo, P::Video, R::FamilyNoPreview, H::PersonMedia),
    Row(Cmd::Scan, P::Scan, R::Never, H::None),
    Row(Cmd::CoatOfArms, P::CoatOfArms, R::Never, H::None),
    // View.
    Row(Cmd::ShowPersonView, P::PersonList, R::Always, H::ShowPane),
    Row(Cmd::ShowIndividualView, P::IndividualList, R::Always, H::ShowPane),
    Row(Cmd::PersonList, P::None, R::FamilyNoPreview, H::TogglePanes).Checked(ECheckRule::PanesVisible),
    Row(Cmd::ViewStatusBar, P::None, R::FamilyNoPreview, H::ToggleStatusBar)
        .Checked(ECheckRule::StatusBarVisible),
    Row(Cmd::Background, P::Background, R::Never, H::None),
    Row(Cmd::ZoomIn, P::ZoomIn, R::ZoomIn, H::Zoom),
    Row(Cmd::ZoomOut, P::ZoomOut, R::ZoomOut, H::Zoom),
    Row(Cmd::ZoomEdit, P::None, R::FamilyNoPreview, H::Zoom),
    Row(Cmd::TreeVertical, P::Vertical, R::TreeVertical, H::TreeLayout),
    Row(Cmd::TreeHorizontal, P::Horizontal, R::TreeHorizontal, H::TreeLayout),
    Row(Cmd::TreeCompact, P::Compact, R::TreeCompact, H::TreeLayout),
    Row(Cmd::TreeExpand, P::Expand, R::TreeExpand, H::TreeLayout),
    // Presentation.
    Row(Cmd::ChartAncestors, P::ChartAncestors, R::FamilyNoPreview, H::Presentation),
    Row(Cmd::ChartDescendants, P::ChartDescendants, R::FamilyNoPreview, H::Presentation),
    Row(Cmd::ChartBoth, P::ChartBoth, R::FamilyNoPreview, H::Presentation),
    Row(Cmd::ChartFamily, P::ChartFamily, R::FamilyNoPreview, H::Presentation),
    Row(Cmd::ChartPedigree, P::ChartPedigree, R::FamilyNoPreview, H::Presentation),
    Row(Cmd::IllustratedMenu, P::Illustrated, R::FamilyNoPreview, H::Menu),
    Row(Cmd::IllustratedA4, P::Illustrated, R::IllustratedA4, H::Presentation),
    Row(Cmd::IllustratedLarge, P::Illustrated, R::IllustratedLarge, H::Presentation),
    Row(Cmd::ChartRelationships, P::Relationships, R::Never, H::None),
    Row(Cmd::ChartTimeline, P::Timeline, R::Never, H::None),
    Row(Cmd::ReportListsMenu, P::ReportList, R::FamilyNoPreview, H::Menu),
    Row(Cmd::ReportAncestors, P::ChartAncestors, R::FamilyNoPreview, H::Presentation),
    Row(Cmd::ReportDescendants, P::ChartDescendants, R::FamilyNoPreview, H::Presentation),
    Row(Cmd::ReportCousins, P::Siblings, R::FamilyNoPreview, H::Presentation),
    Row(Cmd::ReportAllPersons, P::ReportList, R::FamilyNoPreview, H::Presentation),
    Row(Cmd::ReportHierarchical, P::ReportHierarchy, R::FamilyNoPreview, H::Presentation),
    Row(Cmd::ReportFamilySheet, P::ReportSheet, R::Never, H::None),
    Row(Cmd::ReportBiography, P::Biography, R::Never, H::None),
    Row(Cmd::ReportStatistics, P::Statistics, R::Never, H::None),
    Row(Cmd::ReportAddresses, P::AddressList, R::Never, H::None),
    Row(Cmd::ReportPlaces, P::Places, R::Never, H::None),
    // Tools and help.
    Row(Cmd::ExtendedSearch, P::Search, R::FamilyNoPreview, H::ExtendedSearch),
    Row(Cmd::Album, P::Album, R::Never, H::None),
    Row(Cmd::Calendar, P::Calendar, R::Always, H::Calendar),
    Row(Cmd::FamilyComment, P::Comment, R::Never, H::None),
    Row(Cmd::ReadOnlyMode, P::Lock, R::FamilyNoPreview, H::ReadOnly).Caption(ECaptionRule::ReadOnly),
    Row(Cmd::Help, P::Help, R::Help, H::Help),
    Row(Cmd::Website, P::Website, R::FamilyNoPreview, H::Website),
    // The print preview.
    Row(Cmd::PreviewPrint, P::Print, R::InPreview, H::PreviewCommand),
    Row(Cmd::PreviewPdf, P::Pdf, R::InPreview, H::PreviewCommand),
    Row(Cmd::PreviewRtf, P::Rtf, R::InPreview, H::PreviewCommand),
    Row(Cmd::PreviewPicture, P::SavePicture, R::InPreview, H::PreviewCommand),
    Row(Cmd::PreviewClose, P::Close, R::InPreview, H::PreviewCommand),
    Row(Cmd::PreviewPaperMenu, P::Paper, R::InPreview, H::PreviewCommand),
    Row(Cmd::PreviewPortrait, P::None, R::InPreview, H::PreviewCommand),
    Row(Cmd::PreviewLandscape, P::None, R::InPreview, H::PreviewCommand),
    Row(Cmd::PreviewOptions, P::Options, R::InPreview, H::PreviewCommand),
    Row(Cmd::PreviewFirstPage, P::FirstPage, R::InPreview, H::PreviewCommand),
    Row(Cmd::PreviewPreviousPage, P::PreviousPage, R::InPreview, H::PreviewCommand),
    Row(Cmd::PreviewNextPage, P::NextPage, R::InPreview, H::PreviewCommand),
    Row(Cmd::PreviewLastPage, P::LastPage, R::InPreview, H::PreviewCommand),
    Row(Cmd::PreviewTwoPages, P::TwoPages, R::InPreview, H::PreviewCommand),
    Row(Cmd::PreviewZoomIn, P::ZoomIn, R::InPreview, H::PreviewCommand),
    Row(Cmd::PreviewZoomOut, P::ZoomOut, R::InPreview, H::PreviewCommand),
    // The sliders of the status bar.
    Row(Cmd::ZoomSlider, P::None, R::NoPreview, H::Zoom),
    Row(Cmd::GenerationsSlider, P::None, R::GenerationsSlider, H::GenerationsSlider),
    // Identifiers that keep a state without an element of their own.
    Row(Cmd::Unnamed32836, P::None, R::Never, H::None).Text(0),
    Row(Cmd::Unnamed32838, P::None, R::Always, H::None).Text(0),
    Row(Cmd::Unnamed32839, P::None, R::Always, H::None).Text(0),
    Row(Cmd::Unnamed32848, P::None, R::Always, H::None).Text(0),
    Row(Cmd::Unnamed32849, P::None, R::Always, H::None).Text(0),
    Row(Cmd::Unnamed32871, P::None, R::FamilyNoPreview, H::None).Text(0),
    Row(Cmd::Unnamed32872, P::None, R::FamilyNoPreview, H::None).Text(0),
    Row(Cmd::Unnamed32940, P::None, R::FamilyNoPreview, H::None).Text(0),
    Row(Cmd::Unnamed32957, P::None, R::Never, H::None).Text(0),
};

// The items of the relatives' lists (34000 to 35000) share two rows: going to a relative and
// removing the relation; the main window carries both out.
const CommandInfo kRelativeGoToRow =
    Row(Cmd::RelativeListFirst, P::None, R::PersonCommand, H::RelativeListItem).Text(0);
// It holds the same values as the go-to row but is a separate object, and IsRuleMet reads its
// built flag to decide about the remove lists. Giving this row the handler None would turn those
// lists off without touching the go-to lists.
const CommandInfo kRelativeRemoveRow =
    Row(Cmd::RelativeListFirst, P::None, R::PersonCommand, H::RelativeListItem).Text(0);

// All three parts are needed: a document with a family but without knownPerson fails. Rules such
// as Family and PersonCommand build on this, while the tree layout rules ask only for the family.
bool HasKnownFamily(const CommandContext& context) {
    return context.document && context.family && context.knownPerson;
}

// Searches the relations for one whose removeId is this identifier, so the set of remove lists is
// kept in GetRelations and not repeated here.
bool IsRemoveListItem(int id) {
    for (const RelationInfo& relation : GetRelations())
        if (relation.removeId == id)
            return true;
    return false;
}

} // namespace

// The view points at a constant array that lives as long as the program, so it can be kept. It
// leaves out the two rows for the relatives' list items, which FindCommand and
// CommandForRelativeItem hand out.
std::span<const CommandInfo> GetCommandTable() {
    return kCommands;
}

bool IsRelativeListItem(int id) {
    return id >= Cmd::RelativeListFirst && id <= Cmd::RelativeListLast;
}

// Gives null for an identifier without a row. The index is built once, at the first call, and
// keeps pointers into kCommands; that call has to come after the table's own static
// initialisation, since the index is not built again.
const CommandInfo* FindCommand(int id) {
    static const std::unordered_map<int, const CommandInfo*> index = [] {
        std::unordered_map<int, const CommandInfo*> map;
        // Each identifier of a range gets its own entry, so LookFirst adds ten, 205 to 214. The
        // max makes sure that a row whose lastId lies below its id is still entered once. If two
        // rows claim the same identifier, emplace keeps the earlier one.
        for (const CommandInfo& command : kCommands)
            for (int each = command.id; each <= std::max(command.id, command.lastId); ++each)
                map.emplace(each, &command);
        return map;
    }();
    // These identifiers are not in the index. The go-to row is returned for every one, also for an
    // item that removes a relation; both rows name the same handler, so running the command is not
    // affected. Code that must tell the two apart uses the entry's kind with
    // CommandForRelativeItem.
    if (IsRelativeListItem(id))
        return &kRelativeGoToRow;
    const auto found = index.find(id);
    return found == index.end() ? nullptr : found->second;
}

// Rows of the person context menu can also carry other rules: MenuFatherNew has PersonCommand, for
// which this gives false.
bool IsMenuRule(ECommandRule rule) {
    switch (rule) {
    case R::MenuItem:
    case R::MenuPicture:
    case R::MenuNotStart:
    case R::MenuMain:
    case R::MenuRelativeList:
        return true;
    default:
        return false;
    }
}

const CommandInfo& CommandForRelativeItem(int kind) {
    return kind == 1 ? kRelativeGoToRow : kRelativeRemoveRow;
}

// Tests one rule against the context without changing anything. The identifier matters only to
// RelativeListButton, which needs it to find its list; the rules that call this method again for
// PersonCommand leave it out.
bool IsRuleMet(ECommandRule rule, const CommandContext& context, int id) {
    switch (rule) {
    case R::Always:
        return true;
    case R::NoPreview:
        return !context.preview;
    case R::FamilyNoPreview:
        return HasKnownFamily(context) && !context.preview;
    // Unlike FamilyNoPreview this can hold during a print preview too, so PersonDelete is not
    // switched off by the preview itself.
    case R::Family:
        return HasKnownFamily(context);
    // knownPerson is not asked for, so PersonNew can be available in a named family where
    // PersonDelete is not.
    case R::FamilyNamed:
        return context.document && context.familyNamed;
    case R::Rename:
        return !context.preview && context.document && !context.readOnly && context.familyFolder;
    case R::IllustratedA4:
        return context.family && context.backgroundImages;
    case R::IllustratedLarge:
        return context.family && context.backgroundTiles;
    // The limits are strict: with a zoomMax of 10 a position of 9 passes and 10 does not, and
    // ZoomOut fails in the same way at zoomMin.
    case R::ZoomIn:
        return context.document && context.familyNamed && context.zoomPosition < context.zoomMax;
    case R::ZoomOut:
        return context.document && context.familyNamed && context.zoomPosition > context.zoomMin;
    // In a preview the kind of output is looked at first. A report is decided by its type alone:
    // type 3 fails, any other passes without a look at the family. Otherwise kind 2 fails, and so
    // does kind 1 or 10 with reportType 12; kind 1 with another reportType goes on to the family
    // test, as does the case without a preview.
    case R::GenerationsSlider:
        if (context.preview) {
            if (context.previewIsReport)
                return context.reportType != 3; // the list of all persons has no generations
            if (context.previewKind == 2)       // the illustrated A4 chart
                return false;
            if ((context.previewKind == 1 || context.previewKind == 10) && context.reportType == 12)
                return false; // the family chart
        }
        return HasKnownFamily(context);
    case R::Help:
        return context.helpFiles;
    // A preview does not block this rule, but the focus in the individual persons' list does.
    // RelativeListButton and TreeForSelected begin with the same test, so a change here reaches
    // them too.
    case R::PersonCommand:
        return HasKnownFamily(context) && !context.individualListFocused;
    case R::RelativeListButton: {
        if (!IsRuleMet(R::PersonCommand, context))
            return false;
        // Missing lists count as -1 and so fail the test below just as an empty list does.
        // EvaluateCommand looks for missing lists itself and does not take this false as the
        // answer while a known family is there.
        const int count = context.relatives ? context.relatives->CountOfItem(id) : -1;
        // A remove list is only of use once removing is handled.
        return count > 0 && (!IsRemoveListItem(id) || kRelativeRemoveRow.built);
    }
    case R::TreeForSelected:
        return IsRuleMet(R::PersonCommand, context) && context.treePerson && !context.selectedIsTreePerson;
    // TreeVertical needs direction 0 and TreeHorizontal direction 1, so at most one of them holds.
    // The density pair below splits at 0 instead: with a family, exactly one of TreeCompact and
    // TreeExpand holds.
    case R::TreeVertical:
        return context.family && context.treeDirection == 0;
    case R::TreeHorizontal:
        return context.family && context.treeDirection == 1;
    case R::TreeCompact:
        return context.family && context.treeDensity != 0;
    case R::TreeExpand:
        return context.family && context.treeDensity == 0;
    case R::InPreview:
        return context.preview;
    case R::Never:
        return false;
    case R::MenuItem:
    case R::MenuRelativeList:
        return true;
    case R::MenuPicture:
        return context.menuPersonHasPicture;
    case R::MenuNotStart:
        return !context.menuPersonIsStart;
    // The item is off only when the person is both the start and the main person. A main person
    // who is not the start person can still be chosen, whereas MenuNotStart looks at the start
    // alone.
    case R::MenuMain:
        return !(context.menuPersonIsStart && context.menuPersonIsMain);
    }
    return false;
}

// Works out the three parts of the state one after the other: enabled from the rule, checked from
// the check rule, caption from the caption rule. A part that does not apply keeps the value
// CommandState starts with.
CommandState EvaluateCommand(const CommandInfo& command, const CommandContext& context) {
    CommandState state;
    // A command that is not built fails before its rule is looked at. The row's own id is passed,
    // which for a ranged row is the first of the range.
    const bool met = command.built && IsRuleMet(command.rule, context, command.id);
    switch (command.rule) {
    // With a known family and the focus elsewhere, missing lists leave enabled untouched. In the
    // other cases with missing lists met is already false, since PersonCommand fails, so the
    // button is switched off.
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
        // A look of 0 stands for LookVelmora: with 0 the row of 219 is checked, with 215 the row
        // of LookBlue.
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
        // Only the text changes; the command stays ReadOnlyMode. In a read-only family the caption
        // of 32955 is loaded, otherwise the row's own, 32904.
        state.caption =
            LoadLocalizedRibbonTexts(context.readOnly ? Cmd::ReadOnlyModeOff : command.captionText).caption;
        break;
    case ECaptionRule::RelativeCount:
        // Without a family, or with the focus in the individual persons' list, the caption stays.
        if (HasKnownFamily(context) && !context.individualListFocused) {
            // The caption starts from the loaded text each time, so a count is not added to an
            // earlier one. Three relatives add " (3)"; an empty list or missing lists leave the
            // plain caption.
            std::wstring caption = LoadLocalizedRibbonTexts(command.captionText).caption;
            const int count = context.relatives ? context.relatives->CountOfItem(command.id) : 0;
            if (count > 0)
                caption += L" (" + std::to_wstring(count) + L")";
            state.caption = caption;
        }
        break;
    }
    return state;
}

// An identifier without a row gives a default CommandState. A list item is evaluated through its
// shared row, so it depends on the PersonCommand rule and not on whether its entry exists.
CommandState EvaluateCommand(int id, const CommandContext& context) {
    if (IsRelativeListItem(id)) {
        const RelativeEntry* entry = context.relatives ? context.relatives->FindEntry(id) : nullptr;
        // An item without an entry is treated as kind 1, the go-to row. The row carries 34000 as
        // its id, whatever item was asked for; its rule does not use the identifier.
        return EvaluateCommand(CommandForRelativeItem(entry ? entry->kind : 1), context);
    }
    const CommandInfo* command = FindCommand(id);
    return command ? EvaluateCommand(*command, context) : CommandState{};
}

// The text comes from captionText, which need not be the command's own identifier: PrintMenu shows
// the text of FilePrint. For 0, as with FilePrintPreview, no text is loaded and the result is
// empty.
std::wstring GetCommandCaption(const CommandInfo& command) {
    return command.captionText ? LoadLocalizedRibbonTexts(command.captionText).caption : std::wstring();
}
