#pragma once
// The next identifiers that the import hands out, one counter per kind of family record.

#include <array>

class CFamily;
class IFamilyGroup;

namespace GEDCOMParser {

// The kinds of family record that import elements become.
enum class EImportIdKind {
    Person,
    Name,
    Event,
    Address,
    Date,
    Witness,
    Attribute,
    Relationship,
    Media,
    Note,
    Source,
    Submitter,
    Count
};

// One counter per kind: the identifier the next element of that kind takes.
class ImportRecordsCounters {
public:
    // The next free identifier of every kind in the family: above every record its collections
    // hold (deleted ones included), and never below the first family identifier.
    static ImportRecordsCounters FromFamily(CFamily& family);

    int& operator[](EImportIdKind kind) { return m_next[static_cast<int>(kind)]; }
    int operator[](EImportIdKind kind) const { return m_next[static_cast<int>(kind)]; }
    // The family's collection of the records of that kind.
    static IFamilyGroup& FamilyCollection(CFamily& family, EImportIdKind kind);

    // The counter of the kind ends above id.
    void RaiseAbove(EImportIdKind kind, int id);

private:
    std::array<int, static_cast<int>(EImportIdKind::Count)> m_next{};
};

// The next identifier of the run's witness counter that no witness of the family carries,
// deleted ones included; the counter ends behind it.
int NextWitnessID(CFamily& family, int& counter);

} // namespace GEDCOMParser
