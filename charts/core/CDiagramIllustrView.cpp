/*
 * Draws an ancestor chart on top of one background picture, putting each person where the
 * picture's position table has a place for that person's Sosa number. PrepareDiagram picks the
 * picture, loads its positions, builds the boxes and lays them out, in that order, because the
 * positions decide how many generations are built. FitBoxes is shared by the page layout and the
 * picture export and gives the placed boxes one common font size. Box rectangles are kept relative
 * to the picture's top left corner; OnDraw adds the picture's offset within the body only while it
 * draws.
 */
#include "charts/core/CDiagramIllustrView.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cwctype>
#include <unordered_map>

#include "charts/core/IChartServices.h"
#include "charts/core/IllustratedOptions.h"
#include "model/family/CFamily.h"
#include "model/persons/CPerson.h"
#include "model/reference/CDatabaseSystemFamily.h"
#include "platform/core/Registry.h"
#include "platform/loc/Localization.h"
#include "reports/core/CReportDevice.h"
#include "reports/core/PageUnits.h"
#include "resources/texts/TextIds.h"
#include "session/settings/CDiagramOptions.h"
#include "session/settings/CTriboraOptions.h"
#include "charts/core/ChartCommon.h"

namespace {

using chart_common::kBirthEvent;
using chart_common::kDeathEvent;
using chart_common::RoundToInt;

// The smallest common size of the A4 boxes (points).
constexpr int kCommonSizeFloor = 6;

// Compares character by character after lower-casing, so strings of different length never match
// and no language-specific ordering is involved.
bool EqualNoCase(const std::wstring& a, const std::wstring& b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::towlower(a[i]) != std::towlower(b[i]))
            return false;
    return true;
}

} // namespace

CDiagramIllustrView::CDiagramIllustrView(IReportDocument* document) : CReportViewBase(document) {
    m_pDiagramOptions = m_pOptions ? &m_pOptions->m_DiagramOptions : nullptr;
    m_bClipToDrawRect = 1;
    m_nPresentationKind = KIND_ILLUSTRATED_A4;
    LoadOptions();
    m_nGenerationsEachWay = 1;
    m_pRootPerson = nullptr;
}

// The options are stored when the dialog is confirmed: a window may be destroyed after the
// document it showed, so the destructor touches no settings.
CDiagramIllustrView::~CDiagramIllustrView() = default;

CDatabaseSystemFamily* CDiagramIllustrView::Reference() const {
    return m_pDoc ? m_pDoc->GetReferenceDatabase() : nullptr;
}

void CDiagramIllustrView::LoadOptions() {
    if (m_pOptions) {
        const CDiagramIllustrOptions& o = m_pOptions->m_DiagramIllustrOptions;
        m_nPhotos = o.m_bPhotos;
        m_strFontName = o.m_strFont;
        m_strBgTitle = o.m_strPicture;
        m_bPlaceholder = o.m_bFantom;
    }
    // The background index lives in a separate option store, so it is read even when the document
    // has no options object.
    m_nBgImage = GetIllustratedOptionFields().m_nBgImage;
}

void CDiagramIllustrView::StoreOptions() {
    ChangeOptions([this](CTriboraOptions& options) {
        CDiagramIllustrOptions& o = options.m_DiagramIllustrOptions;
        o.m_bPhotos = m_nPhotos;
        o.m_strFont = m_strFontName;
        o.m_strPicture = m_strBgTitle;
        o.m_bFantom = m_bPlaceholder;
    });
    GetIllustratedOptionFields().m_nBgImage = m_nBgImage;
}

// The stored options win over m_strFontName, so a newly chosen font affects measuring and drawing
// only once it has been written to the options.
std::wstring CDiagramIllustrView::Face() const {
    return m_pOptions ? m_pOptions->m_DiagramIllustrOptions.m_strFont : m_strFontName;
}

void CDiagramIllustrView::Refresh() {
    RemoveAllBoxes();
    m_nGenerationsEachWay = 1;
    m_pRootPerson = nullptr;
    CReportViewBase::Refresh();
}

