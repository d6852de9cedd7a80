/*
 * Describes the ribbon, the look menu, the quick access commands and the status bar as plain data,
 * and derives captions and enabled states from it. Small builder functions fill in the fields that
 * stay empty, and MakePages combines their results into pages of panels of elements. Pages and
 * menus hold command and text identifiers, not strings, so they are built once and returned by
 * reference. CaptionTextOf and EvaluateElement connect an element to the command table and to the
 * current context.
 */
#include "session/commands/RibbonLayout.h"

#include "session/commands/CommandIds.h"
#include "resources/texts/TextIds.h"

namespace {

using K = EElementKind;
using I = EItemKind;

// A captionText of 0 means no caption of its own; CaptionTextOf then falls back to the command's
// row.
RibbonElement Button(int id, int captionText = 0) {
    return RibbonElement{K::Button, id, captionText, {}, 0};
}

RibbonElement Small(int id) {
    return RibbonElement{K::SmallButton, id, 0, {}, 0};
}

RibbonElement Check(int id) {
    return RibbonElement{K::CheckBox, id, 0, {}, 0};
}

// The element has its own command besides those of its items, and EvaluateElement combines the
// states of both.
RibbonElement Dropdown(int id, std::vector<RibbonItem> items, int captionText = 0) {
    return RibbonElement{K::Dropdown, id, captionText, std::move(items), 0};
}

RibbonElement Separator() {
    return RibbonElement{K::Separator, 0, 0, {}, 0};
}

RibbonItem Item(int id) {
    return RibbonItem{I::Command, id, 0};
}

// The identifier is that of a go-to or remove item, the key by which CRelativeLists::ListOfItem
// finds the relatives to show.
RibbonItem List(int id) {
    return RibbonItem{I::RelativeList, id, 0};
}

// The menu of a relation: the go-to list, new, link, the remove list.
RibbonElement Relation(int menu, int goTo, int newId, int link, int remove) {
    // Same order as a relation popup of the person menu. The go-to and remove identifiers must be
    // those of the relation's row in kRelations, or no list is found for them.
    return Dropdown(menu, {List(goTo), Item(newId), Item(link), List(remove)});
}

// The pages come out in the order they are pushed, as do the panels and elements within them. A
// command may stand in several places: Options is on the first page and again under the tools.
std::vector<RibbonPage> MakePages() {
    std::vector<RibbonPage> pages;
    // The application menu of the ribbon becomes a page of its own, the first one.
    pages.push_back(RibbonPage{
        TextId::RibbonFile,
        false,
        {
            {TextId::RibbonPanelFamily,
             {Button(Cmd::FileNew), Button(Cmd::FileOpen), Button(Cmd::FamilyRename), Button(Cmd::FileSave),
              Button(Cmd::FileSaveAs)}},
            {TextId::RibbonPanelExchange,
             {Button(Cmd::GedcomImport), Button(Cmd::GedcomExport), Button(Cmd::Archive),
              Dropdown(Cmd::SendMail, {Item(Cmd::SendGedcom), Item(Cmd::SendArchive)})}},
            {TextId::RibbonPanelPrint,
             {Dropdown(Cmd::PrintMenu, {RibbonItem{I::Label, 0, TextId::RibbonPrintLabel},
                                        Item(Cmd::FilePrintSetup), RibbonItem{I::Separator, 0, 0},
                                        Item(Cmd::PrintChoose), Item(Cmd::FilePrintDirect)})}},
            {TextId::RibbonPanelProgram, {Button(Cmd::Options), Button(Cmd::AppExit)}},
            {TextId::RibbonRecentDocuments, {Dropdown(Cmd::RecentFamilies, {})}},
        },
    });
    // The siblings' menu is written out instead of using Relation, because it has only the two
    // lists and no new or link command.
    pages.push_back(RibbonPage{
        TextId::RibbonPageEdit,
        false,
        {
            {TextId::RibbonPanelPerson,
             {Dropdown(Cmd::PersonNew, {Item(Cmd::PersonNewInFamily), Item(Cmd::PersonNewIndividual)}),
              Button(Cmd::PersonDelete), Button(Cmd::TreeForSelected), Button(Cmd::SetMainPerson)}},
            {TextId::RibbonPanelPersonData,
             {Button(Cmd::PersonData), Button(Cmd::PersonBirth), Button(Cmd::PersonMarriage),
              Button(Cmd::PersonEvents), Button(Cmd::PersonDeath), Button(Cmd::PersonAddresses)}},
            {TextId::RibbonPanelRelatives,
             {Relation(Cmd::FatherMenu, Cmd::FatherGoTo, Cmd::FatherNew, Cmd::FatherLink, Cmd::FatherRemove),
              Relation(Cmd::MotherMenu, Cmd::MotherGoTo, Cmd::MotherNew, Cmd::MotherLink, Cmd::MotherRemove),
              Relation(Cmd::ChildrenMenu, Cmd::ChildGoTo, Cmd::ChildNew, Cmd::ChildLink, Cmd::ChildRemove),
              Relation(Cmd::PartnersMenu, Cmd::PartnerGoTo, Cmd::PartnerNew, Cmd::PartnerLink,
                       Cmd::PartnerRemove),
              Dropdown(Cmd::SiblingsMenu, {List(Cmd::SiblingGoTo), List(Cmd::SiblingRemove)})}},
            {TextId::RibbonPanelMedia,
             {Button(Cmd::PersonPicture), Button(Cmd::PersonDocument), Button(Cmd::PersonAudio),
              Button(Cmd::PersonVideo), Button(Cmd::Scan), Button(Cmd::CoatOfArms)}},
        },
    });
    // The zoom edit is written as a full element because the builders set the last field to 0,
    // while this one needs 108.
    pages.push_back(RibbonPage{
        TextId::RibbonPageView,
        false,
        {
            {TextId::RibbonPanelPersonLists, {Button(Cmd::ShowPersonView), Button(Cmd::ShowIndividualView)}},
            {TextId::RibbonPanelLayout,
             {Check(Cmd::PersonList), Check(Cmd::ViewStatusBar), Button(Cmd::Background)}},
            {TextId::RibbonPanelZoom,
             {Small(Cmd::ZoomIn), Small(Cmd::ZoomOut), RibbonElement{K::Edit, Cmd::ZoomEdit, 0, {}, 108}}},
            {TextId::RibbonPanelTreeLayout,
             {Button(Cmd::TreeVertical), Button(Cmd::TreeHorizontal), Button(Cmd::TreeCompact),
              Button(Cmd::TreeExpand)}},
        },
    });
    // Some of these buttons are no presentation commands: the relationships chart, the timeline
    // and the family sheet, for instance, have no row in Presentations.cpp, so
    // FindPresentationCommand gives null for them.
    pages.push_back(RibbonPage{
        TextId::RibbonPagePresentation,
        false,
        {
            {TextId::RibbonPanelCharts,
             {Button(Cmd::ChartAncestors), Button(Cmd::ChartDescendants), Button(Cmd::ChartBoth),
              Button(Cmd::ChartFamily), Button(Cmd::ChartPedigree),
              Dropdown(Cmd::IllustratedMenu, {Item(Cmd::IllustratedA4), Item(Cmd::IllustratedLarge)}),
              Button(Cmd::ChartRelationships), Button(Cmd::ChartTimeline)}},
            {TextId::RibbonPanelReports,
             {Dropdown(Cmd::ReportListsMenu, {Item(Cmd::ReportAncestors), Item(Cmd::ReportDescendants),
                                              Item(Cmd::ReportCousins), Item(Cmd::ReportAllPersons)}),
              Button(Cmd::ReportHierarchical), Button(Cmd::ReportFamilySheet), Button(Cmd::ReportBiography),
              Button(Cmd::ReportStatistics), Button(Cmd::ReportAddresses), Button(Cmd::ReportPlaces)}},
        },
    });
    // Options takes a caption of its own here, which overrides the caption text of its row; the
    // same command on the first page uses the row's.
    pages.push_back(RibbonPage{
        TextId::RibbonPageTools,
        false,
        {
            {TextId::RibbonPanelSearch, {Button(Cmd::ExtendedSearch)}},
            {TextId::RibbonPanelAlbum, {Button(Cmd::Album)}},
            {TextId::RibbonPanelMiscellaneous,
             {Button(Cmd::Calendar), Button(Cmd::DateCheck), Button(Cmd::FamilyComment),
              Button(Cmd::ReadOnlyMode), Separator(), Button(Cmd::Options, TextId::RibbonGeneralOptions)}},
        },
    });
    pages.push_back(RibbonPage{
        TextId::RibbonPageHelp,
        false,
        {
            {TextId::RibbonPanelHelp, {Button(Cmd::Help), Button(Cmd::AppAbout), Button(Cmd::Website)}},
        },
    });
    // The one page whose second field is true; the others pass false.
    pages.push_back(RibbonPage{
        TextId::RibbonPagePrintPreview,
        true,
        {
            {TextId::RibbonPanelPrint,
             {Button(Cmd::PreviewPrint), Button(Cmd::PreviewPdf), Button(Cmd::PreviewRtf),
              Button(Cmd::PreviewPicture), Button(Cmd::PreviewClose)}},
            {TextId::RibbonPanelOptions,
             {Dropdown(Cmd::PreviewPaperMenu, {RibbonItem{I::Check, Cmd::PreviewPortrait, 0},
                                               RibbonItem{I::Check, Cmd::PreviewLandscape, 0}}),
              Button(Cmd::PreviewOptions)}},
            {TextId::RibbonPanelPages,
             {Button(Cmd::PreviewFirstPage), Button(Cmd::PreviewPreviousPage), Separator(),
              Button(Cmd::PreviewNextPage), Button(Cmd::PreviewLastPage), Separator(),
              Button(Cmd::PreviewTwoPages)}},
            {TextId::RibbonPanelPreviewZoom, {Button(Cmd::PreviewZoomIn), Button(Cmd::PreviewZoomOut)}},
        },
    });
    return pages;
}

constexpr QuickAccessCommand kQuickAccessDefaults[] = {
    {Cmd::FileNew, false},
    {Cmd::FileOpen, false},
    {Cmd::FileSave, true},
};

using S = EStatusElementKind;
// Rows with the identifier 0 have no command of their own: the labels, the separator and the page
// buttons, whose commands are listed in kStatusPageButtons.
constexpr StatusElement kStatusElements[] = {
    {S::Link, Cmd::StatusLink, TextId::StatusLinkLabel, false},
    {S::Pane, Cmd::StatusFamilyInfo, 0, false},
    {S::PageButtons, 0, TextId::StatusPreviewPages, true},
    {S::Label, 0, TextId::StatusZoom, true},
    {S::Pane, Cmd::StatusZoomPane, TextId::StatusZoomLevel, true},
    {S::Slider, Cmd::ZoomSlider, TextId::StatusZoomSlider, true},
    {S::Separator, 0, 0, true},
    {S::Label, 0, TextId::StatusGenerations, true},
    {S::Pane, Cmd::StatusGenerationPane, TextId::StatusGenerationLevel, true},
    {S::Slider, Cmd::GenerationsSlider, Cmd::GenerationsSlider, true},
    {S::Pane, Cmd::StatusMaxGenerationPane, TextId::StatusMaxGenerationLevel, true},
};

// The same four commands as in the preview page's panel of pages, without its two-page button.
constexpr int kStatusPageButtons[] = {Cmd::PreviewFirstPage, Cmd::PreviewPreviousPage, Cmd::PreviewNextPage,
                                      Cmd::PreviewLastPage};

} // namespace

