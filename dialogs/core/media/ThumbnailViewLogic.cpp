/*
 * Keeps the thumbnail items, the selected indexes and the index the view should scroll to, and
 * turns clicks and keys into changes of these. Key works out a target and passes it to Click,
 * which ends in Select, the one place that tells the owner about a change. Adding, replacing and
 * removing items set the selection directly, without telling the owner. The remaining methods
 * derive from an item's link and info what the view draws, shows as a tooltip or opens.
 */
#include "dialogs/core/media/ThumbnailViewLogic.h"

#include <algorithm>

#include "model/attachments/CMedia.h"
#include "model/attachments/MediaKinds.h"
#include "platform/files/MediaHelpers.h"
#include "platform/files/PathHelpers.h"
#include "platform/loc/Localization.h"
#include "resources/texts/TextIds.h"

ThumbnailItem ThumbnailItemFromMedia(const CMedia& media, const std::wstring& info) {
    return {media.GetLink(), info, media.GetTitle(), media.GetDateText(),
            MediaKindIconFromText(media.GetFormat())};
}

// Null and no longer live media are left out, so an item's index can differ from the medium's
// position in the input.
std::vector<ThumbnailItem> ThumbnailItemsFromMedia(const std::vector<CMedia*>& media,
                                                   const std::function<std::wstring(const CMedia&)>& info) {
    std::vector<ThumbnailItem> items;
    for (const CMedia* medium : media)
        if (medium && medium->IsLive())
            items.push_back(ThumbnailItemFromMedia(*medium, info ? info(*medium) : std::wstring()));
    return items;
}

// The file name serves as title; info and date stay empty.
ThumbnailItem ThumbnailItemFromFile(const std::wstring& path) {
    std::wstring name;
    GetFileNameOfPath(path, name);
    return {path, std::wstring(), name, std::wstring(), GetMediaIconId(path)};
}

// A skipped duplicate leaves items, selection and scroll target untouched. Links are compared
// exactly, so a second item with an empty link counts as a duplicate too.
bool CThumbnailViewLogic::Append(ThumbnailItem item, bool skipDuplicate) {
    if (skipDuplicate && std::any_of(m_items.begin(), m_items.end(),
                                     [&](const ThumbnailItem& shown) { return shown.link == item.link; }))
        return false;
    m_items.push_back(std::move(item));
    // The selection becomes a single entry, the index of the new last item.
    m_selection.assign(1, GetCount() - 1);
    m_nShow = GetCount() - 1;
    return true;
}

// Added even when the link is already listed, unlike an icon item.
bool CThumbnailViewLogic::AddPictureItem(const std::wstring& link, const std::wstring& info,
                                         const std::wstring& title, const std::wstring& date) {
    return Append({link, info, title, date, 0}, false);
}

bool CThumbnailViewLogic::AddIconItem(int icon, const std::wstring& link, const std::wstring& info,
                                      const std::wstring& title, const std::wstring& date) {
    return Append({link, info, title, date, icon}, true);
}

void CThumbnailViewLogic::SetItems(std::vector<ThumbnailItem> items) {
    m_items = std::move(items);
    m_selection.clear();
    m_nShow = -1;
    if (!m_items.empty()) {
        m_selection.push_back(GetCount() - 1);
        m_nShow = GetCount() - 1;
    }
}

// Title, date and selection stay as they are.
void CThumbnailViewLogic::UpdateItem(int index, const std::wstring& link, int icon,
                                     const std::wstring& info) {
    if (index < 0 || index >= GetCount())
        return;
    ThumbnailItem& item = m_items[static_cast<std::size_t>(index)];
    // File names differ by case on this system: compared exactly.
    if (item.link != link)
        item.link = link;
    if (item.icon != icon)
        item.icon = icon;
    item.info = info;
}

void CThumbnailViewLogic::RemoveSelectedItems() {
    if (m_selection.empty() || m_items.empty())
        return;
    std::vector<int> removed = m_selection;
    // Erasing from the highest index down keeps the lower ones valid. Repeated indexes must go
    // first, or the second erase would remove a neighbour.
    std::sort(removed.begin(), removed.end(), std::greater<>());
    removed.erase(std::unique(removed.begin(), removed.end()), removed.end());
    int highest = removed.front();
    for (int index : removed) {
        m_items.erase(m_items.begin() + index);
        --highest;
    }
    m_selection.clear();
    if (m_items.empty())
        return;
    // highest has dropped by one per removed item, so highest + 1 is the item that followed the
    // last removed one. Removing 1 and 3 of six gives 3 - 2 + 1 = 2, formerly item 4. When nothing
    // followed, the new last item is taken.
    const int next = highest + 1 < GetCount() ? highest + 1 : GetCount() - 1;
    m_selection.push_back(next);
    m_nShow = next;
}

void CThumbnailViewLogic::Clear() {
    m_items.clear();
    m_selection.clear();
    m_nShow = -1;
}

bool CThumbnailViewLogic::IsSelected(int index) const {
    return std::find(m_selection.begin(), m_selection.end(), index) != m_selection.end();
}

void CThumbnailViewLogic::Select(int index, bool additive) {
    if (index < 0 || index >= GetCount())
        return;
    if (m_bSingleSelection)
        additive = false;
    // Adding an item that is selected already changes nothing, and the owner hears nothing.
    if (additive && IsSelected(index))
        return;
    if (!additive) {
        // The owner may keep a pending edit of each thumbnail that leaves the selection.
        const std::vector<int> leaving = m_selection;
        // Runs over a copy, so the loop does not depend on m_selection while the owner is called.
        // The old selection is still in place during these calls and is cleared only afterwards.
        // An item that is selected anew is reported here as leaving, then below as current.
        for (int selected : leaving)
            if (m_pOwner && selected >= 0 && selected < GetCount())
                m_pOwner->OnMediaSelectionChanged(m_items[static_cast<std::size_t>(selected)].link, selected);
        m_selection.clear();
    }
    m_selection.push_back(index);
    if (m_pOwner)
        m_pOwner->OnMediaCurrentChanged(m_items[static_cast<std::size_t>(index)].link, index);
    m_nShow = index;
}

