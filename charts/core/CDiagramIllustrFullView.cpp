/*
 * Lays out and draws a family chart as one graphic, with tile pictures framing the boxes, the
 * title and an emblem. SetReportType settles the options and loads the tiles; PrepareIllustrated
 * builds the boxes; RecalcLayout or PrepareOutput then sets the page rectangles, places the boxes
 * and lets LayoutPages measure, scale and centre them. OnDraw paints from those stored results
 * without laying anything out. The order matters: the title and emblem rectangles need the tile
 * frames, the measuring needs the fonts, and the drawing needs the scale and target size of the
 * latest layout.
 */
#include "charts/core/CDiagramIllustrFullView.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "session/settings/CDiagramOptions.h"
#include "session/settings/CTriboraOptions.h"
#include "charts/core/ChartOptions.h"
#include "charts/core/IChartServices.h"
#include "charts/core/IllustratedOptions.h"
#include "model/attachments/CMedia.h"
#include "model/attachments/CMultimedia.h"
#include "model/family/CFamily.h"
#include "model/persons/CPerson.h"
#include "model/reference/CDatabaseSystemFamily.h"
#include "platform/core/Registry.h"
#include "platform/core/UserInterface.h"
#include "platform/loc/Localization.h"
#include "platform/loc/MessageBoxes.h"
#include "reports/core/CReportDevice.h"
#include "reports/core/PageUnits.h"
#include "reports/core/ReportFormat.h"
#include "resources/texts/TextIds.h"
#include "charts/core/ChartCommon.h"

namespace {

using chart_common::kBirthEvent;
using chart_common::kDeathEvent;
using chart_common::RoundToInt;
using chart_common::Ref;

constexpr int kChartPictureKind = 11; // the referenced object kind of the family chart

// The common filter of layout and drawing. PlaceBoxes empties the rectangles before placing, so a
// box the tree walk does not reach fails this test and is neither measured nor drawn.
bool Shown(const CPersonObjectDiagram& b) {
    return b.m_pPerson && b.IsVisible() && !b.m_rcBox.IsEmpty();
}

} // namespace

// Joins a tile's record with its picture file. A missing or unreadable picture leaves the path
// empty, yet the frame still gets a size, so the layout works without the image. A null record
// gives a frame with null info, which the layout takes as "no frame".
CDiagramIllustrFullView::Frame CDiagramIllustrFullView::MakeTileFrame(const CBgTileInfo* info) {
    CDiagramIllustrFullView::Frame frame;
    frame.info = info;
    if (!info)
        return frame;
    if (IsUsablePictureFile(info->m_strPicturePath)) {
        const gfx::Size size = IllustratedPictureSize(info->m_strPicturePath);
        if (size.cx > 0 && size.cy > 0) {
            frame.picture = info->m_strPicturePath;
            frame.size = size;
        }
    }
    frame.inner =
        gfx::Rect{info->m_nX, info->m_nY, info->m_nX + info->m_nWidth, info->m_nY + info->m_nHeight};
    // Without a picture the size is the inner area plus the same margin on both sides: an x of 10
    // and a width of 200 give 220.
    if (frame.size.cx <= 0)
        frame.size.cx = info->m_nWidth + 2 * info->m_nX;
    if (frame.size.cy <= 0)
        frame.size.cy = info->m_nHeight + 2 * info->m_nY;
    return frame;
}

CDiagramIllustrFullView::CDiagramIllustrFullView(IReportDocument* document) : CDiagramView(document) {
    m_nPresentationKind = KIND_ILLUSTRATED_LARGE;
    m_bDrawConnectors = 1;
    m_dScale = 1.0;
    LoadOptions();
    // Needs the options loaded just before. Arrangement 1 sets it whatever the direction;
    // arrangement 0 sets it only with direction 0.
    m_bUpward = (m_bVertical == 1 || (m_bVertical == 0 && m_bMirror == 0)) ? 1 : 0;
    InitMetrics();
}

// The options are stored when the dialog is confirmed: a window may be destroyed after the
// document it showed, so the destructor touches no settings.
CDiagramIllustrFullView::~CDiagramIllustrFullView() = default;

CDatabaseSystemFamily* CDiagramIllustrFullView::Reference() const {
    return m_pDoc ? m_pDoc->GetReferenceDatabase() : nullptr;
}

void CDiagramIllustrFullView::InitMetrics() {
    CDiagramView::InitMetrics();
    m_nBuildCount = 0;
    m_nPageMarginX = m_nPageMarginY = 0;
}

// Gathers the options from three places: the shared chart fields, the document's settings and the
// illustrated fields. Without m_pOptions the photos, font and placeholder keep their present
// values. The report type is overwritten too, which is why SetReportType corrects it after this
// call.
void CDiagramIllustrFullView::LoadOptions() {
    const ChartOptionFields& f = GetChartOptionFields();
    m_bAllGenerations = f.m_bAllGenerations;
    m_bVertical = f.m_nArrangement;
    m_bMirror = f.m_nDirection;
    m_bNoPartners = f.m_nPartners;
    // These two are fixed for this chart and are not read from the stored options.
    m_bThreeGenerations = 0;
    m_nDenseBoxes = 1;
    if (m_pOptions) {
        const CDiagramIllustrOptions& o = m_pOptions->m_DiagramIllustrOptions;
        m_nPhotos = o.m_bPhotos;
        m_strFontName = o.m_strFont;
        m_bPlaceholder = o.m_bFantom;
    }
    m_bPictures = m_nPhotos;
    m_nTileSet = GetIllustratedOptionFields().m_nTileSet;
    m_nReportType = GetIllustratedOptionFields().m_nChartType;
    m_nZoom = 100;
}

