#pragma once
// What the media thumbnail view does without a window: its thumbnails (one per medium, in the
// order of the media dialog's live media), the selection (click, Shift and Ctrl, keys), the
// messages to the owner before a selection is dropped and after a thumbnail became current,
// adding, updating and removing thumbnails, the tool tips and opening a medium.

#include <functional>
#include <string>
#include <vector>

#include "dialogs/core/media/MediaOpener.h"
#include "platform/files/MediaHelpers.h" // the kind icons

class CMedia;

// A thumbnail: the medium's file path or address, texts for its tool tip, and the icon the
// caller gave (PNG resource of its kind; 0 for a picture thumbnail).
struct ThumbnailItem {
    std::wstring link;
    std::wstring info;
    std::wstring title;
    std::wstring date;
    int icon = 0;
};

// What a thumbnail shows: the picture itself, the first frame of the video, or its kind icon
// (also while a picture or frame is not yet made, or when none can be).
enum class ThumbnailContent { Picture, VideoFrame, Icon };

// The window that owns the view (the media dialog).
class IThumbnailOwner {
public:
    virtual ~IThumbnailOwner() = default;
    // The thumbnail at index is about to leave the selection.
    virtual void OnMediaSelectionChanged(const std::wstring& link, int index) = 0;
    // The thumbnail at index was selected.
    virtual void OnMediaCurrentChanged(const std::wstring& link, int index) = 0;
};

enum class ThumbnailNavigation { PageUp, PageDown, Home, End, Up, Down, Left, Right, Other };

// The thumbnail of a medium record (its link, title, date text and the icon of its format), with
// the tool-tip text the caller made for it.
ThumbnailItem ThumbnailItemFromMedia(const CMedia& media, const std::wstring& info);
// One thumbnail per live medium of the list (deleted ones are left out), in order, so that
// thumbnail k shows the k-th live medium; info makes each one's tool-tip text (none: empty).
std::vector<ThumbnailItem>
ThumbnailItemsFromMedia(const std::vector<CMedia*>& media,
                        const std::function<std::wstring(const CMedia&)>& info = {});
// The thumbnail of a file: the file name as its title, its kind's icon.
ThumbnailItem ThumbnailItemFromFile(const std::wstring& path);

class CThumbnailViewLogic {
public:
    void SetOwner(IThumbnailOwner* owner) { m_pOwner = owner; }
    // With single selection, Ctrl and Shift select like a plain click.
    void SetSingleSelection(bool single) { m_bSingleSelection = single; }
    bool IsSingleSelection() const { return m_bSingleSelection; }
    // The desktop's opener that Open uses (null: the default application).
    void SetOpener(MediaOpenerFunction opener) { m_pOpener = opener; }

    // Appends a thumbnail that becomes the only selected one (the owner is not told); an icon
    // thumbnail whose link is shown already is not added. True when added.
    bool AddPictureItem(const std::wstring& link, const std::wstring& info, const std::wstring& title,
                        const std::wstring& date);
    bool AddIconItem(int icon, const std::wstring& link, const std::wstring& info, const std::wstring& title,
                     const std::wstring& date);
    // Replaces every thumbnail; the last one becomes the selected one, as after adding them one
    // by one. Duplicate links are kept (one thumbnail per medium).
    void SetItems(std::vector<ThumbnailItem> items);
    // A thumbnail takes a new link, icon and tool-tip text; -1 or an index out of range does
    // nothing.
    void UpdateItem(int index, const std::wstring& link, int icon, const std::wstring& info);
    // Removes the selected thumbnails; the thumbnail after the last removed one (else the last
    // one) becomes the selection. The owner is not told.
    void RemoveSelectedItems();
    void Clear();

    // Selects a thumbnail: without additive, the owner is told of each selected one before the
    // selection is dropped; then of the new one. Additive on a selected one changes nothing.
    void Select(int index, bool additive);
    // A click: Ctrl adds to the selection, Shift selects every thumbnail from the click to the
    // highest selected one.
    void Click(int index, bool ctrl, bool shift);
    // A key: moves the current thumbnail by the grid of columns a row and clicks the thumbnail
    // there (with Ctrl and Shift as with the mouse); any other key clicks the current one again.
    void Key(ThumbnailNavigation key, int columns, bool ctrl, bool shift);
    // A double click: selects the thumbnail and opens its medium with the desktop's application.
    void Open(int index);

    int GetCount() const { return static_cast<int>(m_items.size()); }
    const ThumbnailItem& GetItem(int index) const { return m_items.at(static_cast<std::size_t>(index)); }
    // In the order of selecting; the first is the current thumbnail.
    const std::vector<int>& GetSelection() const { return m_selection; }
    int GetCurrent() const { return m_selection.empty() ? -1 : m_selection.front(); }
    bool IsSelected(int index) const;

    // The icon the thumbnail shows: the kind of its file by extension (the picture icon for an
    // empty link).
    int GetDisplayIcon(int index) const;
    ThumbnailContent GetContent(int index) const;
    // The tool tip: the caller's text, then the link, or that the file is not found.
    std::wstring GetTooltip(int index) const;

    // The thumbnail the view must scroll to since the last call (-1 for none), and forgets it.
    int TakeIndexToShow();

private:
    bool Append(ThumbnailItem item, bool skipDuplicate);

    std::vector<ThumbnailItem> m_items;
    std::vector<int> m_selection;
    IThumbnailOwner* m_pOwner = nullptr;
    bool m_bSingleSelection = false;
    int m_nShow = -1;
    MediaOpenerFunction m_pOpener = nullptr;
};
