#pragma once
// The illustrated family graphic in large format, without the window: the ancestors, the
// descendants or both of the selected person, each person in a frame tile with photo, names, Sosa
// number and birth and death lines, on a background of repeated picture tiles, with a title frame
// at the top and an emblem frame (the family's chart picture) at the bottom right. The walk and the
// tree-aligned placement are the chart view's; this view adds the tiles, the one common font size
// and the fit of the whole graphic onto one output: in the preview a page as large as the graphic,
// on paper the printer's page, in a picture export the picture.

#include <array>
#include <string>

#include "charts/core/CDiagramView.h"
#include "charts/core/IllustratedBoxes.h"

class CBgTileInfo;
class CBgTiles;
class CDatabaseSystemFamily;

class CDiagramIllustrFullView : public CDiagramView {
public:
    explicit CDiagramIllustrFullView(IReportDocument* document);
    ~CDiagramIllustrFullView() override;

    // One frame of the tile set: its picture, its size and the inner rectangle.
    struct Frame {
        const CBgTileInfo* info = nullptr;
        std::wstring picture; // a usable picture file, else empty
        gfx::Size size;
        gfx::Rect inner;
    };

    // The frame of a tile layout: its picture when usable, the picture's size (without one, the
    // inner rectangle with its offset on both sides) and the inner rectangle.
    static Frame MakeTileFrame(const CBgTileInfo* info);

    // CReportViewBase and CDiagramView.
    void LoadOptions() override;
    void StoreOptions() override;
    bool SetReportType(int type, bool showOptions) override;
    void BuildTitle() override;
    void Refresh() override;
    void InitMetrics() override;
    bool OnGetHelp(std::wstring* topic) override;
    void OnRecalcPreview(CReportDevice& dc, int kind) override;
    void CalcPageRects(CReportDevice& dc, CPrintInfo* info) override;
    void CalcHeaderRect(CReportDevice& dc, gfx::Rect* rect) override;
    void CalcFooterRect(CReportDevice& dc, gfx::Rect* rect, CPrintInfo* info) override;
    void DrawPageFrame(CReportDevice& dc, CPrintInfo* info) override;
    void RecalcLayout(CReportDevice& dc, CPrintInfo* info, int redraw, int unused) override;
    void PrepareOutput(CReportDevice& dc, gfx::Rect* rect, int redraw) override;
    void GetPaperSize(int orientation, int* w, int* h, double* wPt, double* hPt) const override;
    gfx::Size GetPrintableSize(const CReportDevice& dc) const override;
    void SaveLayoutState() override;
    void RestoreLayoutState() override;
    bool GetExportPicture(gfx::Rect* rect, std::wstring* refusal) override;
    void OnDraw(CReportDevice& dc) override;
    void OnBeginPrinting(CReportDevice& dc, CPrintInfo* info) override;
    void OnPrint(CReportDevice& dc, CPrintInfo* info) override;
    bool CreatePersonReport(CReportDevice& dc, CPrintInfo* info, int type) override;
    std::unique_ptr<CPersonObjectDiagram> NewBox() override;
    void SetBoxCaption(CPerson* person, CPersonObjectDiagram* box) override;
    void SetBoxLifeText(CPerson*, CPersonObjectDiagram*) override {}
    void SetBoxPicture(CPerson* person, CPersonObjectDiagram* box) override;

    // Builds and measures (keepPages: the placement of the last layout stays).
    bool PrepareIllustrated(CReportDevice& dc, CPrintInfo* info, bool keepPages);
    // Loads the tile set of the id and its frames; an id of no tile set changes nothing.
    void LoadTileSet(int id);
    // The family's chart picture (the emblem's contents).
    void LoadChartPicture();
    // The fit of the graphic onto the body: measures, and unless m_bKeepPages places the title,
    // the emblem and the boxes, scaled to fit.
    void LayoutPages(CReportDevice& dc, CPrintInfo* info, bool paginate);
    // The output the graphic is laid out for, without print information (picture export).
    void SetOutputSize(CReportDevice& dc, int width, int height);
    // Whether the root person has parents (bit 0) and children (bit 1).
    int TypeChoices() const;

    CPersonImageObjectDiagram* ImageBox(std::size_t i) const {
        return static_cast<CPersonImageObjectDiagram*>(m_arrBoxes[i].get());
    }

    int m_nMaxConnectorLevel = 0;
    int m_nBuildCount = 0;
    int m_nGraphicWidth = 0;
    int m_nGraphicHeight = 0;
    int m_nPhotos = 1;
    std::wstring m_strFontName;
    int m_bPlaceholder = 0;
    int m_nTileSet = 0;
    const CBgTiles* m_pTileSet = nullptr;
    Frame m_background; // the tile repeated over the page (its inner rectangle unused)
    Frame m_cell;
    Frame m_titleFrame;
    Frame m_emblem;
    std::wstring m_strChartPicture;
    gfx::Size m_chartPictureSize;
    CPersonImageObjectDiagram m_titleBox;
    int m_nPageAreaWidth = 0;
    int m_nPageAreaHeight = 0;
    int m_nTargetWidth = 0;
    int m_nTargetHeight = 0;
    int m_nMinFontSize = 40;
    int m_bFitToPage = 1;
    int m_bKeepPages = 0;
    int m_nPageMarginX = 0;
    int m_nPageMarginY = 0;
    int m_nMinBoxHeight = 0;

private:
    CDatabaseSystemFamily* Reference() const;
    // The layout steps after the page rectangles (shared by RecalcLayout and PrepareOutput).
    void PlaceBoxes(CReportDevice& dc);
    std::wstring TextFace() const;
    std::wstring TitleFace() const;
    // Draws a picture file into rect: fitted (aspect kept, centred) or at its own size from the
    // top left corner; false when it could not be drawn.
    bool DrawFrame(gfx::IDrawingSurface& surface, const std::wstring& path, gfx::Size size,
                   const gfx::Rect& rect, bool fit);
    void DrawBackground(CReportDevice& dc, const gfx::Rect& area);
    void SetMarginsFrom(int width, int height);

    struct Backup {
        int fitToPage = 1, minFont = 40, targetW = 0, targetH = 0, areaW = 0, areaH = 0, minBoxHeight = 0;
        double scale = 1.0;
        int boxW = 0, boxH = 0, graphicW = 0, graphicH = 0, boxesTop = 0, boxesLeft = 0, gapX = 0, gapY = 0;
        int marginX = 0, marginY = 0;
        gfx::Rect titleInner, emblemInner;
    } m_backup;
};
