#include "model/base/ChangeJournal.h"

#include "model/base/IFamilyObject.h"

#include <array>
#include <atomic>
#include <mutex>
#include <typeinfo>

namespace {

// The notes of one record class. A class that overflowed stays so until the journal starts over
// (a family comes or goes), so that its notes need neither the lock nor a count: an import notes
// every record it makes, on several threads.
struct ClassNotes {
    std::atomic<const std::type_info*> recordClass{nullptr};
    std::atomic<bool> overflowed{false};
    // Every note of the class, also those not kept: a mark counts them.
    std::atomic<std::size_t> notes{0};
    std::mutex mutex;
    std::vector<int> ids;
};

// Far more than the record classes of a family; a class beyond them is never found, and its
// collections walk all of their records.
constexpr std::size_t kClasses = 64;

struct Journal {
    std::mutex claiming;
    std::array<ClassNotes, kClasses> classes;
    std::atomic<bool> walkEverything{false};
    // A class found no room: nothing can be said about it until the process ends.
    std::atomic<bool> noRoom{false};

    // The notes of the class, claimed for it when claim is set; null when it has none.
    ClassNotes* Find(const std::type_info& recordClass, bool claim) {
        // Each class has one description in the program: its address finds it at once, without
        // comparing names.
        for (ClassNotes& notes : classes) {
            const std::type_info* known = notes.recordClass.load(std::memory_order_acquire);
            if (known == &recordClass)
                return &notes;
            if (known == nullptr)
                break;
        }
        for (ClassNotes& notes : classes) {
            const std::type_info* known = notes.recordClass.load();
            if (known == nullptr) {
                if (!claim)
                    return nullptr;
                const std::lock_guard<std::mutex> lock(claiming);
                // Another thread may have claimed this slot, for this class or another.
                if (notes.recordClass.load() == nullptr) {
                    notes.recordClass.store(&recordClass);
                    return &notes;
                }
                known = notes.recordClass.load();
            }
            if (known == &recordClass || *known == recordClass)
                return &notes;
        }
        return nullptr;
    }
};

Journal& TheJournal() {
    static Journal journal;
    return journal;
}

// Starts the class over; its lock is held.
void Clear(ClassNotes& notes) {
    notes.ids = std::vector<int>();
    notes.notes.store(0);
}

} // namespace

void ChangeJournal::Note(const IFamilyObject& record) {
    Journal& journal = TheJournal();
    ClassNotes* found = journal.Find(typeid(record), true);
    if (!found) {
        journal.noRoom.store(true);
        return;
    }
    ClassNotes& notes = *found;
    if (notes.overflowed.load(std::memory_order_acquire))
        return;
    const std::lock_guard<std::mutex> lock(notes.mutex);
    notes.notes.fetch_add(1);
    if (notes.overflowed.load())
        return;
    // The same record noted twice in a row (new, then changed) needs one entry.
    if (!notes.ids.empty() && notes.ids.back() == record.m_nID)
        return;
    if (notes.ids.size() >= kKeptPerClass) {
        notes.ids = std::vector<int>();
        notes.overflowed.store(true);
        return;
    }
    notes.ids.push_back(record.m_nID);
}

bool ChangeJournal::Noted(std::type_index recordClass, std::vector<int>& ids) {
    Journal& journal = TheJournal();
    if (journal.walkEverything.load() || journal.noRoom.load())
        return false;
    ids.clear();
    for (ClassNotes& notes : journal.classes) {
        const std::type_info* known = notes.recordClass.load();
        if (known == nullptr)
            return true;
        if (std::type_index(*known) != recordClass)
            continue;
        const std::lock_guard<std::mutex> lock(notes.mutex);
        if (notes.overflowed.load())
            return false;
        ids = notes.ids;
        return true;
    }
    return true;
}

ChangeJournal::Mark ChangeJournal::Take() {
    Journal& journal = TheJournal();
    Mark mark;
    for (ClassNotes& notes : journal.classes) {
        const std::type_info* known = notes.recordClass.load();
        if (known == nullptr)
            break;
        const std::lock_guard<std::mutex> lock(notes.mutex);
        mark.notes.emplace(std::type_index(*known), notes.notes.load());
    }
    return mark;
}

void ChangeJournal::ForgetUpTo(const Mark& mark) {
    Journal& journal = TheJournal();
    for (ClassNotes& notes : journal.classes) {
        const std::type_info* known = notes.recordClass.load();
        if (known == nullptr)
            break;
        const auto marked = mark.notes.find(std::type_index(*known));
        if (marked == mark.notes.end())
            continue;
        const std::lock_guard<std::mutex> lock(notes.mutex);
        // An overflow stays until the journal starts over.
        if (notes.overflowed.load())
            continue;
        const std::size_t total = notes.notes.load();
        if (total == marked->second) {
            Clear(notes);
            continue;
        }
        // Noted since: the kept entries since the mark are the last ones (a note left out as a
        // repeat counts as one kept, so at most one entry too many stays).
        const std::size_t since = total - marked->second;
        if (since < notes.ids.size())
            notes.ids.erase(notes.ids.begin(), notes.ids.end() - static_cast<std::ptrdiff_t>(since));
        notes.notes.store(since);
    }
    // The journal names again what every collection has to write.
    journal.walkEverything.store(false);
}

void ChangeJournal::ForgetAll() {
    Journal& journal = TheJournal();
    for (ClassNotes& notes : journal.classes) {
        const std::lock_guard<std::mutex> lock(notes.mutex);
        Clear(notes);
        notes.overflowed.store(false);
    }
    journal.walkEverything.store(false);
}

void ChangeJournal::WalkEverything() {
    TheJournal().walkEverything.store(true);
}
