#pragma once
// The options of the charts: the text style of each part of a chart page, the chart choices,
// the person card and the tree lines, kept in the settings file's element DIAGRAM.

#include <array>
#include <string>

#include "session/settings/TextStyle.h"

class XMLNode;

class CDiagramOptions {
public:
    // Style numbers, in the order of the fields.
    enum Style : int { TITLE = 0, TEXT, TEXTBOLD, COPYRIGHT, PAGE, SUBTITLE1, STYLE_COUNT };

    CDiagramOptions();

    // Reads the element DIAGRAM under root; see the fixed defaults in the source.
    bool Load(const XMLNode& root);
    // Rewrites the element DIAGRAM under root.
    bool Save(XMLNode& root) const;
    // Resets the value kept for the open family only.
    void ClearFamilyValues() { m_nFamilyValue = 0; }

    std::array<TextStyle, STYLE_COUNT> m_Styles;
    int m_bFantom = 0; // placeholder where a photo is missing
    int m_bPage = 1;   // page numbers that help to assemble a chart of several pages
    int m_bOnlyName = 1;
    int m_bAllNames = 1;
    int m_bCompression = 0; // fit the chart on one page
    int m_bFooter = 1;
    int m_nOrient = 0; // page orientation of the chart
    int m_bFrame = 1;  // frame around the chart

    // Person card.
    int m_nLineWidth = 2;
    int m_crLine = 0;
    int m_bNoShadow = 1;    // not stored
    int m_nShadowWidth = 1; // not stored
    int m_crShadow = 0;     // not stored
    int m_bNoBackground = 1;
    int m_crCardBackground = 0xFFFFFF;
    int m_crMan = 0xFFF0C6; // card background by gender
    int m_crWoman = 0xD8D8FF;
    int m_crOther = 0xF0F0E6;

    // Tree.
    int m_nConnectionWidth = 2;
    int m_crConnection = 0;
    int m_bDot = 1; // dashed lines for relationships that are not by birth
    int m_crTreeBackground = 0xFFFFFF;
    std::wstring m_strBackgroundPicture; // not stored

    int m_nScale = 100;     // zoom of the chart in percent
    int m_nFamilyValue = 0; // kept for the open family only; not stored

    // Element name of a style.
    static const wchar_t* StyleElementName(int style);
};
