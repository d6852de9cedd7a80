#pragma once
// The options dialog's tree: three categories with their pages, the tree texts and pictures,
// and the description shown in the band above each page. Callers name a page by its index in
// the order the pages are added.

#include <array>
#include <string>

enum OptionsPageIndex : int {
    OPTIONS_PAGE_GENERAL = 0,
    OPTIONS_PAGE_VIEW,
    OPTIONS_PAGE_REPORT,
    OPTIONS_PAGE_REPORT_FONTS,
    OPTIONS_PAGE_CHART,
    OPTIONS_PAGE_CHART_FONTS,
    OPTIONS_PAGE_PERSON_CARD,
    OPTIONS_PAGE_TREE,
    OPTIONS_PAGE_COUNT
};

// A category of the tree and the run of pages below it.
struct OptionsCategoryInfo {
    int textId;
    int icon;         // index in the icon strip
    int selectedIcon; // index in the icon strip while selected
    int firstPage;
    int pageCount;
};

struct OptionsPageInfo {
    int textId; // the page's text in the tree
    int icon;
    int selectedIcon;
};

constexpr int kOptionsCategoryCount = 3;
// The icon strip: this many square icons side by side.
constexpr int kOptionsIconCount = 26;
constexpr int kOptionsIconSize = 16;

const std::array<OptionsCategoryInfo, kOptionsCategoryCount>& GetOptionsCategories();
// The page of an index from 0 to OPTIONS_PAGE_COUNT - 1; the first page for any other index.
const OptionsPageInfo& GetOptionsPageInfo(int page);
// The text id of the description above a page; 0 for an index that is no page.
int GetOptionsHeaderTextId(int page);
// That description, localised; empty for an index that is no page.
std::wstring GetOptionsHeaderText(int page);
// The index itself when it names a page, else the first page.
int ClampOptionsPage(int page);
