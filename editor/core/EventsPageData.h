#pragma once
// The events page without its window: every live event of the person, whatever its type, as a
// list ordered by date, with one entry below it (type, date, time, place, description or a
// listed value, current flag). A typed type name that names no offered type becomes a user
// event type.

#include "editor/core/EventListData.h"
#include "editor/core/ListPageData.h"

#include <string>
#include <utility>
#include <vector>

class CEventType;

class CEventsPageData : public CListPageData {
public:
    enum Control : int {
        CTRL_TYPE = 1172,
        CTRL_DATE = 1395,
        CTRL_TIME = 1792,
        CTRL_VALUE = 1127,
        CTRL_DESCRIPTION = 1646,
    };
    enum { COL_NUMBER, COL_TYPE, COL_DATE, COL_PLACE, COL_DESCRIPTION, COLUMNS };

    class CEventList : public CEventListData {
    public:
        explicit CEventList(CEventsPageData& page);
        std::wstring CellText(int row, int column) const override;
        bool IsEntryEmpty() const override;
        int CheckEntry(bool report) override;
        int CheckDate(const std::wstring& phrase, bool report) const override;

        // The entry's type: the offered type chosen (its identifier), or a typed name (0 when it
        // names no offered type).
        std::wstring m_strType;
        int m_nTypeID = 0;
        std::wstring m_strDescription;

    protected:
        void Collect(std::vector<CEventF*>& out) override;
        void LoadEntry(CEventF* event) override;
        CEventF* CreateEvent() override;
        void WriteEntry(CEventF& event, bool created) override;
        int DateColumn() const override { return COL_DATE; }
        // Showing the page again keeps the row the user had.
        bool SelectsCurrentRow() const override { return false; }

    private:
        // The type the entry stands for, made as a user type when the name is new.
        int ResolveType(const CEventF* event);
        CEventsPageData& m_page;
    };

    explicit CEventsPageData(CPersonSheetData& sheet);

    int GetCode() const override;

    CEventList& Events() { return m_events; }

    // The types offered: identifier and name, by name (the empty entry first, id 0).
    const std::vector<std::pair<int, std::wstring>>& GetTypes() const { return m_types; }
    // A type chosen from the list (0: the empty entry) or typed.
    void ChooseType(int typeID);
    void TypeTypeName(const std::wstring& text);
    // The values offered for the entry's type (the countries for a naturalisation); empty when
    // the type has none and the description is free text.
    std::vector<std::wstring> GetValueChoices() const;
    // A description typed, or a value chosen.
    void SetDescription(const std::wstring& text);
    void OnAttachmentsChanged() { MarkChanged(); }

protected:
    void Load() override;

private:
    void FillTypes();
    int FindOfferedType(const std::wstring& name) const;
    // The person already has another live event of that single type.
    bool IsSingleTypeTaken(int typeID, const CEventF* except) const;

    CEventList m_events;
    std::vector<std::pair<int, std::wstring>> m_types;
    int m_nBirthType = 0;
    int m_nNaturalisationType = 0;
};
