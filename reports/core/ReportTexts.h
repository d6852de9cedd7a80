#pragma once
// Identifiers of the texts that the reports, printing, the preview and the exports show.

enum ReportTextId : int {
    IDS_FAILED_CREATE_FILE = 90, // "Failed to create file %s"
    IDS_FAILED_START_PRINT = 91, // "Failed to start print"
    IDS_PICTURE_FILTER = 841,    // file chooser filter of the picture export
    IDS_PICTURE_TITLE = 852,     // "Set picture file"
    IDS_RTF_TITLE = 853,         // "Set RTF-file"
    IDS_RTF_FILTER = 854,        // "File (*.RTF)|*.RTF||"
    IDS_TWO_PAGES = 1639,        // "Two Page"
    IDS_ONE_PAGE = 1640,         // "One Page"
    IDS_PAGE_FORMAT = 3036,      // "Seite %i von %i"
    IDS_MANUAL_DUPLEX_PROMPT = 3038,
    IDS_RTF_PAGE = 3163,          // "Page"
    IDS_RTF_FROM = 3164,          // "from"
    IDS_PICTURE_TOO_LARGE = 3175, // "... Document is very large (%i x %i pixels)"
    IDS_PRINT_CAPTION = 4000,     // "Drucken"
    IDS_PRINT_REVERSE = 4013,
    IDS_PRINT_PAGES = 4015,
    IDS_PRINT_PAGE_HANDLING = 4018,
    IDS_PRINT_IGNORE_MARGINS = 4019,
    IDS_PRINT_CENTER = 4020,
    IDS_PRINT_MANUAL_DUPLEX = 4028,
    IDS_PRINT_ODD = 4030,
    IDS_PRINT_EVEN = 4031,
    IDS_PRINT_ALL = 4032,
    IDS_PRINT_QUALITY_HIGH = 4033,
    IDS_PRINT_QUALITY_NORMAL = 4034,
    IDS_PRINT_QUALITY_LOW = 4035,
    IDS_PRINT_QUALITY_DRAFT = 4036,
    IDS_PRINT_QUALITY = 4037,
    IDS_PRINTING_DOCUMENT = 4038,
    IDS_PRINTING_PRINTER = 4039,
    IDS_PRINTING_OUTPUT = 4040,
    IDS_PRINTING_PAGE = 4041, // "Seite %u"
    IDS_PREVIEW_FAILED = 61705,
};
