/*
 * Builds and lays out a one-page table of ancestors in which couples sit side by side above their
 * child. BuildBoxes creates the root cell and the ancestor walk adds the rest; RecalcLayout then
 * resets the boxes, has LayoutRows stack them by generation and fit their widths, and centres the
 * result in the body. Connector drawing is switched off, but the connectors still matter, because
 * partners and children are found through them. Fonts and boxes must exist before a layout.
 */
#include "charts/core/CDiagramTriboraView.h"

#include <algorithm>
#include <climits>

#include "model/attributes/CAttribute.h"
#include "model/dates/DateTexts.h"
#include "model/events/EventTypes.h"
#include "model/family/CFamily.h"
#include "model/persons/CPerson.h"
#include "model/persons/CPersonNames.h"
#include "platform/core/Registry.h"
#include "platform/loc/Localization.h"
#include "reports/core/CReportDevice.h"
#include "reports/core/CShortReportOptionsController.h"
#include "reports/core/IReportServices.h"
#include "reports/core/ReportFormat.h"
#include "resources/texts/TextIds.h"
#include "session/settings/CDiagramOptions.h"
#include "session/settings/CTriboraOptions.h"
#include "charts/core/ChartCommon.h"

namespace {

using chart_common::Tag;

constexpr int kOccupationFallback = 52;
constexpr int kDescriptionAttribute = 18;

// A time of 00:00 counts as no time. A null date gives false, which SetBoxLifeText relies on
// before it dereferences a date.
bool HasTime(const CDate* date) {
    return date && !date->IsTimeEmpty() && date->GetTimeText() != L"00:00";
}

} // namespace

CDiagramTriboraView::CDiagramTriboraView(IReportDocument* document) : CDiagramView(document) {
    // The base constructor has already loaded the shared chart options, so this must come after it
    // or the stored picture setting would win.
    m_bPictures = 0;
    m_bDrawConnectors = 0;
}

// Unlike the base method this does not load or store the shared chart options, so pictures stay
// off. False means that the dialog service is missing or the dialog was not accepted; the type and
// default title have already been replaced by then.
bool CDiagramTriboraView::SetReportType(int type, bool showOptions) {
    RefreshDocumentPointers();
    m_pDiagramOptions = m_pOptions ? &m_pOptions->m_DiagramOptions : nullptr;
    m_nReportType = type;
    BuildTitle();
    if (!showOptions)
        return true;
    IReportServices* services = TRegistry<IReportServices>::Get();
    if (!services)
        return false;
    CShortReportOptionsController dialog(m_pDoc);
    dialog.m_strTitle = m_strTitle;
    dialog.SetOptionGroups(1, 1, 0);
    if (!services->RunShortReportOptions(dialog))
        return false;
    m_strTitle = dialog.m_strTitle;
    return true;
}

void CDiagramTriboraView::BuildTitle() {
    CPerson* selected = m_pDoc ? m_pDoc->GetSelectedPerson() : nullptr;
    const std::wstring name = selected ? m_pDoc->GetPersonDisplayName(selected, true, false) : std::wstring();
    m_strTitle = FormatReportTextId(TextId::ChartPedigreeTitle, {name});
}

void CDiagramTriboraView::BuildBoxes() {
    if (!m_pRootPerson || !m_pFamily)
        return;
    m_nGenerationsAvailable = m_pFamily->CalculateNumberGenerations(m_pRootPerson, 1, 1, 1, 0, nullptr);
    // Three generations win over the show-all choice, and the document's own number is capped by
    // what is available: 9 against 5 gives 5. Halving drops the remainder, so 7 gives 3 ancestor
    // rows and 5 or 4 gives 2.
    int count;
    if (m_bThreeGenerations)
        count = 7;
    else if (m_bAllGenerations)
        count = m_nGenerationsAvailable;
    else
        count = std::min(m_pDoc ? m_pDoc->GetGenerations() : 5, m_nGenerationsAvailable);
    const int depth = count / 2;
    // Must be set before CreateBox, which subtracts the level from it: the root has level depth
    // and so lands in generation 0.
    m_nGenerationsEachWay = depth;
    m_nGenerationRows = depth;
    m_bUpward = 1;
    CPersonObjectDiagram* root = CreateBox(m_pRootPerson, m_pRootPerson->m_nGender, depth, true);
    root->m_bKey = 1;
    if (depth > 0) {
        m_bWalkingAncestors = true;
        WalkAncestors(root, nullptr, depth - 1, 0);
        m_bWalkingAncestors = false;
    }
}