// Goes further than Refresh, which leaves the positions in place: here they are dropped as well,
// and no box can be placed until PrepareDiagram loads them again.
void CDiagramIllustrView::ResetObjects() {
    CReportViewBase::ResetObjects();
    RemoveAllBoxes();
    m_arrPositions.clear();
}

bool CDiagramIllustrView::OnGetHelp(std::wstring* topic) {
    if (topic)
        *topic = LoadLocalizedString(TextId::IllustratedHelpTopic);
    return true;
}

bool CDiagramIllustrView::SetReportType(int type, bool showOptions) {
    RefreshDocumentPointers();
    m_pDiagramOptions = m_pOptions ? &m_pOptions->m_DiagramOptions : nullptr;
    m_nReportType = type;
    m_nPresentationKind = KIND_ILLUSTRATED_A4;
    LoadOptions();
    if (!showOptions) {
        SelectBackgroundImage();
        return true;
    }
    IChartServices* services = TRegistry<IChartServices>::Get();
    if (!services)
        return false;
    CDiagramIllustrOptionsController dialog(m_pDoc, Reference());
    dialog.m_nPhotos = m_nPhotos;
    dialog.m_nBackground = m_nBgImage;
    dialog.m_strBackground = m_strBgTitle;
    dialog.m_strFontName = m_strFontName;
    dialog.m_bPlaceholder = m_bPlaceholder;
    // Cancelling leaves the members as LoadOptions filled them and stores nothing, but
    // m_nReportType has already changed by then.
    if (!services->RunIllustratedOptions(dialog))
        return false;
    m_nPhotos = dialog.m_nPhotos;
    m_strFontName = dialog.m_strFontName;
    m_bPlaceholder = dialog.m_bPlaceholder;
    m_nBgImage = dialog.m_nBackground;
    m_strBgTitle = dialog.m_strBackground;
    // Runs before StoreOptions so that the checked values are saved: an index outside the list is
    // stored as -1, and a valid one is stored with the title of its picture.
    SelectBackgroundImage();
    StoreOptions();
    return true;
}

void CDiagramIllustrView::SelectBackgroundImage() {
    if (m_nBgImage == -1)
        return;
    CDatabaseSystemFamily* reference = Reference();
    const auto* images = reference ? &reference->GetBgImages() : nullptr;
    // The list belongs to the current reference database, so an index remembered from another one
    // may not fit. With 5 pictures the indexes 0 to 4 pass, while 5 falls through to no
    // background.
    if (!images || m_nBgImage < 0 || m_nBgImage >= static_cast<int>(images->size())) {
        // A remembered index outside the list of this reference database: no background.
        m_nBgImage = -1;
        m_strBgPicturePath.clear();
        m_strPositionTable.clear();
        return;
    }
    const CBgImage& image = *(*images)[static_cast<std::size_t>(m_nBgImage)];
    m_strBgTitle = image.m_strTitle;
    // An unusable file leaves only the path empty. The position table still applies, and
    // PictureScale then places the boxes at scale 1.
    m_strBgPicturePath =
        IsUsablePictureFile(image.m_strPicturePath) ? image.m_strPicturePath : std::wstring();
    m_strPositionTable = image.m_strTable;
}

bool CDiagramIllustrView::CreatePersonReport(CReportDevice& dc, CPrintInfo* info, int type) {
    return PrepareDiagram(dc, info, type);
}

// The type argument is ignored; BuildBoxes goes by m_nReportType. Only missing print information
// gives false: a chart with nothing to show still returns true.
bool CDiagramIllustrView::PrepareDiagram(CReportDevice& dc, CPrintInfo* info, int) {
    if (!info)
        return false;
    m_arrPositions.clear();
    RefreshDocumentPointers();
    m_pDiagramOptions = m_pOptions ? &m_pOptions->m_DiagramOptions : nullptr;
    // Has to come after the document pointers are renewed and before the subscript below, which
    // relies on the index being either -1 or inside the current list.
    SelectBackgroundImage();
    CDatabaseSystemFamily* reference = Reference();
    if (reference && m_nBgImage >= 0)
        reference->GetBgImagePositions(*reference->GetBgImages()[static_cast<std::size_t>(m_nBgImage)],
                                       m_arrPositions);
    if (BuildDiagram())
        RecalcLayout(dc, info, 1, 1);
    return true;
}

