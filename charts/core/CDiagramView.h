#pragma once
// The family charts (ancestors, descendants, ancestors and descendants, family chart) without the
// window: the family walk that makes the boxes and connectors, the layout that places them and
// spreads the graphic over a mosaic of sheets or fits it onto one, and the drawing of a page with
// its title, footer and frame. The pedigree table derives from it.
//
// Boxes and connectors are found through maps (first box of a person, the parents' connector of a
// couple, the lane count of a level and side), so a walk and a layout grow with the chart, not
// with the family.

#include <map>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "charts/core/ChartBoxes.h"
#include "reports/core/CReportViewBase.h"

class CDiagramOptions;
class CEventF;
class CFamilyLookup;

class CDiagramView : public CReportViewBase {
public:
    enum : int { CHART_ANCESTORS = 0, CHART_DESCENDANTS = 1, CHART_BOTH = 5, CHART_FAMILY = 12 };

    explicit CDiagramView(IReportDocument* document);
    ~CDiagramView() override;

    // CReportViewBase.
    void LoadOptions() override;
    void StoreOptions() override;
    void GetStyleColors(int style, int* text, int* back) const override;
    void ResetObjects() override;
    void Refresh() override;
    bool SetReportType(int type, bool showOptions) override;
    bool CreatePersonReport(CReportDevice& dc, CPrintInfo* info, int type) override;
    void OnRecalcPreview(CReportDevice& dc, int kind) override;
    bool OnGetHelp(std::wstring* topic) override;
    void InitMetrics() override;
    void CalcPageRects(CReportDevice& dc, CPrintInfo* info) override;
    void CalcHeaderRect(CReportDevice& dc, gfx::Rect* rect) override;
    void DrawHeader(CReportDevice& dc) override;
    void CalcFooterRect(CReportDevice& dc, gfx::Rect* rect, CPrintInfo* info) override;
    void DrawFooter(CReportDevice& dc) override;
    void DrawPageFrame(CReportDevice& dc, CPrintInfo* info) override;
    void RecalcLayout(CReportDevice& dc, CPrintInfo* info, int redraw, int unused) override;
    void CreateFonts(CReportDevice& dc) override;
    void OnDraw(CReportDevice& dc) override;
    void OnBeginPrinting(CReportDevice& dc, CPrintInfo* info) override;
    void OnPrint(CReportDevice& dc, CPrintInfo* info) override;

    // Build and lay out for a device; always true.
    virtual bool PrepareDiagram(CReportDevice& dc, CPrintInfo* info, int type);
    // Clears the chart, takes family and start person and walks the family; false without a
    // document, family or selected person.
    virtual bool BuildDiagram(int type);
    virtual void RemoveAllBoxes();
    virtual void BuildBoxes();
    virtual CPersonObjectDiagram* CreateBox(CPerson* person, int gender, int level, bool forceNew);
    // A new, empty box of the view's kind.
    virtual std::unique_ptr<CPersonObjectDiagram> NewBox();
    virtual void BuildTitle();
    virtual void SetBoxCaption(CPerson* person, CPersonObjectDiagram* box);
    virtual void SetBoxLifeText(CPerson* person, CPersonObjectDiagram* box);
    virtual void SetBoxPicture(CPerson* person, CPersonObjectDiagram* box);

    // The walk.
    void WalkAncestors(CPersonObjectDiagram* a, CPersonObjectDiagram* b, int level, int side);
    // The person is one whose parents the ancestor walk is adding.
    bool OnAncestorPath(const CPerson* person) const;
    CPersonConnectionsDiagram* CreateCoupleConnector(CPerson* father, CPerson* mother, int level,
                                                     bool walkFurther, int side);
    void WalkDescendants(CPersonObjectDiagram* owner, const std::vector<CPerson*>& children, int depth);
    CPersonObjectDiagram* AddPartnerBox(CPersonObjectDiagram* owner, CPerson* partner, int level);
    CPersonObjectDiagram* FindBox(const CPerson* person) const;
    CPersonConnectionsDiagram* FindCoupleConnector(const CPerson* p, const CPerson* q) const;
    CPersonConnectionsDiagram* FindChildConnector(const CPersonConnectionsDiagram* couple) const;
    // 1 + the parent-child lines and fans of the level (of the side, unless side is 0).
    int GetConnectorLane(int level, int side) const;

    // The layout.
    gfx::Size MeasureBoxes(CReportDevice& dc);
    int PositionAncestors(CPersonObjectDiagram* box, int& running, int depth, int upward);
    void PositionDescendants(CPersonObjectDiagram* box, int& running, int base);
    int PositionPartners(CPersonObjectDiagram* box);
    // Places the boxes of the chart type aligned to the family tree, from the start person's box.
    void PlaceAlongTree(CPersonObjectDiagram* root);
    void PackAncestorRows(CPersonObjectDiagram* box, int side, int def, int upward);
    void PackDescendantRows(CPersonObjectDiagram* box, int def);
    // The start person's box: the first box when it has a person, else the second.
    CPersonObjectDiagram* RootBox() const;

    // The marked-up name block and name parts of a person's name record.
    std::wstring FormatNameBlock(CPerson* person);
    std::wstring FormatNameParts(const class CPersonNames* name, bool breakAfterGiven, bool breakAtEnd);
    // The sheet of the mosaic (numbered row by row from 1) that a page shows: a sheet on which no
    // box lies is no page.
    int SheetOfPage(int page) const;