// The counterpart of LoadOptions, field for field; an option added to one has to be added to the
// other. SetReportType calls it once the dialog is confirmed, so a cancelled dialog stores
// nothing.
void CDiagramIllustrFullView::StoreOptions() {
    ChartOptionFields& f = GetChartOptionFields();
    f.m_bAllGenerations = m_bAllGenerations;
    f.m_nArrangement = m_bVertical;
    f.m_nDirection = m_bMirror;
    f.m_nPartners = m_bNoPartners;
    ChangeOptions([this](CTriboraOptions& options) {
        CDiagramIllustrOptions& o = options.m_DiagramIllustrOptions;
        o.m_bPhotos = m_nPhotos;
        o.m_strFont = m_strFontName;
        o.m_bFantom = m_bPlaceholder;
    });
    GetIllustratedOptionFields().m_nTileSet = m_nTileSet;
    GetIllustratedOptionFields().m_nChartType = m_nReportType;
}

// A bit mask of what the root person allows: 1 for parents, 2 for children, so 3 means both and 0
// means no relatives, no person or no family.
int CDiagramIllustrFullView::TypeChoices() const {
    if (!m_pFamily || !m_pRootPerson)
        return 0;
    const int parents = m_pFamily->HasLegitimateParents(m_pRootPerson) ? 1 : 0;
    const int children = m_pFamily->HasChildren(m_pRootPerson) ? 2 : 0;
    return parents | children;
}

// The type passed in is ignored. The stored type is used instead, forced to ancestors when there
// are only parents and to descendants when there are only children; with both, the stored choice
// stands.
bool CDiagramIllustrFullView::SetReportType(int, bool showOptions) {
    RefreshDocumentPointers();
    m_pDiagramOptions = m_pOptions ? &m_pOptions->m_DiagramOptions : nullptr;
    m_nPresentationKind = KIND_ILLUSTRATED_LARGE;
    LoadOptions();
    m_pFamily = m_pDoc ? m_pDoc->GetFamily() : nullptr;
    m_pRootPerson = m_pDoc ? m_pDoc->GetSelectedPerson() : nullptr;
    const int choices = TypeChoices();
    if (choices == 1)
        m_nReportType = CHART_ANCESTORS;
    else if (choices == 2)
        m_nReportType = CHART_DESCENDANTS;
    // The title text depends on the report type, so it is built after the type has been settled.
    BuildTitle();
    if (!showOptions) {
        if (m_nTileSet)
            LoadTileSet(m_nTileSet);
        LoadChartPicture();
        return true;
    }
    if (choices == 0) {
        const std::wstring name =
            m_pRootPerson ? m_pDoc->GetPersonDisplayName(m_pRootPerson, false, false) : std::wstring();
        ShowMessageBox(MB_ICONINFORMATION, FormatReportTextId(TextId::IllustratedNoRelatives, {name}));
        return false;
    }
    IChartServices* services = TRegistry<IChartServices>::Get();
    if (!services)
        return false;
    // The dialog works on this local copy. The fields are copied back only after it is confirmed,
    // so cancelling leaves the view with the options loaded above.
    CDiagramIllustrFullOptionsController dialog(m_nReportType, m_pDoc, Reference());
    dialog.m_strTitle = m_strTitle;
    dialog.m_bAllGenerations = m_bAllGenerations;
    dialog.m_nArrangement = m_bVertical;
    dialog.m_nDirection = m_bMirror;
    dialog.m_nPhotos = m_nPhotos;
    dialog.m_strFontName = m_strFontName;
    dialog.m_bPlaceholder = m_bPlaceholder;
    dialog.m_nTileSet = m_nTileSet;
    dialog.m_nTypeChoices = choices;
    if (!services->RunIllustratedFullOptions(dialog))
        return false;
    m_strTitle = dialog.m_strTitle;
    m_bAllGenerations = dialog.m_bAllGenerations;
    m_bVertical = dialog.m_nArrangement;
    m_bMirror = dialog.m_nDirection;
    m_nPhotos = dialog.m_nPhotos;
    m_bPictures = m_nPhotos;
    m_nTileSet = dialog.m_nTileSet;
    m_strFontName = dialog.m_strFontName;
    m_bPlaceholder = dialog.m_bPlaceholder;
    m_nReportType = dialog.m_nChartType;
    // Follows the copying back of the title, because LoadTileSet puts m_strTitle into the title
    // box.
    LoadTileSet(m_nTileSet);
    LoadChartPicture();
    StoreOptions();
    return true;
}

// Picks the title text by report type and fills in the selected person's name. Any other type
// gives an empty title, which the layout and the drawing take as "no title text".
void CDiagramIllustrFullView::BuildTitle() {
    CPerson* selected = m_pDoc ? m_pDoc->GetSelectedPerson() : nullptr;
    const std::wstring name = selected ? m_pDoc->GetPersonDisplayName(selected, true, false) : std::wstring();
    int id = 0;
    if (m_nReportType == CHART_ANCESTORS)
        id = 3005;
    else if (m_nReportType == CHART_DESCENDANTS)
        id = 3006;
    else if (m_nReportType == CHART_BOTH)
        id = 3065;
    m_strTitle = id ? FormatReportTextId(id, {name}) : std::wstring();
    m_titleBox.m_strFirst = m_strTitle;
}

void CDiagramIllustrFullView::Refresh() {
    CDiagramView::Refresh();
}

bool CDiagramIllustrFullView::OnGetHelp(std::wstring* topic) {
    if (topic)
        *topic = LoadLocalizedString(TextId::IllustratedHelpTopic);
    return true;
}