bool CDiagramIllustrView::BuildDiagram() {
    RemoveAllBoxes();
    if (!m_pDoc)
        return false;
    m_pFamily = m_pDoc->GetFamily();
    if (!m_pFamily)
        return false;
    m_pRootPerson = m_pDoc->GetMainPerson();
    if (!m_pRootPerson)
        return false;
    BuildBoxes();
    return true;
}

// Returns the number of generations recorded above the person along the longest line, capped at
// limit. With limit 3, a person whose longest line has five generations gives 3; one without
// parents gives 0.
int CDiagramIllustrView::AncestorDepth(CPerson* person, int limit) {
    // Depth-first with a bound, so that a loop in the data cannot lengthen it.
    if (!person || limit <= 0)
        return 0;
    int depth = 0;
    for (int side : {1, 0})
        if (CPerson* parent = m_pFamily->GetParent(person, side))
            depth = std::max(depth, 1 + AncestorDepth(parent, limit - 1));
    return depth;
}

void CDiagramIllustrView::BuildBoxes() {
    if (!m_pRootPerson)
        return;
    // Only as many generations as the picture has places for: Sosa numbers 2^g to 2^(g+1) - 1 are
    // generation g.
    long long largest = 1;
    // Keys that do not begin with a number convert to 0 and so do not raise the maximum.
    for (const CBgImagePosition& p : m_arrPositions)
        largest = std::max(largest, std::wcstoll(p.m_strKey.c_str(), nullptr, 10));
    int placed = 0;
    // Finds the generation of the largest number: for 15 the tests 2, 4 and 8 pass and 16 fails,
    // giving 3, the generation of 8 to 15. The bound of 62 keeps the shift within a signed 64-bit
    // value, since the last one tested is 2 to the power 62.
    while (placed < 62 && (2LL << placed) <= largest)
        ++placed;
    m_nGenerationsEachWay = AncestorDepth(m_pRootPerson, placed);
    // For other report types the list stays empty, so RecalcLayout stops after the page rectangles
    // and OnDraw paints the background alone.
    if (m_nReportType != 0)
        return;
    CPersonObjectDiagramIllustr* root;
    // The box without a person stands second for a man and first otherwise. It is marked unknown,
    // so FitBoxes never gives it a place.
    if (m_pRootPerson->m_nGender == GENDER_MALE) {
        root = CreateBox(m_pRootPerson, 1);
        CreateBox(nullptr, 0);
    } else {
        CreateBox(nullptr, 0);
        root = CreateBox(m_pRootPerson, 1);
    }
    if (m_nGenerationsEachWay > 0)
        CreateAncestorBoxes(root, 1, m_nGenerationsEachWay - 1);
}

// Adds the parents of box and then recurses; depth counts the generations still wanted above those
// parents. For three generations it starts with depth 2 and makes 2 and 3, then 4 to 7, then 8 to
// 15. The limit on sosa keeps 2n + 1 from overflowing, and a null box ends the line where a parent
// is not shown.
void CDiagramIllustrView::CreateAncestorBoxes(CPersonObjectDiagramIllustr* box, long long sosa, int depth) {
    if (!box || !box->m_pPerson || sosa > (LLONG_MAX - 1) / 2)
        return;
    CPerson* father = m_pFamily->GetParent(box->m_pPerson, 1);
    CPerson* mother = m_pFamily->GetParent(box->m_pPerson, 0);
    auto shown = [](CPerson* p) { return p && !p->m_bUnknownPerson && !p->IsDeleted(); };
    // Each parent keeps the place of the number: the father 2n, the mother 2n + 1, also when the
    // other parent is not recorded.
    CPersonObjectDiagramIllustr* f = shown(father) ? CreateBox(father, 2 * sosa) : nullptr;
    CPersonObjectDiagramIllustr* m = shown(mother) ? CreateBox(mother, 2 * sosa + 1) : nullptr;
    if (f && m) {
        f->m_pPartnerBox = m;
        m->m_pPartnerBox = f;
    }
    if (depth > 0) {
        CreateAncestorBoxes(f, 2 * sosa, depth - 1);
        CreateAncestorBoxes(m, 2 * sosa + 1, depth - 1);
    }
}

