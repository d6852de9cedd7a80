#pragma once
// The thread that may write a table the records of the open family share (the text pool, the
// event types, the citations, the attribute values): one thread at a time. The first thread that
// writes a table takes it; a thread hands a table on by letting it go (Release), after which the
// next writer takes it. A write from a thread that does not hold the table stops the program with
// a message, in every build: two threads writing at once would corrupt the table without a word.
// Reads are not checked: a table is read by the thread that holds it, or by others only while
// nobody writes it (the family's load hands the tables over at its joins).

#include <atomic>
#include <thread>

class COwnerThread {
public:
    // table: the name in the message of a failed check.
    explicit COwnerThread(const char* table) noexcept : m_table(table) {}
    COwnerThread(const COwnerThread&) = delete;
    COwnerThread& operator=(const COwnerThread&) = delete;

    // Before a write: takes the table when no thread holds it; stops the program when another does.
    void CheckWriter() noexcept {
        const std::thread::id self = std::this_thread::get_id();
        std::thread::id holder = m_owner.load(std::memory_order_acquire);
        if (holder == self)
            return;
        if (holder == std::thread::id() &&
            m_owner.compare_exchange_strong(holder, self, std::memory_order_acq_rel))
            return;
        FailWrongThread();
    }
    // The calling thread lets go of the table; nothing when it does not hold it.
    void Release() noexcept {
        std::thread::id self = std::this_thread::get_id();
        m_owner.compare_exchange_strong(self, std::thread::id(), std::memory_order_acq_rel);
    }
    bool HeldByThisThread() const noexcept {
        return m_owner.load(std::memory_order_acquire) == std::this_thread::get_id();
    }

private:
    [[noreturn]] void FailWrongThread() const noexcept;

    const char* m_table;
    std::atomic<std::thread::id> m_owner{};
};