// Reuses the person's box unless forceNew is set; a null person gets a new placeholder on each
// call. m_arrBoxes owns the box, and the returned pointer is valid until RemoveAllBoxes.
CPersonObjectDiagram* CDiagramTriboraView::CreateBox(CPerson* person, int gender, int level, bool forceNew) {
    if (!forceNew && person)
        if (CPersonObjectDiagram* found = FindBox(person))
            return found;
    auto box = std::make_unique<CPersonObjectDiagram>();
    box->m_nGender = gender;
    box->m_pPerson = person;
    box->m_pView = this;
    box->m_bShowUnknown = 1;
    box->m_bCenter = 1;
    box->m_pDiagramOptions = m_pDiagramOptions;
    box->m_bGenderColors = 0;
    box->m_nGeneration = m_nGenerationsEachWay - level;
    if (person) {
        box->m_nLevel = level;
        box->m_bUnknown = person->m_bUnknownPerson;
        if (m_bPictures)
            SetBoxPicture(person, box.get());
        else {
            box->m_strPhoto.clear();
            box->m_bShowPicture = 0;
        }
        SetBoxCaption(person, box.get());
    } else {
        box->m_strName = EscapeMarkup(LoadLocalizedString(TextId::UnknownPerson));
        box->m_bUnknown = 1;
        box->m_bShowPicture = 0;
    }
    CPersonObjectDiagram* b = box.get();
    m_arrBoxes.push_back(std::move(box));
    // Keeps the first entry, so a person with several boxes is still found by the first one.
    m_firstBoxOf.try_emplace(person, b);
    return b;
}

void CDiagramTriboraView::SetBoxCaption(CPerson* person, CPersonObjectDiagram* box) {
    CPersonNames* name = person->GetActualName();
    box->m_strName = Tag(2, EscapeMarkup(name ? name->GetFullName() : std::wstring()));
}