// The list owns the new box and the caller gets a plain pointer, which stays valid while the list
// grows and ends with RemoveAllBoxes. Without a person the number is not used.
CPersonObjectDiagramIllustr* CDiagramIllustrView::CreateBox(CPerson* person, long long sosa) {
    auto box = std::make_unique<CPersonObjectDiagramIllustr>();
    box->m_pPerson = person;
    box->m_pView = this;
    box->m_pDiagramOptions = m_pDiagramOptions;
    if (!person) {
        box->m_strFirst = LoadLocalizedString(TextId::UnknownPerson);
        box->m_bUnknown = 1;
        box->m_bShowPicture = 0;
    } else {
        box->m_bUnknown = person->m_bUnknownPerson;
        SetIllustratedBoxPicture(*box, *m_pFamily, *person, m_nPhotos, m_bPlaceholder);
        SetIllustratedBoxTexts(*box, *m_pFamily, *person, std::to_wstring(sosa),
                               m_pFamily->GetPersonEvent(kBirthEvent, person->m_nID),
                               m_pFamily->GetPersonEvent(kDeathEvent, person->m_nID));
    }
    m_arrBoxes.push_back(std::move(box));
    return m_arrBoxes.back().get();
}

// The first entry wins when a key occurs twice. The result points into m_arrPositions and must not
// be kept beyond its next clearing or reloading.
const CBgImagePosition* CDiagramIllustrView::FindPosition(const std::wstring& sosa) const {
    if (sosa.empty())
        return nullptr;
    for (const CBgImagePosition& p : m_arrPositions)
        if (EqualNoCase(p.m_strKey, sosa))
            return &p;
    return nullptr;
}

gfx::Rect CDiagramIllustrView::ScalePosition(const CBgImagePosition& p, double scale) {
    const int l = RoundToInt(p.m_nX * scale), t = RoundToInt(p.m_nY * scale);
    return gfx::Rect{l, t, l + RoundToInt(p.m_nWidth * scale), t + RoundToInt(p.m_nHeight * scale)};
}

gfx::Size CDiagramIllustrView::BackgroundSize() const {
    return m_strBgPicturePath.empty() ? gfx::Size{} : IllustratedPictureSize(m_strBgPicturePath);
}

// Gives the largest scale at which the whole picture fits the body, and optionally the corner of
// the centred picture. A 2000 x 1000 picture in a 1000 x 800 body gets min(0.5, 0.8) = 0.5,
// becomes 1000 x 500 and starts 150 below the body's top.
double CDiagramIllustrView::PictureScale(gfx::Point* origin) const {
    gfx::Size picture = BackgroundSize();
    // The body stands in for a missing picture, which makes the scale 1 and the origin the body's
    // own corner. The second test catches an empty body, which would otherwise lead to a division
    // by zero.
    if (picture.cx <= 0 || picture.cy <= 0)
        picture = m_rcBody.GetSize();
    const int bw = m_rcBody.Width(), bh = m_rcBody.Height();
    if (picture.cx <= 0 || picture.cy <= 0) {
        if (origin)
            *origin = gfx::Point{m_rcBody.left, m_rcBody.top};
        return 1.0;
    }
    const double scale = std::min(static_cast<double>(bw) / picture.cx, static_cast<double>(bh) / picture.cy);
    if (origin) {
        const int w = static_cast<int>(picture.cx * scale), h = static_cast<int>(picture.cy * scale);
        *origin = gfx::Point{m_rcBody.left + (bw - w) / 2, m_rcBody.top + (bh - h) / 2};
    }
    return scale;
}

