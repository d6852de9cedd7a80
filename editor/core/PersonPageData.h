#pragma once
// What every page of the person editor does without its window: it loads what it edits from
// the person when its window is made, marks its changes, checks its fields (the first field that
// refuses is named by the page's own control number), saves into the person's working
// collections, and takes part in the sheet's Apply and Cancel.

#include <functional>
#include <string>

class CFamily;
class CPerson;
class CPersonSheetData;

class CPersonPageData {
public:
    explicit CPersonPageData(CPersonSheetData& sheet);
    virtual ~CPersonPageData() = default;
    CPersonPageData(const CPersonPageData&) = delete;
    CPersonPageData& operator=(const CPersonPageData&) = delete;

    // The page code (PersonDataPage).
    virtual int GetCode() const = 0;

    // The page's window is made: the page takes what it edits from the person. Pages never
    // shown are neither applied nor cancelled.
    void Create();
    bool IsCreated() const { return m_bCreated; }

    // The page comes to the front: it takes over what other pages changed in the person.
    virtual void OnSetActive() {}
    // The page is left. False keeps the page in front (a pending entry that could not be
    // stored, or fields that refuse). Nothing happens while the sheet shows a failing page.
    virtual bool OnKillActive();
    // Checks the fields; the control number of the first that refuses (its message shown when
    // report is set), 0 when all are valid.
    virtual int Validate(bool report) = 0;
    // Writes the fields into the person's working collections; false keeps the page.
    virtual bool Save() = 0;
    // Validate and Save when the page holds changes; false (with the refusing control in
    // GetBadControl) when a field refused.
    virtual bool OnApply();
    // The sheet is cancelled: a page with changes tells the sheet.
    virtual void OnCancel();
    // The sheet merged the person's working collections into the family.
    virtual void OnApplied() {}
    // The edit ends (before the working collections go): what no Apply merged can be put back.
    virtual void OnClose() {}

    // The page holds changes that are not yet applied.
    bool IsChanged() const { return m_bChanged; }
    // The sheet's Apply button follows this flag of the pages.
    bool IsModified() const { return m_bModified; }
    void SetModified(bool modified) { m_bModified = modified; }
    // The control that refused last (0 none); the window gives it the focus.
    int GetBadControl() const { return m_nBadControl; }

protected:
    virtual void Load() = 0;
    // A change: the page's flag, the Apply button and the sheet's flag.
    void MarkChanged();
    // The page's flag and the Apply button only.
    void SetChangedData(bool changed);
    void SetBadControl(int control) { m_nBadControl = control; }
    // A date from the calendar for a date field of the page (see TakeCalendarDate in
    // EventGroupData.h): the control that refuses it becomes the page's bad control.
    bool TakeCalendarDate(const std::wstring& phrase, std::wstring& date,
                          const std::function<int(const std::wstring&)>& check,
                          const std::function<void()>& taken);

    CPersonSheetData& Sheet() const { return m_sheet; }
    CPerson& Person() const;
    CFamily* Family() const;
    // Shows a message with a text id, formatted with up to four texts ("%s").
    static int Message(unsigned flags, int textID, const std::wstring& a = std::wstring(),
                       const std::wstring& b = std::wstring(), const std::wstring& c = std::wstring(),
                       const std::wstring& d = std::wstring());

    bool m_bChanged = false;

private:
    CPersonSheetData& m_sheet;
    bool m_bCreated = false;
    bool m_bModified = false;
    int m_nBadControl = 0;
};