    const CDiagramOptions* m_pDiagramOptions = nullptr;
    int m_nGenerationRows = 1;
    int m_nGenerationsAvailable = 0;
    int m_nBoxWidth = 200;
    int m_nBoxHeight = 100;
    int m_nMarginX = 10;
    int m_nMarginY = 20;
    int m_nBoxesTop = 0;
    int m_nBoxesLeft = 0;
    int m_nGapX = 0;
    int m_nGapY = 0;
    std::vector<std::unique_ptr<CPersonObjectDiagram>> m_arrBoxes;
    std::vector<std::unique_ptr<CPersonConnectionsDiagram>> m_arrConnectors;
    std::unordered_map<int, int> m_mapLevelPos;
    int m_bUpward = 1;
    double m_dScale = 1.0;
    int m_bAllGenerations = 0;
    int m_bThreeGenerations = 0;
    int m_nDenseBoxes = 0;
    int m_bVertical = 0;
    int m_bMirror = 0;
    int m_bNoPartners = 0;
    int m_bPictures = 0;
    int m_nDisplay = 0;
    int m_bDrawConnectors = 1;
    // The least box height in device pixels (15 mm with pictures).
    int m_nPictureSize = 50;
    // The sheets of a mosaic that are pages, in order; empty while every sheet is one.
    std::vector<int> m_arrSheets;

protected:
    // Appends a connector and keeps the indexes.
    CPersonConnectionsDiagram* AddConnector(std::unique_ptr<CPersonConnectionsDiagram> connector);
    int Compression() const;
    bool Along(int rowsValue) const { return m_bVertical != 0 ? rowsValue : !rowsValue; }
    // Start, end along the row axis and the generation axis of a rectangle.
    int RowStart(const gfx::Rect& r) const { return m_bVertical ? r.left : r.top; }
    int RowEnd(const gfx::Rect& r) const { return m_bVertical ? r.right : r.bottom; }
    void SetRow(gfx::Rect& r, int start, int end) const;
    void SetGeneration(gfx::Rect& r, int start, int end) const;
    int GenStart(const gfx::Rect& r) const { return m_bVertical ? r.top : r.left; }
    int GenEnd(const gfx::Rect& r) const { return m_bVertical ? r.bottom : r.right; }
    int Wa() const { return m_bVertical ? m_nBoxWidth : m_nBoxHeight; }
    int Ga() const { return m_bVertical ? m_nGapX : m_nGapY; }
    int Wg() const { return m_bVertical ? m_nBoxHeight : m_nBoxWidth; }
    int Gg() const { return m_bVertical ? m_nGapY : m_nGapX; }
    // The person's first live event of the type, and the couple's: scanned in the family for the
    // first boxes, through an index of the family's events once a chart has many boxes, so that a
    // small chart stays independent of the family's size and a large one linear.
    const CEventF* PersonEvent(int eventType, int personID);
    const CEventF* PartnershipEvent(int eventType, int personID, int otherID);
    // The person's partners ordered by the dates of the marriages, and a couple's children, with
    // the same index.
    std::vector<unsigned> PartnersByDate(CPerson* person);
    std::vector<CPerson*> ChildrenOfCouple(CPerson* person, CPerson* partner);
    // The index of the family's events once enough look-ups were made (at once with force); null
    // before.
    const CFamilyLookup* Lookup(bool force = false);
    // The generations the family offers around the start person for the chart type: 2 x the
    // longest line of ancestors or descendants + 1.
    int AvailableGenerations(int type);
    // The longest line of descendants below the person, through every partner.
    int DescendantDepth(CPerson* person, std::unordered_map<const CPerson*, int>& memo);
    // The children of the person that no partnership of theirs reaches (recorded to one parent).
    std::vector<CPerson*> SingleParentChildren(CPerson* person, const std::vector<CPerson*>& reached);
    // The children fans of the box and of its partners, in the order they were made.
    std::vector<CPersonConnectionsDiagram*> FansOf(const CPersonObjectDiagram* box) const;
    // Places the sheets, scales and centres the placed boxes (steps after the placement).
    void FinishLayout(CReportDevice& dc, CPrintInfo* info, int gw, int gh, double z);
    // Leaves the sheets of the mosaic on which no box lies out of the pages.
    void KeepSheetsWithBoxes(CPrintInfo* info);
    // Every placed box: the extent (min left, min top, max right, max bottom).
    gfx::Rect PlacedExtent() const;

    bool m_bWalkingAncestors = false;
    // The persons whose parents the ancestor walk is adding, from the start person up: a parent
    // among them (a file may make a person the own ancestor) gets a box of its own, so that no
    // box ends up above itself.
    std::vector<const CPerson*> m_ancestorPath;
    int m_nEventQueries = 0;
    std::unique_ptr<CFamilyLookup> m_pLookup;
    std::unordered_map<const CPerson*, CPersonObjectDiagram*> m_firstBoxOf;
    std::unordered_map<const CPersonConnections*, CPersonConnectionsDiagram*> m_childConnectorOf;
    std::map<std::pair<int, int>, int> m_laneCounts;
    std::unordered_map<const CPersonObject*, std::vector<CPersonConnectionsDiagram*>>
        m_fansOf; // (level, side) -> lines; side 0 counts all
};