// Works in two passes because the common size is known only after every placed box has been
// measured: the first takes the smallest size reached, the second fits all texts with it. Boxes
// without a place and unknown persons are skipped in both.
void CDiagramIllustrView::FitBoxes(CReportDevice& dc, double scale, int startSize) {
    const std::wstring face = Face();
    int common = startSize;
    for (auto& box : m_arrBoxes) {
        const CBgImagePosition* p = FindPosition(box->m_strSosa);
        if (!p || box->m_bUnknown)
            continue;
        box->m_nStartSize = startSize;
        box->LayoutTexts(dc, ScalePosition(*p, scale), face, scale, false);
        common = std::min(common, box->m_nFontSize);
    }
    // Sizes of 14, 9 and 5 would give 5, which is raised to 6. The floor also applies when the
    // starting size itself is smaller.
    common = std::max(common, kCommonSizeFloor);
    for (auto& box : m_arrBoxes) {
        const CBgImagePosition* p = FindPosition(box->m_strSosa);
        if (!p || box->m_bUnknown)
            continue;
        box->m_rcBox = ScalePosition(*p, scale);
        box->FitTexts(dc, face, common, scale);
    }
    m_nMinFontSize = common;
}

void CDiagramIllustrView::RecalcLayout(CReportDevice& dc, CPrintInfo* info, int redraw, int recalcPrintable) {
    m_nCurPage = 1;
    m_nPages = 1;
    if (!info)
        return;
    if (recalcPrintable)
        CalcPrintableRect(dc, info, false);
    CalcPageRects(dc, info);
    if (!m_pFamily || m_arrBoxes.empty())
        return;
    // Boxes that FitBoxes skips must not keep a rectangle from an earlier layout, because OnDraw
    // leaves out only those whose rectangle is empty.
    for (auto it = m_arrBoxes.rbegin(); it != m_arrBoxes.rend(); ++it)
        (*it)->m_rcBox = gfx::Rect{};
    FitBoxes(dc, PictureScale(nullptr), 20);
    (void)redraw; // the window that asked repaints after the layout
}

// The margin is 40 tenths of a millimetre, or 4 mm, converted with the horizontal resolution for
// both directions. The body is inset a second time horizontally only. Without print information
// the whole device area is used.
void CDiagramIllustrView::CalcPageRects(CReportDevice& dc, CPrintInfo* info) {
    CalcPrintableRect(dc, info, false);
    const int m = TenthMmToPixels(dc.DpiX(), 40);
    const gfx::Rect drawn = info ? info->m_rectDraw : gfx::Rect{0, 0, dc.Caps().horzRes, dc.Caps().vertRes};
    m_rcPage = drawn.Deflated(m, m);
    m_rcBody = m_rcPage.Deflated(m, 0);
    m_rcHeader = m_rcFooter = gfx::Rect{};
}

// Lays the boxes out for the picture export. GetExportPicture asks for the background's own size,
// so the positions apply unscaled and the body starts at 0, 0.
void CDiagramIllustrView::PrepareOutput(CReportDevice& dc, gfx::Rect* rect, int) {
    m_nCurPage = m_nPages = 1;
    if (!m_pFamily || m_arrBoxes.empty() || !rect)
        return;
    m_rcPage = gfx::Rect{0, 0, rect->Width(), rect->Height()};
    m_rcBody = m_rcPage;
    for (auto it = m_arrBoxes.rbegin(); it != m_arrBoxes.rend(); ++it)
        (*it)->ResetGeometry();
    // A tenth of the output's height, in points at the layout resolution.
    const int start = std::max(1, static_cast<int>(PixelsToPoints(m_nLayoutDpiY, rect->Height() / 10)));
    // FitBoxes overwrites the common size, so the value of the page layout is put back afterwards.
    const int keep = m_nMinFontSize;
    FitBoxes(dc, 1.0, start);
    m_nMinFontSize = keep;
}

bool CDiagramIllustrView::GetExportPicture(gfx::Rect* rect, std::wstring* refusal) {
    const gfx::Size size = BackgroundSize();
    if (size.cx <= 0 || size.cy <= 0) {
        // The export is made at the background picture's own size: without one there is nothing
        // to size it by, and the user is told so instead of getting no answer.
        if (refusal)
            *refusal = LoadLocalizedString(TextId::IllustratedNoBackground);
        // The result is true on both paths; a refusal shows only in the filled text and the
        // untouched rectangle.
        return true;
    }
    if (rect)
        *rect = gfx::Rect{0, 0, size.cx, size.cy};
    return true;
}

