/*
 * Builds the family statistics as a list of table rows, lays them out on pages, and draws them or
 * writes them as RTF. The counters come from CFamilyStatistics; FillObjectsArray turns them into
 * rows in m_arrTables, whose cells point into m_arrFonts, so the fonts must be created first.
 * RecalcLayout then gives the rows a page and a position, and tries to keep the rows between two
 * markers on one page. Drawing and RTF output both read these same rows. SetReportType chooses the
 * title beforehand, from the stored options, a default or the dialog.
 */
#include "reports/core/CReportViewStatistic.h"

#include <algorithm>
#include <cmath>

#include "model/family/CFamily.h"
#include "model/statistics/CFamilyStatistics.h"
#include "model/statistics/FamilyInformation.h"
#include "platform/core/Registry.h"
#include "platform/loc/Localization.h"
#include "reports/core/CShortReportOptionsController.h"
#include "reports/core/IReportServices.h"
#include "reports/core/PageUnits.h"
#include "reports/core/ReportFormat.h"
#include "reports/core/ReportKinship.h"
#include "reports/core/RtfWriter.h"
#include "resources/texts/TextIds.h"
#include "session/settings/CReportOptions.h"
#include "session/settings/CTriboraOptions.h"

namespace {

// The style numbers index m_Styles in the options as well as m_arrFonts, so the font of style n
// has to stand at index n.
constexpr int kTitleStyle = 0;
constexpr int kPlainStyle = 5;
constexpr int kBoldStyle = 6;
constexpr int kPageStyle = 9;
// One indent level is 2 mm wide; RecalcLayout converts it to pixels.
constexpr int kIndentTenthMm = 20;
constexpr int kStatisticPitchAndFamily = 34;
constexpr double kRtfBodyTwips = 10320.0;

// Bands are the map keys 0 to 6, and their labels are the text ids from StatisticBandFirst on, so
// those seven ids must be consecutive.
constexpr int kAgeBands = 7;
// 15 levels of 2 mm move the second line of the pair 30 mm in.
constexpr int kOldestPairIndent = 15; // under the text of the line above

std::wstring T(int id) {
    return LoadLocalizedString(id);
}

// The cast comes before the division, so 3 of 8 gives 37.5 and not 0. A total of 0 gives 0 instead
// of dividing by zero.
double Percent(int value, int total) {
    return total != 0 ? static_cast<double>(value) / total * 100.0 : 0.0;
}

std::wstring Int(int value) {
    return FormatReportValues(L"%i", {value});
}

// The counters of a key, zero when the map has none.
tagNUMBERS CountersOf(const FamilyInformation::NumbersMap& map, int key) {
    const auto at = map.find(key);
    return at != map.end() ? at->second : tagNUMBERS{};
}

} // namespace

CReportViewStatistic::CReportViewStatistic(IReportDocument* document) : CReportViewBase(document) {
    m_nPresentationKind = KIND_STATISTICS;
}

CReportViewStatistic::~CReportViewStatistic() = default;

// --- Options ---------------------------------------------------------------------------------------

void CReportViewStatistic::LoadOptions() {
    // Without options the title keeps its previous value; SetReportType supplies a default only if
    // it is empty.
    if (m_pReportOptions)
        m_strTitle = m_nReportType == kCityListType ? m_pReportOptions->m_strCityListTitle
                                                    : m_pReportOptions->m_strStatisticTitle;
}

// Writes the title back to the option LoadOptions reads it from. m_nReportType picks the slot, so
// it must be set before this runs.
void CReportViewStatistic::StoreOptions() {
    ChangeOptions([this](CTriboraOptions& options) {
        if (m_nReportType == kCityListType)
            options.m_ReportOptions.m_strCityListTitle = m_strTitle;
        else
            options.m_ReportOptions.m_strStatisticTitle = m_strTitle;
    });
}

// Sets the type and title, and on request lets the user edit the title. False means that there was
// no dialog service or the dialog was not accepted; the type and the loaded title are already in
// place then, and only the edited title is dropped.
bool CReportViewStatistic::SetReportType(int type, bool showOptions) {
    RefreshDocumentPointers();
    m_nReportType = type;
    m_nPresentationKind = KIND_STATISTICS;
    // Needs the new m_nReportType, which decides between the city list title and the statistic
    // title.
    LoadOptions();
    // A stored title wins; the default is built only when none is stored. The statistic title
    // includes the family name, or an empty one without a document.
    if (m_strTitle.empty())
        m_strTitle = type == kCityListType ? T(TextId::CityListTitle)
                                           : FormatReportTextId(TextId::StatisticTitle,
                                                                {m_pDoc ? m_pDoc->GetFamilyName() : L""});
    // A default title chosen above is used but not stored on this path.
    if (!showOptions)
        return true;
    IReportServices* services = TRegistry<IReportServices>::Get();
    if (!services)
        return false;
    CShortReportOptionsController dialog(m_pDoc);
    // The dialog works on its own copy of the title, so cancelling leaves m_strTitle alone.
    dialog.m_strTitle = m_strTitle;
    dialog.SetOptionGroups(1, 1, 0);
    if (!services->RunShortReportOptions(dialog))
        return false;
    m_strTitle = dialog.m_strTitle;
    StoreOptions();
    return true;
}