void CDiagramIllustrFullView::LoadTileSet(int id) {
    CDatabaseSystemFamily* reference = Reference();
    const CBgTiles* tiles = reference ? reference->GetBgTiles(id) : nullptr;
    // An unknown set leaves the earlier tiles and frames as they were. Past this point the
    // reference database is known to exist, since the tiles came from it.
    if (!tiles)
        return;
    // This pointer and the info pointers in the frames refer to records obtained from the
    // reference database; the view does not own them.
    m_pTileSet = tiles;
    m_background = Frame{};
    if (IsUsablePictureFile(tiles->m_strBackgroundPath)) {
        const gfx::Size size = IllustratedPictureSize(tiles->m_strBackgroundPath);
        if (size.cx > 0 && size.cy > 0) {
            // Path and size are set together, so a background with a path has a positive size.
            // DrawBackground steps by that size.
            m_background.picture = tiles->m_strBackgroundPath;
            m_background.size = size;
        }
    }
    m_cell = MakeTileFrame(reference->GetBgTileInfo(tiles->m_nCellID));
    m_titleFrame = MakeTileFrame(reference->GetBgTileInfo(tiles->m_nTitleID));
    m_emblem = MakeTileFrame(reference->GetBgTileInfo(tiles->m_nEmblemID));
    if (m_titleFrame.info) {
        m_titleBox.m_rcInner = m_titleFrame.inner;
        m_titleBox.m_bBoldFirst = 1;
        m_titleBox.m_bKeepTextColor = 1;
        m_titleBox.m_bEllipsis = 0;
        m_titleBox.m_bShowPicture = 0;
        m_titleBox.m_strFirst = m_strTitle;
    }
}

// Takes the first media object of the chart picture kind. The old path and size are cleared first,
// so a family without a usable picture does not keep the previous one.
void CDiagramIllustrFullView::LoadChartPicture() {
    if (!m_pFamily && m_pDoc)
        m_pFamily = m_pDoc->GetFamily();
    m_strChartPicture.clear();
    m_chartPictureSize = gfx::Size{};
    if (!m_pFamily)
        return;
    IFamilyGroup::ObjectArray media;
    m_pFamily->m_Multimedia.GetMediaOfObjectType(kChartPictureKind, media);
    const std::wstring link =
        media.empty() ? std::wstring() : static_cast<const CMedia*>(media.front())->GetLink();
    if (!IsUsablePictureFile(link))
        return;
    const gfx::Size size = IllustratedPictureSize(link);
    if (size.cx > 0 && size.cy > 0) {
        m_strChartPicture = link;
        m_chartPictureSize = size;
    }
}

// The casts to CPersonImageObjectDiagram in SetBoxCaption and SetBoxPicture rely on the boxes
// being made here.
std::unique_ptr<CPersonObjectDiagram> CDiagramIllustrFullView::NewBox() {
    return std::make_unique<CPersonImageObjectDiagram>();
}

void CDiagramIllustrFullView::SetBoxCaption(CPerson* person, CPersonObjectDiagram* box) {
    if (!m_pFamily)
        return;
    auto* b = static_cast<CPersonImageObjectDiagram*>(box);
    SetIllustratedBoxTexts(*b, *m_pFamily, *person, person->GetSosaLabel(),
                           PersonEvent(kBirthEvent, person->m_nID), PersonEvent(kDeathEvent, person->m_nID));
}

void CDiagramIllustrFullView::SetBoxPicture(CPerson* person, CPersonObjectDiagram* box) {
    if (!m_pFamily)
        return;
    SetIllustratedBoxPicture(*static_cast<CPersonImageObjectDiagram*>(box), *m_pFamily, *person, m_nPhotos,
                             m_bPlaceholder);
}

// The face in the settings wins over the view's own m_strFontName, which serves when there are no
// settings.
std::wstring CDiagramIllustrFullView::TextFace() const {
    return m_pOptions ? m_pOptions->m_DiagramIllustrOptions.m_strFont : m_strFontName;
}

std::wstring CDiagramIllustrFullView::TitleFace() const {
    return m_pDiagramOptions ? m_pDiagramOptions->m_Styles[CDiagramOptions::TITLE].strName
                             : std::wstring(L"Tahoma");
}

// --- Building and layout ------------------------------------------------------------------------

bool CDiagramIllustrFullView::CreatePersonReport(CReportDevice& dc, CPrintInfo* info, int) {
    return PrepareIllustrated(dc, info, true);
}

// Either lays out the existing boxes again, when m_bRecalcOnly is set, or builds them anew. With
// keepPages the layout stops after measuring, which leaves the size of the graphic known but no
// final positions; OnBeginPrinting follows with a second, complete layout.
bool CDiagramIllustrFullView::PrepareIllustrated(CReportDevice& dc, CPrintInfo* info, bool keepPages) {
    // OnDraw returns at once while this is set, so a paint that arrives in the middle does not see
    // half-built boxes.
    m_bBusy = 1;
    if (m_bRecalcOnly) {
        RecalcLayout(dc, info, 1, 1);
        m_bRecalcOnly = 0;
    } else {
        RefreshDocumentPointers();
        m_pDiagramOptions = m_pOptions ? &m_pOptions->m_DiagramOptions : nullptr;
        if (BuildDiagram(m_nReportType)) {
            ++m_nBuildCount;
            CreateFonts(dc);
            m_bKeepPages = keepPages ? 1 : 0;
            RecalcLayout(dc, info, keepPages ? 0 : 1, 1);
            m_bKeepPages = 0;
        }
    }
    m_bBusy = 0;
    return true;
}

// Both values are totals for two sides, as the page is deflated by half of each: a width of 2000
// gives 200, so 100 on the left and 100 on the right.
void CDiagramIllustrFullView::SetMarginsFrom(int width, int height) {
    m_nPageMarginX = RoundToInt(width * 0.1);
    m_nPageMarginY = RoundToInt(height * 0.05);
}

// Finds the drawable area from the given print info, else from the one kept for the preview, else
// from the whole device. Header and footer only get their sizes here, at the page's top left
// corner; LayoutPages puts them in their final places.
void CDiagramIllustrFullView::CalcPageRects(CReportDevice& dc, CPrintInfo* info) {
    CPrintInfo* pageInfo = info ? info : m_pPreviewInfo;
    gfx::Rect drawn{0, 0, dc.Caps().horzRes, dc.Caps().vertRes};
    if (pageInfo) {
        if (pageInfo->m_rectDraw.IsEmpty())
            CalcPrintableRect(dc, pageInfo, !pageInfo->m_bPreview);
        drawn = pageInfo->m_rectDraw;
    }
    m_nTargetWidth = drawn.Width();
    m_nTargetHeight = drawn.Height();
    m_rcPage = drawn.Deflated(m_nPageMarginX / 2, m_nPageMarginY / 2);
    m_rcHeader = gfx::Rect{m_rcPage.left, m_rcPage.top, m_rcPage.left, m_rcPage.top};
    CalcHeaderRect(dc, &m_rcHeader);
    m_rcFooter = gfx::Rect{m_rcPage.left, m_rcPage.top, m_rcPage.left, m_rcPage.top};
    CalcFooterRect(dc, &m_rcFooter, pageInfo);
    // The body is the whole page: title and emblem are not cut off it but counted in the height of
    // the graphic.
    m_rcBody = m_rcPage;
}

