#pragma once
// The base of every report and chart view, without the window: the text-style fonts and colours of
// the settings, the page geometry (printable rectangle, page, header, footer and body rectangles
// with a 2 mm margin), the header of up to three centred lines, the footer "page n of m", the page
// frame, the paper size, the zoom, the answers to the preview's recalculation, the framework's
// printing steps and the RTF export. The derived views build and lay out their content and draw a
// page; the window classes of reports/ show, print, preview and export them.

#include <functional>
#include <string>
#include <vector>

#include "platform/graphics/FontSpec.h"
#include "platform/graphics/Geometry.h"
#include "reports/core/CPrintInfo.h"
#include "reports/core/CReportDevice.h"
#include "reports/core/IReportDocument.h"

class CFamily;
class CPerson;
class CReportOptions;
class CTriboraOptions;
struct TextStyle;

class CReportViewBase {
public:
    // The presentation kinds.
    enum : int {
        KIND_TEXT_REPORT = 0,
        KIND_CHART = 1,
        KIND_ILLUSTRATED_A4 = 2,
        KIND_STATISTICS = 3,
        KIND_ILLUSTRATED_LARGE = 10,
    };

    explicit CReportViewBase(IReportDocument* document);
    virtual ~CReportViewBase();
    CReportViewBase(const CReportViewBase&) = delete;
    CReportViewBase& operator=(const CReportViewBase&) = delete;

    // The window's repaint, called by Refresh; none while the view has no window.
    void SetInvalidateHandler(std::function<void()> handler) { m_invalidate = std::move(handler); }
    IReportDocument* GetDocument() const { return m_pDoc; }

    // Operations that the derived views replace.
    virtual void CreateFonts(CReportDevice& dc);
    virtual void RemoveAllObjects();
    virtual void GetStyleColors(int style, int* text, int* back) const;
    virtual void SetCanUpdate(int canUpdate) { m_bCanUpdate = canUpdate; }
    virtual void Refresh();
    virtual bool SetReportType(int type, bool showOptions);
    virtual bool CreatePersonReport(CReportDevice& dc, CPrintInfo* info, int type);
    virtual void ResetObjects();
    virtual void OnRecalcPreview(CReportDevice& dc, int kind);
    // The help reference of the view; false (and an empty topic) in the base.
    virtual bool OnGetHelp(std::wstring* topic);
    virtual void CalcPrintableRect(CReportDevice& dc, CPrintInfo* info, bool printing);
    virtual void CalcPageRects(CReportDevice& dc, CPrintInfo* info);
    virtual void CalcHeaderRect(CReportDevice& dc, gfx::Rect* rect);
    virtual void DrawHeader(CReportDevice& dc);
    virtual void CalcFooterRect(CReportDevice& dc, gfx::Rect* rect, CPrintInfo* info);
    virtual void DrawFooter(CReportDevice& dc);
    virtual void PrepareOutput(CReportDevice& dc, gfx::Rect* rect, int flag);
    virtual void RecalcLayout(CReportDevice& dc, CPrintInfo* info, int a, int b);
    virtual void DrawPageFrame(CReportDevice& dc, CPrintInfo* info);
    virtual void StoreOptions();
    virtual void GetPaperSize(int orientation, int* w, int* h, double* wPt, double* hPt) const;
    virtual int GetReportType() const { return m_nReportType; }
    virtual void LoadOptions();
    virtual void SetZoom(int percent);
    virtual void InitMetrics();
    // Fills the five parts of an RTF document; the paper width in twips.
    virtual int BuildRtfParts(std::wstring* fontTable, std::wstring* colorTable, std::wstring* header,
                              std::wstring* objects, std::wstring* footer);
    virtual void GetStyleFont(int style, int* size, int* bold, int* italic, int* underline) const;
    virtual void BuildRtfFooter(std::wstring* footer);
    virtual void BuildRtfColorTable(std::wstring* colors);
    virtual void SaveLayoutState();
    virtual void RestoreLayoutState();
    virtual gfx::Size GetPrintableSize(const CReportDevice& dc) const;
    // The one picture a picture export makes of this view, instead of one per page: false for a
    // view that exports its pages (the default). A view that cannot be exported now returns true
    // with the reason in refusal.
    virtual bool GetExportPicture(gfx::Rect* rect, std::wstring* refusal) {
        (void)rect;
        (void)refusal;
        return false;
    }
    // A view may paginate a long report in steps, so that the preview shows the first pages while
    // the rest is laid out: false while pages remain to be placed (m_nPages counts those placed).
    virtual bool IsLayoutComplete() const { return true; }
    // Places up to the given number of paragraphs more (all for -1) with the device of the layout;
    // true while pages remain.
    virtual bool ContinueLayout(CReportDevice&, CPrintInfo*, int) { return false; }

