/*
 * Keeps the process-wide option fields and the window-free logic behind the two option dialogs.
 * The A4 controller reads its pictures from the reference database on each call, while the large
 * one copies its tile sets once, in the constructor. InitSelection turns the stored values into
 * list positions and passes the picture choice to the same handler that a user's choice reaches,
 * so that stored value, position and preview path change together. The owner sets the public
 * fields before InitSelection, and the preview path is valid only after it.
 */
#include "charts/core/IllustratedOptions.h"

#include <algorithm>
#include <cwctype>

#include "model/reference/CDatabaseSystemFamily.h"
#include "platform/files/PathHelpers.h"
#include "reports/core/IReportDocument.h"
#include "reports/core/ReportFormat.h"
#include "resources/texts/TextIds.h"

namespace {

// An empty start matches every text, so InitSelection tests m_strBackground for content before it
// calls this. The size test keeps text[i] within bounds.
bool StartsWithNoCase(const std::wstring& text, const std::wstring& start) {
    if (start.size() > text.size())
        return false;
    for (std::size_t i = 0; i < start.size(); ++i)
        if (std::towlower(text[i]) != std::towlower(start[i]))
            return false;
    return true;
}

// Folds "no path" and "no such file" into one empty string, so that callers need to test only
// empty().
std::wstring ExistingOrEmpty(const std::wstring& path) {
    return !path.empty() && IsFilePresent(path) ? path : std::wstring();
}

} // namespace

IllustratedOptionFields& GetIllustratedOptionFields() {
    // Built on the first call and kept until the process ends, so the returned reference may be
    // held.
    static IllustratedOptionFields fields;
    return fields;
}

// --- The A4 graphic's dialog --------------------------------------------------------------------

CDiagramIllustrOptionsController::CDiagramIllustrOptionsController(IReportDocument* document,
                                                                   CDatabaseSystemFamily* reference)
    : m_pDoc(document), m_pReference(reference) {}

std::wstring CDiagramIllustrOptionsController::Heading() const {
    return FormatReportTextId(TextId::ReportFamilyHeading,
                              {m_pDoc ? m_pDoc->GetFamilyName() : std::wstring()});
}

std::vector<std::wstring> CDiagramIllustrOptionsController::BackgroundTitles() const {
    std::vector<std::wstring> titles;
    // Position i here is position i in GetBgImages(); OnBackgroundChanged relies on this when it
    // uses a list position as an index. Without a reference database the list is empty.
    if (m_pReference)
        for (const auto& image : m_pReference->GetBgImages())
            titles.push_back(image->m_strTitle);
    return titles;
}

int CDiagramIllustrOptionsController::InitSelection() {
    const std::vector<std::wstring> titles = BackgroundTitles();
    // Cleared before the early return, which would otherwise leave the path of an earlier choice.
    m_strPreviewPicture.clear();
    if (titles.empty())
        return -1;
    int chosen = -1;
    // With the titles "Oak", "Old map" and "Older map", the stored text "old" gives item 1,
    // because the search ends at the first match.
    if (!m_strBackground.empty())
        for (std::size_t i = 0; i < titles.size() && chosen < 0; ++i)
            if (StartsWithNoCase(titles[i], m_strBackground))
                chosen = static_cast<int>(i);
    // With three titles a stored index of 2 is kept, while 3 or -1 becomes 0.
    if (chosen < 0)
        chosen = m_nBackground >= 0 && m_nBackground < static_cast<int>(titles.size()) ? m_nBackground : 0;
    OnBackgroundChanged(chosen);
    return chosen;
}

void CDiagramIllustrOptionsController::OnBackgroundChanged(int index) {
    const auto* images = m_pReference ? &m_pReference->GetBgImages() : nullptr;
    // An index of -1, meaning nothing is selected, leaves the previous choice as it was.
    if (!images || index < 0 || index >= static_cast<int>(images->size()))
        return;
    m_nBackground = index;
    m_strBackground = (*images)[static_cast<std::size_t>(index)]->m_strTitle;
    m_strPreviewPicture = ExistingOrEmpty((*images)[static_cast<std::size_t>(index)]->m_strPicturePath);
}

