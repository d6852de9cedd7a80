#pragma once
// A text that many records carry alike (the place text of the events of one address): one
// unchangeable object, shared by counting the records that hold it. It takes one pointer in a
// record, half of a standard shared pointer: the records that carry it are many and small.

#include <atomic>
#include <cstddef>
#include <string>
#include <utility>

class SharedText {
public:
    SharedText() noexcept = default;
    SharedText(std::nullptr_t) noexcept {}
    SharedText(const SharedText& other) noexcept : m_rep(other.m_rep) {
        if (m_rep)
            m_rep->holders.fetch_add(1, std::memory_order_relaxed);
    }
    SharedText(SharedText&& other) noexcept : m_rep(std::exchange(other.m_rep, nullptr)) {}
    SharedText& operator=(SharedText other) noexcept {
        std::swap(m_rep, other.m_rep);
        return *this;
    }
    ~SharedText() {
        if (m_rep && m_rep->holders.fetch_sub(1, std::memory_order_acq_rel) == 1)
            delete m_rep;
    }

    // A shared text of its own; an empty text gives none.
    static SharedText Make(std::wstring text) {
        SharedText shared;
        if (!text.empty())
            shared.m_rep = new Rep{{1}, std::move(text)};
        return shared;
    }

    explicit operator bool() const noexcept { return m_rep != nullptr; }
    const std::wstring& operator*() const noexcept { return m_rep->text; }
    const std::wstring* operator->() const noexcept { return &m_rep->text; }
    // The text without a copy; null for none.
    const wchar_t* View() const noexcept { return m_rep ? m_rep->text.c_str() : nullptr; }

    // Whether both are the same object (or both none).
    friend bool operator==(const SharedText& a, const SharedText& b) noexcept { return a.m_rep == b.m_rep; }
    friend bool operator==(const SharedText& a, std::nullptr_t) noexcept { return a.m_rep == nullptr; }

private:
    struct Rep {
        std::atomic<std::size_t> holders;
        std::wstring text;
    };
    Rep* m_rep = nullptr;
};