const std::vector<RibbonPage>& GetRibbonPages() {
    // Built on the first call and kept until the program ends, so callers may hold references into
    // it. Initialisation of a local static is thread-safe in C++.
    static const std::vector<RibbonPage> pages = MakePages();
    return pages;
}

// Kept apart from the pages, so code that walks GetRibbonPages does not meet the look commands.
// Built once, like the pages.
const RibbonElement& GetStyleMenu() {
    static const RibbonElement menu =
        Dropdown(Cmd::StyleMenu, {Item(Cmd::LookBlue), Item(Cmd::LookBlack), Item(Cmd::LookSilver),
                                  Item(Cmd::LookAqua), Item(Cmd::LookVelmora)});
    return menu;
}

// The span refers to a constant table and stays valid for the whole run; the two status bar
// functions below work the same way.
std::span<const QuickAccessCommand> GetQuickAccessDefaults() {
    return kQuickAccessDefaults;
}

std::span<const StatusElement> GetStatusElements() {
    return kStatusElements;
}

std::span<const int> GetStatusPageButtons() {
    return kStatusPageButtons;
}

// Picks the text in two steps: the caller's own text if there is one, otherwise that of the
// command's row. The result is 0 when the command has no row, so callers must allow for an element
// without a caption.
int CaptionTextOf(int id, int captionText) {
    if (captionText)
        return captionText;
    const CommandInfo* command = FindCommand(id);
    return command ? command->captionText : 0;
}