// --- The large graphic's dialog -----------------------------------------------------------------

CDiagramIllustrFullOptionsController::CDiagramIllustrFullOptionsController(int chartType,
                                                                           IReportDocument* document,
                                                                           CDatabaseSystemFamily* reference)
    : m_nChartType(chartType), m_pDoc(document) {
    if (reference) {
        for (const auto& [id, tiles] : reference->GetBgTilesMap()) {
            // The preview picture, else the background tile.
            std::wstring preview = ExistingOrEmpty(tiles->m_strPreviewPath);
            if (preview.empty())
                preview = ExistingOrEmpty(tiles->m_strBackgroundPath);
            m_tiles.push_back(TileItem{id, tiles->m_strTitle, preview});
        }
        // List positions are positions in m_tiles, so the order has to be settled before a dialog
        // fills its list.
        std::sort(m_tiles.begin(), m_tiles.end(),
                  [](const TileItem& a, const TileItem& b) { return a.id < b.id; });
    }
}

std::wstring CDiagramIllustrFullOptionsController::Heading() const {
    return FormatReportTextId(TextId::ReportFamilyHeading,
                              {m_pDoc ? m_pDoc->GetFamilyName() : std::wstring()});
}

// The list position is not the chart type: with m_nTypeChoices 3, position 2 is type 5, and with
// 2, position 0 is type 1.
std::vector<std::pair<int, int>> CDiagramIllustrFullOptionsController::ChartTypes() const {
    std::vector<std::pair<int, int>> types;
    if (m_nTypeChoices & 1)
        types.emplace_back(TextId::IllustratedAncestors, 0);
    if (m_nTypeChoices & 2)
        types.emplace_back(TextId::IllustratedDescendants, 1);
    if (m_nTypeChoices == 3)
        types.emplace_back(TextId::IllustratedBoth, 5);
    return types;
}

int CDiagramIllustrFullOptionsController::InitSelection() {
    const auto types = ChartTypes();
    m_nTypeIndex = -1;
    for (std::size_t i = 0; i < types.size() && m_nTypeIndex < 0; ++i)
        if (types[i].second == m_nChartType)
            m_nTypeIndex = static_cast<int>(i);
    // A type that is not offered, such as 12, is replaced by the first one offered. If none is
    // offered, the index stays -1 and m_nChartType keeps its value.
    if (m_nTypeIndex < 0 && !types.empty())
        OnChartTypeChanged(0);
    m_strPreviewPicture.clear();
    if (m_tiles.empty())
        return -1;
    // The search goes by id, not position: with the ids 1, 4 and 7, a stored 4 gives item 1.
    int chosen = 0;
    for (std::size_t i = 0; i < m_tiles.size(); ++i)
        if (m_tiles[i].id == m_nTileSet)
            chosen = static_cast<int>(i);
    OnTileSetChanged(chosen);
    return chosen;
}

void CDiagramIllustrFullOptionsController::OnTileSetChanged(int index) {
    if (index < 0 || index >= static_cast<int>(m_tiles.size()))
        return;
    m_nBackground = index;
    m_nTileSet = m_tiles[static_cast<std::size_t>(index)].id;
    m_strPreviewPicture = m_tiles[static_cast<std::size_t>(index)].preview;
}

void CDiagramIllustrFullOptionsController::OnChartTypeChanged(int index) {
    // The list is built again from m_nTypeChoices, which must therefore not change after the
    // dialog has filled its own list.
    const auto types = ChartTypes();
    if (index < 0 || index >= static_cast<int>(types.size()))
        return;
    m_nTypeIndex = index;
    m_nChartType = types[static_cast<std::size_t>(index)].second;
}