// Builds the text from birth, death, marriage and occupation, with a line just for the parts that
// have data. It runs again in each layout, so the result replaces the old text instead of being
// appended. An unknown person's box keeps the text it had.
void CDiagramTriboraView::SetBoxLifeText(CPerson* person, CPersonObjectDiagram* box) {
    if (!person || box->m_bUnknown || !m_pFamily)
        return;
    CFamily& f = *m_pFamily;
    // Empty when the first date is missing, even if the event has a second one.
    auto dateOf = [&](const CEventF* e) {
        if (!e)
            return std::wstring();
        const CDate* first = f.GetDateByID(e->date1_id);
        if (!first)
            return std::wstring();
        std::wstring t = FormatDatePair(first, f.GetDateByID(e->date2_id));
        if (HasTime(first))
            t += L" " + first->GetTimeText();
        return t;
    };
    std::wstring out;
    const CEventF* birth = PersonEvent(2, person->m_nID);
    const CEventF* death = PersonEvent(13, person->m_nID);
    const std::wstring bd = dateOf(birth), dd = dateOf(death);
    if (!bd.empty() || !dd.empty()) {
        auto line = [](const std::wstring& date, const CEventF* e) {
            const std::wstring place = e ? e->GetPlaceText() : std::wstring();
            return date + (!date.empty() && !place.empty() ? L" " : L"") + place;
        };
        const std::wstring b = line(bd, birth), d = line(dd, death);
        if (!b.empty())
            out += Tag(1, L"*" + EscapeMarkup(b)) + L"\n";
        if (!d.empty())
            out += Tag(1, L"\u2020" + EscapeMarkup(d)) + L"\n";
    }
    if (const CPersonObjectDiagram* partner = PartnerOf(box); partner && partner->m_pPerson) {
        const CEventF* e = PartnershipEvent(29, person->m_nID, partner->m_pPerson->m_nID);
        if (e && (!e->GetDateText().empty() || !e->GetPlaceText().empty())) {
            std::wstring phrase = e->GetDateText();
            if (!phrase.empty() && HasTime(f.GetDateByID(e->date1_id)))
                phrase += L" " + f.GetDateByID(e->date1_id)->GetTimeText();
            std::wstring place;
            // The place text merely decides whether a place is shown; the words come from the
            // address, the city first and the country if the city is empty.
            if (!e->GetPlaceText().empty() && e->address_id) {
                place = f.m_Addresses.GetCityName(e->address_id);
                if (place.empty())
                    place = f.m_Addresses.GetCountryName(e->address_id);
            }
            const std::wstring label = EscapeMarkup(LoadLocalizedString(TextId::ChartMarriage));
            std::wstring line;
            if (!phrase.empty())
                line = Tag(1, label) + L" " + EscapeMarkup(phrase);
            if (!place.empty())
                line = phrase.empty() ? Tag(1, label) + L" " + EscapeMarkup(place)
                                      : line + L", " + EscapeMarkup(place);
            if (!line.empty())
                out += line + L"\n";
        }
    }
    int occupation = FindEventTypeByTag(L"OCCU", 1);
    if (occupation == 0)
        occupation = kOccupationFallback;
    if (const CEventF* e = f.m_Events.FindActualOrLatestEvent(occupation, person->m_nID, 1, false))
        if (const CAttribute* a = f.m_Attributes.FindAttribute(kDescriptionAttribute, 3, e->m_nID)) {
            const wchar_t* user = a->GetUserText();
            const std::wstring text = user ? user : L"";
            if (!text.empty())
                out += Tag(1, EscapeMarkup(LoadLocalizedString(TextId::ChartProfession)) + L" " +
                                  EscapeMarkup(text)) +
                       L"\n";
        }
    box->m_strInfo = out;
}

// The partner is the other end of the couple connector: its first target when this box is the
// source, otherwise the source. Null means no couple.
CPersonObjectDiagram* CDiagramTriboraView::PartnerOf(const CPersonObjectDiagram* box) const {
    const CPersonConnectionsDiagram* couple = box->CoupleConnector();
    if (!couple || couple->m_arrTargets.empty())
        return nullptr;
    return couple->SourceBox() == box ? couple->Member(0) : couple->SourceBox();
}

// Follows the couple's child connector down to a box without one and returns the width this box
// needs beside its partner. With widths 100 and 80 and a child needing 250 it returns 170. With a
// child needing 150 it widens the child to 180 and returns 100, so the call also changes child
// rectangles. The box's own new width is left for the caller to store.
int CDiagramTriboraView::GetRequiredWidth(CPersonObjectDiagram* box) {
    const int w = box->m_rcBox.Width();
    CPersonObjectDiagram* partner = PartnerOf(box);
    const CPersonConnectionsDiagram* pc =
        box->CoupleConnector() ? FindChildConnector(box->CoupleConnector()) : nullptr;
    if (!pc || pc->m_arrTargets.empty())
        return w;
    CPersonObjectDiagram* child = pc->Member(0);
    const int c = GetRequiredWidth(child);
    const int pw = partner ? partner->m_rcBox.Width() : 0;
    const int d = w + pw;
    if (d < c)
        return c - pw;
    if (c < d)
        child->m_rcBox.right = child->m_rcBox.left + d;
    return w;
}