// --- Fonts -------------------------------------------------------------------------------------------

void CReportViewStatistic::CreateFonts(CReportDevice& dc) {
    CReportViewBase::CreateFonts(dc);
    // Reset before the test for options, so that without them no style counts as having a font.
    m_hasFont.assign(CReportOptions::STYLE_COUNT, false);
    if (!m_pReportOptions)
        return;
    // A font is added for every style, including those this report does not use, so that positions
    // in m_arrFonts match style numbers. m_hasFont then marks the four that go into the RTF font
    // table.
    for (int style = 0; style < CReportOptions::STYLE_COUNT; ++style) {
        gfx::FontSpec font =
            MakeStyleFont(m_pReportOptions->m_Styles[static_cast<std::size_t>(style)], kStatisticPitchAndFamily);
        if (style == kPageStyle)
            font.bold = false; // the page numbers are never bold
        // Cells keep pointers to these elements, so the array must not change while rows built
        // from it are in use.
        m_arrFonts.push_back(font);
        m_hasFont[static_cast<std::size_t>(style)] =
            style == kTitleStyle || style == kPlainStyle || style == kBoldStyle || style == kPageStyle;
    }
}

// Outputs that are null are skipped. For a style out of range, or without options, nothing is
// written, so callers set their defaults first, such as size 10.
void CReportViewStatistic::GetStyleFont(int style, int* size, int* bold, int* italic, int* underline) const {
    if (!m_pReportOptions || style < 0 || style >= CReportOptions::STYLE_COUNT)
        return;
    const TextStyle& s = m_pReportOptions->m_Styles[static_cast<std::size_t>(style)];
    if (size)
        *size = s.nSize;
    if (bold)
        *bold = s.bBold;
    if (italic)
        *italic = s.bItalic;
    if (underline)
        *underline = s.bUnderline;
}

// Finds the style by the address of the font, not by its contents, because two styles may look
// alike. A null or foreign pointer gives the plain style and leaves size, bold, italic and
// underline as the caller set them. Unlike those four, style and colour must not be null.
void CReportViewStatistic::FindFontStyle(const gfx::FontSpec* font, int* style, int* size, int* bold,
                                         int* italic, int* underline, int* colour) const {
    for (std::size_t n = 0; n < m_arrFonts.size(); ++n) {
        if (&m_arrFonts[n] != font)
            continue;
        *style = *colour = static_cast<int>(n);
        GetStyleFont(static_cast<int>(n), size, bold, italic, underline);
        return;
    }
    *style = *colour = kPlainStyle;
}

// --- Building --------------------------------------------------------------------------------------

bool CReportViewStatistic::CreatePersonReport(CReportDevice& dc, CPrintInfo* info, int) {
    RefreshDocumentPointers();
    m_nPages = 1;
    // The order is fixed: AddText takes pointers to the fonts, and the layout measures the
    // finished rows.
    CreateFonts(dc);
    FillObjectsArray();
    RecalcLayout(dc, info, 1, 1);
    return true;
}

void CReportViewStatistic::ResetObjects() {
    CReportViewBase::ResetObjects();
    m_arrTables.clear();
}

// The reference stays valid while more rows are added, because the array holds pointers and the
// row itself does not move. It ends when m_arrTables is cleared.
CReportTableObjects& CReportViewStatistic::AddRow(int columns, int indent) {
    auto row = std::make_unique<CReportTableObjects>();
    row->m_nColumns = columns;
    row->m_nIndentLevel = indent;
    m_arrTables.push_back(std::move(row));
    return *m_arrTables.back();
}

// A marker is a row without cells that only steers RecalcLayout; drawing and RTF output skip it.
// Start and end markers are set in pairs and not nested, since the layout remembers one group at a
// time.
void CReportViewStatistic::AddMarker(int kind) {
    auto row = std::make_unique<CReportTableObjects>();
    row->m_nRowKind = kind;
    m_arrTables.push_back(std::move(row));
}

