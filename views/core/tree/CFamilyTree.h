#pragma once
// The family tree around a start person, without a window: which persons become boxes and
// connectors (the start couple, its ancestors up to half the generations above and its
// descendants below), the metrics and the two layouts (compact and expanded, each vertical or
// horizontal), the scroll area with the start box in the middle, the selection, the hit tests,
// the drawing through a drawing surface, and what a click, a hover, the context menu and the
// view's commands do. The tree view's window (CTriboraTreeView) forwards its events here; tests
// drive it headless with a fixed text measurer.
//
// The tree builds only the boxes it shows: every look-up is by person or by box, so the work
// grows with the boxes shown, not with the family.

#include "session/family/CMenuModel.h"
#include "session/family/IFamilyObserver.h"
#include "views/core/tree/CMetricsCachingMeasurer.h"
#include "views/core/tree/CPersonConnections.h"
#include "views/core/tree/CPersonObject.h"
#include "views/core/tree/ITreeCanvas.h"
#include "views/core/tree/TreeMetrics.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

class CFamily;
class CFamilySession;
class CPerson;
class CPersonSelection;
class CTriboraOptions;
class IFamilyObject;

class CFamilyTree {
public:
    // measurer and dpi measure the box texts as the screen draws them; displayScale is the
    // display's scale factor (1.0 at 96 dots per inch).
    CFamilyTree(const gfx::ITextMeasurer& measurer, int dpiX, int dpiY, double displayScale);
    ~CFamilyTree();
    CFamilyTree(const CFamilyTree&) = delete;
    CFamilyTree& operator=(const CFamilyTree&) = delete;

    // The resolution of the window that shows the tree; its next layout uses it.
    void SetResolution(int dpiX, int dpiY, double displayScale);
    int GetDpiY() const { return m_nDpiY; }
    double GetDisplayScale() const { return m_dDisplayScale; }
    // The window that shows the tree (not owned; null: none).
    void SetCanvas(ITreeCanvas* canvas) { m_pCanvas = canvas; }
    // The session whose family the tree shows (not owned; null: none, the tree stays empty).
    void SetDocument(CFamilySession* document) { m_pDoc = document; }
    CFamilySession* GetDocument() const { return m_pDoc; }
    // The family's records changed (an edit, an import): looked up anew at the next build.
    void InvalidateFamilyData();
    // A change hint of the document: a new family resets the tree, a changed person or start
    // person rebuilds it (at the next paint, or when the main window asks first), another
    // selected person selects its box.
    void OnFamilyChange(const CFamilyChange& change);
    // Rebuilds the tree when a change hint asked for it.
    void UpdateIfNeeded();
    bool NeedsUpdate() const { return m_bNeedsUpdate; }

    // --- What the main window and the document call ---------------------------------------------
    // Rebuilds the boxes and connectors around the start person and lays them out.
    void UpdateView();
    // No boxes; zoom 100 %, five generations, no start or selected person.
    void ResetView();
    // The tree is drawn around the person: the generations slider takes the family's span
    // around it (through the main window when it lends ITreeViewFrame), then the tree is built.
    void SetStartPerson(CPerson* person);
    // Shows 2 x position + 1 generations (the document keeps the number); with update the tree
    // is rebuilt. Returns the number.
    int SetGenerations(int sliderPosition, bool update);
    static int GenerationsToSliderPos(int generations) { return (generations - 1) / 2; }
    static int SliderPosToGenerations(int position) { return 2 * position + 1; }
    // The zoom in percent (kept between 10 % and 400 %; never 0); the layout follows.
    void SetZoom(int percent);
    int GetZoomPercent() const;
    bool ContainsPerson(const CPerson* person) const;
    CPersonObject* FindObjectByPerson(const CPerson* person) const;
    // The person chosen elsewhere: its box becomes the selected one; a person not shown makes
    // its partnership or its parents' partnership with the selected person the current one.
    void SelectPerson(CPerson* person);
    // The box becomes the selected box (null: none) and its person the tree's selected person.
    void SetSelectedObject(CPersonObject* box, bool selected);
    // The texts of the person's first box are filled anew (no new layout).
    void UpdatePersonObject(const IFamilyObject* object);
    // The photo paths after the family folder moved from oldFolder to newFolder.
    void RebasePhotoPaths(const std::wstring& oldFolder, const std::wstring& newFolder);

