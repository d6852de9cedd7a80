#pragma once
// A page whose entries are lists of the person's events (CEventListData): leaving the page asks
// for each pending entry, checking and saving take in the pending entries, and the lists are
// filled again whenever the page comes to the front.

#include "editor/core/EventListData.h"
#include "editor/core/PersonPageData.h"

#include <vector>

class CListPageData : public CPersonPageData {
public:
    using CPersonPageData::CPersonPageData;

    void OnSetActive() override;
    bool OnKillActive() override;
    int Validate(bool report) override;
    bool Save() override;

protected:
    void Load() override;
    // The page's lists, in the order they are checked and stored.
    void AddList(CEventListData& list);
    // Each pending entry is asked for; false when one refused to be stored.
    virtual bool AskPendingEntries();
    // Stores every pending entry; false (the page stays) when one refuses.
    bool CommitPendingEntries();
    // The save is done: the page holds nothing unapplied.
    void EndSave();

    std::vector<CEventListData*> m_lists;
};
