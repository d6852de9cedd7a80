#include "dialogs/core/options/OptionsSheetLayout.h"

#include "platform/loc/Localization.h"

namespace {

const std::array<OptionsCategoryInfo, kOptionsCategoryCount> kCategories = {{
    {7050, 0, 2, OPTIONS_PAGE_GENERAL, 2},
    {7051, 1, 3, OPTIONS_PAGE_REPORT, 2},
    {7063, 14, 15, OPTIONS_PAGE_CHART, 4},
}};

const std::array<OptionsPageInfo, OPTIONS_PAGE_COUNT> kPages = {{
    {910, 4, 9},
    {7054, 6, 11},
    {7055, 7, 12},
    {7056, 8, 13},
    {7087, 16, 17},
    {7056, 8, 13},
    {7068, 22, 23},
    {7069, 24, 25},
}};

// The chart pages share the descriptions of the general and the font page.
const std::array<int, OPTIONS_PAGE_COUNT> kHeaderTexts = {7057, 7059, 7060, 7061, 7057, 7061, 7065, 7066};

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
