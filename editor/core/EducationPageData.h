#pragma once
// The education and occupation page without its window: two lists of the person's events, each
// entry with a description (the event's description attribute), date, time, place and the
// current flag.

#include "editor/core/EventListData.h"
#include "editor/core/ListPageData.h"

#include <string>
#include <vector>

class CEducationPageData : public CListPageData {
public:
    enum { EDUCATION, OCCUPATION, GROUPS };
    enum Control : int {
        CTRL_EDUCATION_DESCRIPTION = 1644,
        CTRL_EDUCATION_DATE = 1304,
        CTRL_EDUCATION_TIME = 1788,
        CTRL_OCCUPATION_DESCRIPTION = 1327,
        CTRL_OCCUPATION_DATE = 1314,
        CTRL_OCCUPATION_TIME = 1789,
    };
    // Columns of both lists.
    enum { COL_NUMBER, COL_DESCRIPTION, COL_PLACE, COL_DATE, COLUMNS };

    // One group's list; its entry adds the description.
    class CGroup : public CEventListData {
    public:
        CGroup(CEducationPageData& page, int group);
        std::wstring CellText(int row, int column) const override;
        bool IsEntryEmpty() const override;
        int CheckEntry(bool report) override;
        int CheckDate(const std::wstring& phrase, bool report) const override;
        // The description field changed: leading line breaks are dropped.
        void OnDescriptionEdited();
        int GetTypeID() const { return m_nTypeID; }

        std::wstring m_strDescription;

    protected:
        void Collect(std::vector<CEventF*>& out) override;
        void LoadEntry(CEventF* event) override;
        CEventF* CreateEvent() override;
        void WriteEntry(CEventF& event, bool created) override;
        int DateColumn() const override { return COL_DATE; }

    private:
        CEducationPageData& m_page;
        int m_nGroup;
        int m_nTypeID;
    };

    explicit CEducationPageData(CPersonSheetData& sheet);

    int GetCode() const override;

    CGroup& Group(int group) { return group == EDUCATION ? m_education : m_occupation; }
    CGroup& Education() { return m_education; }
    CGroup& Occupation() { return m_occupation; }
    void OnAttachmentsChanged() { MarkChanged(); }

protected:
    // One question for both groups' pending entries.
    bool AskPendingEntries() override;

private:
    CGroup m_education;
    CGroup m_occupation;
    int m_nBirthType = 0;
    int m_nDeathType = 0;
};

// The text up to its first line feed (a list cell of a text of several lines).
std::wstring FirstLineOf(const std::wstring& text);
