#pragma once
// The options of the text reports: the text style of each part of a report page and the
// report choices, kept in the settings file's element REPORT.

#include <array>
#include <string>
#include <vector>

#include "session/settings/TextStyle.h"

class XMLNode;

class CReportOptions {
public:
    // Style numbers, in the order the styles are stored.
    enum Style : int {
        TITLE = 0,
        SUBTITLE1,
        SUBTITLE2,
        GROUP1,
        GROUP2,
        TEXT,
        TEXTBOLD,
        COMMENTARY,
        COPYRIGHT,
        PAGE,
        STYLE_COUNT
    };

    CReportOptions();

    // Reads the element REPORT under root; a missing element or attribute keeps the value.
    bool Load(const XMLNode& root);
    // Rewrites the element REPORT under root.
    bool Save(XMLNode& root) const;

    std::array<TextStyle, STYLE_COUNT> m_Styles;
    int m_nFull = 0;
    int m_bPage1 = 1;    // page number on the first page too
    int m_bOnlyName = 1; // only the current names of a person
    int m_bAllNames = 1; // all name forms of a person
    int m_nFotos = 2;    // photo display choice
    std::wstring m_strTitle;
    int m_bShowUnknown = 1; // include persons marked unknown (ShowUnkown)

    // The choices of the report option dialogs, kept in memory for the rest of the run and never
    // written to the settings file.
    int m_nReportSortKey = 0;
    int m_bReportSortDescending = 0;
    int m_nReportGrouping = 0;
    int m_nReportFilter = 0;
    std::wstring m_strReportFilterRange;       // the date range of the filters by date, as a phrase
    std::vector<int> m_arrReportFilterPersons; // identifiers of the persons chosen one by one
    int m_nReportDisplay = 0;
    std::wstring m_strStatisticTitle; // the title of the statistics report
    std::wstring m_strCityListTitle;  // the title of report type 11

    // Element name of a style.
    static const wchar_t* StyleElementName(int style);
};
