/*
 * Holds the text-report choices and carries them between memory and the REPORT element of the
 * settings document. One style table and two attribute tables drive both directions: Load and Save
 * walk them in the same order, and StyleFields gives both the same set of fields for a style. The
 * constructor's values remain wherever the document has no entry.
 */
#include "session/settings/CReportOptions.h"

#include "session/settings/SettingsXml.h"
#include "platform/xml/XMLNode.h"

namespace {

// Indexed by the Style enum, so the two orders must match. The strings are the element names in
// the file.
const wchar_t* const kStyleNames[CReportOptions::STYLE_COUNT] = {
    L"TITLE", L"SUBTITLE1", L"SUBTITLE2",  L"GROUP1",    L"GROUP2",
    L"TEXT",  L"TEXTBOLD",  L"COMMENTARY", L"COPYRIGHT", L"PAGE"};

// Only the title, subtitle and group styles keep their alignment in the file.
bool StoresAlignment(int style) {
    // Relies on the enum's order: TITLE to GROUP2 are 0 to 4 and pass, TEXT is 5 and does not.
    return style <= CReportOptions::GROUP2;
}

// Integer attributes, in the order written; Title goes between Fotos and ShowUnkown.
const IntAttribute<CReportOptions> kLeadingInts[] = {
    {L"Full", &CReportOptions::m_nFull},         {L"PAGE1", &CReportOptions::m_bPage1},
    {L"OnlyName", &CReportOptions::m_bOnlyName}, {L"ALLNames", &CReportOptions::m_bAllNames},
    {L"Fotos", &CReportOptions::m_nFotos},
};
const IntAttribute<CReportOptions> kTrailingInts[] = {{L"ShowUnkown", &CReportOptions::m_bShowUnknown}};

// The field mask for TextStyle's Read and Write; for TEXT and later styles it is ALL with the ALIG
// bit removed.
unsigned StyleFields(int style) {
    return StoresAlignment(style) ? TextStyle::ALL : TextStyle::ALL & ~TextStyle::ALIG;
}

} // namespace

// Checks the range, so -1 or STYLE_COUNT gives an empty string instead of a read past the table.
const wchar_t* CReportOptions::StyleElementName(int style) {
    return style >= 0 && style < STYLE_COUNT ? kStyleNames[style] : L"";
}

// For example, GROUP1 becomes 16 points high, bold and underlined with alignment 0, while
// SUBTITLE1 is 14, bold and has alignment 6.
CReportOptions::CReportOptions() {
    static const int sizes[STYLE_COUNT] = {22, 14, 12, 16, 14, 10, 10, 10, 10, 10};
    static const int bold[STYLE_COUNT] = {1, 1, 1, 1, 1, 0, 1, 0, 0, 0};
    for (int i = 0; i < STYLE_COUNT; ++i) {
        TextStyle& style = m_Styles[i];
        style.nSize = sizes[i];
        style.bBold = bold[i];
        style.bItalic = i >= COMMENTARY ? 1 : 0;
        style.bUnderline = i == GROUP1 ? 1 : 0;
        style.nAlign = i <= SUBTITLE2 ? 6 : 0;
        style.strName = L"Tahoma";
        style.crText = 0;
        style.crBack = 0;
    }
}

bool CReportOptions::Load(const XMLNode& root) {
    const XMLNode* element = root.FindChild(L"REPORT");
    if (!element)
        return true;
    ReadIntAttributes(*element, *this, kLeadingInts);
    m_strTitle = element->GetAttribute(L"Title", m_strTitle);
    ReadIntAttributes(*element, *this, kTrailingInts);

    for (int i = 0; i < STYLE_COUNT; ++i) {
        const XMLNode* styleElement = element->FindChild(kStyleNames[i]);
        if (!styleElement)
            continue;
        m_Styles[i].Read(*styleElement, StyleFields(i));
        // The body and footer styles have fixed alignments that the file does not keep.
        if (i == TEXT || i == TEXTBOLD || i == COMMENTARY || i == COPYRIGHT)
            m_Styles[i].nAlign = 0;
        else if (i == PAGE)
            m_Styles[i].nAlign = 2;
    }
    return true;
}

bool CReportOptions::Save(XMLNode& root) const {
    XMLNode* element = ResetGroupElement(root, L"REPORT");
    if (!element)
        return true;
    WriteIntAttributesUnlessUnset(*element, *this, kLeadingInts);
    WriteTextUnlessEmpty(*element, L"Title", m_strTitle);
    WriteIntAttributesUnlessUnset(*element, *this, kTrailingInts);
    for (int i = 0; i < STYLE_COUNT; ++i)
        if (XMLNode* styleElement = element->AddChild(kStyleNames[i], XML_NODE_ELEMENT))
            m_Styles[i].Write(*styleElement, StyleFields(i));
    return true;
}