    // --- Window ---------------------------------------------------------------------------------------
    // A new client size (0 in either direction is ignored): lays the tree out again.
    void SetClientSize(int width, int height);
    // The sizes of the scroll bars, which the scroll area makes room for.
    void SetScrollBarSizes(int verticalWidth, int horizontalHeight);
    // The scroll position the window shows (the user scrolled).
    void SetScrollPosition(gfx::Point position) { m_ptScroll = position; }
    gfx::Point GetScrollPosition() const { return m_ptScroll; }
    gfx::Size GetScrollSize() const { return m_sizeScroll; }
    // Lays every box out, moves the tree into the window, sets the scroll area and position.
    void RecalcLayoutPersonLinkedObjects();
    // Paints the client area: white, then the boxes, then the connectors over them.
    void Draw(gfx::IDrawingSurface& surface, const gfx::Rect& client);

    // --- Hit tests (client coordinates) -----------------------------------------------------------
    // The first box under the point that shows a person (the placeholder of a missing partner
    // answers no hit test).
    CPersonObject* HitTestObject(gfx::Point point) const;
    CPersonConnections* HitTestCoupleMarker(gfx::Point point) const;
    bool IsOverObject(gfx::Point point) const { return HitTestObject(point) || HitTestCoupleMarker(point); }

    // --- Interaction -------------------------------------------------------------------------------------
    struct HoverResult {
        enum class EAction { Keep, Show, Hide };
        EAction action = EAction::Hide;
        std::wstring heading;
        std::wstring body;
    };
    // What the hover window shows for the point: the information of the box or couple under
    // it (fetched only when the object changed), or nothing.
    HoverResult ShowHoverInfo(gfx::Point point);
    // The mouse left the window or a button went down: the hover object is forgotten.
    void ClearHover() { m_pHoverObject = nullptr; }

    // A left click (or the second click of a double click) at the point. A box becomes the
    // selected box and, on a single click, the document's selected person; a double click
    // opens the person editor, or the media dialog when it is on the photo (the box is
    // returned for that, which the window edits after the click). On a couple marker a single
    // click lists the couple's events, a double click opens the first partner's partners page.
    // Gives the person whose photo was double-clicked (the window opens the media dialog for it
    // after the click), else null.
    CPerson* OnLeftClick(gfx::Point point, bool doubleClick);
    // The media dialog for the person of a box, starting with the box's photo; a new photo is
    // shown at once. True when the photo changed.
    bool EditBoxPhoto(CPerson* person);
    // Whether a single click at the point does more than selecting a box (the couple marker),
    // so that the window waits whether a double click follows.
    bool IsClickDeferred(gfx::Point point) const {
        return !HitTestObject(point) && HitTestCoupleMarker(point);
    }

    // The person menu for a right click at the point: the box's person becomes the document's
    // selected person, on whom the menu's commands (the main window's) act. Nothing off the boxes.
    std::optional<CMenuModel> ContextMenuAt(gfx::Point point);
    // The person menu from the keyboard: for the box of the selected person; nothing without one.
    std::optional<CMenuModel> ContextMenuForSelection();

    // The tree's own commands, orientation and density; false for other ids.
    bool OnCommand(int id);

    // The text the help reader opens for the tree.
    static std::wstring GetHelpTopic();

    // --- State --------------------------------------------------------------------------------------------
    const std::vector<std::unique_ptr<CPersonObject>>& GetObjects() const { return m_arrPersonObjects; }
    const std::vector<std::unique_ptr<CPersonConnections>>& GetConnections() const {
        return m_arrConnections;
    }
    CPerson* GetStartPerson() const { return m_pStartPerson; }
    CPerson* GetSelectedPerson() const { return m_pSelectedPerson; }
    CPersonObject* GetSelectedObject() const { return m_pSelectedObject; }
    int GetGenerations() const { return m_nGenerations; }
    int GetMaxPerGeneration() const { return m_nMaxPerGeneration; }
    double GetZoom() const { return m_dZoom; }
    const TreeMetrics& GetMetrics() const { return m_metrics; }
    bool IsVertical() const;
    bool IsCompact() const;

private:
    // --- Building ---
    CFamily* Family() const;
    const CTriboraOptions* Options() const;
    // A layout command: the settings change through the session, and the tree is built anew.
    void ChangeLayout(const std::function<void(CTriboraOptions&)>& change);
    TreeSettings Settings() const;
    void RemoveAllObjects();
    void BuildTree();
    void AddStartCouple(CPerson* person, bool start, CPerson* partner, int row, bool ancestors);
    CPersonConnections* AddCouple(CPerson* first, bool firstStart, CPerson* second, bool secondStart, int row,
                                  bool ancestors);
    void AddParents(CPersonObject* first, CPersonObject* second, int row);
    void AddDescendants(CPersonConnections* couple, const std::vector<CPerson*>& kids, int row);
    CPersonObject* GetOrAddPersonObject(CPerson* person, int gender, bool start, int row, bool forceNew);
    void FillObjectTexts(CPersonObject& box);
    CPersonConnections* NewConnection(int type, int key);
    std::vector<CPerson*> ChildrenOfCouple(CPerson* person, CPerson* partner) const;
    int ChildrenType() const;