void CThumbnailViewLogic::Click(int index, bool ctrl, bool shift) {
    if (index < 0 || index >= GetCount())
        return;
    // Shift without a selection to extend from acts like Ctrl. With single selection, Select drops
    // the additive wish anyway.
    if (!shift || m_bSingleSelection || m_selection.empty()) {
        Select(index, ctrl || (shift && !m_bSingleSelection));
        return;
    }
    // Every thumbnail between the click and the highest selected one; nothing is deselected.
    const int highest = *std::max_element(m_selection.begin(), m_selection.end());
    // With 2 and 5 selected, a Shift click on 8 adds 6 to 8, and one on 1 adds 1, 3 and 4. The
    // owner is told of each added item in rising order.
    for (int i = std::min(index, highest), last = std::max(index, highest); i <= last; ++i)
        Select(i, true);
}

void CThumbnailViewLogic::Key(ThumbnailNavigation key, int columns, bool ctrl, bool shift) {
    const int count = GetCount();
    if (count == 0 || m_selection.empty() || columns < 1)
        return;
    // Movement starts from the first entry of the selection, which additive selecting leaves in
    // place.
    const int current = m_selection.front();
    int row = current / columns, column = current % columns;
    const int lastRow = (count - 1) / columns;
    const int lastColumn = (count - 1) - lastRow * columns;
    switch (key) {
    case ThumbnailNavigation::PageUp:
        // A page is two rows, as in the layout's GetPageStep; from row 1 only one is left to go.
        if (row > 0)
            row = row == 1 ? 0 : row - 2;
        break;
    case ThumbnailNavigation::PageDown:
        if (row < lastRow)
            row = row == lastRow - 1 ? lastRow : row + 2;
        break;
    case ThumbnailNavigation::End:
        row = lastRow;
        column = lastColumn;
        break;
    case ThumbnailNavigation::Home:
        row = 0;
        column = 0;
        break;
    case ThumbnailNavigation::Up:
        if (row > 0)
            --row;
        break;
    case ThumbnailNavigation::Down:
        if (row < lastRow)
            ++row;
        break;
    case ThumbnailNavigation::Left:
        // From the first column the step goes on to the end of the row above; Right mirrors this
        // at the last column.
        if (column > 0) {
            --column;
        } else if (row > 0) {
            --row;
            column = columns - 1;
        }
        break;
    case ThumbnailNavigation::Right:
        if (column < columns - 1) {
            ++column;
        } else if (row < lastRow) {
            ++row;
            column = 0;
        }
        break;
    // Row and column stay, so the current thumbnail itself is clicked again, as also happens for
    // Up in the top row. Without Ctrl or Shift this reduces a multiple selection to it.
    case ThumbnailNavigation::Other:
        break;
    }
    // A place without a thumbnail (beyond the last one) is not taken.
    const int target = row * columns + column;
    // With 10 items in 4 columns, Down from 7 aims at 11 and the selection stays.
    if (target < count)
        Click(target, ctrl, shift);
}

void CThumbnailViewLogic::Open(int index) {
    if (index < 0 || index >= GetCount())
        return;
    // Selecting comes first, so the owner hears of the change before the medium opens.
    Select(index, false);
    OpenMediaLink(m_items[static_cast<std::size_t>(index)].link, m_pOpener);
}

// Goes by the link, not by the icon stored in the item; an empty link counts as a picture.
int CThumbnailViewLogic::GetDisplayIcon(int index) const {
    const std::wstring& link = GetItem(index).link;
    return link.empty() ? IDB_MEDIA_PICTURE : GetMediaIconId(link);
}

ThumbnailContent CThumbnailViewLogic::GetContent(int index) const {
    // Checked before the kind, so an address that ends like a picture file still gets an icon and
    // the painter requests no thumbnail for it.
    if (GetItem(index).link.empty() || IsUrlPath(GetItem(index).link))
        return ThumbnailContent::Icon;
    switch (GetDisplayIcon(index)) {
    case IDB_MEDIA_PICTURE:
        return ThumbnailContent::Picture;
    case IDB_MEDIA_VIDEO:
        return ThumbnailContent::VideoFrame;
    default:
        return ThumbnailContent::Icon;
    }
}

std::wstring CThumbnailViewLogic::GetTooltip(int index) const {
    const ThumbnailItem& item = GetItem(index);
    std::wstring text = item.info;
    // Trailing line breaks are cut and exactly one is put back, so the link follows on the next
    // line without a blank one between.
    while (!text.empty() && (text.back() == L'\n' || text.back() == L'\r'))
        text.pop_back();
    if (!text.empty())
        text += L'\n';
    // The order matters: the disk is asked only about a link that is neither empty nor an address.
    if (item.link.empty() || IsUrlPath(item.link) || IsFilePresent(item.link))
        return text + item.link;
    return text + FormatMediaText(TextId::FileNotFound, item.link);
}

// Hands the index out once: a second call gives -1 until an item is selected or added again.
int CThumbnailViewLogic::TakeIndexToShow() {
    const int index = m_nShow;
    m_nShow = -1;
    return index;
}