    // The framework's steps of drawing and printing.
    virtual void OnDraw(CReportDevice& dc);
    virtual void OnPrepareDC(CReportDevice& dc, CPrintInfo* info);
    virtual void OnBeginPrinting(CReportDevice& dc, CPrintInfo* info);
    virtual void OnPrint(CReportDevice& dc, CPrintInfo* info);
    virtual void OnEndPrinting(CReportDevice& dc, CPrintInfo* info);

    // The whole RTF document; text sizes of the footer are taken with measurer at the screen's
    // resolution, as RTF readers lay out for the screen.
    std::string BuildRtfDocument(const gfx::ITextMeasurer& measurer, int screenDpiX, int screenDpiY);
    // Writes the RTF document to path (to a temporary file first, so an old file stays whole when
    // writing fails); on failure message 90 with the path and false.
    bool ExportRtfToFile(const std::wstring& path, const gfx::ITextMeasurer& measurer, int screenDpiX,
                         int screenDpiY);

    // A font for a text style of the settings.
    static gfx::FontSpec MakeStyleFont(const TextStyle& style, int pitchAndFamily = gfx::kFamilySwiss);
    // The settings' value Print/Orient (1 portrait, 2 landscape); 1 without settings.
    int GetSettingsOrientation() const;

    // Members, as the derived views and the window classes use them.
    std::vector<gfx::FontSpec> m_arrFonts;
    int m_nReportType = -1;
    int m_bRecalcOnly = 0;
    IReportDocument* m_pDoc = nullptr;
    CFamily* m_pFamily = nullptr;
    const CTriboraOptions* m_pOptions = nullptr;
    const CReportOptions* m_pReportOptions = nullptr;
    int m_bClipToDrawRect = 0;
    CReportDevice* m_pPreviewDC = nullptr;
    CPrintInfo* m_pPreviewInfo = nullptr;
    CPerson* m_pRootPerson = nullptr;
    // Pixels per inch of the device this view prepared last; the layouts read them where they have
    // no device at hand.
    int m_nLayoutDpiX = 300;
    int m_nLayoutDpiY = 300;
    int m_nCurPage = 0;
    int m_nPages = 0;
    int m_nPagesAcross = 1;
    int m_nPagesDown = 1;
    gfx::Rect m_rcPage;
    gfx::Rect m_rcHeader;
    gfx::Rect m_rcFooter;
    gfx::Rect m_rcBody;
    gfx::Rect m_rcText;
    gfx::Rect m_rcPicture;
    std::wstring m_strTitle;
    std::wstring m_strSubtitle;
    std::wstring m_strSubtitle2;
    std::wstring m_strPageFormat;
    int m_nOrientation = 1;
    int m_nGenerationsEachWay = 0;
    int m_nTextReportValue = 0; // used by the text reports
    int m_bOrientationChangeable = 1;
    int m_nForcedOrientation = -1;
    int m_nReserved = 1;
    int m_bShowUnknown = 0;
    std::wstring m_strPicturePath;
    std::wstring m_strRtfPath;
    std::wstring m_strPdfPath;
    int m_nZoom = 100;
    int m_nPresentationKind = KIND_TEXT_REPORT;
    int m_bBusy = 0;
    gfx::Rect m_rcOutput;
    int m_bDrawFailed = 0;
    int m_bCanUpdate = 1;

protected:
    // Takes the document, family and settings from the document again.
    void RefreshDocumentPointers();
    // The view's choices go into the settings through the document (which tells the windows that
    // show them); nothing without settings.
    void ChangeOptions(const std::function<void(CTriboraOptions&)>& change);
    // The screen resolution of the RTF export running (the size of its pictures).
    int RtfDpiX() const { return m_nRtfDpiX; }
    int RtfDpiY() const { return m_nRtfDpiY; }

private:
    struct LayoutBackup {
        int nCurPage = 0;
        int nPages = 0;
        int nPagesDown = 0;
        int nPagesAcross = 0;
        gfx::Rect rcPage, rcHeader, rcFooter, rcBody, rcOutput;
        int nDpiX = 0;
        int nDpiY = 0;
    } m_layoutBackup;
    std::function<void()> m_invalidate;
    // The measurer and screen resolution of the RTF export running.
    const gfx::ITextMeasurer* m_pRtfMeasurer = nullptr;
    int m_nRtfDpiX = 96;
    int m_nRtfDpiY = 96;
};
