/*
 * Runs a page made of event lists by passing each page step on to the lists in the order AddList
 * registered them. Asking, checking and storing stop at the first list that refuses, so lists
 * before it may already be stored.
 */
#include "editor/core/ListPageData.h"

#include "editor/core/PersonSheetData.h"

// The page keeps a plain pointer and the callbacks capture this, so page and list must live
// equally long.
void CListPageData::AddList(CEventListData& list) {
    list.SetCallbacks([this] { MarkChanged(); }, [this](int control) { SetBadControl(control); });
    m_lists.push_back(&list);
}

void CListPageData::Load() {
    for (CEventListData* list : m_lists)
        list->Fill();
}

void CListPageData::OnSetActive() {
    for (CEventListData* list : m_lists)
        list->Fill();
}

bool CListPageData::AskPendingEntries() {
    for (CEventListData* list : m_lists)
        if (!list->AskSavePending())
            return false;
    return true;
}

bool CListPageData::OnKillActive() {
    // No questions are asked and nothing is checked while the sheet is switching pages.
    if (Sheet().IsSwitchingPage())
        return true;
    if (!AskPendingEntries())
        return false;
    return CPersonPageData::OnKillActive();
}

int CListPageData::Validate(bool report) {
    for (CEventListData* list : m_lists)
        if (const int bad = list->CheckPending(report))
            return bad;
    return 0;
}

bool CListPageData::CommitPendingEntries() {
    // A pending entry that refuses keeps the page rather than being dropped as stored.
    for (CEventListData* list : m_lists)
        if (list->IsPending() && !list->Commit())
            return false;
    return true;
}

// The page's flag goes down and the sheet's goes up: the entries are stored but still count as a
// change for the sheet.
void CListPageData::EndSave() {
    m_bChanged = false;
    SetModified(false);
    Sheet().SetChangedData(true);
}

bool CListPageData::Save() {
    if (!CommitPendingEntries())
        return false;
    EndSave();
    return true;
}
