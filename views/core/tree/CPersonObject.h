#pragma once
// One person box of the family tree: the person shown, its rectangle, its flags, its photo and
// texts (as built and as cut to the box width), its place among the generation rows and the
// connectors it belongs to. The boxes of the charts derive from it: they draw with their own
// operations and use the members the tree leaves empty (m_nLevel, m_pDiagramOptions and the
// three lists). Boxes and connectors only point at each other; their view owns them.

#include "platform/graphics/IDrawingSurface.h"
#include "views/core/tree/TreeMetrics.h"

#include <string>
#include <string_view>
#include <vector>

class CDiagramOptions;
class CPerson;
class CPersonConnections;

class CPersonObject {
public:
    CPersonObject() = default;
    virtual ~CPersonObject() = default;
    CPersonObject(const CPersonObject&) = delete;
    CPersonObject& operator=(const CPersonObject&) = delete;

    // Draws the box moved by minus the scroll position: the rounded frame filled by gender, the
    // photo (or its placeholder), the marker of the selected box, the name in bold and, under a
    // line, the information text in the surface's font. Nothing for a box without person or
    // without rectangle. The photo square is remembered in m_rcPhoto (client coordinates).
    virtual void Draw(gfx::IDrawingSurface& surface, int scrollX, int scrollY, const TreeMetrics& metrics,
                      double zoom);

    // Cuts the name and the information text to textWidth (setting
    // m_bTextCut when a text had to be cut) and gives the size of the text block: the name in
    // bold (bold italic for an unknown person), 5 pixels, and with an information text 5 pixels
    // more and its lines in the base font. (0, 0) when the font cannot be made.
    gfx::Size CalcTextRect(const gfx::ITextMeasurer& measurer, int dpi, double zoom, int textWidth);
    // The lines CalcTextRect measures before it cuts any, by font: the name's lines to nameLines
    // (bold) or unknownLines (bold italic, an unknown person) and the information text's to
    // infoLines (its carriage returns and tabs tidied as CalcTextRect does). Empty lines and
    // lines with a carriage return are left out; the views stay valid until the texts change.
    // Nothing when the font cannot be made. For measuring the texts of many boxes in one go.
    void CollectTextLines(double zoom, int dpi, std::vector<std::wstring_view>& nameLines,
                          std::vector<std::wstring_view>& unknownLines,
                          std::vector<std::wstring_view>& infoLines);

    // The fonts of the texts: the name in bold (bold italic for an unknown person), the
    // information text in the base font.
    static gfx::FontSpec NameFont(bool unknown, double zoom, int dpi);
    static gfx::FontSpec InfoFont(double zoom, int dpi);

    // The box shows a person (the placeholder of a missing partner does not).
    bool HasPerson() const { return m_pPerson != nullptr; }
    // The box is placed (its rectangle is not empty).
    bool IsPlaced() const { return !m_rcBox.IsEmpty(); }
    // The fill colour by gender and the unknown flag.
    gfx::Colour FillColour() const;

    CPerson* m_pPerson = nullptr; // null for the placeholder of a missing partner
    gfx::Rect m_rcBox;            // tree coordinates; empty: not placed
    gfx::Rect m_rcPhoto;          // where the photo was last drawn, client coordinates
    int m_nGender = 0;            // 1 male, 2 female, 3 unknown
    int m_bUnknown = 0;           // an unknown placeholder person (or no person)
    int m_bStart = 0;             // the box of the start person: thick frame
    int m_bSelected = 0;          // the selected box: marker picture
    int m_bTextCut = 0;           // a text had to be cut at the last layout
    std::wstring m_strPhoto;      // photo file; empty: none
    std::wstring m_strName;
    std::wstring m_strNameShown;
    std::wstring m_strInfo; // Sosa line and life data
    std::wstring m_strInfoShown;
    int m_nGeneration = 0;        // the generation row
    int m_nIndexInGeneration = 0; // boxes of the same row that existed when this one was made
    int m_nLevel = 0;             // left 0 by the tree; the charts' row key
    CPersonConnections* m_pPartnerConnection = nullptr;
    CPersonConnections* m_pParentConnection = nullptr;
    CPersonConnections* m_pChildConnection = nullptr;
    const CDiagramOptions* m_pDiagramOptions = nullptr; // left null by the tree; the charts' settings
    // Left empty by the tree; the charts keep the boxes shown beside this one, the person's
    // parents' boxes and a couple's children in them.
    std::vector<CPersonObject*> m_arrLinked;
    std::vector<CPersonObject*> m_arrPartners;
    std::vector<CPerson*> m_arrChildren;
    int m_nUserValue = 0; // not read by the tree

private:
    // The information text without carriage returns and with each tab as four spaces.
    void TidyInfo();
};