void CReportViewStatistic::AddText(CReportTableObjects& row, const std::wstring& text, const Frame& frame,
                                   int align, bool bold, bool singleLine) {
    auto block = std::make_unique<CReportObject>();
    block->m_strText = text;
    const std::size_t style = bold ? kBoldStyle : kPlainStyle;
    // If the fonts were not created the cell gets no font, and FindFontStyle below then falls back
    // to the plain style.
    block->m_pFont = style < m_arrFonts.size() ? &m_arrFonts[style] : nullptr;
    // Frame lists on, left, top, right, bottom. The first flag is stored apart from the sides, so
    // a cell can have its border switched on and still show no side.
    block->m_bBorder = frame.on ? 1 : 0;
    block->m_nBorderLeft = frame.left ? 1 : 0;
    block->m_nBorderTop = frame.top ? 1 : 0;
    block->m_nBorderRight = frame.right ? 1 : 0;
    block->m_nBorderBottom = frame.bottom ? 1 : 0;
    block->m_nAlign = align;
    block->m_bSingleLine = singleLine ? 1 : 0;
    // These defaults remain in force when there are no options to read the style from.
    int rtfStyle = kPlainStyle, size = 10, isBold = 0, italic = 0, underline = 0, colour = kPlainStyle;
    // The RTF attributes are worked out here and kept in the cell, so both outputs take their
    // style from the same font.
    FindFontStyle(block->m_pFont, &rtfStyle, &size, &isBold, &italic, &underline, &colour);
    block->m_nRtfFont = rtfStyle;
    block->m_nRtfSize = size;
    block->m_bRtfBold = isBold;
    block->m_bRtfItalic = italic;
    block->m_bRtfUnderline = underline;
    block->m_nRtfColor = colour;
    row.AddCell(std::make_unique<CReportTypeObject>(std::move(block)));
}

// Puts a small table into one cell of the row, with one column per text. This lets a column such
// as the men's hold B, C and % while the outer table keeps its four columns.
void CReportViewStatistic::AddNested(CReportTableObjects& row, const std::vector<std::wstring>& texts,
                                     bool framed) {
    auto nested = std::make_unique<CReportTableObjects>();
    nested->m_nColumns = static_cast<int>(texts.size());
    const Frame all{true, true, true, true, true};
    for (const std::wstring& text : texts)
        AddText(*nested, text, framed ? all : Frame{}, 6);
    row.AddCell(std::make_unique<CReportTypeObject>(std::move(nested)));
}

// An empty text with only its top side framed; it draws the closing line under a table.
void CReportViewStatistic::AddLineRow() {
    AddText(AddRow(1, 1), L"", Frame{true, false, true, false, false});
}

// The border is on but no side is set, so the row adds height without a line.
void CReportViewStatistic::AddSpaceRow() {
    AddText(AddRow(1, 0), L"", Frame{true, false, false, false, false});
}