// The same rectangles as in CalcPageRects, but for a size given by the caller, with the origin at
// 0, 0 and no print info.
void CDiagramIllustrFullView::SetOutputSize(CReportDevice& dc, int width, int height) {
    m_nTargetWidth = width;
    m_nTargetHeight = height;
    m_rcPage = gfx::Rect{0, 0, width, height}.Deflated(m_nPageMarginX / 2, m_nPageMarginY / 2);
    m_rcHeader = gfx::Rect{m_rcPage.left, m_rcPage.top, m_rcPage.left, m_rcPage.top};
    CalcHeaderRect(dc, &m_rcHeader);
    m_rcFooter = gfx::Rect{m_rcPage.left, m_rcPage.top, m_rcPage.left, m_rcPage.top};
    CalcFooterRect(dc, &m_rcFooter, nullptr);
    m_rcBody = m_rcPage;
}

// A title tile dictates the size. Without one the text is measured in the first font, so the fonts
// have to exist by then; with neither, the rectangle stays empty.
void CDiagramIllustrFullView::CalcHeaderRect(CReportDevice& dc, gfx::Rect* rect) {
    gfx::Size size;
    if (m_titleFrame.info)
        size = m_titleFrame.size;
    else if (!m_strTitle.empty() && !m_arrFonts.empty())
        size = dc.TextExtent(m_arrFonts[0], m_strTitle);
    rect->right = rect->left + size.cx;
    rect->bottom = rect->top + size.cy;
}

void CDiagramIllustrFullView::CalcFooterRect(CReportDevice&, gfx::Rect* rect, CPrintInfo*) {
    rect->right = rect->left + m_emblem.size.cx;
    rect->bottom = rect->top + m_emblem.size.cy;
}

void CDiagramIllustrFullView::PlaceBoxes(CReportDevice& dc) {
    // The distances are in tenths of a millimetre: 5 mm across and 10 mm down, which is 50 and 100
    // pixels at 254 dpi.
    m_nGapX = TenthMmToPixels(dc.DpiX(), 50);
    m_nGapY = TenthMmToPixels(dc.DpiY(), 100);
    const CBgTileInfo* c = m_cell.info;
    // Four x, y pairs in the order top, right, bottom, left: the points of the cell where
    // connectors attach. They are zero without a cell tile.
    const std::array<int, 8> points =
        c ? std::array<int, 8>{c->m_nXT, c->m_nYT, c->m_nXR, c->m_nYR, c->m_nXB, c->m_nYB, c->m_nXL, c->m_nYL}
          : std::array<int, 8>{};
    for (std::size_t i = 0; i < m_arrBoxes.size(); ++i) {
        CPersonImageObjectDiagram* box = ImageBox(i);
        box->m_rcBox = gfx::Rect{};
        box->m_nLayoutDpiY = m_nLayoutDpiY;
        box->SetCellGeometry(m_cell.inner, m_cell.size.cx, m_cell.size.cy, points);
        box->m_nLevel = box->m_nGeneration;
    }
    for (auto& connector : m_arrConnectors)
        if (!connector->IsCouple()) {
            connector->m_nLanes = 1;
            connector->m_nLane = 1;
        }
    // With photos a box is at least 15 mm high. This counts only in the branch without a cell
    // tile, as a tile sets the height itself.
    m_nMinBoxHeight = m_nPhotos != 0 ? TenthMmToPixels(dc.DpiX(), 150) : 0;
    if (c) {
        m_nBoxWidth = m_cell.size.cx;
        m_nBoxHeight = m_cell.size.cy;
    } else {
        // Without frames the boxes take the size their texts need at the start size.
        int w = 0, h = 0;
        for (std::size_t i = 0; i < m_arrBoxes.size(); ++i) {
            CPersonImageObjectDiagram* box = ImageBox(i);
            if (!box->m_pPerson || !box->IsVisible())
                continue;
            box->m_bMeasuring = 1;
            const gfx::Size need =
                box->LayoutTexts(dc, m_rcBody.Offset(-m_rcBody.left, -m_rcBody.top), TextFace(), 1.0, false);
            box->m_bMeasuring = 0;
            // The largest width and the largest height are taken separately and shared by the
            // boxes: needs of 120 x 40 and 90 x 60 give boxes of 120 x 60.
            w = std::max(w, need.cx);
            h = std::max(h, need.cy);
        }
        m_nBoxWidth = std::max(1, w);
        m_nBoxHeight = std::max(std::max(1, h), m_nMinBoxHeight);
        for (std::size_t i = 0; i < m_arrBoxes.size(); ++i) {
            CPersonImageObjectDiagram* box = ImageBox(i);
            const int bw = m_nBoxWidth, bh = m_nBoxHeight;
            // The whole box is its own inner area, with the connection points in the middle of the
            // sides: a box of 120 x 60 gets (60, 0), (120, 30), (60, 60) and (0, 30).
            box->SetCellGeometry(gfx::Rect{0, 0, bw, bh}, bw, bh,
                                 {bw / 2, 0, bw, bh / 2, bw / 2, bh, 0, bh / 2});
            box->m_rcBox = gfx::Rect{};
        }
    }
    for (std::size_t i = 0; i < m_arrBoxes.size(); ++i)
        ImageBox(i)->m_rcBox = gfx::Rect{};
    if (CPersonObjectDiagram* root = RootBox())
        PlaceAlongTree(root);
}

