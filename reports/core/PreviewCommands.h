#pragma once
// The commands of the report views and of the print preview, by the numbers the ribbon and the
// menus send.

enum PreviewCommand : int {
    ID_PREVIEW_PRINT = 32941,
    ID_PREVIEW_CLOSE = 32942,
    ID_PREVIEW_OPTIONS = 32943,
    ID_PREVIEW_FIRST = 32944,
    ID_PREVIEW_NEXT = 32945,
    ID_PREVIEW_PREV = 32946,
    ID_PREVIEW_LAST = 32947,
    ID_PREVIEW_TWO_PAGES = 32948,
    ID_PREVIEW_ZOOM_IN = 32949,
    ID_PREVIEW_ZOOM_OUT = 32950,
    ID_PREVIEW_REFRESH = 32951,
    ID_PREVIEW_PAPER_LAYOUT = 32963,
    ID_PREVIEW_PORTRAIT = 32964,
    ID_PREVIEW_LANDSCAPE = 32965,
    ID_FILE_PRINT_SETUP = 57606,
    ID_FILE_PRINT = 57607,
    ID_FILE_PRINT_DIRECT = 57608,
    ID_FILE_PRINT_PREVIEW = 57609,
    ID_VIEW_RESERVED_2140 = 2140,
};

// Kinds of a preview recalculation: rebuild the content (0 and 2) or lay it out again (1).
enum : int { RECALC_REBUILD = 0, RECALC_LAYOUT = 1, RECALC_REBUILD_AFTER_OPTIONS = 2 };
