#pragma once
// The media dialog without its window: the media of one owner (a person, a partnership, an
// event, a name or a source) as thumbnails, one medium at a time in the entry form (kind, link,
// title, date with time, place, actual flag), with the notes and sources of the current medium.
// The caller's list is edited in place; the thumbnails are the list's live media, in order.

#include "dialogs/core/attachments/AttachmentDialogRun.h"

#include <string>
#include <unordered_set>
#include <vector>

class CFamily;
class CFamilyEdit;
class CMedia;
class CPerson;

class CMediaDialogData {
public:
    enum EField { FIELD_NONE = -1, FIELD_LINK, FIELD_DATE, FIELD_TIME };
    // The kind list: picture, video, audio, document; a medium keeps its own kind.
    static constexpr int KIND_COUNT = 4;
    static int KindOfEntry(int entry) { return entry + 1; }
    static int KindTextId(int entry);

    explicit CMediaDialogData(CFamily* family) : m_pFamily(family) {}
    // The edit the list's records are staged in (see AttachmentStaging.h): the dates of media,
    // the other owners' media of the same file and the media's notes and sources are changed
    // there; null: in the family.
    void SetEdit(CFamilyEdit* edit) { m_pEdit = edit; }

    // owner: the person whose birth bounds the media dates (null: none); kind 1 to 4 fixes the
    // kind list to that kind, 5 lets the user choose.
    void SetData(CPerson* owner, const std::wstring& caption, const std::wstring& name,
                 const std::wstring& object, int objectType, int objectID, AttachmentArray* media, int kind);
    // The first live medium becomes current and is shown.
    void Init();
    bool IsKindListEnabled() const { return m_bKindListEnabled; }

    // The live media, in list order (one thumbnail each).
    std::vector<CMedia*> LiveMedia() const;
    int GetVisibleIndex(int listIndex) const;
    int ListIndexOfVisible(int visible) const;
    CMedia* GetCurrent() const;

    // The medium at the list index into the form (-1: link and actual flag emptied).
    void ShowEntry(int listIndex);
    // A thumbnail became the selected one.
    void OnCurrentChanged(int visible);
    // A field was edited by the user (the window has put the value into the member).
    void OnFieldEdited() {
        m_bSaveMedia = 0;
        m_bChanged = 1;
    }

    bool CheckMediaDate(const std::wstring& phrase, bool show) const;
    bool ValidateEntry(bool show);
    // Add: a new medium from the form; a link that a medium of the list has already is refused.
    bool Add();
    // Update: the form into the current medium; false without one.
    bool Update();
    // Asks (1400) and deletes the current medium; a medium made in this dialog goes with its
    // notes and sources. The next live medium becomes current, else the one before.
    bool DeleteCurrent();
    bool SaveEntry();
    bool AskSaveEntry();
    // OK: the pending entry first; then the other owners' media of the same file are given this
    // title, date and place only when the user agrees. False keeps the dialog open.
    bool CanClose();
    // Cancel: a pending entry may be stored first; false keeps the dialog open.
    bool CanCancel();
    // A file was chosen (already copied into the album when the family keeps one; empty: refused).
    void OnFileChosen(const std::wstring& path);
    // The calendar gave a phrase.
    bool OnDateChosen(const std::wstring& phrase);

    bool CanAdd() const { return m_bSaveMedia == 0 && !m_strLink.empty(); }
    bool CanUpdate() const { return CanAdd() && GetCurrent() != nullptr; }
    bool HasCurrent() const { return GetCurrent() != nullptr; }
    int CountOfCurrent(EAttachmentKind kind) const;
    AttachmentDialogOutcome EditAttachments(EAttachmentKind kind, const AttachmentDialogRunner& runner);

    // The tool tip of a thumbnail: title, date and place lines, then the first lines of its note.
    std::wstring BuildInfoText(const std::wstring& title, const std::wstring& date,
                               const std::wstring& place) const;
    std::wstring BuildMediumInfo(const CMedia& medium) const;
    // The header picture: the kind icon of a fixed kind, 237 when the user chooses.
    int HeaderPicture() const;

    std::wstring m_strCaption;
    std::wstring m_strName;
    std::wstring m_strObject;
    int m_nObjectType = 0;
    int m_nObjectID = 0;
    AttachmentArray* m_pMedias = nullptr;
    CPerson* m_pOwner = nullptr;

    std::wstring m_strLink;
    std::wstring m_strTitle;
    std::wstring m_strDate;
    std::wstring m_strTime = L"00:00";
    std::wstring m_strPlace;
    int m_bActual = 0;
    int m_nKind = 0; // entry of the kind list, -1 none

    int m_bSaveMedia = 1;
    int m_nCurrent = -1;
    int m_bChanged = 0;
    int m_nFocusField = FIELD_NONE;

private:
    CMedia* StoreEntry(CMedia* medium);
    // A new link (medium: the entry's medium, null for a new one) copied into the family album
    // when the settings ask for it.
    void TakeLinkIntoAlbum(const CMedia* medium);
    void TransferTime(CMedia* medium, bool store);

    CFamily* m_pFamily;
    CFamilyEdit* m_pEdit = nullptr;
    // The records this dialog made: deleting one destroys it with what is attached to it.
    std::unordered_set<int> m_created;
    bool m_bKindListEnabled = true;
};
