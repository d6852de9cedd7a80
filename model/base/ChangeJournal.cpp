#include "model/base/ChangeJournal.h"

#include "model/base/IFamilyObject.h"

#include <mutex>
#include <typeinfo>
#include <utility>

namespace {

struct ClassNotes {
    std::vector<int> ids;
    bool overflowed = false;
    // Every note of the class, also those not kept: a mark counts them.
    std::size_t notes = 0;
};

struct Journal {
    std::mutex mutex;
    // A dozen classes or so: found by a short walk, without hashing the class's name.
    std::vector<std::pair<std::type_index, ClassNotes>> classes;
    bool walkEverything = false;

    ClassNotes* Find(std::type_index recordClass) {
        for (auto& [known, notes] : classes)
            if (known == recordClass)
                return &notes;
        return nullptr;
    }
};

Journal& TheJournal() {
    static Journal journal;
    return journal;
}

} // namespace

void ChangeJournal::Note(const IFamilyObject& record) {
    const std::type_index recordClass(typeid(record));
    Journal& journal = TheJournal();
    const std::lock_guard<std::mutex> lock(journal.mutex);
    ClassNotes* found = journal.Find(recordClass);
    if (!found)
        found = &journal.classes.emplace_back(recordClass, ClassNotes()).second;
    ClassNotes& notes = *found;
    ++notes.notes;
    if (notes.overflowed)
        return;
    // The same record noted twice in a row (new, then changed) needs one entry.
    if (!notes.ids.empty() && notes.ids.back() == record.m_nID)
        return;
    if (notes.ids.size() >= kKeptPerClass) {
        notes.overflowed = true;
        notes.ids = std::vector<int>();
        return;
    }
    notes.ids.push_back(record.m_nID);
}

bool ChangeJournal::Noted(std::type_index recordClass, std::vector<int>& ids) {
    Journal& journal = TheJournal();
    const std::lock_guard<std::mutex> lock(journal.mutex);
    if (journal.walkEverything)
        return false;
    const ClassNotes* found = journal.Find(recordClass);
    if (!found) {
        ids.clear();
        return true;
    }
    if (found->overflowed)
        return false;
    ids = found->ids;
    return true;
}

ChangeJournal::Mark ChangeJournal::Take() {
    Journal& journal = TheJournal();
    const std::lock_guard<std::mutex> lock(journal.mutex);
    Mark mark;
    for (const auto& [recordClass, notes] : journal.classes)
        mark.notes.emplace(recordClass, notes.notes);
    return mark;
}

void ChangeJournal::ForgetUpTo(const Mark& mark) {
    Journal& journal = TheJournal();
    const std::lock_guard<std::mutex> lock(journal.mutex);
    journal.walkEverything = false;
    for (auto& [recordClass, notes] : journal.classes) {
        const auto marked = mark.notes.find(recordClass);
        if (marked == mark.notes.end())
            continue;
        if (notes.notes == marked->second) {
            notes = ClassNotes();
            continue;
        }
        // Noted since: an overflow stays (it may hold notes of both sides); else the kept
        // entries since the mark are the last ones (a note left out as a repeat counts as one
        // kept, so at most one entry too many stays).
        if (notes.overflowed)
            continue;
        const std::size_t since = notes.notes - marked->second;
        if (since < notes.ids.size())
            notes.ids.erase(notes.ids.begin(), notes.ids.end() - static_cast<std::ptrdiff_t>(since));
        notes.notes = since;
    }
}

void ChangeJournal::ForgetAll() {
    Journal& journal = TheJournal();
    const std::lock_guard<std::mutex> lock(journal.mutex);
    journal.classes.clear();
    journal.walkEverything = false;
}

void ChangeJournal::WalkEverything() {
    Journal& journal = TheJournal();
    const std::lock_guard<std::mutex> lock(journal.mutex);
    journal.walkEverything = true;
}
