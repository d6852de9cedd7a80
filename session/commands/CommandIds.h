#pragma once
// The command identifiers of the main window: every ribbon button, menu item, status-bar element,
// context-menu entry and person pane's tool sends one of these as a wxEVT_MENU command. A command's caption,
// description and tooltip are the texts of the same identifier (resources/texts/mainframe.tsv),
// unless its row of the command table names another text.

namespace Cmd {

// --- Family life cycle (the document's) -----------------------------------------------------
inline constexpr int FileNew = 57600;
inline constexpr int FileOpen = 57601;
inline constexpr int FileSave = 57603;
inline constexpr int FileSaveAs = 57604;
inline constexpr int FilePrintSetup = 57606;
inline constexpr int FilePrint = 57607;
inline constexpr int FilePrintDirect = 57608;
inline constexpr int FilePrintPreview = 57609;
inline constexpr int AppAbout = 57664;
inline constexpr int AppExit = 57665;
inline constexpr int FamilyRename = 32770;
inline constexpr int GedcomImport = 32773;
inline constexpr int GedcomExport = 32774;
inline constexpr int Archive = 32779;
inline constexpr int PrintMenu = 32976;   // the print button that opens the print items
inline constexpr int PrintChoose = 32881; // print with the printer dialog
inline constexpr int SendMail = 32819;    // e-mail with sub-items
inline constexpr int SendGedcom = 32905;
inline constexpr int SendArchive = 32906;
inline constexpr int RecentFamilies = 32979; // the drop-down of the recent families
inline constexpr int RecentFamilyFirst = 57616;
inline constexpr int RecentFamilyLast = 57631;
inline constexpr int Options = 220;

// --- Looks -------------------------------------------------------------------------------------
inline constexpr int StyleMenu = 201;
inline constexpr int LookFirst = 205;
inline constexpr int LookOfficeLast = 214; // 205 to 214: the Office look in the style it has
inline constexpr int LookBlue = 215;
inline constexpr int LookBlack = 216;
inline constexpr int LookSilver = 217;
inline constexpr int LookAqua = 218;
inline constexpr int LookVelmora = 219;

// --- Person ----------------------------------------------------------------------------------
inline constexpr int PersonNew = 32855;
inline constexpr int PersonNewInFamily = 32934;
inline constexpr int PersonNewIndividual = 32935;
inline constexpr int PersonDelete = 32776;
inline constexpr int TreeForSelected = 32772;
inline constexpr int SetMainPerson = 32775;
inline constexpr int PersonEdit = 32856;
inline constexpr int PersonData = 32857;
inline constexpr int PersonBirth = 32858;
inline constexpr int PersonMarriage = 32859;
inline constexpr int PersonEvents = 32860;
inline constexpr int PersonDeath = 32861;
inline constexpr int PersonAddresses = 32862;

// --- Relatives -------------------------------------------------------------------------------
inline constexpr int FatherMenu = 32785;
inline constexpr int MotherMenu = 32786;
inline constexpr int ChildrenMenu = 32787;
inline constexpr int PartnersMenu = 32788;
inline constexpr int SiblingsMenu = 32791;
inline constexpr int FatherGoTo = 32891;
inline constexpr int FatherNew = 32892;
inline constexpr int FatherLink = 32893;
inline constexpr int FatherRemove = 32894;
inline constexpr int MotherGoTo = 32895;
inline constexpr int MotherNew = 32896;
inline constexpr int MotherLink = 32897;
inline constexpr int MotherRemove = 32898;
inline constexpr int ChildGoTo = 32771;
inline constexpr int ChildNew = 32818;
inline constexpr int ChildLink = 32807;
inline constexpr int ChildRemove = 32808;
inline constexpr int PartnerGoTo = 32809;
inline constexpr int PartnerNew = 32810;
inline constexpr int PartnerLink = 32811;
inline constexpr int PartnerRemove = 32812;
inline constexpr int SiblingGoTo = 32959;
inline constexpr int SiblingRemove = 32960;
// The items of the relatives' lists.
inline constexpr int RelativeListFirst = 34000;
inline constexpr int RelativeListLast = 35000;

// --- The person context menu (tree and person list) --------------------------------------------
inline constexpr int MenuPersonData = 32929;
inline constexpr int MenuPersonInformation = 32958;
inline constexpr int MenuShowPicture = 32912;
inline constexpr int MenuPersonDelete = 32930;
inline constexpr int MenuFatherGoTo = 32913;
inline constexpr int MenuFatherNew = 32914;
inline constexpr int MenuFatherLink = 32915;
inline constexpr int MenuFatherRemove = 32916;
inline constexpr int MenuMotherGoTo = 32917;
inline constexpr int MenuMotherNew = 32918;
inline constexpr int MenuMotherLink = 32919;
inline constexpr int MenuMotherRemove = 32920;
inline constexpr int MenuChildGoTo = 32921;
inline constexpr int MenuChildNew = 32922;
inline constexpr int MenuChildLink = 32923;
inline constexpr int MenuChildRemove = 32924;
inline constexpr int MenuPartnerGoTo = 32925;
inline constexpr int MenuPartnerNew = 32926;
inline constexpr int MenuPartnerLink = 32927;
inline constexpr int MenuPartnerRemove = 32928;
inline constexpr int MenuSiblingGoTo = 32961;
inline constexpr int MenuSiblingRemove = 32962;
inline constexpr int MenuStartPerson = 32931;
inline constexpr int MenuMainPerson = 32932;
// The person list's item for a person unrelated to the main person, and the individual persons'
// item that makes a record a person of the family.
inline constexpr int PersonToIndividual = 32936;
inline constexpr int IndividualToFamily = 32933;

// --- Media -----------------------------------------------------------------------------------
inline constexpr int PersonPicture = 32790;
inline constexpr int PersonDocument = 32813;
inline constexpr int PersonAudio = 32865;
inline constexpr int PersonVideo = 32864;
inline constexpr int Scan = 32800;
inline constexpr int CoatOfArms = 32801;

// --- View ------------------------------------------------------------------------------------
inline constexpr int ShowPersonView = 32868;
inline constexpr int ShowIndividualView = 32815;
inline constexpr int PersonList = 150;
inline constexpr int ViewStatusBar = 59393;
inline constexpr int Background = 32877;
inline constexpr int ZoomIn = 32873;
inline constexpr int ZoomOut = 32874;
inline constexpr int ZoomEdit = 32875;
inline constexpr int TreeVertical = 32966;
inline constexpr int TreeHorizontal = 32967;
inline constexpr int TreeCompact = 32968;
inline constexpr int TreeExpand = 32969;

// --- The person panes' toolbars ----------------------------------------------------------------
// Edit and search act on the pane whose tool was used; the person list's toolbar also carries the
// extended search (ExtendedSearch). The search type and the search text are windows with ids of
// their own, which stand for the search command (PaneCommandOfControl).
inline constexpr int PaneEdit = 135;
inline constexpr int PaneSearch = 203;
inline constexpr int PaneSearchType = 202;
inline constexpr int PaneSearchText = 2889;

// --- Presentation ----------------------------------------------------------------------------
inline constexpr int ChartAncestors = 32841;
inline constexpr int ChartDescendants = 32850;
inline constexpr int ChartBoth = 32851;
inline constexpr int ChartFamily = 32866;
inline constexpr int ChartPedigree = 32970;
inline constexpr int IllustratedMenu = 32867;
inline constexpr int IllustratedA4 = 32852;
inline constexpr int IllustratedLarge = 32975;
inline constexpr int ChartRelationships = 32899;
inline constexpr int ChartTimeline = 32900;
inline constexpr int ReportListsMenu = 32939;
inline constexpr int ReportAncestors = 32845;
inline constexpr int ReportDescendants = 32937;
inline constexpr int ReportCousins = 32971;
inline constexpr int ReportAllPersons = 32844;
inline constexpr int ReportHierarchical = 32938;
inline constexpr int ReportFamilySheet = 32842;
inline constexpr int ReportBiography = 32843;
inline constexpr int ReportStatistics = 32846;
inline constexpr int ReportAddresses = 32901;
inline constexpr int ReportPlaces = 32972;

// --- Tools and help --------------------------------------------------------------------------
inline constexpr int ExtendedSearch = 32827;
inline constexpr int Album = 32834;
inline constexpr int Calendar = 32837;
inline constexpr int DateCheck = 32902;
inline constexpr int FamilyComment = 32903;
inline constexpr int ReadOnlyMode = 32904;
inline constexpr int ReadOnlyModeOff = 32955; // the caption of 32904 while the family is read-only
inline constexpr int Help = 32847;
inline constexpr int Website = 32817;

// --- Print preview ---------------------------------------------------------------------------
inline constexpr int PreviewPrint = 32941;
inline constexpr int PreviewPdf = 32953;
inline constexpr int PreviewRtf = 32973;
inline constexpr int PreviewPicture = 32974;
inline constexpr int PreviewClose = 32942;
inline constexpr int PreviewPaperMenu = 32963;
inline constexpr int PreviewPortrait = 32964;
inline constexpr int PreviewLandscape = 32965;
inline constexpr int PreviewOptions = 32943;
inline constexpr int PreviewFirstPage = 32944;
inline constexpr int PreviewNextPage = 32945;
inline constexpr int PreviewPreviousPage = 32946;
inline constexpr int PreviewLastPage = 32947;
inline constexpr int PreviewTwoPages = 32948;
inline constexpr int PreviewZoomIn = 32949;
inline constexpr int PreviewZoomOut = 32950;
inline constexpr int PreviewRefresh = 32951; // sent by the main window to the preview, no element

// --- Status bar ------------------------------------------------------------------------------
inline constexpr int StatusLink = 32907;
inline constexpr int StatusFamilyInfo = 32956;
inline constexpr int StatusGenerationPane = 32908;
inline constexpr int GenerationsSlider = 32909;
inline constexpr int StatusZoomPane = 32910;
inline constexpr int ZoomSlider = 32911;
inline constexpr int StatusMaxGenerationPane = 32954;

// --- Ids that have a state but no element in the main window ---------------------------------
inline constexpr int Unnamed32836 = 32836;
inline constexpr int Unnamed32838 = 32838;
inline constexpr int Unnamed32839 = 32839;
inline constexpr int Unnamed32848 = 32848;
inline constexpr int Unnamed32849 = 32849;
inline constexpr int Unnamed32871 = 32871;
inline constexpr int Unnamed32872 = 32872;
inline constexpr int Unnamed32940 = 32940;
inline constexpr int Unnamed32957 = 32957;

// The command a control of a person pane's toolbar stands for; 0 for any other window.
constexpr int PaneCommandOfControl(int windowId) {
    return windowId == PaneSearchType || windowId == PaneSearchText ? PaneSearch : 0;
}

// Menu items take ids below 32767 only, and most command ids lie above. A menu item carries
// the command's menu id; the main frame turns it back into the command id before any handler
// sees the command, so handlers always bind the command ids above. Ids below 4999 stay as
// they are; 32768 to 35000 become 12768 to 15000, 57344 to 59999 become 17344 to 19999.
constexpr int MenuIdOf(int command) {
    if (command >= 32768 && command <= 35000)
        return command - 20000;
    if (command >= 57344 && command <= 59999)
        return command - 40000;
    return command;
}
constexpr int CommandOfMenuId(int menuId) {
    if (menuId >= 12768 && menuId <= 15000)
        return menuId + 20000;
    if (menuId >= 17344 && menuId <= 19999)
        return menuId + 40000;
    return menuId;
}

} // namespace Cmd