// Rebuilds all rows from fresh counters. Without a document, family or main person it leaves the
// array empty; the table methods called from here rely on that test and do not repeat it.
void CReportViewStatistic::FillObjectsArray() {
    m_arrTables.clear();
    CPerson* main = m_pDoc ? m_pDoc->GetMainPerson() : nullptr;
    if (!m_pDoc || !m_pFamily || !main)
        return;
    m_pRootPerson = main;

    // Persons.
    AddText(AddRow(1, 0), FormatReportValues(L"%s", {T(TextId::StatisticPersons)}), Frame{}, 0, true);
    FamilyInformation info;
    CFamilyStatistics(FamilyRecordsOf(m_pFamily)).FillFamilyInformation(info, main);
    const int persons = info.m_nPersons;
    // Witnesses count in the total line but not in persons, the base of the percentages below.
    // With 50 persons and 10 witnesses the total reads 60 and the witnesses 20.00%.
    const int grand = info.m_nPersons + info.m_nWitnesses + info.m_nWitnessesOther;
    AddText(AddRow(1, 1), FormatReportValues(L"%i %s", {grand, T(TextId::StatisticTotal)}));
    // Adds one row of counters with their share of persons. columns may exceed the number of cells
    // given: living and died fill two of three.
    const auto counts = [this, persons](std::initializer_list<std::pair<int, int>> cells, int columns) {
        CReportTableObjects& row = AddRow(columns, 1);
        for (const auto& [id, value] : cells)
            AddText(row, FormatReportValues(L"%i %s (%.2f%%)", {value, T(id), Percent(value, persons)}));
    };
    counts({{TextId::StatisticMen, info.m_nMen},
            {TextId::StatisticWomen, info.m_nWomen},
            {TextId::StatisticUnknown, info.m_nUnknownGender}},
           3);
    counts({{TextId::StatisticLiving, info.m_nLiving}, {TextId::StatisticDied, info.m_nDied}}, 3);
    counts({{TextId::StatisticAncestors, info.m_nAncestors}}, 1);
    counts({{TextId::StatisticRelatives, info.m_nNumbered}, {TextId::StatisticInLaws, info.m_nNotNumbered}},
           3);
    counts(
        {{TextId::StatisticWitnesses, info.m_nWitnesses}, {TextId::StatisticSingle, info.m_nWitnessesOther}},
        3);
    AddSpaceRow();

    FillTableGenerations(info, persons);

    AddText(AddRow(1, 0), FormatReportValues(L"%s", {T(TextId::StatisticEarliest)}), Frame{}, 0, true);
    AddText(AddRow(1, 1), FormatReportValues(L"%s", {info.m_strEarliestDate}));

    AddText(AddRow(1, 0), FormatReportValues(L"%s", {T(TextId::StatisticMarriage)}), Frame{}, 0, true);
    // The marriage table takes its percentages from the total including witnesses, while the
    // generation and age tables use persons alone.
    FillTableMarriages(info, grand);
    AddText(AddRow(1, 1),
            FormatReportValues(L"%s %s", {T(TextId::StatisticMeanChildren), Int(info.m_nAverageChildren)}));
    AddText(AddRow(1, 1),
            FormatReportValues(L"%s %s",
                               {T(TextId::StatisticMaxChildren),
                                FormatReportValues(LoadLocalizedFormat(TextId::StatisticMaxChildrenPair),
                                                   {info.m_nMaxChildren, info.m_strMaxChildrenPerson,
                                                    info.m_strMaxChildrenPartner})}));
    // The pair takes two lines and is shown only if both ids are set; 0 stands for nobody found.
    if (info.m_nOldestPairPersonId && info.m_nOldestPairPartnerId) {
        AddText(AddRow(1, 1),
                FormatReportValues(
                    L"%s %s", {T(TextId::StatisticOldestPair),
                               FormatReportValues(LoadLocalizedFormat(TextId::StatisticOldestFirst),
                                                  {info.m_strOldestPairPerson, info.m_strOldestPairPersonLife,
                                                   info.m_nOldestPairPersonGeneration})}));
        AddText(AddRow(1, kOldestPairIndent),
                FormatReportValues(LoadLocalizedFormat(TextId::StatisticOldestSecond),
                                   {info.m_strOldestPairPartner, info.m_strOldestPairPartnerLife,
                                    info.m_nOldestPairPartnerGeneration}));
    }
    FillTableAges(info, persons);
}

