/*
 * Holds the look of the charts and moves it to and from the settings file. The constructor sets
 * the text styles, Load lays the stored values over them, and Save rebuilds the element from the
 * object. Plain integers go through the table kInts, and text styles through a field mask that
 * Load and Save share, so both sides agree on what is stored. Load has two kinds of fallback: some
 * missing attributes keep the current value, others take a fixed one, and a missing element leaves
 * its values alone.
 */
#include "session/settings/CDiagramOptions.h"

#include "session/settings/SettingsXml.h"
#include "platform/xml/XMLNode.h"

namespace {

// Indexed by the Style numbers, so the order must be that of the enum; kSaveOrder alone decides
// the order in the file. Load finds the elements by name and does not depend on either.
const wchar_t* const kDiagramStyleNames[CDiagramOptions::STYLE_COUNT] = {L"TITLE",     L"TEXT", L"TEXTBOLD",
                                                                  L"COPYRIGHT", L"PAGE", L"SUBTITLE1"};

// Styles in the order they are written.
const int kSaveOrder[CDiagramOptions::STYLE_COUNT] = {CDiagramOptions::TITLE,     CDiagramOptions::SUBTITLE1,
                                                      CDiagramOptions::TEXT,      CDiagramOptions::TEXTBOLD,
                                                      CDiagramOptions::COPYRIGHT, CDiagramOptions::PAGE};

// Colours a present element gives when it lacks the attribute.
constexpr int kWhite = 0xFFFFFF;
// These apply when GENDER is present but lacks an attribute. Without GENDER the member's initial
// value stays, which for the other gender is 0xF0F0E6 and not 0xCCCCCC.
constexpr int kDefaultMan = 0xFFF0C6;
constexpr int kDefaultWoman = 0xD8D8FF;
constexpr int kDefaultOther = 0xCCCCCC;

// Integer attributes of the element, in the order written; Scale follows with its own rule.
const IntAttribute<CDiagramOptions> kInts[] = {
    {L"Fantom", &CDiagramOptions::m_bFantom},
    {L"Page", &CDiagramOptions::m_bPage},
    {L"OnlyName", &CDiagramOptions::m_bOnlyName},
    {L"ALLNames", &CDiagramOptions::m_bAllNames},
    {L"Compression", &CDiagramOptions::m_bCompression},
    {L"Footer", &CDiagramOptions::m_bFooter},
    {L"Frame", &CDiagramOptions::m_bFrame},
    {L"Orient", &CDiagramOptions::m_nOrient},
};

unsigned DiagramStyleFields(int style) {
    switch (style) {
    case CDiagramOptions::TITLE:
    case CDiagramOptions::SUBTITLE1:
        return TextStyle::ALL;
    case CDiagramOptions::TEXT:
    case CDiagramOptions::TEXTBOLD:
        return TextStyle::ALL & ~TextStyle::ALIG;
    default: // COPYRIGHT, PAGE
        return TextStyle::ALL & ~(TextStyle::ALIG | TextStyle::BOLD);
    }
}

} // namespace

// A number outside the enum gives an empty name instead of reading past the table.
const wchar_t* CDiagramOptions::StyleElementName(int style) {
    return style >= 0 && style < STYLE_COUNT ? kDiagramStyleNames[style] : L"";
}

CDiagramOptions::CDiagramOptions() {
    // The three arrays follow the enum: TITLE is 22 and bold, TEXTBOLD is 8 and bold, and the last
    // three styles are 8 and italic.
    static const int sizes[STYLE_COUNT] = {22, 8, 8, 8, 8, 8};
    static const int bold[STYLE_COUNT] = {1, 0, 1, 0, 0, 0};
    static const int italic[STYLE_COUNT] = {0, 0, 0, 1, 1, 1};
    for (int i = 0; i < STYLE_COUNT; ++i) {
        TextStyle& style = m_Styles[i];
        style.nSize = sizes[i];
        style.bBold = bold[i];
        style.bItalic = italic[i];
        style.bUnderline = 0;
        style.nAlign = (i == TITLE || i == SUBTITLE1) ? 6 : 0;
        style.strName = L"Tahoma";
        style.crText = 0;
        // Stays only while the file has no element for the style; Load turns it to white as soon
        // as the element exists, even without a colour.
        style.crBack = -1;
    }
}

