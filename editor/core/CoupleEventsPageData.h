#pragma once
// The couple events page without its window: the person's couples (built as on the partners
// page, each row its partnership and partner), the events of the chosen couple (marriage and the
// other events that belong to a partnership) and the entry of one event: type, date, time,
// place, description, kind of contract, notary, the civil and church ceremony (marriages only),
// the spouses' ages and their choices from two value lists each. Events and their details go
// into the person's working collections.

#include "editor/core/CouplePageData.h"
#include "editor/core/EventGroupData.h"
#include "editor/core/PersonPageData.h"

#include <string>
#include <utility>
#include <vector>

class CAttributes;
class CEventF;
class CEvents;
class CRelationship;

class CCoupleEventsPageData : public CCouplePageData {
public:
    enum Control : int {
        CTRL_COUPLES = 1401,
        CTRL_EVENTS = 1402,
        CTRL_TYPE = 1172,
        CTRL_DATE = 1395,
        CTRL_TIME = 1791,
        CTRL_PLACE = 1338,
        CTRL_DESCRIPTION = 1781,
    };
    enum EventColumn { ECOL_NUMBER, ECOL_TYPE, ECOL_DATE, ECOL_PLACE, ECOL_DESCRIPTION, ECOLUMNS };
    // The spouse lists: husband's and wife's choices among the values of attribute types 21 and 20.
    enum Spouse { HUSBAND_A, HUSBAND_B, WIFE_A, WIFE_B, SPOUSE_LISTS };
    // The marriage: its ceremony boxes are shown and stored.
    static constexpr int kMarriageType = 29;

    using Couple = CoupleRow;
    using Choices = std::vector<std::pair<int, std::wstring>>;

    explicit CCoupleEventsPageData(CPersonSheetData& sheet);

    int GetCode() const override;
    void OnSetActive() override;
    bool OnKillActive() override;
    int Validate(bool report) override;
    bool Save() override;

    // --- Couples ------------------------------------------------------------------------------
    // Another couple: its events are listed and the entry is cleared. A pending entry is asked
    // for first; false when it refused to be stored.
    bool SelectCouple(int row);
    void SortCouples(int column);

    // --- Events -------------------------------------------------------------------------------
    int GetEventCount() const { return static_cast<int>(m_events.size()); }
    CEventF* GetEvent(int row) const { return m_events[static_cast<std::size_t>(row)]; }
    std::wstring EventText(int row, int column) const;
    int GetSelectedEvent() const { return m_nEvent; }
    bool SelectEvent(int row);
    void SortEvents(int column);

    // --- Entry --------------------------------------------------------------------------------
    // The types offered (identifier and name, sorted by name, an empty entry first) and the
    // value lists of the contract (an empty entry first) and of the spouses (an empty entry first).
    const Choices& GetTypes() const { return m_types; }
    const Choices& GetContracts() const { return m_contracts; }
    const Choices& GetSpouseChoices(int list) const {
        return m_spouseChoices[list < HUSBAND_B || list == WIFE_A ? 0 : 1];
    }
    // The type chosen (0: none or the typed text m_strType).
    int m_nType = 0;
    std::wstring m_strType;
    CEventGroupData m_entry{L""};
    std::wstring m_strDescription;
    std::wstring m_strNotary;
    int m_nContract = 0;
    std::wstring m_strContract;
    // The value chosen in each spouse list; 0 for none.
    int m_spouse[SPOUSE_LISTS] = {0, 0, 0, 0};
    bool m_bCurrent = false;
    bool m_bCivil = true;
    bool m_bChurch = true;
    bool IsMarriage() const { return m_nType == kMarriageType; }
    // The husband's and wife's age at the event ("??" when it cannot be told, empty without a birth).
    std::wstring GetHusbandAge() const;
    std::wstring GetWifeAge() const;

    // A field of the entry was edited (the window wrote it into the members).
    void OnEntryEdited();
    void ChooseType(int typeID);
    void TypeType(const std::wstring& text);
    void ChooseContract(int valueID);
    void TypeContract(const std::wstring& text);
    void ChooseSpouse(int list, int valueID);
    bool TakeDate(const std::wstring& phrase);
    // The values the event type's attribute type offers for the description (none: a free text).
    std::vector<std::wstring> GetDescriptionChoices() const;
    // A description typed, chosen or written in the text dialog: leading line breaks are dropped.
    // False when nothing changed.
    bool TakeDescription(const std::wstring& text);
    // The description has more lines than the field shows.
    bool IsDescriptionMultiline() const {
        return m_strDescription.find_first_of(L"\r\n") != std::wstring::npos;
    }
    bool IsPending() const { return !m_bStored; }

    bool Add();
    bool Update();
    bool Delete();
    bool CanAdd() const;
    bool CanUpdate() const;
    bool CanDelete() const;
    bool HasCouple() const { return GetCurrentPartnership() != nullptr; }

    int CheckEventDate(const std::wstring& date, bool report);
    int ValidateEntry(bool report);
    // An attachment dialog of the selected event changed something.
    void OnAttachmentsChanged() { MarkChanged(); }

protected:
    void Load() override;

private:
    CEvents* Events() const;
    CAttributes* Attributes() const;
    void FillCouples(int partnershipID);
    void FillEvents();
    void ClearEntry();
    void LoadEvent(int row);
    bool CommitEntry();
    bool AskSavePending(int textID);
    int ChosenOrNewType();
    void SaveEventDetails(CEventF& event);
    void SaveChoice(CEventF& event, int attributeType, int valueID);
    void SaveText(CEventF& event, int attributeType, const std::wstring& text, bool createEmpty);
    bool HasLiveEventOfType(int typeID, const CEventF* except) const;
    bool PersonIsHusband() const;
    std::wstring AgeOf(CPerson* person, bool working) const;

    std::vector<CEventF*> m_events;
    Choices m_types;
    Choices m_contracts;
    Choices m_spouseChoices[2];
    int m_nEvent = -1;
    bool m_bStored = true;
    int m_nCoupleSortColumn = -1;
    bool m_bCoupleSortReverse = true;
    int m_nEventSortColumn = -1;
    bool m_bEventSortReverse = true;
};