// Ancestors are measured against the number that is possible in their generation, so total serves
// only as the base for the descendants' percentages.
void CReportViewStatistic::FillTableGenerations(const FamilyInformation& info, int total) {
    // From here to the end marker the layout tries to keep legend, header and rows on one page.
    AddMarker(CReportTableObjects::ROW_MARKER_START);
    AddText(AddRow(1, 0), FormatReportValues(L"%s", {T(TextId::StatisticCompleteness)}), Frame{}, 0, true);
    for (int id : {TextId::StatisticLegendA, TextId::StatisticLegendB, TextId::StatisticLegendC})
        AddText(AddRow(1, 1), FormatReportValues(L"%s", {T(id)}));
    // The header spans two rows. A cell without a bottom side above one without a top side reads
    // as a single tall box.
    const Frame open{true, true, true, true, false}; // left, top, right
    const Frame all{true, true, true, true, true};
    const Frame closing{true, true, false, true, true}; // left, right, bottom
    CReportTableObjects& header1 = AddRow(4, 1);
    AddText(header1, T(TextId::StatisticGeneration), open, 6);
    AddText(header1, L"A", open, 6);
    AddText(header1, T(TextId::StatisticMen), all, 6);
    AddText(header1, T(TextId::StatisticWomen), all, 6);
    CReportTableObjects& header2 = AddRow(4, 1);
    AddText(header2, L"", closing, 6);
    AddText(header2, L"", closing, 6);
    AddNested(header2, {L"B", L"C", L"%"}, true);
    AddNested(header2, {L"B", L"C", L"%"}, true);

    // The generations the family has, from the furthest ancestors down to the main person, then
    // from the children down; the map holds exactly the generations within the family's depth.
    const FamilyInformation::NumbersMap& map = info.m_mapGenerations;
    // The map is sorted by generation, so reading it backwards with keys -2 to 3 gives 3, 2, 1, 0
    // here, and the second loop continues with -1, -2.
    for (auto at = map.rbegin(); at != map.rend(); ++at) {
        const int g = at->first;
        if (g < 0)
            continue;
        // 2 to the power g: generation 3 has 8 possible ancestors. As a double it does not
        // overflow in far generations, where an int would from g = 31 on.
        const double a = std::ldexp(1.0, g);
        CReportTableObjects& row = AddRow(4, 1);
        AddText(row, Int(g), Frame{}, 6);
        AddText(row, FormatReportValues(L"%.0f", {a}), Frame{}, 6);
        for (int known : {at->second.nMen2, at->second.nWomen2}) {
            // No known person gives dashes, to tell an empty half of a generation from a computed
            // value.
            if (known == 0) {
                AddNested(row, {L"-", L"-", L"-"}, false);
                continue;
            }
            // Half of the ancestors are men and half women, so generation 3 allows 4 of each. For
            // g = 0 the half rounds down to 0, and max raises it to 1 for the main person.
            const double possible = std::max(1.0, std::floor(a / 2.0));
            // The main person gets no count and no percentage, only the possible number.
            if (g == 0)
                AddNested(row, {FormatReportValues(L"%.0f", {possible}), L"", L""}, false);
            else
                AddNested(row,
                          {FormatReportValues(L"%.0f", {possible}), Int(known),
                           FormatReportValues(L"%6.2f", {known / possible * 100.0})},
                          false);
        }
    }
    for (auto at = map.rbegin(); at != map.rend(); ++at) {
        const int g = at->first;
        // Generation 0 and above were written by the first loop.
        if (g > -1)
            continue;
        CReportTableObjects& row = AddRow(4, 1);
        AddText(row, Int(g), Frame{}, 6);
        // Descendants have no theoretical maximum, so column A stays empty and the share refers to
        // all persons: 6 of 48 gives 12.50.
        AddText(row, L"", Frame{}, 6);
        AddNested(row,
                  {Int(at->second.nMen), Int(at->second.nMen2),
                   FormatReportValues(L"%6.2f", {Percent(at->second.nMen, total)})},
                  false);
        AddNested(row,
                  {Int(at->second.nWomen), Int(at->second.nWomen2),
                   FormatReportValues(L"%6.2f", {Percent(at->second.nWomen, total)})},
                  false);
    }
    AddLineRow();
    AddMarker(CReportTableObjects::ROW_MARKER_END);
}

// Lists men, women and both by the map's key, one row for each key from 0 to 3 that is present.
// The percentages refer to total, which the caller passes with the witnesses included.
void CReportViewStatistic::FillTableMarriages(const FamilyInformation& info, int total) {
    AddMarker(CReportTableObjects::ROW_MARKER_START);
    AddText(AddRow(1, 1), FormatReportValues(L"%s", {T(TextId::StatisticTotal)}), Frame{}, 0, true);
    const Frame open{true, true, true, true, false};
    const Frame all{true, true, true, true, true};
    const Frame closing{true, true, false, true, true};
    CReportTableObjects& header1 = AddRow(4, 1);
    AddText(header1, L"", open, 6);
    for (int id : {TextId::StatisticMen, TextId::StatisticWomen, TextId::StatisticTotal})
        AddText(header1, T(id), all, 6);
    CReportTableObjects& header2 = AddRow(4, 1);
    AddText(header2, L"", closing, 6);
    for (int i = 0; i < 3; ++i)
        AddNested(header2, {L"#", L"%"}, true);
    for (const auto& [k, numbers] : info.m_mapPartners) {
        // Only 0 to 3 have a label; another key would address a text id outside that run, as the
        // id is StatisticPartnersFirst + k.
        if (k < 0 || k > 3)
            continue;
        CReportTableObjects& row = AddRow(4, 1);
        AddText(row, FormatReportValues(L"%s", {T(TextId::StatisticPartnersFirst + k)}));
        AddNested(row, {Int(numbers.nMen), FormatReportValues(L"%6.2f", {Percent(numbers.nMen, total)})},
                  false);
        AddNested(row, {Int(numbers.nWomen), FormatReportValues(L"%6.2f", {Percent(numbers.nWomen, total)})},
                  false);
        AddNested(row, {Int(numbers.nCount), FormatReportValues(L"%2.2f", {Percent(numbers.nCount, total)})},
                  false);
    }
    AddLineRow();
    AddMarker(CReportTableObjects::ROW_MARKER_END);
}