void CDiagramIllustrView::SaveLayoutState() {
    m_nSavedMinFontSize = m_nMinFontSize;
    CReportViewBase::SaveLayoutState();
    // Only boxes with a person are saved, and RestoreLayoutState uses the same test. The boxes
    // must not be rebuilt between the two calls, or there would be no saved geometry to return to.
    for (auto& box : m_arrBoxes)
        if (box->m_pPerson)
            box->SaveGeometry();
}

void CDiagramIllustrView::RestoreLayoutState() {
    m_nMinFontSize = m_nSavedMinFontSize;
    CReportViewBase::RestoreLayoutState();
    for (auto& box : m_arrBoxes)
        if (box->m_pPerson)
            box->RestoreGeometry();
}

// Kind 0 rebuilds the boxes from the document, kind 1 only repeats the layout, and kind 2 takes
// over the font of the general text style, doing nothing if that is empty or already in use.
void CDiagramIllustrView::OnRecalcPreview(CReportDevice& dc, int kind) {
    m_pPreviewDC = &dc;
    if (kind == 0) {
        Refresh();
        PrepareDiagram(*m_pPreviewDC, m_pPreviewInfo, m_nReportType);
    } else if (kind == 1) {
        RecalcLayout(dc, m_pPreviewInfo, 1, 1);
    } else if (kind == 2) {
        const std::wstring face =
            m_pDiagramOptions ? m_pDiagramOptions->m_Styles[CDiagramOptions::TEXT].strName : std::wstring();
        if (m_pOptions && !face.empty() && face != m_pOptions->m_DiagramIllustrOptions.m_strFont) {
            // The view follows the face at once: the settings' hint may lay the preview out anew.
            m_strFontName = face;
            ChangeOptions(
                [&face](CTriboraOptions& options) { options.m_DiagramIllustrOptions.m_strFont = face; });
            // Must follow the change of the options, because Face reads the font from there and
            // the boxes would otherwise be measured with the old one.
            RecalcLayout(*m_pPreviewDC, m_pPreviewInfo, 1, 1);
        }
    }
}

// A failure of the background or of a box sets m_bDrawFailed but does not stop the drawing, so the
// remaining boxes still appear. The clip to the body lasts until the final Restore.
void CDiagramIllustrView::OnDraw(CReportDevice& dc) {
    gfx::IDrawingSurface* surface = dc.Surface();
    if (!surface)
        return;
    m_bDrawFailed = 0;
    gfx::Point origin;
    PictureScale(&origin);
    surface->Save();
    surface->SetClipRect(m_rcBody);
    if (!m_strBgPicturePath.empty()) {
        const gfx::Size size = BackgroundSize();
        if (size.cx <= 0 || size.cy <= 0 ||
            !surface->DrawPictureFile(m_strBgPicturePath, gfx::PlacePicture(size, m_rcBody, true, true)))
            m_bDrawFailed = 1;
    }
    if (!m_arrBoxes.empty()) {
        const std::wstring face = Face();
        for (auto& box : m_arrBoxes) {
            if (box->m_rcBox.IsEmpty())
                continue;
            // Laid out in the picture's coordinates, drawn where the picture lies in the body.
            const gfx::Rect keep[5] = {box->m_rcBox, box->m_rcFirst, box->m_rcSecond, box->m_rcThird,
                                       box->m_rcPicture};
            box->m_rcBox = keep[0].Offset(origin.x, origin.y);
            box->m_rcFirst = keep[1].Offset(origin.x, origin.y);
            box->m_rcSecond = keep[2].Offset(origin.x, origin.y);
            box->m_rcThird = keep[3].Offset(origin.x, origin.y);
            box->m_rcPicture = keep[4].Offset(origin.x, origin.y);
            if (!box->DrawContent(dc, face))
                m_bDrawFailed = 1;
            // The unshifted rectangles are put back, or each repaint would move the boxes further
            // by the origin.
            box->m_rcBox = keep[0];
            box->m_rcFirst = keep[1];
            box->m_rcSecond = keep[2];
            box->m_rcThird = keep[3];
            box->m_rcPicture = keep[4];
        }
    }
    surface->Restore();
}