bool CDiagramOptions::Load(const XMLNode& root) {
    const XMLNode* element = root.FindChild(L"DIAGRAM");
    if (!element)
        return true;
    ReadIntAttributes(*element, *this, kInts);
    m_nScale = element->GetAttributeInt(L"Scale", m_nScale);

    for (int i = 0; i < STYLE_COUNT; ++i) {
        const XMLNode* styleElement = element->FindChild(kDiagramStyleNames[i]);
        if (!styleElement)
            continue;
        TextStyle& style = m_Styles[i];
        // A style element stands for its colours in full: missing ones are black on white.
        style.crText = 0;
        style.crBack = kWhite;
        style.Read(*styleElement, DiagramStyleFields(i));
    }

    if (const XMLNode* card = element->FindChild(L"PERSONCARD")) {
        if (const XMLNode* line = card->FindChild(L"LINE")) {
            // A LINE without Width gives 1, although the object starts with 2; the connection's
            // Width further down keeps the current value instead.
            m_nLineWidth = line->GetAttributeInt(L"Width", 1);
            m_crLine = line->GetAttributeInt(L"Color", 0);
        }
        if (const XMLNode* background = card->FindChild(L"BGND")) {
            m_bNoBackground = background->GetAttributeInt(L"NO", m_bNoBackground);
            m_crCardBackground = background->GetAttributeInt(L"Color", kWhite);
            // GENDER lies inside the card's BGND, so the gender colours are read only when that
            // element exists.
            if (const XMLNode* gender = background->FindChild(L"GENDER")) {
                m_crMan = gender->GetAttributeInt(L"Man", kDefaultMan);
                m_crWoman = gender->GetAttributeInt(L"Woman", kDefaultWoman);
                m_crOther = gender->GetAttributeInt(L"Other", kDefaultOther);
            }
        }
    }
    if (const XMLNode* tree = element->FindChild(L"TREE")) {
        if (const XMLNode* connection = tree->FindChild(L"CONNECTION")) {
            m_nConnectionWidth = connection->GetAttributeInt(L"Width", m_nConnectionWidth);
            m_crConnection = connection->GetAttributeInt(L"Color", 0);
            m_bDot = connection->GetAttributeInt(L"Dot", 1);
        }
        // The tree has a BGND of its own under the same name as the card's, so each must be looked
        // up through its parent.
        if (const XMLNode* background = tree->FindChild(L"BGND"))
            m_crTreeBackground = background->GetAttributeInt(L"Color", kWhite);
    }
    return true;
}

bool CDiagramOptions::Save(XMLNode& root) const {
    XMLNode* element = ResetGroupElement(root, L"DIAGRAM");
    if (!element)
        return true;
    WriteIntAttributesUnlessUnset(*element, *this, kInts);
    element->SetAttributeIntIfChanged(L"Scale", m_nScale, 0);

    // The same mask as in Load, so a style does not write a field that Load would ignore.
    for (int style : kSaveOrder)
        if (XMLNode* styleElement = element->AddChild(kDiagramStyleNames[style], XML_NODE_ELEMENT))
            m_Styles[style].Write(*styleElement, DiagramStyleFields(style));

    // The nesting mirrors Load: PERSONCARD holds LINE and BGND, and BGND holds GENDER. Moving an
    // element here without moving it there would make Load miss its values. An element that cannot
    // be added leaves out only its own branch.
    if (XMLNode* card = element->AddChild(L"PERSONCARD", XML_NODE_ELEMENT)) {
        if (XMLNode* line = card->AddChild(L"LINE", XML_NODE_ELEMENT)) {
            WriteIntUnlessUnset(*line, L"Width", m_nLineWidth);
            WriteIntUnlessUnset(*line, L"Color", m_crLine);
        }
        if (XMLNode* background = card->AddChild(L"BGND", XML_NODE_ELEMENT)) {
            background->SetAttributeIntIfChanged(L"NO", m_bNoBackground, 1);
            WriteIntUnlessUnset(*background, L"Color", m_crCardBackground);
            if (XMLNode* gender = background->AddChild(L"GENDER", XML_NODE_ELEMENT)) {
                WriteIntUnlessUnset(*gender, L"Man", m_crMan);
                WriteIntUnlessUnset(*gender, L"Woman", m_crWoman);
                WriteIntUnlessUnset(*gender, L"Other", m_crOther);
            }
        }
    }
    if (XMLNode* tree = element->AddChild(L"TREE", XML_NODE_ELEMENT)) {
        if (XMLNode* connection = tree->AddChild(L"CONNECTION", XML_NODE_ELEMENT)) {
            WriteIntUnlessUnset(*connection, L"Width", m_nConnectionWidth);
            WriteIntUnlessUnset(*connection, L"Color", m_crConnection);
            WriteIntUnlessUnset(*connection, L"Dot", m_bDot);
        }
        if (XMLNode* background = tree->AddChild(L"BGND", XML_NODE_ELEMENT))
            WriteIntUnlessUnset(*background, L"Color", m_crTreeBackground);
    }
    return true;
}
