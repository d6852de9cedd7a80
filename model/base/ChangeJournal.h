#pragma once
// The records whose change state was set, by record class: a save asks it which records have
// something to write instead of walking every record of a collection. Every state a record takes
// other than unchanged goes through IFamilyObject::SetState or ForceState, which note the record
// here, and a collection notes a record added to it with such a state; so nothing with something
// to save is missing. Process-wide: one family lives at a time (CFamily hands it back clean).
//
// Entries are identifiers, not records: a record freed since (on the releasing thread too), a
// temporary copy (an editor's) or a record since written only cost a look-up that finds an
// unchanged record or none. A class whose records were noted more often than the journal keeps
// (an import) overflows: its collections then walk all of their records, as without a journal,
// until the journal starts over.

#include <cstddef>
#include <typeindex>
#include <unordered_map>
#include <vector>

class IFamilyObject;

namespace ChangeJournal {

// How many notes of one class are kept before it overflows.
constexpr std::size_t kKeptPerClass = 1 << 16;

// Notes the record under its own class (thread-safe).
void Note(const IFamilyObject& record);

// The identifiers noted for records of that class since the journal started over (unsorted,
// maybe repeated); false when the class overflowed and every record is to be looked at.
bool Noted(std::type_index recordClass, std::vector<int>& ids);

// How far the journal had come: taken before a save writes its records.
struct Mark {
    std::unordered_map<std::type_index, std::size_t> notes;
};
Mark Take();

// Forgets what was noted up to the mark, once the save that took it has written every record
// that had something to save then; what was noted since stays.
void ForgetUpTo(const Mark& mark);

// Starts over, when a family comes and goes.
void ForgetAll();

// Until the journal next starts over or forgets up to a mark, every collection walks all of
// its records as without a journal (the way a save compares against).
void WalkEverything();

} // namespace ChangeJournal
