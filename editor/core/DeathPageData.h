#pragma once
// The death, burial and will page without its window: the death (its cause, a listed value or a
// typed text, and the age at death) and the burial as event groups, and the person's wills and
// probates as a list with their kind of testament, notary and current flag.

#include "editor/core/EventGroupData.h"
#include "editor/core/EventListData.h"
#include "editor/core/ListPageData.h"
#include "editor/core/ValueChoice.h"

#include <string>
#include <utility>
#include <vector>

class CDeathPageData : public CListPageData {
public:
    enum Control : int {
        CTRL_DEATH_DATE = 1431,
        CTRL_DEATH_TIME = 1785,
        CTRL_BURIAL_DATE = 1441,
        CTRL_BURIAL_TIME = 1786,
        CTRL_TESTAMENT_DATE = 1454,
        CTRL_TESTAMENT_TIME = 1784,
        CTRL_TESTAMENT_KIND = 1465,
    };
    // Columns of the testament list.
    enum { COL_NUMBER, COL_DATE, COL_PLACE, COL_KIND, COLUMNS };

    // The list of wills and probates with the entry's kind and notary.
    class CTestaments : public CEventListData {
    public:
        CTestaments(CDeathPageData& page);
        std::wstring CellText(int row, int column) const override;
        bool IsEntryEmpty() const override;
        int CheckEntry(bool report) override;
        int CheckDate(const std::wstring& phrase, bool report) const override;

        std::wstring m_strKind;
        std::wstring m_strNotary;

    protected:
        void Collect(std::vector<CEventF*>& out) override;
        void LoadEntry(CEventF* event) override;
        CEventF* CreateEvent() override;
        void WriteEntry(CEventF& event, bool created) override;
        int DateColumn() const override { return COL_DATE; }

    private:
        CDeathPageData& m_page;
    };

    explicit CDeathPageData(CPersonSheetData& sheet);

    int GetCode() const override;
    void OnSetActive() override;
    int Validate(bool report) override;
    bool Save() override;

    CEventGroupData& Death() { return m_death; }
    CEventGroupData& Burial() { return m_burial; }
    CTestaments& Testaments() { return m_testaments; }

    // The causes of death and the kinds of testament offered: value identifier and text (the
    // empty entry first, id 0).
    const ValueChoices& GetCauses() const { return m_causes; }
    const ValueChoices& GetKinds() const { return m_kinds; }
    // The cause shown: a listed value (its identifier, 0 none) or a typed text.
    int GetCauseValue() const { return m_nCauseValue; }
    const std::wstring& GetCauseText() const { return m_strCause; }
    void ChooseCause(int valueID);
    void TypeCause(const std::wstring& text);

    // The age at death in whole years, "??" when it cannot be worked out.
    std::wstring GetAgeText() const;

    // A date from the calendar; false when it was refused (the field keeps its date).
    bool TakeDeathDate(const std::wstring& phrase);
    bool TakeBurialDate(const std::wstring& phrase);
    // A place or time field of a group changed.
    void OnDeathEdited();
    void OnBurialEdited();
    void OnAttachmentsChanged() { MarkChanged(); }

    int CheckDeathGroup(bool report);
    int CheckBurialGroup(bool report);
    int CheckDeathDate(const std::wstring& phrase, bool report) const;
    int CheckBurialDate(const std::wstring& phrase, bool report) const;

protected:
    void Load() override;

private:
    std::wstring BirthDate() const;
    bool HasDeathData() const;
    void SaveCause();
    void FillValues(int attributeType, std::vector<std::pair<int, std::wstring>>& values);

    CEventGroupData m_death{L"DEAT"};
    CEventGroupData m_burial{L"BURI"};
    CTestaments m_testaments;
    ValueChoices m_causes;
    ValueChoices m_kinds;
    int m_nCauseValue = 0;
    std::wstring m_strCause;
    int m_nBirthType = 0;
    int m_nWillType = 0;
    int m_nProbateType = 0;
};
