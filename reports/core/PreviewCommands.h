#pragma once
// The commands of the report views and of the print preview, by the names the views use for the
// main window's command identifiers.

#include "session/commands/CommandIds.h"

enum PreviewCommand : int {
    ID_PREVIEW_PRINT = Cmd::PreviewPrint,
    ID_PREVIEW_CLOSE = Cmd::PreviewClose,
    ID_PREVIEW_OPTIONS = Cmd::PreviewOptions,
    ID_PREVIEW_FIRST = Cmd::PreviewFirstPage,
    ID_PREVIEW_NEXT = Cmd::PreviewNextPage,
    ID_PREVIEW_PREV = Cmd::PreviewPreviousPage,
    ID_PREVIEW_LAST = Cmd::PreviewLastPage,
    ID_PREVIEW_TWO_PAGES = Cmd::PreviewTwoPages,
    ID_PREVIEW_ZOOM_IN = Cmd::PreviewZoomIn,
    ID_PREVIEW_ZOOM_OUT = Cmd::PreviewZoomOut,
    ID_PREVIEW_REFRESH = Cmd::PreviewRefresh,
    ID_PREVIEW_PAPER_LAYOUT = Cmd::PreviewPaperMenu,
    ID_PREVIEW_PORTRAIT = Cmd::PreviewPortrait,
    ID_PREVIEW_LANDSCAPE = Cmd::PreviewLandscape,
    ID_FILE_PRINT_SETUP = Cmd::FilePrintSetup,
    ID_FILE_PRINT = Cmd::FilePrint,
    ID_FILE_PRINT_DIRECT = Cmd::FilePrintDirect,
    ID_FILE_PRINT_PREVIEW = Cmd::FilePrintPreview,
    ID_VIEW_RESERVED_2140 = 2140,
};

// Kinds of a preview recalculation: rebuild the content (0 and 2) or lay it out again (1).
enum : int { RECALC_REBUILD = 0, RECALC_LAYOUT = 1, RECALC_REBUILD_AFTER_OPTIONS = 2 };
