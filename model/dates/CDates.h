#pragma once
// The date records of one family (table Dates) and the two keyword lists of dates that the
// family borrows from the reference database: qualifier words (DATE_TYPES) and relation words
// (DATE_FORMATS).

#include "model/base/TFamilyGroup.h"
#include "model/dates/CDate.h"
#include "model/dates/CDateWords.h"

#include <string>

class CDatabaseCommon;

class CDates : public TFamilyGroup<CDate> {
public:
    CDates();
    ~CDates() override;

    TypeArray* GetTypeArray() override { return m_pDateTypes; }
    bool Load(CDatabaseCommon* database, const Progress& progress) override;
    // Makes the table when the database lacks it (older files); false when it cannot be made.
    // Load does it first; a caller that loads the dates on a second, read-only connection does
    // it on the family's own connection before.
    bool EnsureTable(CDatabaseCommon* database);
    bool Save(CDatabaseCommon* database, const Progress& progress) override;
    void SynchronizeFrom(IFamilyGroup* other) override;
    int IndexOfType(int typeID) override;
    std::wstring GetTypeName(int typeID) override;
    int GetRecordCount(CDatabaseCommon* database) override;

    TypeArray* GetDateFormats() const { return m_pDateFormats; }
    // The live date of that identifier; null for none or a deleted one.
    CDate* GetLiveByID(int id) { return GetByID(id, true); }
    const CDate* GetLiveByID(int id) const { return GetByID(id, true); }
    // The relation word of an identifier; empty when there is none.
    std::wstring GetFormatName(int id) const;

    // Adds the dates of a phrase as new records: first takes the first date's identifier,
    // second the second's or 0 for a phrase of one date. A phrase that does not parse adds
    // nothing, sets both to 0 and gives false.
    bool AddDatesFromPhrase(const std::wstring& phrase, int& first, int& second);
    // The text of the earliest live date that has a text; today's date when there is none.
    std::wstring GetEarliestDateText();

    // The words of the two lists in capitals for the phrase parser.
    const CDateWords& GetUpperDateTypes() const;
    const CDateWords& GetUpperDateFormats() const;

    // The keyword lists, borrowed from the reference database (not owned); the family sets
    // them when it opens.
    TypeArray* m_pDateTypes = nullptr;
    TypeArray* m_pDateFormats = nullptr;

private:
    mutable CDateWords m_upperTypes;
    mutable CDateWords m_upperFormats;
};

// Read DATE_TYPES or DATE_FORMATS of the reference database into list (entries marked as the
// reference database's, sorted by identifier). False without a database or when the table is
// missing or empty.
bool LoadDateTypes(CDatabaseCommon* database, IFamilyGroup::TypeArray& list);
bool LoadDateFormats(CDatabaseCommon* database, IFamilyGroup::TypeArray& list);