// Writes four blocks, each between its own markers, so that a page break falls between blocks
// where they fit.
void CReportViewStatistic::FillTableAges(const FamilyInformation& info, int total) {
    const Frame all{true, true, true, true, true};
    // Used for the living and the dead alike. The shares refer to all persons, not to the group in
    // the heading: 5 in a band of 50 persons is 10.00%, even if only 20 are living.
    const auto bands = [&](const FamilyInformation::NumbersMap& map) {
        CReportTableObjects& header = AddRow(4, 1);
        for (const std::wstring& text :
             {std::wstring(), T(TextId::StatisticMen), T(TextId::StatisticWomen), T(TextId::StatisticBoth)})
            AddText(header, text, all, 6);
        for (int k = 0; k < kAgeBands; ++k) {
            // A band without persons may be missing from the map; CountersOf then gives zeros, so
            // both tables have the same seven rows.
            const tagNUMBERS n = CountersOf(map, k);
            CReportTableObjects& row = AddRow(4, 1);
            AddText(row, FormatReportValues(L"%s", {T(TextId::StatisticBandFirst + k)}));
            for (int value : {n.nMen, n.nWomen, n.nCount})
                AddText(row, FormatReportValues(L"%i (%.2f%%)", {value, Percent(value, total)}), Frame{}, 6);
        }
        AddLineRow();
    };
    // The living.
    AddMarker(CReportTableObjects::ROW_MARKER_START);
    AddText(AddRow(1, 1),
            FormatReportValues(LoadLocalizedFormat(TextId::StatisticAgesLiving), {info.m_nLiving}), Frame{},
            0, true);
    bands(info.m_mapAgesLiving);
    AddMarker(CReportTableObjects::ROW_MARKER_END);

    // Average ages: one population for each sum and its count, so persons of unknown gender
    // (whose ages are in no sum) do not lower the average of all.
    if (info.m_nAgedPersons > 0) {
        // Whole years, the fraction cut off: 205 years over 3 persons give 68. The test for 0 is
        // needed per column, since there may be aged men but no aged women.
        const auto average = [](int sum, int count) { return count != 0 ? sum / count : 0; };
        AddMarker(CReportTableObjects::ROW_MARKER_START);
        AddText(AddRow(1, 1), FormatReportValues(L"%s", {T(TextId::StatisticAverage)}), Frame{}, 0, true);
        CReportTableObjects& header = AddRow(3, 1);
        for (int id : {TextId::StatisticMen, TextId::StatisticWomen, TextId::StatisticBoth})
            AddText(header, T(id), all, 6);
        CReportTableObjects& row = AddRow(3, 1);
        AddText(row, Int(average(info.m_nAgeSumMen, info.m_nAgedMen)), Frame{}, 6);
        AddText(row, Int(average(info.m_nAgeSumWomen, info.m_nAgedWomen)), Frame{}, 6);
        // Computed from the sums, not from the two averages: 140 years for 2 men and 180 for 3
        // women give 320 / 5 = 64, where the mean of 70 and 60 would be 65.
        AddText(row,
                Int(average(info.m_nAgeSumMen + info.m_nAgeSumWomen, info.m_nAgedMen + info.m_nAgedWomen)),
                Frame{}, 6);
        AddLineRow();
        AddMarker(CReportTableObjects::ROW_MARKER_END);
    }

    // The dead.
    AddMarker(CReportTableObjects::ROW_MARKER_START);
    AddText(AddRow(1, 1), FormatReportValues(LoadLocalizedFormat(TextId::StatisticAgesDied), {info.m_nDied}),
            Frame{}, 0, true);
    bands(info.m_mapAgesDied);
    // The note stays inside the block of the dead, so the layout keeps it with the table it
    // explains.
    if (info.m_bIncompleteDates)
        AddText(AddRow(1, 1), FormatReportValues(L"%s", {T(TextId::StatisticDatesMissing)}), Frame{}, 0,
                false, false);
    AddMarker(CReportTableObjects::ROW_MARKER_END);

    // The longest lives.
    AddMarker(CReportTableObjects::ROW_MARKER_START);
    AddText(AddRow(1, 1), FormatReportValues(L"%s", {T(TextId::StatisticLongest)}));
    // If the id leads to no person, the line is still written with an empty name; the dates and
    // the age come from the counters.
    const auto longest = [this](int label, int id, const std::wstring& birth, const std::wstring& death,
                                int age) {
        CPerson* person = m_pFamily->GetPersonByID(id);
        const std::wstring name = person ? m_pDoc->GetPersonDisplayName(person, true, false) : std::wstring();
        const std::wstring years = FormatReportValues(LoadLocalizedFormat(TextId::StatisticYears), {age});
        AddText(AddRow(1, 2),
                FormatReportValues(L"%s %s", {T(label), FormatReportValues(L"%s (%s - %s), %s",
                                                                           {name, birth, death, years})}));
    };
    // An id of 0 means that no such man was found, and the line is left out; the same holds for
    // the woman below.
    if (info.m_nOldestManId)
        longest(TextId::StatisticMan, info.m_nOldestManId, info.m_strOldestManBirth, info.m_strOldestManDeath,
                info.m_nOldestManAge);
    if (info.m_nOldestWomanId)
        longest(TextId::StatisticWoman, info.m_nOldestWomanId, info.m_strOldestWomanBirth,
                info.m_strOldestWomanDeath, info.m_nOldestWomanAge);
    AddMarker(CReportTableObjects::ROW_MARKER_END);
}

