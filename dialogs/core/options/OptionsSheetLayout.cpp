/*
 * Holds the fixed tables behind the options tree and looks them up by page index. An index that is
 * no page gets the first page's tree entry, but no description: id 0 and an empty text.
 */
#include "dialogs/core/options/OptionsSheetLayout.h"

#include "platform/loc/Localization.h"
#include "resources/texts/TextIds.h"

namespace {

// The runs of pages must follow each other without gap or overlap: 0 to 1, 2 to 3 and 4 to 7,
// which together make up the eight pages.
const std::array<OptionsCategoryInfo, kOptionsCategoryCount> kCategories = {{
    {TextId::OptionsCategoryOptions, 0, 2, OPTIONS_PAGE_GENERAL, 2},
    {TextId::OptionsCategoryPresentation, 1, 3, OPTIONS_PAGE_REPORT, 2},
    {TextId::OptionsCategoryCharts, 14, 15, OPTIONS_PAGE_CHART, 4},
}};

// The rows stand in the order of OptionsPageIndex, as do the header texts below. A row left out
// would still compile and leave zeros at the end, so a new page needs an entry in both tables.
const std::array<OptionsPageInfo, OPTIONS_PAGE_COUNT> kPages = {{
    {TextId::PageGeneral, 4, 9},
    {TextId::OptionsPageView, 6, 11},
    {TextId::OptionsPageReportsGeneral, 7, 12},
    {TextId::OptionsPageFonts, 8, 13},
    {TextId::OptionsPageChartsGeneral, 16, 17},
    {TextId::OptionsPageFonts, 8, 13},
    {TextId::OptionsPagePersonCard, 22, 23},
    {TextId::OptionsPageTree, 24, 25},
}};

// The chart pages share the descriptions of the general and the font page.
const std::array<int, OPTIONS_PAGE_COUNT> kHeaderTexts = {
    TextId::OptionsGeneralDescription, TextId::OptionsDisplayDescription, TextId::OptionsReportsDescription,
    TextId::OptionsFontsDescription,   TextId::OptionsGeneralDescription, TextId::OptionsFontsDescription,
    TextId::OptionsCardsDescription,   TextId::OptionsTreeDescription};

bool IsPage(int page) {
    return page >= 0 && page < OPTIONS_PAGE_COUNT;
}

} // namespace

const std::array<OptionsCategoryInfo, kOptionsCategoryCount>& GetOptionsCategories() {
    return kCategories;
}

const OptionsPageInfo& GetOptionsPageInfo(int page) {
    return kPages[static_cast<std::size_t>(ClampOptionsPage(page))];
}

int GetOptionsHeaderTextId(int page) {
    return IsPage(page) ? kHeaderTexts[static_cast<std::size_t>(page)] : 0;
}

std::wstring GetOptionsHeaderText(int page) {
    const int id = GetOptionsHeaderTextId(page);
    return id ? LoadLocalizedString(id) : std::wstring();
}

int ClampOptionsPage(int page) {
    return IsPage(page) ? page : OPTIONS_PAGE_GENERAL;
}