// Lays out for a print or preview page. With null info only the page counters are reset to 1, and
// a chart without boxes still gets its page rectangles.
void CDiagramIllustrFullView::RecalcLayout(CReportDevice& dc, CPrintInfo* info, int, int) {
    m_nCurPage = m_nPages = m_nPagesAcross = m_nPagesDown = 1;
    if (!info)
        return;
    CreateFonts(dc);
    CalcPageRects(dc, info);
    if (!m_pFamily || m_arrBoxes.empty())
        return;
    PlaceBoxes(dc);
    LayoutPages(dc, info, true);
    info->SetMaxPage(static_cast<unsigned>(m_nPages));
}

// Lays out for a free output size. Only the width and height of the rectangle count, not its
// origin. Without fitting, the boxes are centred within the body; with fitting, within the
// graphic's own size.
void CDiagramIllustrFullView::PrepareOutput(CReportDevice& dc, gfx::Rect* rect, int) {
    m_nCurPage = m_nPages = m_nPagesAcross = m_nPagesDown = 1;
    if (!m_pFamily || m_arrBoxes.empty() || !rect)
        return;
    CreateFonts(dc);
    SetOutputSize(dc, rect->Width(), rect->Height());
    PlaceBoxes(dc);
    LayoutPages(dc, nullptr, !m_bFitToPage);
}

