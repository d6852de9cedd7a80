#pragma once
// The names and gender page without its window: the person's names in a list with the fields
// of one name below it, the gender, and the summary of birth and death (date, time, place and
// whether the person died), written into the person's own names and working events.

#include "editor/core/EventGroupData.h"
#include "editor/core/PersonPageData.h"

#include <string>
#include <vector>

class CPersonNames;

class CNamesPageData : public CPersonPageData {
public:
    // The fields that can refuse, by the page's control numbers.
    enum Control : int {
        CTRL_GIVEN_NAMES = 1005,
        CTRL_NAME_TYPE = 1223,
        CTRL_VALIDITY_DATE = 1220,
        CTRL_VALIDITY_TIME = 1384,
        CTRL_BIRTH_DATE = 1208,
        CTRL_BIRTH_TIME = 1634,
        CTRL_DEATH_DATE = 1212,
        CTRL_DEATH_TIME = 1639,
    };
    // The list's columns.
    enum Column : int { COL_PREFIX, COL_GIVEN, COL_SURNAME, COL_ALIAS, COL_SUFFIX, COL_COUNT };

    // What the name fields hold.
    struct NameFields {
        int typeID = 0; // 0: no type chosen
        std::wstring prefix, givenNames, surnamePrefix, surname, suffix, fatherName, callName, nickname,
            alias;
        std::wstring validity;
        std::wstring validityTime = L"00:00";
        bool actual = false;
    };

    explicit CNamesPageData(CPersonSheetData& sheet);

    int GetCode() const override;
    void OnSetActive() override;
    bool OnKillActive() override;
    int Validate(bool report) override;
    bool Save() override;
    bool OnApply() override;
    void OnCancel() override;

    // --- The names list -----------------------------------------------------------------------
    int GetRowCount() const { return static_cast<int>(m_rows.size()); }
    CPersonNames* GetRow(int row) const { return m_rows[static_cast<std::size_t>(row)]; }
    static std::wstring RowText(const CPersonNames& name, int column);
    int GetSelectedRow() const { return m_nSelected; }
    // Another row is chosen: a pending name is asked for first. False when the choice was
    // refused (the name could not be stored, or the question was left without Yes or No).
    bool SelectRow(int row);
    // Sorts the rows by the column (a separate order of the rows; the person's names stay as
    // they are); the selected name stays selected.
    void SortRows(int column, bool ascending);
    // The name types offered: identifier and text.
    std::vector<std::pair<int, std::wstring>> GetNameTypes() const;
    // The remembered name parts of a kind (1 prefix, 2 surname prefix, 3 suffix).
    std::vector<std::wstring> GetNameParts(int kind) const;

    // --- Editing a name -------------------------------------------------------------------------
    NameFields m_fields;
    // A name field was edited: the name is pending.
    void OnNameEdited();
    bool IsNamePending() const { return !m_bSaveNames; }
    // Add, Update and Delete (Delete asks first). False when nothing was done.
    bool AddName();
    bool UpdateName();
    bool DeleteName();
    bool CanAdd() const;
    bool CanUpdate() const;
    bool CanDelete() const;
    // The validity date from the calendar; false when the new phrase was refused.
    bool TakeValidityDate(const std::wstring& phrase);
    // The first field of the name that refuses, 0 when none.
    int VerifyData(bool report);
    bool CheckNameValidityDate(const std::wstring& phrase, bool report);

    // --- Gender, birth and death -----------------------------------------------------------------
    int GetGenderIndex() const { return m_nGenderIndex; }
    void SetGenderIndex(int index);
    bool IsDeceased() const { return m_bDeceased; }
    void SetDeceased(bool deceased);
    CEventGroupData& Birth() { return m_birth; }
    CEventGroupData& Death() { return m_death; }
    // A date from the calendar for the birth or the death; false when it was refused.
    bool TakeBirthDate(const std::wstring& phrase);
    bool TakeDeathDate(const std::wstring& phrase);
    // A place or time field of the summary changed.
    void OnSummaryEdited();
    int CheckBirthDate(const std::wstring& phrase, bool report);
    int CheckDeathDate(const std::wstring& phrase, bool report);
    // Writes gender, birth, death and the living flag into the person.
    bool SaveBirthDeathInformation();

    // The person's live notes, sources and media.
    int CountPersonNotes() const;
    int CountPersonSources() const;
    // The tooltip of the person's Sources button: its sources with the pages cited.
    std::wstring PersonSourcesTip() const;
    int CountPersonMedia() const;
    // An attachment dialog of the person changed something.
    void OnAttachmentsChanged() { SetChangedData(true); }

protected:
    void Load() override;

private:
    void FillRows();
    void LoadRow(int row);
    bool StorePendingName();
    bool AskSavePendingName();
    void FillNameFromFields(CPersonNames& record);
    bool HasOtherBirthName(const CPersonNames* except) const;
    bool DoUpdate();
    std::wstring TypeText(int typeID) const;
    std::wstring ValidityPhrase(const CPersonNames& name) const;
    bool DeathShowsDeceased() const;

    std::vector<CPersonNames*> m_rows;
    int m_nSelected = -1;
    bool m_bSaveNames = true;
    int m_nGenderIndex = 2;
    bool m_bDeceased = false;
    int m_nLivingKept = 1;
    CEventGroupData m_birth{L"BIRT"};
    CEventGroupData m_death{L"DEAT"};
};
