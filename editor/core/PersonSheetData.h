#pragma once
// The person editor's sheet without its window: the pages asked for, the edit of the person
// (its working collections live from Open to Close), Apply over the pages in order stopping at
// the first that refuses, OK, and Cancel with its question.

#include "session/family/IPersonEditor.h"
#include "editor/core/CEditJournal.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class CAddress;
class CDate;
class CEventType;
class CFamily;
class CFamilyEdit;
class CFamilySession;
class CPerson;
class CPersonNames;
class CPersonPageData;
class IFamilyGroup;
class IFamilyObject;

// What the sheet's window does for the controller.
class IPersonSheetHost {
public:
    virtual ~IPersonSheetHost() = default;
    // The index of the page in front.
    virtual int GetActivePage() const = 0;
    // Brings the page to the front (its window is made when it has none yet).
    virtual void ActivatePage(int index) = 0;
    // Gives the page's control the focus.
    virtual void FocusControl(int index, int control) = 0;
};

class CPersonSheetData {
public:
    CPersonSheetData(CFamilySession& session, CPerson& person, const PersonEditorRequest& request);
    ~CPersonSheetData();
    CPersonSheetData(const CPersonSheetData&) = delete;
    CPersonSheetData& operator=(const CPersonSheetData&) = delete;

    // The codes of a page list: pieces separated by ";", each its leading number (none: 0);
    // codes from 8 on are dropped except the last piece, so that "99" asks for all pages.
    static std::vector<int> ParsePageList(const std::wstring& list);
    // The pages the sheet shows, in order: each code 0 to 7 that has a page, all pages for 99.
    static std::vector<int> PagesOf(const PersonEditorRequest& request);
    // Whether the page of that code exists in this program.
    static bool IsPageAvailable(int code);

    void SetHost(IPersonSheetHost* host) { m_pHost = host; }
    // Begins the session's edit of the person (its working copy with the working collections)
    // and takes the texts of the header.
    void Open();
    // Ends the edit: what no Apply wrote is dropped. Cancelled changes that went into the
    // family's own records are put back (Cancel never leaves a write the user did not confirm).
    void Close();

    int GetPageCount() const { return static_cast<int>(m_pages.size()); }
    CPersonPageData& GetPage(int index) const { return *m_pages[index]; }
    int GetPageCode(int index) const;
    int IndexOfCode(int code) const;
    // The page to show first.
    int GetStartPage() const { return m_nStartPage; }

    // Applies every page that has a window, in order. The first that refuses stops it (the pages
    // after it are not applied) and is brought to the front with the focus on its control.
    // When something changed the person's collections are merged into the family and the
    // document is marked modified.
    bool Apply();
    // OK: Apply, then the sheet may close.
    bool OK();
    // Cancel: a page holding changes asks whether to save them. True when the sheet may close.
    bool Cancel();
    // The Apply button is enabled while a page holds modified fields.
    bool IsAnyPageModified() const;

    CFamilySession& GetSession() const { return m_session; }
    // The person the pages edit: the edit's working copy while the sheet is open, else the
    // family's person.
    CPerson& GetPerson() const;
    // The session's edit while the sheet is open (Open to Close); null otherwise.
    CFamilyEdit* GetEdit() const { return m_pEdit; }
    CFamily* GetFamily() const;
    bool IsNewPerson() const { return m_bNewPerson; }
    bool IsChangedData() const { return m_bChangedData; }
    void SetChangedData(bool changed) { m_bChangedData = changed; }
    bool IsSwitchingPage() const { return m_bSwitchingPage; }
    const std::wstring& GetCaption() const { return m_strCaption; }
    const std::wstring& GetPersonName() const { return m_strPersonName; }
    const std::wstring& GetPicturePath() const { return m_strPicturePath; }
    void SetPicturePath(const std::wstring& path) { m_strPicturePath = path; }
    const std::wstring& GetPersonCaption() const { return m_strPersonCaption; }
    // How many merges into the family happened (for the tests and the caller's refresh).
    int GetApplyCount() const { return m_nApplies; }

    // A date of the family as the pages show it: the edit's working copy or a date the edit made,
    // else the family's record; null for 0 or an unknown date.
    const CDate* ReadDate(int id) const;
    // The working copy of the date for a page to change (a date the edit made is its own); the
    // family's record takes it with Apply. Null for 0 or an unknown date.
    CDate* StageDate(int id);
    // A new date, made in the edit (state new, next identifier); the family takes it with Apply.
    CDate& NewDate();
    // An address of the family as the pages show it (the edit's working copy, else the record),
    // and the working copy a page changes; the family's record takes it with Apply.
    const CAddress& ReadAddress(const CAddress& address) const;
    CAddress& StageAddress(CAddress& address);
    // A record a page made in one of the family's collections: a Cancel takes it out again.
    void RememberMade(IFamilyGroup* collection, IFamilyObject* record);
    // Makes an event type in the program's list of types, which a Cancel takes back.
    CEventType* AddEventType(int id, const std::wstring& name, const std::wstring& gedcomTag, int objectType);
    // The couple (partnership identifier) chosen last on the partners or couple events page.
    int GetSelectedCouple() const { return m_nSelectedCouple; }
    void SetSelectedCouple(int partnershipID) { m_nSelectedCouple = partnershipID; }

private:
    // The journal starts again (the edit began or was applied); what it holds is put back.
    void TakeSnapshot();
    void RestoreSnapshot();

    CFamilySession& m_session;
    CPerson& m_person;
    IPersonSheetHost* m_pHost = nullptr;
    std::vector<std::unique_ptr<CPersonPageData>> m_pages;
    CFamilyEdit* m_pEdit = nullptr;
    std::wstring m_strCaption;
    std::wstring m_strPersonName;
    std::wstring m_strPicturePath;
    std::wstring m_strPersonCaption;
    int m_nStartPage = 0;
    bool m_bNewPerson = false;
    bool m_bChangedData = false;
    bool m_bSwitchingPage = false;
    int m_nApplies = 0;
    int m_nSelectedCouple = 0;

    // The family's shared records the pages wrote into since the edit began or was last applied.
    CEditJournal m_journal;
};