// The passes build on one another: group and measure, set heights, fit widths from the highest
// generation down, then place from the lowest up. m_bGrouped and m_bPlaced must be cleared
// beforehand, since flagged boxes are skipped.
gfx::Size CDiagramTriboraView::LayoutRows(CReportDevice& dc) {
    m_mapRowHeights.clear();
    m_mapRows.clear();
    int largestW = 0, largestH = 0;
    int lowest = INT_MAX, highest = INT_MIN;
    auto take = [&](CPersonObjectDiagram* box, int row) {
        // The text must be set before LayoutText measures it. A box without a person is not
        // measured and joins the row with the empty rectangle from RecalcLayout.
        SetBoxLifeText(box->m_pPerson, box);
        if (box->m_pPerson)
            box->LayoutText(dc, m_rcBody, false, 0, 1.0);
        largestW = std::max(largestW, box->m_rcBox.Width());
        int& height = m_mapRowHeights[row];
        height = std::max(height, box->m_rcBox.Height());
        largestH = std::max(largestH, box->m_rcBox.Height());
        m_mapRows[row].push_back(box);
        lowest = std::min(lowest, row);
        highest = std::max(highest, row);
        box->m_bGrouped = 1;
    };
    for (auto& b : m_arrBoxes) {
        if (b->m_bGrouped)
            continue;
        CPersonObjectDiagram* box = b.get();
        take(box, box->m_nGeneration);
        // An ungrouped partner of a lower generation is pulled into this row so that the couple
        // stands side by side; its m_nGeneration stays unchanged.
        if (CPersonObjectDiagram* other = PartnerOf(box);
            other && !other->m_bGrouped && other->m_nGeneration < box->m_nGeneration)
            take(other, box->m_nGeneration);
    }
    if (m_mapRows.empty())
        return gfx::Size{};
    // The highest generation is at the top: row heights of 40, 50 and 60 give tops of 0, 40 and
    // 90. Missing row numbers take no space.
    int y = 0;
    for (int g = highest; g >= lowest; --g) {
        const auto row = m_mapRows.find(g);
        if (row == m_mapRows.end())
            continue;
        const int h = m_mapRowHeights[g];
        for (CPersonObjectDiagram* box : row->second) {
            box->m_rcBox.top = y;
            box->m_rcBox.bottom = y + h;
        }
        y += h;
    }
    // Going down the table lets a child widened here pass its new width on when its own row is
    // reached. Once one partner has taken the missing width, the other finds the sum equal to the
    // child's need and keeps its width.
    for (int g = highest; g >= lowest; --g) {
        const auto row = m_mapRows.find(g);
        if (row == m_mapRows.end())
            continue;
        for (CPersonObjectDiagram* box : row->second) {
            int w = box->m_rcBox.Width();
            CPersonObjectDiagram* partner = PartnerOf(box);
            const CPersonConnectionsDiagram* pc =
                box->CoupleConnector() ? FindChildConnector(box->CoupleConnector()) : nullptr;
            if (pc && !pc->m_arrTargets.empty()) {
                CPersonObjectDiagram* child = pc->Member(0);
                const int c = GetRequiredWidth(child);
                const int pw = partner ? partner->m_rcBox.Width() : 0;
                const int d = w + pw;
                if (c > d)
                    w = c - pw;
                else if (c < d)
                    child->m_rcBox.right = child->m_rcBox.left + d;
            }
            box->m_rcBox.right = box->m_rcBox.left + w;
        }
    }
    // Parents start at the left edge of their child, so the child's row must be placed first.
    // Boxes without a child connector continue at the running x.
    for (int g = lowest; g <= highest; ++g) {
        const auto row = m_mapRows.find(g);
        if (row == m_mapRows.end())
            continue;
        int x = 0;
        for (CPersonObjectDiagram* box : row->second) {
            if (box->m_bPlaced)
                continue;
            const CPersonConnectionsDiagram* pc =
                box->CoupleConnector() ? FindChildConnector(box->CoupleConnector()) : nullptr;
            if (pc && !pc->m_arrTargets.empty())
                x = pc->Member(0)->m_rcBox.left;
            auto place = [&](CPersonObjectDiagram* b) {
                const int w = b->m_rcBox.Width();
                b->m_rcBox.left = x;
                b->m_rcBox.right = x + w;
                b->m_bPlaced = 1;
                x += w;
            };
            CPersonObjectDiagram* partner = PartnerOf(box);
            // PARTNER_SIDE_FROM puts the person left of the partner; other values, or no person,
            // put the partner first.
            if (box->m_pPerson && box->m_pPerson->m_nPartnerSide == PARTNER_SIDE_FROM) {
                place(box);
                if (partner && !partner->m_bPlaced)
                    place(partner);
            } else {
                if (partner && !partner->m_bPlaced)
                    place(partner);
                place(box);
            }
        }
    }
    m_mapRows.clear();
    // Taken while grouping, before cells were widened, so these are the largest measured sizes and
    // not the largest cell.
    return gfx::Size{largestW, largestH};
}