// --- Layout and drawing ------------------------------------------------------------------------------

void CReportViewStatistic::RecalcLayout(CReportDevice& dc, CPrintInfo* info, int, int) {
    // Sets m_rcBody, which the positions below and the RTF width scale are taken from.
    CalcPageRects(dc, info);
    const int left = m_rcBody.left;
    const int top = m_rcBody.top;
    const int width = m_rcBody.Width();
    const int bottom = m_rcBody.bottom;
    // At 254 dpi, where a pixel is a tenth of a millimetre, one indent level is 20 pixels.
    const int unit = TenthMmToPixels(dc.DpiY(), kIndentTenthMm);
    int page = 1;
    int y = top;
    std::size_t groupStart = 0;
    bool inGroup = false;
    int groupState = 0; // 0 no group, 1 a group, 2 a group moved to a new page once
    // Where the current group began, kept in case it has to be placed again from there.
    int savedY = top;
    int savedPage = 1;
    // The index is advanced in the body, because a group that does not fit sends it back to the
    // group's first row.
    for (std::size_t i = 0; i < m_arrTables.size();) {
        CReportTableObjects& row = *m_arrTables[i];
        if (row.m_nRowKind == CReportTableObjects::ROW_MARKER_START) {
            groupStart = i;
            inGroup = true;
            savedY = y;
            savedPage = page;
            groupState = 1;
            ++i;
            continue;
        }
        if (row.m_nRowKind == CReportTableObjects::ROW_MARKER_END) {
            inGroup = false;
            groupState = 0;
            ++i;
            continue;
        }
        const int indent = row.m_nIndentLevel * unit;
        // The indent is taken off the width, as the row is later moved right by the same amount.
        const int h = row.Measure(dc, width - indent, bottom - top, 0);
        if (y + h > bottom) {
            // Tested before inGroup, which is still true after the move. In the other order a
            // group taller than a page would move to a new page forever.
            if (groupState == 2) {
                // The group does not fit on a page of its own either: its rows are placed again
                // from where it began, breaking pages row by row. Placing resumes after the
                // group's marker, so the layout always ends.
                i = groupStart + 1;
                y = savedY;
                page = savedPage;
                inGroup = false;
                groupState = 0;
                continue;
            }
            if (inGroup) {
                // First overflow inside a group: with a body ending at 1000, a group starting at
                // 900 and rows of 60, the second row would end at 1020. The whole group starts
                // again at the top of the next page, and rows already placed are measured and
                // placed anew.
                groupState = 2;
                ++page;
                y = top;
                i = groupStart + 1;
                continue;
            }
            // A row higher than a page stays at the top of the page it begins, overflowing it.
            if (y != top) {
                // No jump back here: the row goes on to be placed below with the height already
                // measured.
                ++page;
                y = top;
            }
        }
        row.m_nPageNo = page;
        row.Offset(left + indent, y);
        y += h;
        ++i;
    }
    // Pages are counted from 1, so an empty report still has one page.
    m_nPages = page;
    if (info)
        info->SetMaxPage(static_cast<unsigned>(m_nPages));
}

void CReportViewStatistic::OnDraw(CReportDevice& dc) {
    CReportViewBase::OnDraw(dc);
    gfx::IDrawingSurface* surface = dc.Surface();
    // Also protects the access to the plain font below, which needs a filled font array.
    if (!surface || m_arrFonts.empty())
        return;
    DrawHeader(dc);
    DrawFooter(dc);
    // Save and Restore confine the font set here to the table rows.
    surface->Save();
    surface->SetFont(m_arrFonts[kPlainStyle]);
    // The rows already carry their page position from RecalcLayout, so they are drawn without a
    // further offset.
    for (const auto& row : m_arrTables)
        if (!row->IsMarker() && row->m_nPageNo == m_nCurPage)
            row->Draw(dc, 0, 0);
    surface->Restore();
}

