#pragma once
// The illustrated graphic on one A4 page, without the window: a background picture of the
// reference database whose position table marks the place of the main person and of each
// ancestor by Sosa number (1 the main person, 2n the father and 2n + 1 the mother of n); on each
// place a box with the person's photo (or the silhouette), names, Sosa number and birth and death
// lines, all boxes at one common font size. No connectors, header or footer: the lines between
// the places belong to the picture.

#include <memory>
#include <string>
#include <vector>

#include "charts/core/IllustratedBoxes.h"
#include "model/reference/CBgImagePosition.h"
#include "reports/core/CReportViewBase.h"

class CBgImage;
class CDatabaseSystemFamily;
class CDiagramOptions;

class CDiagramIllustrView : public CReportViewBase {
public:
    explicit CDiagramIllustrView(IReportDocument* document);
    ~CDiagramIllustrView() override;

    // CReportViewBase.
    void CreateFonts(CReportDevice&) override {}
    void RemoveAllObjects() override {}
    void Refresh() override;
    bool SetReportType(int type, bool showOptions) override;
    bool CreatePersonReport(CReportDevice& dc, CPrintInfo* info, int type) override;
    void ResetObjects() override;
    void OnRecalcPreview(CReportDevice& dc, int kind) override;
    bool OnGetHelp(std::wstring* topic) override;
    void CalcPageRects(CReportDevice& dc, CPrintInfo* info) override;
    void PrepareOutput(CReportDevice& dc, gfx::Rect* rect, int flag) override;
    void RecalcLayout(CReportDevice& dc, CPrintInfo* info, int redraw, int recalcPrintable) override;
    void StoreOptions() override;
    void LoadOptions() override;
    void SaveLayoutState() override;
    void RestoreLayoutState() override;
    bool GetExportPicture(gfx::Rect* rect, std::wstring* refusal) override;
    void OnDraw(CReportDevice& dc) override;

    // Loads the chosen background's positions, builds the boxes and lays them out; false without
    // a print information.
    bool PrepareDiagram(CReportDevice& dc, CPrintInfo* info, int type);
    // Takes the chosen background: its picture file (emptied when missing) and its title. An index
    // outside the list counts as no background.
    void SelectBackgroundImage();
    // The position record of a Sosa text; null when the picture has no place for it.
    const CBgImagePosition* FindPosition(const std::wstring& sosa) const;
    // The box rectangle of a position on a picture drawn at scale.
    static gfx::Rect ScalePosition(const CBgImagePosition& position, double scale);
    // The size of the background picture; (0, 0) without one.
    gfx::Size BackgroundSize() const;

    CDatabaseSystemFamily* Reference() const;

    const CDiagramOptions* m_pDiagramOptions = nullptr;
    std::vector<std::unique_ptr<CPersonObjectDiagramIllustr>> m_arrBoxes;
    std::vector<CBgImagePosition> m_arrPositions;
    int m_nPhotos = 1;
    std::wstring m_strFontName;
    int m_nBgImage = -1;
    std::wstring m_strBgPicturePath;
    std::wstring m_strBgTitle;
    std::wstring m_strPositionTable;
    int m_bPlaceholder = 0;
    int m_nMinFontSize = 20;
    int m_nSavedMinFontSize = 20;

private:
    bool BuildDiagram();
    void BuildBoxes();
    void CreateAncestorBoxes(CPersonObjectDiagramIllustr* box, long long sosa, int depth);
    CPersonObjectDiagramIllustr* CreateBox(CPerson* person, long long sosa);
    void RemoveAllBoxes() { m_arrBoxes.clear(); }
    // The face of the box texts (the option Font).
    std::wstring Face() const;
    // The background's scale and the top left of the drawn picture in the body.
    double PictureScale(gfx::Point* origin) const;
    // The longest line of ancestors above the person, at most limit.
    int AncestorDepth(CPerson* person, int limit);
    // Lays every placed box out at scale, then all at the smallest size (at least 6).
    void FitBoxes(CReportDevice& dc, double scale, int startSize);
};