    // --- Layout ---
    gfx::Size MeasureObjectTexts();
    void CountLanes(bool prePass);
    void LayoutCompact();
    void RecalcLayoutParentsForPerson(CPersonObject* box, int side, int* pos, int depth);
    void LayoutGenerationRows(CPersonConnections* children, int depth);
    // The boxes of each generation row in list order, for one pass of LayoutGenerationRows.
    struct GenerationRow {
        std::vector<CPersonObject*> boxes;
        bool placed = false; // every box of the row has its place
    };
    int CountObjectsInGeneration(int row) const;
    void LayoutExpanded();
    int LayoutAncestorsExpanded(CPersonObject* box, int* pos, int depth, int* extent);
    void LayoutCoupleExpanded(CPersonObject* first, CPersonObject* second, int* pos, int row, int siblings,
                              int depth);
    void PlaceIntoWindow();
    void EmptyLayout();
    // The start couple: the first box and the other box of its partner connector.
    CPersonObject* FirstBox() const;
    CPersonObject* PartnerBoxOf(const CPersonObject* box) const;

    // --- Interaction ---
    std::optional<CMenuModel> MenuFor(CPersonObject* box);
    void ApplyGenerationsAfterChange();
    void Invalidate(bool redrawNow);

    CMetricsCachingMeasurer m_measurer;
    int m_nDpiX;
    int m_nDpiY;
    double m_dDisplayScale;
    ITreeCanvas* m_pCanvas = nullptr;
    CFamilySession* m_pDoc = nullptr;

    bool m_bCanUpdate = true;
    bool m_bNeedsUpdate = false;
    unsigned long long m_nBuilds = 0; // grows with every build of the tree (UpdateView)
    // The document's reload being told when the tree was last reset, and when it was built
    // since (0: outside of one, or not built since the reset).
    unsigned long long m_nResetForReload = 0;
    unsigned long long m_nBuiltForReload = 0;
    std::vector<std::unique_ptr<CPersonObject>> m_arrPersonObjects;
    std::vector<std::unique_ptr<CPersonConnections>> m_arrConnections;
    // The first box of each person, so that finding a person's box does not walk the list.
    std::unordered_map<const CPerson*, CPersonObject*> m_mapFirstBox;
    std::unordered_map<int, int> m_mapRowCount;
    int m_nGenerations = 5;
    int m_nMaxPerGeneration = 0;
    CFamily* m_pFamily = nullptr;
    CPerson* m_pStartPerson = nullptr;
    CPerson* m_pSelectedPerson = nullptr;
    CPersonObject* m_pSelectedObject = nullptr;
    const void* m_pHoverObject = nullptr; // the box or connector whose information is shown
    double m_dZoom = 1.0;
    TreeMetrics m_metrics;
    // The next free position along each row band of the compact ancestor layout.
    std::map<int, int> m_mapGenerationPos;
    std::unordered_map<int, GenerationRow> m_mapGenerationRows;
    gfx::Size m_sizeClient;
    gfx::Size m_sizeScroll;
    gfx::Point m_ptScroll;
    int m_nScrollBarWidth = 0;
    int m_nScrollBarHeight = 0;
    // The life data of the boxes, looked up through an index of the family's events made once
    // and kept until the family's records change.
    std::unique_ptr<CPersonSelection> m_pLifeTexts;
    const CFamily* m_pLifeTextsFamily = nullptr;
};