// --- RTF -----------------------------------------------------------------------------------------------

void CReportViewStatistic::BuildRtfColorTable(std::wstring* colors) {
    if (!colors)
        return;
    *colors += FormatRtfColor(0);
    // A fixed entry stands first, so the colour of style n comes at position n + 1, the same shift
    // as in the font table.
    for (std::size_t n = 0; n < m_arrFonts.size(); ++n) {
        int text = 0, back = -1;
        GetStyleColors(static_cast<int>(n), &text, &back);
        // The table texts are written black, as the pages draw them.
        *colors += FormatRtfColor(n == kPlainStyle || n == kBoldStyle ? 0 : text);
    }
}

// Appends to the strings it is given and skips a part whose pointer is null, so a caller can ask
// for single parts. The objects need a finished layout, because their widths derive from m_rcBody.
int CReportViewStatistic::BuildRtfParts(std::wstring* fontTable, std::wstring* colorTable,
                                        std::wstring* header, std::wstring* objects, std::wstring* footer) {
    if (fontTable) {
        *fontTable += FormatRtfFontEntry(0, gfx::FontSpec{});
        // Number 0 belongs to the default font and style n gets n + 1. The styles in use, 0, 5, 6
        // and 9, become fonts 1, 6, 7 and 10; the gaps keep the numbers tied to the styles.
        for (std::size_t n = 0; n < m_arrFonts.size(); ++n)
            if (n < m_hasFont.size() && m_hasFont[n])
                *fontTable += FormatRtfFontEntry(static_cast<int>(n) + 1, m_arrFonts[n]);
    }
    if (colorTable)
        BuildRtfColorTable(colorTable);
    if (header) {
        // Formats one header line and hands back its alignment too, since the paragraph code is
        // written before the text.
        const auto run = [this](const std::wstring& text, int style, int* align) {
            int size = 10, bold = 0, italic = 0, underline = 0;
            GetStyleFont(style, &size, &bold, &italic, &underline);
            *align =
                m_pReportOptions ? m_pReportOptions->m_Styles[static_cast<std::size_t>(style)].nAlign : 0;
            return FormatRtfRun(text, style, size, style, bold, italic, underline, *align);
        };
        int titleAlign = 0, subtitleAlign = 0;
        // Has to run before the alignment letter is appended, because it sets titleAlign.
        const std::wstring title = run(m_strTitle, 0, &titleAlign);
        *header +=
            L"{\\header\\pard\\plain\\li0{\\trowd\\trgaph0\\trleft-540\\clbrdrb\\brdrs\\brdrw10 \\cellx10780 "
            L"\\intbl{{\\q";
        *header += static_cast<wchar_t>(RtfAlignChar(titleAlign));
        *header += L"\\li0\\ri0{" + title + L"\\par}}";
        // An empty subtitle adds no paragraph, so the header cell does not gain a blank line.
        if (!m_strSubtitle.empty()) {
            const std::wstring subtitle = run(m_strSubtitle, 1, &subtitleAlign);
            *header += L"{\\q";
            *header += static_cast<wchar_t>(RtfAlignChar(subtitleAlign));
            *header += L"\\li0\\ri0{" + subtitle + L"\\par}}";
        }
        *header += L"\\cell}\\row}}";
    }
    if (footer)
        BuildRtfFooter(footer);
    if (objects) {
        // Widths in twips of the layout's resolution, scaled so that the body is 10320 twips wide.
        const int dpi = m_nLayoutDpiX > 0 ? m_nLayoutDpiX : 300;
        const int bodyTwips = PixelsToTwips(dpi, m_rcBody.Width());
        // A body of 2580 pixels at 300 dpi is 12384 twips, so the scale is 10320 / 12384, about
        // 0.83. A body without width keeps scale 1 and avoids dividing by zero.
        const double scale = bodyTwips > 0 ? kRtfBodyTwips / bodyTwips : 1.0;
        for (const auto& row : m_arrTables) {
            if (row->IsMarker())
                continue;
            // Set on the row before it is converted, and equal for all rows, so the tables keep
            // their widths relative to one another.
            row->m_dRtfWidthScale = scale;
            *objects += row->ToRtf(dpi);
        }
    }
    return 11909;
}