// Starts from the element's own rule and lets the items only narrow it: a menu that its rule
// disables stays disabled, and one that its rule allows is enabled only if an item can be used.
CommandState EvaluateElement(const RibbonElement& element, const CommandContext& context) {
    CommandState state = EvaluateCommand(element.id, context);
    // An element without items keeps its own state. This covers plain buttons and also the menu of
    // recent families, whose item list is empty here and which would otherwise always be greyed.
    if (element.items.empty() || !state.enabled.value_or(true))
        return state;
    bool anyItem = false;
    for (const RibbonItem& item : element.items) {
        // These two kinds run no command and carry the identifier 0, so they must not decide
        // whether the menu opens.
        if (item.kind == EItemKind::Separator || item.kind == EItemKind::Label)
            continue;
        // An item counts only when its rule expressly enables it; a rule without an enabled state
        // counts as no here, whereas for the element itself it counts as yes. One usable item is
        // enough, so the search stops there.
        if (EvaluateCommand(item.id, context).enabled.value_or(false)) {
            anyItem = true;
            break;
        }
    }
    // From here on the state holds a definite answer, even if the element's own rule gave none.
    // The other parts of the state remain those of the element's command. For the siblings' menu,
    // two disabled lists give false and one enabled list gives true.
    state.enabled = anyItem;
    return state;
}
