#pragma once
// The print preview without the window: which pages are shown and how large, the zoom states
// (0 whole pages in the window, 1 middle, 2 the page at its real size), one or two pages side by
// side, the page and zoom commands with the rules that enable them, the keys, the hit test of a
// click, the orientation and the recalculation of the previewed view. What needs the window, the
// view's device or the application goes through IPreviewActions.

#include <array>
#include <optional>

#include "platform/graphics/Geometry.h"

class CTriboraOptions;

class IPreviewActions {
public:
    virtual ~IPreviewActions() = default;
    // Prints the previewed report (its print command).
    virtual void PrintFromPreview() = 0;
    // Ends the preview (the frame puts the tree view back).
    virtual void ClosePreview() = 0;
    // The options sheet at the start page; true when it closed with OK.
    virtual bool RunOptionsSheet(int startPage) = 0;
    // The application's page setup; true when the user accepted it.
    virtual bool RunPageSetup() = 0;
    // The default printer's orientation and the setting Print/Orient (1 portrait, 2 landscape).
    virtual void SetPrinterOrientation(int orientation) = 0;
    // Prepares the previewed view for the preview anew (new device, new pagination).
    virtual void ResetPrintState() = 0;
    // Sends the view its recalculation of the kind with the preview's device.
    virtual void RecalcView(int kind) = 0;
    virtual void Redraw() = 0;
    // The page, the page count or the commands' states changed (the ribbon and status bar follow).
    virtual void CommandsChanged() = 0;
    // The application's rule for printing: a family with at least one known person is open.
    virtual bool CanPrint() const = 0;
};

// One place for a page in the window.
struct PreviewPageSlot {
    gfx::Rect screen;   // where the page is drawn, in window pixels before scrolling
    gfx::Size unscaled; // the page at its real size on the screen
    int scaleNum = 0;   // drawn at scaleNum / scaleDen of that; 0: not positioned yet
    int scaleDen = 1;
    int zoomOutNum = 0; // the scale at which the page fits the window
    int zoomOutDen = 1;
};

enum class PreviewCursor { Arrow, ZoomIn, ZoomOut };

enum class PreviewKey { Home, End, Left, Up, Right, Down, P, F1, Other };

class CPreviewController {
public:
    enum : int { ZOOM_OUT = 0, ZOOM_MIDDLE = 1, ZOOM_IN = 2 };
    // Room around and between the pages, in window pixels.
    static constexpr int kMargin = 8;

    // presentationKind: that of the previewed view (10, the large illustrated graphic, has pages
    // of its printable size and no wheel paging when zoomed out); -1 without a view.
    CPreviewController(IPreviewActions& actions, const CTriboraOptions* options, int presentationKind);

    // The pages the view laid out (minimum page 1); called after every pagination.
    void SetPageCount(unsigned pages);
    // The page on the preview's device: its size in device pixels (the whole sheet, or the
    // printable area for the large illustrated graphic) and the resolutions of device and screen.
    void SetPageDevice(gfx::Size pageInDevicePixels, int deviceDpiX, int deviceDpiY, int screenDpiX,
                       int screenDpiY);
    void SetClientSize(gfx::Size size);
    // Whether the framework allows two pages at all.
    void SetMaxPageSlots(int slots) { m_nMaxPageSlots = slots; }

    unsigned GetCurrentPage() const { return m_nCurrentPage; }
    unsigned GetMinPage() const { return m_nMinPage; }
    unsigned GetMaxPage() const { return m_nMaxPage; }
    int GetPagesShown() const { return m_nPagesShown; }
    int GetZoomState() const { return m_nZoomState; }
    int GetZoomOutPages() const { return m_nZoomOutPages; }
    bool HasView() const { return m_nPresentationKind >= 0; }

    // The commands.
    bool Execute(int command);
    bool IsEnabled(int command) const;
    bool IsChecked(int command) const;
    // The text id and picture the two-page button shows: the choice it offers now.
    int GetTwoPageTextId() const;
    int GetTwoPageImage() const;

    // A key of the preview; true when it was taken.
    bool OnKey(PreviewKey key, bool ctrl);
    // The slot and the point on the page (unscaled screen pixels) under a window point; scroll is
    // the scroll position in the zoomed states.
    struct Hit {
        int slot = 0;
        gfx::Point onPage;
    };
    std::optional<Hit> HitTest(gfx::Point point, gfx::Point scroll) const;
    PreviewCursor CursorAt(gfx::Point point, gfx::Point scroll) const;
    // A click: zooms in at the point, or back out from the full zoom; the scroll position to show
    // the clicked point is given back when the page became larger than the window.
    std::optional<gfx::Point> OnLButtonDown(gfx::Point point, gfx::Point scroll);
    // The wheel: true when the preview took it (paging while zoomed out), false to scroll.
    bool OnMouseWheel(int delta);
    // From the frame's sliders: zoomed out, first page, the view recalculated with the kind.
    void OnPreviewRefresh(int kind);
    // After the options or a refresh: first page, the view recalculated with the kind.
    void RecalcPreview(int kind);

    // Positions the pages for the window's size and zoom; the window calls it before it draws.
    void LayOutPages();
    const PreviewPageSlot& Slot(int slot) const { return m_slots[static_cast<std::size_t>(slot)]; }
    // The area the window scrolls over (the window's size when zoomed out).
    gfx::Size GetScrollSize() const;
    // Device pixels of the page per window pixel of the slot: scale = num / den x screen / device dpi.
    double SlotScaleX(int slot) const;
    double SlotScaleY(int slot) const;

    // Goes to a page (kept within the page bounds; page 0 is the first) and drops the positions.
    void SetCurrentPage(unsigned page, bool clearRatios);
    void SetZoomState(int state, int slot, gfx::Point point);

private:
    void PositionPage(int slot);
    void OnNextPage();
    void OnPrevPage();
    void OnFirstPage();
    void OnLastPage();
    void OnTwoPages();
    void OnZoomIn();
    void OnZoomOut();
    void SetOrientation(int orientation);
    int SettingsOrientation() const;
    gfx::Size DisplaySize() const;

    IPreviewActions& m_actions;
    const CTriboraOptions* m_pOptions;
    int m_nPresentationKind;
    unsigned m_nMinPage = 1;
    unsigned m_nMaxPage = 1;
    unsigned m_nCurrentPage = 1;
    int m_nPagesShown = 1;
    int m_nZoomOutPages = 1;
    int m_nZoomState = ZOOM_OUT;
    int m_nMaxPageSlots = 2;
    gfx::Size m_pageDevice{2480, 3508};
    int m_nDeviceDpiX = 300;
    int m_nDeviceDpiY = 300;
    int m_nScreenDpiX = 96;
    int m_nScreenDpiY = 96;
    gfx::Size m_client{800, 600};
    std::array<PreviewPageSlot, 2> m_slots;
};
