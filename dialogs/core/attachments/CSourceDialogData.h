#pragma once
// The source dialog without its window: the sources cited for one owner (a person, a
// partnership, an event, a medium or a name) as a numbered list with one entry form. The
// caller's list is edited in place: stored sources take the new values, new ones are appended,
// deleted stored ones stay in the list marked deleted. The notes and media of the current source
// open in their own dialogs, which the window layer supplies.

#include "dialogs/core/attachments/AttachmentDialogRun.h"
#include "dialogs/core/attachments/AttachmentListKeys.h"
#include "resources/texts/TextIds.h"

#include <string>
#include <unordered_set>
#include <vector>

class CEventF;
class CFamily;
class CFamilyEdit;
class CSource;

// How a source stands in a list: its title, and the page its owner cites when there is one.
std::wstring SourceListText(const CSource& source);
// What the owner's citation says of the source (page, quality, date, text, note), one line;
// empty when it says nothing.
std::wstring CitationText(const CSource& source);

class CSourceDialogData {
public:
    // The fields of the entry form.
    enum EField {
        FIELD_TITLE,
        FIELD_SHORT_TITLE,
        FIELD_AUTHOR,
        FIELD_PUBLISHER,
        FIELD_AGENCY,
        FIELD_TEXT,
        FIELD_NOTED_BY
    };
    // Text ids of the title suggestions (source kinds), in order.
    static constexpr int FIRST_KIND_TEXT = TextId::SourceKindFirst;
    static constexpr int LAST_KIND_TEXT = TextId::SourceKindLast;

    explicit CSourceDialogData(CFamily* family) : m_pFamily(family) {}
    // The edit the list's records are staged in (see AttachmentStaging.h): new submitters and
    // the sources' notes and media are made there; null: in the family.
    void SetEdit(CFamilyEdit* edit) { m_pEdit = edit; }

    void SetData(const std::wstring& caption, const std::wstring& name, const std::wstring& object,
                 int objectType, int objectID, AttachmentArray* sources);
    // The event whose sources these are: its submitter and comment are the defaults of the
    // noted-by and agency fields.
    void SetEvent(CEventF* event, int objectType);

    // One row per source of the list, in order; the first becomes current and is shown.
    void FillSourceList();
    int GetRowCount() const { return static_cast<int>(m_rows.size()); }
    CSource* GetRowSource(int row) const;
    // "Nr." and title of a row (with the page cited).
    std::wstring GetRowNumber(int row) const { return std::to_wstring(row + 1); }
    std::wstring GetRowTitle(int row) const;

    // The source of the row into the fields (no row: the fields emptied), then the defaults of
    // the event. The form holds nothing pending afterwards.
    void ShowSource(int row);

    // A field edited by the user (the window has already put the new value into the member).
    // Every field makes the entry pending; the noted-by field also marks the dialog changed.
    void OnFieldEdited(EField field);
    // A title picked from the suggestions: it becomes the title.
    void OnTitlePicked(const std::wstring& title);

    // The check of the form: an empty title is refused once the list has rows (text 1575, focus on
    // the title). True when the form may be stored.
    bool VerifyData(bool report);
    // Add: a new source from the form, appended as the last row, which becomes current.
    bool Add();
    // Update: the form into the current row's source; text 1574 without a current row.
    bool Update();
    // The Delete button: the selected row, after the question; 1574 without a selection.
    bool DeleteSelected();
    // Asks (1389) and deletes the source of the row: a new one is destroyed with its notes and
    // media, a stored one marked deleted. True when deleted.
    bool DeleteSource(int row);
    // A pending entry is stored (Yes) or dropped (No) after question 1524; false while it stays.
    bool AskSaveSource();
    // Stores the form as Add or Update; false when the check fails.
    bool DoUpdate();

    // A click on a row (-1: none); a pending entry is settled first. False when the user stays.
    bool ClickRow(int row);
    // A key in the list (Delete deletes the current row after the question); false when the
    // pending entry keeps the current row.
    bool KeyDown(EListKey key, int rowsPerPage);
    // OK: closes when nothing is pending or the pending entry was settled.
    bool CanClose();

    // Buttons.
    bool CanAdd() const { return !(m_strTitle.empty() && !m_rows.empty()); }
    bool CanUpdate() const { return !m_rows.empty() && m_nCurrent >= 0; }
    bool CanDelete() const { return CanUpdate(); }
    bool CanEditAttachments() const { return m_nCurrent >= 0 && GetRowSource(m_nCurrent); }
    // Live notes and media of the current source; 0 without one.
    int CountOfCurrent(EAttachmentKind kind) const;

    // The notes or media dialog for the current source through runner; a change marks the dialog
    // changed. The outcome of the run (not ok without a current source).
    AttachmentDialogOutcome EditAttachments(EAttachmentKind kind, const AttachmentDialogRunner& runner);

    std::wstring m_strCaption;
    std::wstring m_strName;
    std::wstring m_strObject;
    int m_nObjectType = 0;
    int m_nObjectID = 0;
    AttachmentArray* m_pSources = nullptr;

    std::wstring m_strTitle;
    std::wstring m_strShortTitle;
    std::wstring m_strAuthor;
    std::wstring m_strPublisher;
    std::wstring m_strAgency;
    std::wstring m_strText;
    std::wstring m_strNotedBy;
    // What the owner's citation of the shown source says; shown, not edited.
    std::wstring m_strCitation;

    int m_bSaveSource = 1; // 1: nothing pending in the form
    int m_nCurrent = -1;
    int m_bChanged = 0;
    int m_nFocusField = -1; // the field that failed the check, -1 for none

private:
    CSource* StoreSource(CSource* source);

    CFamily* m_pFamily;
    CFamilyEdit* m_pEdit = nullptr;
    // The records this dialog made: deleting one destroys it with what is attached to it.
    std::unordered_set<int> m_created;
    CEventF* m_pEvent = nullptr;
    int m_nEventObjectType = 0;
    std::vector<CSource*> m_rows;
};