// Works in passes: measure the boxes and the whole graphic, stop there if only the size is wanted,
// then place the title, find the scale, place the emblem, centre the boxes and, when fitting,
// scale them. The unscaled sizes have to be known first, because the scale is derived from them.
void CDiagramIllustrFullView::LayoutPages(CReportDevice& dc, CPrintInfo*, bool paginate) {
    const std::wstring face = TextFace();
    m_nMinFontSize = 40;
    // An inside-out rectangle, so that the first shown box replaces all four edges. If no box is
    // shown it is reset to empty below, before its width is used.
    gfx::Rect e{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
    bool any = false;
    for (std::size_t i = 0; i < m_arrBoxes.size(); ++i) {
        CPersonImageObjectDiagram* box = ImageBox(i);
        if (!Shown(*box))
            continue;
        any = true;
        e = gfx::Rect{std::min(e.left, box->m_rcBox.left), std::min(e.top, box->m_rcBox.top),
                      std::max(e.right, box->m_rcBox.right), std::max(e.bottom, box->m_rcBox.bottom)};
        box->m_bMeasuring = 1;
        box->LayoutTexts(dc, box->m_rcInner, face, 1.0, false);
        box->m_bMeasuring = 0;
        // Starts from 40 and can only go down, so it ends at the smallest size a shown box needs;
        // the lower limit is applied after the loop.
        m_nMinFontSize = std::min(m_nMinFontSize, box->m_nFontSize);
    }
    if (!any)
        e = gfx::Rect{};
    m_nMinFontSize = std::max(m_nMinFontSize, kIllustratedMinFontSize);
    int boxesW = e.Width(), boxesH = e.Height();
    // The free strip of 50 mm above the boxes and again below them, 500 pixels at 254 dpi.
    const int band = TenthMmToPixels(dc.DpiY(), 500);
    int titleW = m_rcHeader.Width(), titleH = m_rcHeader.Height();
    int emblemW = m_emblem.size.cx, emblemH = m_emblem.size.cy;
    m_nGraphicWidth = std::max({boxesW, titleW, emblemW});
    // For example a title of 100, two bands of 500, boxes of 800 and an emblem of 200 give a
    // height of 2100.
    m_nGraphicHeight = titleH + band + band + boxesH + emblemH;
    if (m_bKeepPages)
        return;
    // Moves the leftmost box to x 0, which the computation of dx below takes for granted. The top
    // is not moved here; dy subtracts e.top instead.
    if (e.left != 0)
        for (std::size_t i = 0; i < m_arrBoxes.size(); ++i)
            if (Shown(*ImageBox(i)))
                ImageBox(i)->m_rcBox = ImageBox(i)->m_rcBox.Offset(-e.left, 0);
    m_nPages = m_nPagesAcross = m_nPagesDown = 1;
    m_nPageAreaWidth = paginate ? m_rcBody.Width() : m_nGraphicWidth;
    m_nPageAreaHeight = paginate ? m_rcBody.Height() : m_nGraphicHeight;

    // The title at its start size, in its frame.
    m_titleBox.m_strFirst = m_strTitle;
    m_titleBox.m_nFontSize = 80;
    m_titleBox.m_rcBox = gfx::Rect{0, 0, titleW, titleH};
    m_titleBox.m_rcInner = m_titleFrame.info ? m_titleFrame.inner : gfx::Rect{0, 0, titleW, titleH};
    m_titleBox.m_bBoldFirst = 1;
    m_titleBox.m_bMeasuring = 0;
    m_titleBox.m_bShowPicture = 0;
    m_titleBox.m_nLayoutDpiY = m_nLayoutDpiY;
    if (!m_strTitle.empty())
        m_titleBox.LayoutTexts(dc, m_titleBox.m_rcInner, TitleFace(), 1.0, false);

    m_dScale = 1.0;
    if (m_bFitToPage && m_nGraphicWidth > 0 && m_nGraphicHeight > 0) {
        // The tighter direction decides, and the graphic is not enlarged. A body of 1000 x 1400
        // and a graphic of 2000 x 2100 give 0.5 across and 0.67 down, so the scale is 0.5.
        m_dScale = std::min(static_cast<double>(m_rcBody.Height()) / m_nGraphicHeight,
                            static_cast<double>(m_rcBody.Width()) / m_nGraphicWidth);
        if (m_dScale > 1.0)
            m_dScale = 1.0;
        if (m_dScale <= 0.0)
            m_dScale = 1.0;
    }
    const double s = m_dScale;
    if (s != 1.0) {
        titleW = static_cast<int>(titleW * s);
        titleH = static_cast<int>(titleH * s);
    }
    // Centred on the full target width rather than on the body: a title of 400 on a target of 1000
    // starts at 300.
    m_titleBox.m_rcBox.left = (m_nTargetWidth - titleW) / 2;
    m_titleBox.m_rcBox.right = m_titleBox.m_rcBox.left + titleW;
    m_titleBox.m_rcBox.top = m_rcBody.top;
    m_titleBox.m_rcBox.bottom = m_titleBox.m_rcBox.top + titleH;
    m_rcHeader = m_titleBox.m_rcBox;
    if (s != 1.0 && !m_strTitle.empty()) {
        // The cell is scaled before its texts are laid out, so that they are measured against the
        // smaller inner area.
        m_titleBox.ScaleBy(s, 0, 0, true);
        m_titleBox.LayoutTexts(dc, m_titleBox.m_rcInner, TitleFace(), s, false);
        m_titleBox.FitTexts(dc, TitleFace(), m_titleBox.m_nFontSize, s);
    }
    if (s != 1.0) {
        emblemW = static_cast<int>(emblemW * s);
        emblemH = static_cast<int>(emblemH * s);
    }
    // The emblem sits in the bottom right corner of the body, and OnDraw uses this rectangle for
    // both the emblem and the chart picture in it.
    m_rcFooter =
        gfx::Rect{m_rcBody.right - emblemW, m_rcBody.bottom - emblemH, m_rcBody.right, m_rcBody.bottom};
    if (s != 1.0) {
        boxesW = static_cast<int>(boxesW * s);
        boxesH = static_cast<int>(boxesH * s);
    }
    const int dx = (m_nPageAreaWidth - boxesW) / 2 + m_rcBody.left;
    // Half of the height left over goes above the title's share. With an area of 2300, title 100,
    // bands of 500, boxes 800, emblem 200 and a body at 0, the rest is 200, so boxes whose top was
    // 0 start at 100 + 100 + 500 = 700.
    const int dy = (m_nPageAreaHeight - emblemH - titleH - band - band - boxesH) / 2 - e.top + m_rcBody.top +
                   titleH + band;
    m_nBoxesLeft = m_nBoxesTop = INT_MAX;
    for (std::size_t i = 0; i < m_arrBoxes.size(); ++i) {
        CPersonImageObjectDiagram* box = ImageBox(i);
        if (!Shown(*box))
            continue;
        box->m_rcBox = box->m_rcBox.Offset(dx, dy);
        m_nBoxesLeft = std::min(m_nBoxesLeft, box->m_rcBox.left);
        m_nBoxesTop = std::min(m_nBoxesTop, box->m_rcBox.top);
    }
    // Without fitting the boxes keep their size and the texts measured in the first pass.
    if (!m_bFitToPage || !any)
        return;
    // Every box scaled and fitted, then all drawn at the smallest size any of them needs.
    int common = 40;
    for (std::size_t i = 0; i < m_arrBoxes.size(); ++i) {
        CPersonImageObjectDiagram* box = ImageBox(i);
        if (!Shown(*box))
            continue;
        // The boxes are given one common reference corner, the top left of the whole block, so
        // that they are scaled as a group.
        box->ScaleBy(s, m_nBoxesLeft, m_nBoxesTop, false);
        box->LayoutTexts(dc, box->m_rcInner, face, s, false);
        common = std::min(common, box->m_nFontSize);
    }
    m_nMinFontSize = std::max(common, kIllustratedMinFontSize);
    // A second loop is needed because the common size is known only after the last box has been
    // measured.
    for (std::size_t i = 0; i < m_arrBoxes.size(); ++i)
        if (Shown(*ImageBox(i)))
            ImageBox(i)->FitTexts(dc, face, m_nMinFontSize, s);
}

// --- Pages, printing and export -------------------------------------------------------------------

void CDiagramIllustrFullView::GetPaperSize(int, int* w, int* h, double* wPt, double* hPt) const {
    const int width = PixelsToTenthMm(m_nLayoutDpiX, m_nTargetWidth);
    const int height = PixelsToTenthMm(m_nLayoutDpiY, m_nTargetHeight);
    if (w)
        *w = width;
    if (h)
        *h = height;
    if (wPt)
        *wPt = width * 0.28346456692913385;
    if (hPt)
        *hPt = height * 0.28346456692913385;
}

gfx::Size CDiagramIllustrFullView::GetPrintableSize(const CReportDevice&) const {
    return gfx::Size{m_nTargetWidth, m_nTargetHeight};
}

// Lays out twice. The first pass, with the pages kept, builds the boxes and measures the graphic;
// the second places everything. On paper the page is given and the graphic is laid out in it,
// while in the preview the page is derived from the graphic, so its size must be known before the
// page can be.
void CDiagramIllustrFullView::OnBeginPrinting(CReportDevice& dc, CPrintInfo* info) {
    const bool preview = info && info->m_bPreview;
    // Both are kept only for a preview, as plain pointers owned by the caller. OnRecalcPreview
    // lays out again with this info, and CalcPageRects falls back on it.
    m_pPreviewDC = preview ? &dc : nullptr;
    m_pPreviewInfo = preview ? info : nullptr;
    m_nLayoutDpiX = dc.DpiX();
    m_nLayoutDpiY = dc.DpiY();
    m_rcOutput = gfx::Rect{0, 0, dc.Caps().horzRes, dc.Caps().vertRes};
    if (info && !preview) {
        // On paper: the printer's page, the graphic fitted onto it.
        CalcPrintableRect(dc, info, true);
        SetMarginsFrom(info->m_rectDraw.Width(), info->m_rectDraw.Height());
    }
    PrepareIllustrated(dc, info, true);
    OnPrepareDC(dc, info);
    if (preview) {
        // The preview's page holds the graphic at its own size, with the margins.
        SetMarginsFrom(m_nGraphicWidth, m_nGraphicHeight);
        // A graphic 2000 wide gets a margin of 200 and a page of 2200. SetOutputSize takes 100 off
        // each side again, which leaves a body of exactly 2000.
        gfx::Rect page{0, 0, m_nPageMarginX + m_nGraphicWidth, m_nPageMarginY + m_nGraphicHeight};
        info->m_rectDraw = page;
        PrepareOutput(dc, &page, 0);
    } else if (info) {
        RecalcLayout(dc, info, 0, 1);
    }
}

void CDiagramIllustrFullView::OnPrint(CReportDevice& dc, CPrintInfo* info) {
    if (!info)
        return;
    gfx::IDrawingSurface* surface = dc.Surface();
    if (surface)
        surface->Save();
    // The origin and the surface state are put back after drawing, so that one page does not shift
    // or restyle what is drawn next.
    const gfx::Point origin = dc.GetViewportOrigin();
    m_nCurPage = static_cast<int>(info->m_nCurPage);
    if (info->GetMaxPage() != static_cast<unsigned>(m_nPages))
        info->SetMaxPage(static_cast<unsigned>(m_nPages));
    OnDraw(dc);
    dc.SetViewportOrigin(origin);
    if (surface)
        surface->Restore();
}

// Kind 0 refreshes the document data and lays out anew, and kind 1 only lays out. Kind 2 takes the
// face of the text style over into the illustrated options, and does nothing if that face is empty
// or already in use.
void CDiagramIllustrFullView::OnRecalcPreview(CReportDevice& dc, int kind) {
    m_pPreviewDC = &dc;
    if (kind == 0) {
        Refresh();
        OnBeginPrinting(dc, m_pPreviewInfo);
    } else if (kind == 1) {
        OnBeginPrinting(dc, m_pPreviewInfo);
    } else if (kind == 2) {
        const std::wstring face =
            m_pDiagramOptions ? m_pDiagramOptions->m_Styles[CDiagramOptions::TEXT].strName : std::wstring();
        if (m_pOptions && !face.empty() && face != m_pOptions->m_DiagramIllustrOptions.m_strFont) {
            // The view follows the face at once: the settings' hint may lay the preview out anew.
            m_strFontName = face;
            ChangeOptions(
                [&face](CTriboraOptions& options) { options.m_DiagramIllustrOptions.m_strFont = face; });
            OnBeginPrinting(dc, m_pPreviewInfo);
        }
    }
}

bool CDiagramIllustrFullView::GetExportPicture(gfx::Rect* rect, std::wstring* refusal) {
    (void)refusal;
    // The export covers the whole target area, margins included, as the latest layout left it.
    if (rect)
        *rect = gfx::Rect{0, 0, m_nTargetWidth, m_nTargetHeight};
    return true;
}

// Keeps the layout in a single slot, so a second save replaces the first. The boxes and the title
// save their own geometry, so the same boxes have to be there when RestoreLayoutState runs.
void CDiagramIllustrFullView::SaveLayoutState() {
    CReportViewBase::SaveLayoutState();
    // Filled by position: the order has to match the members of Backup. A new layout value belongs
    // here and in RestoreLayoutState.
    m_backup =
        Backup{m_bFitToPage,      m_nMinFontSize,   m_nTargetWidth, m_nTargetHeight,    m_nPageAreaWidth,
               m_nPageAreaHeight, m_nMinBoxHeight,  m_dScale,       m_nBoxWidth,        m_nBoxHeight,
               m_nGraphicWidth,   m_nGraphicHeight, m_nBoxesTop,    m_nBoxesLeft,       m_nGapX,
               m_nGapY,           m_nPageMarginX,   m_nPageMarginY, m_titleFrame.inner, m_emblem.inner};
    m_titleBox.SaveGeometry();
    for (std::size_t i = 0; i < m_arrBoxes.size(); ++i)
        if (ImageBox(i)->m_pPerson)
            ImageBox(i)->SaveGeometry();
}

void CDiagramIllustrFullView::RestoreLayoutState() {
    CReportViewBase::RestoreLayoutState();
    const Backup& b = m_backup;
    m_bFitToPage = b.fitToPage;
    m_nMinFontSize = b.minFont;
    m_nTargetWidth = b.targetW;
    m_nTargetHeight = b.targetH;
    m_nPageAreaWidth = b.areaW;
    m_nPageAreaHeight = b.areaH;
    m_nMinBoxHeight = b.minBoxHeight;
    m_dScale = b.scale;
    m_nBoxWidth = b.boxW;
    m_nBoxHeight = b.boxH;
    m_nGraphicWidth = b.graphicW;
    m_nGraphicHeight = b.graphicH;
    m_nBoxesTop = b.boxesTop;
    m_nBoxesLeft = b.boxesLeft;
    m_nGapX = b.gapX;
    m_nGapY = b.gapY;
    m_nPageMarginX = b.marginX;
    m_nPageMarginY = b.marginY;
    m_titleFrame.inner = b.titleInner;
    m_emblem.inner = b.emblemInner;
    m_titleBox.RestoreGeometry();
    for (std::size_t i = 0; i < m_arrBoxes.size(); ++i)
        if (ImageBox(i)->m_pPerson)
            ImageBox(i)->RestoreGeometry();
}

// Returns false only when the picture could not be drawn; an empty path or rectangle counts as
// success, since there is nothing to draw. With fit the picture is placed within the rectangle,
// otherwise it is drawn at its own size from the top left corner.
bool CDiagramIllustrFullView::DrawFrame(gfx::IDrawingSurface& surface, const std::wstring& path,
                                        gfx::Size size, const gfx::Rect& rect, bool fit) {
    if (path.empty() || rect.IsEmpty())
        return true;
    const gfx::Rect dest = fit ? gfx::PlacePicture(size, rect, true, true)
                               : gfx::Rect{rect.left, rect.top, rect.left + size.cx, rect.top + size.cy};
    return surface.DrawPictureFile(path, dest);
}

void CDiagramIllustrFullView::DrawBackground(CReportDevice& dc, const gfx::Rect& area) {
    gfx::IDrawingSurface& surface = *dc.Surface();
    const gfx::Size tile = m_background.size;
    if (!m_background.picture.empty() && tile.cx > 0 && tile.cy > 0) {
        surface.Save();
        surface.SetClipRect(area);
        // Lays tiles from the top left corner and lets the clip cut the last ones: an area 1000
        // wide and tiles of 300 give columns at 0, 300, 600 and 900. The steps are positive by the
        // check above, so the loops end.
        for (int y = area.top; y < area.bottom && !m_bDrawFailed; y += tile.cy)
            for (int x = area.left; x < area.right && !m_bDrawFailed; x += tile.cx)
                if (!surface.DrawPictureFile(m_background.picture, gfx::Rect{x, y, x + tile.cx, y + tile.cy}))
                    m_bDrawFailed = 1;
        surface.Restore();
        return;
    }
    // The plain background is white when there are no diagram options. The page frame is drawn on
    // this path but not over a tiled background.
    const int colour = m_pDiagramOptions ? m_pDiagramOptions->m_crTreeBackground : 0xFFFFFF;
    surface.Save();
    surface.SetPen(gfx::Pen::Solid(Ref(colour), 1));
    surface.SetBrush(gfx::Brush::Solid(Ref(colour)));
    surface.DrawRectangle(area);
    surface.Restore();
    DrawPageFrame(dc, nullptr);
}

void CDiagramIllustrFullView::DrawPageFrame(CReportDevice& dc, CPrintInfo*) {
    if (!m_pDiagramOptions || !m_pDiagramOptions->m_bFrame || !dc.Surface())
        return;
    gfx::IDrawingSurface& surface = *dc.Surface();
    surface.Save();
    surface.SetPen(gfx::Pen::Solid(gfx::Colour{0, 0, 0}, 1));
    // No brush, so that the rectangle does not paint over the background just drawn.
    surface.SetBrush(gfx::Brush::None());
    surface.DrawRectangle(m_rcPage);
    surface.Restore();
}

// Paints in layers: background, title and emblem frames, chart picture, box frames, title text,
// box texts, connectors. A failure sets m_bDrawFailed and makes the later steps skip themselves.
// Without a surface or fonts, or during a build, nothing is drawn and the flag stays 0.
void CDiagramIllustrFullView::OnDraw(CReportDevice& dc) {
    m_bDrawFailed = 0;
    gfx::IDrawingSurface* surface = dc.Surface();
    if (!surface || m_bBusy || m_arrFonts.empty())
        return;
    const double s = m_dScale;
    const gfx::Rect area{0, 0, m_nTargetWidth, m_nTargetHeight};
    surface->Save();
    surface->SetClipRect(area);
    DrawBackground(dc, area);
    const bool fit = s != 1.0;
    // The title frame, the emblem frame and the family's chart picture in it.
    if (!m_bDrawFailed &&
        !DrawFrame(*surface, m_titleFrame.picture, m_titleFrame.size, m_titleBox.m_rcBox, fit))
        m_bDrawFailed = 1;
    if (!m_bDrawFailed && !DrawFrame(*surface, m_emblem.picture, m_emblem.size, m_rcFooter, fit))
        m_bDrawFailed = 1;
    if (!m_bDrawFailed && !m_strChartPicture.empty()) {
        // The inner area is relative to the emblem tile, so it is scaled first and then moved to
        // the footer: a left edge of 20 at scale 0.5 in a footer starting at 900 lands at 910.
        const gfx::Rect inner{
            static_cast<int>(m_emblem.inner.left * s), static_cast<int>(m_emblem.inner.top * s),
            static_cast<int>(m_emblem.inner.right * s), static_cast<int>(m_emblem.inner.bottom * s)};
        const gfx::Rect target = inner.Offset(m_rcFooter.left, m_rcFooter.top);
        if (!DrawFrame(*surface, m_strChartPicture, m_chartPictureSize, target, fit))
            m_bDrawFailed = 1;
    }
    if (!m_arrBoxes.empty() && !m_bDrawFailed) {
        for (std::size_t i = 0; i < m_arrBoxes.size() && !m_bDrawFailed; ++i) {
            CPersonImageObjectDiagram* box = ImageBox(i);
            // Frames are fitted here even at scale 1, as the box rectangle decides the size. They
            // are drawn in a loop of their own, so no frame can cover a text.
            if (Shown(*box) && !DrawFrame(*surface, m_cell.picture, m_cell.size, box->m_rcBox, true))
                m_bDrawFailed = 1;
        }
        if (!m_bDrawFailed && !m_strTitle.empty()) {
            int text = 0, back = -1;
            GetStyleColors(CDiagramOptions::TITLE, &text, &back);
            surface->Save();
            surface->SetTextColour(Ref(text));
            m_titleBox.m_bKeepTextColor = 1;
            if (!m_titleBox.DrawInCell(dc, TitleFace()))
                m_bDrawFailed = 1;
            surface->Restore();
        }
        const std::wstring face = TextFace();
        // The first box that cannot be drawn ends the drawing; the flag stays set, so that neither
        // printing nor the export passes a half-drawn graphic off as whole.
        for (std::size_t i = 0; i < m_arrBoxes.size() && !m_bDrawFailed; ++i) {
            CPersonImageObjectDiagram* box = ImageBox(i);
            if (Shown(*box) && !box->DrawInCell(dc, face))
                m_bDrawFailed = 1;
        }
    }
    if (m_bDrawConnectors && !m_bDrawFailed) {
        // With a cell tile the lines run between its connection points: the distance from the
        // left point to the right one, and from the top point to the bottom one.
        const CBgTileInfo* c = m_cell.info;
        const int cw = c ? c->m_nXR - c->m_nXL : m_nBoxWidth;
        const int ch = c ? c->m_nYB - c->m_nYT : m_nBoxHeight;
        const int density = m_pOptions ? m_pOptions->m_nTreeDensity : 0;
        for (auto& c : m_arrConnectors) {
            c->m_dScale = s;
            c->DrawConnector(dc, m_pFamily, density, 0, 0, static_cast<int>(cw * s), static_cast<int>(ch * s),
                             static_cast<int>(m_nGapX * s), static_cast<int>(m_nGapY * s));
        }
    }
    // Reached after a failure too, because the steps set the flag instead of returning; that keeps
    // it paired with the Save above.
    surface->Restore();
}