void CDiagramTriboraView::RecalcLayout(CReportDevice& dc, CPrintInfo* info, int, int) {
    m_nCurPage = 1;
    m_nPages = 1;
    m_nPagesAcross = m_nPagesDown = 1;
    CalcPageRects(dc, info);
    if (!m_pFamily || m_arrBoxes.empty())
        return;
    const int dpiX = dc.DpiX(), dpiY = dc.DpiY();
    const bool compression = Compression() != 0;
    // A zoom of 50 gives 0.5; from 100 upwards the factor stays 1.0.
    const double scale = m_nZoom < 100 ? m_nZoom / 100.0 : 1.0;
    m_nGapX = m_nGapY = 0;
    for (auto& box : m_arrBoxes) {
        // Without this reset a second layout would skip the boxes as already grouped and placed.
        box->m_bPlaced = box->m_bGrouped = 0;
        box->m_rcBox = gfx::Rect{};
        box->m_nFirstPage = box->m_nLastPage = 1;
        box->m_nIndent = TenthMmToPixels(dpiX, 30);
        box->m_nPadX = TenthMmToPixels(dpiX, 30);
        box->m_nPadY = TenthMmToPixels(dpiY, 30);
        box->m_nTextWidth = 0;
        box->m_bGenderColors = 0;
        box->m_nLevel = box->m_nGeneration;
        box->m_nPictureWidth = m_bPictures ? TenthMmToPixels(dpiX, 150) : 0;
        box->m_nPictureHeight = m_bPictures ? TenthMmToPixels(dpiY, 150) : 0;
        box->m_nPictureGap = m_bPictures ? TenthMmToPixels(dpiY, 10) : 0;
    }
    m_nPictureSize = m_bPictures ? TenthMmToPixels(dpiX, 150) : 0;
    const gfx::Size largest = LayoutRows(dc);
    m_nBoxWidth = largest.cx;
    m_nBoxHeight = std::max(largest.cy, m_nPictureSize);
    gfx::Rect e{99999, 99999, 0, 0};
    for (const auto& box : m_arrBoxes) {
        e.left = std::min(e.left, box->m_rcBox.left);
        e.top = std::min(e.top, box->m_rcBox.top);
        e.right = std::max(e.right, box->m_rcBox.right);
        e.bottom = std::max(e.bottom, box->m_rcBox.bottom);
    }
    int totalH = (e.bottom - e.top) + 2 * m_nMarginY;
    int totalW = (e.right - e.left) + 2 * m_nMarginX;
    const int bodyW = std::max(1, m_rcBody.Width()), bodyH = std::max(1, m_rcBody.Height());
    if (!compression && scale != 1.0) {
        totalW = static_cast<int>(totalW * scale);
        totalH = static_cast<int>(totalH * scale);
    }
    // Moves the table to the body's corner and centres it when there is room: a body of 1000 and a
    // total of 600 add 200. A larger table starts at the body's edge.
    const int ox = m_rcBody.left - e.left + (bodyW > totalW ? (bodyW - totalW) / 2 : 0);
    const int oy = m_rcBody.top - e.top + (bodyH > totalH ? (bodyH - totalH) / 2 : 0);
    m_nBoxesLeft = m_nBoxesTop = INT_MAX;
    for (auto& box : m_arrBoxes) {
        if (!box->m_pPerson)
            continue;
        box->m_rcBox = box->m_rcBox.Offset(ox, oy);
        m_nBoxesLeft = std::min(m_nBoxesLeft, box->m_rcBox.left);
        m_nBoxesTop = std::min(m_nBoxesTop, box->m_rcBox.top);
    }
    m_nGraphicWidth = totalW;
    m_nGraphicHeight = totalH;
    FinishLayout(dc, info, totalW, totalH, scale);
}
