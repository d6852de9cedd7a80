/*
 * Carries the state and control flow that the editor pages share, leaving Load, Validate and Save
 * to the derived pages. A page loads once, MarkChanged raises its own flags together with the
 * sheet's, and both leaving the page and applying it run Validate before Save. A refusing field's
 * control number is kept so that the sheet can focus it.
 */
#include "editor/core/PersonPageData.h"

#include "editor/core/EventGroupData.h"
#include "editor/core/PersonSheetData.h"
#include "platform/loc/Localization.h"
#include "platform/loc/MessageBoxes.h"
#include "session/family/SessionHelpers.h"

CPersonPageData::CPersonPageData(CPersonSheetData& sheet) : m_sheet(sheet) {}

void CPersonPageData::Create() {
    if (m_bCreated)
        return;
    m_bCreated = true;
    Load();
}

bool CPersonPageData::OnKillActive() {
    // While Apply brings a refusing page to the front, the page being left must go without its own
    // Validate and Save, or it could block that switch.
    if (m_sheet.IsSwitchingPage())
        return true;
    // Leaving saves what the page holds; fields that refuse keep the page in front, so that
    // nothing invalid reaches the records unseen.
    if (!m_bChanged)
        return true;
    if (const int bad = Validate(true)) {
        m_nBadControl = bad;
        return false;
    }
    return Save();
}

bool CPersonPageData::OnApply() {
    m_nBadControl = 0;
    if (!m_bChanged)
        return true;
    if (const int bad = Validate(true)) {
        m_nBadControl = bad;
        return false;
    }
    if (!Save())
        return false;
    // Only the flag behind the Apply button is lowered here; m_bChanged is not touched by this
    // step.
    SetModified(false);
    return true;
}

void CPersonPageData::OnCancel() {
    if (m_bChanged)
        m_sheet.SetChangedData(true);
}

void CPersonPageData::MarkChanged() {
    m_bChanged = true;
    m_bModified = true;
    m_sheet.SetChangedData(true);
}

void CPersonPageData::SetChangedData(bool changed) {
    m_bChanged = changed;
    m_bModified = changed;
}

CPerson& CPersonPageData::Person() const {
    return m_sheet.GetPerson();
}

CFamily* CPersonPageData::Family() const {
    return m_sheet.GetFamily();
}

int CPersonPageData::Message(unsigned flags, int textID, const std::wstring& a, const std::wstring& b,
                             const std::wstring& c, const std::wstring& d) {
    return ShowMessageBox(flags, session::FormatWithTexts(LoadLocalizedFormat(textID), {a, b, c, d}));
}

bool CPersonPageData::TakeCalendarDate(const std::wstring& phrase, std::wstring& date,
                                       const std::function<int(const std::wstring&)>& check,
                                       const std::function<void()>& taken) {
    // The leading :: reaches the free function, which this member's name would otherwise hide.
    return ::TakeCalendarDate(
        phrase, date, check, [this](int control) { SetBadControl(control); }, taken);
}
