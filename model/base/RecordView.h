#pragma once
// Read-only access to the records of a collection: a view over an array of record pointers that
// hands out pointers to const records, and a pointer to such an array that gives the array itself
// only through a non-const owner (a const family reads its persons through the view alone).

#include "model/base/IFamilyObject.h"

#include <cstddef>
#include <iterator>
#include <vector>

// The records of an array of record pointers (to TStored) as pointers to const TRecord, in array
// order. The view does not own the array; it stays valid while the array lives. A view of no array
// is empty.
template <class TRecord, class TStored = IFamilyObject> class TConstRecords {
public:
    using Array = std::vector<TStored*>;

    class const_iterator {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = const TRecord*;
        using difference_type = std::ptrdiff_t;
        using pointer = const TRecord* const*;
        using reference = const TRecord*;

        const_iterator() = default;
        explicit const_iterator(typename Array::const_iterator at) : m_at(at) {}
        const TRecord* operator*() const { return static_cast<const TRecord*>(*m_at); }
        const TRecord* operator[](difference_type n) const { return static_cast<const TRecord*>(m_at[n]); }
        const_iterator& operator++() { ++m_at; return *this; }
        const_iterator operator++(int) { const_iterator was = *this; ++m_at; return was; }
        const_iterator& operator--() { --m_at; return *this; }
        const_iterator operator--(int) { const_iterator was = *this; --m_at; return was; }
        const_iterator& operator+=(difference_type n) { m_at += n; return *this; }
        const_iterator& operator-=(difference_type n) { m_at -= n; return *this; }
        friend const_iterator operator+(const_iterator it, difference_type n) { return it += n; }
        friend const_iterator operator+(difference_type n, const_iterator it) { return it += n; }
        friend const_iterator operator-(const_iterator it, difference_type n) { return it -= n; }
        friend difference_type operator-(const const_iterator& a, const const_iterator& b) { return a.m_at - b.m_at; }
        friend bool operator==(const const_iterator& a, const const_iterator& b) { return a.m_at == b.m_at; }
        friend auto operator<=>(const const_iterator& a, const const_iterator& b) { return a.m_at <=> b.m_at; }

    private:
        typename Array::const_iterator m_at;
    };
    using iterator = const_iterator;

    TConstRecords() = default;
    explicit TConstRecords(const Array* array) : m_pArray(array) {}

    std::size_t size() const { return m_pArray ? m_pArray->size() : 0; }
    bool empty() const { return size() == 0; }
    const TRecord* operator[](std::size_t index) const { return static_cast<const TRecord*>((*m_pArray)[index]); }
    const_iterator begin() const { return m_pArray ? const_iterator(m_pArray->begin()) : const_iterator(); }
    const_iterator end() const { return m_pArray ? const_iterator(m_pArray->end()) : const_iterator(); }

private:
    const Array* m_pArray = nullptr;
};

// A pointer to an array of record pointers that the collection owning the array hands out: a
// non-const holder reaches the array itself, a const one only its records as const TRecord
// (through TConstRecords), so a const owner hands out no record to change.
template <class TRecord> class TRecordArrayPointer {
public:
    using Array = std::vector<IFamilyObject*>;

    TRecordArrayPointer() = default;
    TRecordArrayPointer(Array* array) : m_pArray(array), m_view(array) {}
    TRecordArrayPointer(const TRecordArrayPointer&) = delete;
    TRecordArrayPointer& operator=(const TRecordArrayPointer&) = delete;
    TRecordArrayPointer& operator=(Array* array) {
        m_pArray = array;
        m_view = TConstRecords<TRecord>(array);
        return *this;
    }

    Array* get() { return m_pArray; }
    Array* operator->() { return m_pArray; }
    Array& operator*() { return *m_pArray; }
    operator Array*() { return m_pArray; }

    // The records, read-only; an empty view while there is no array.
    const TConstRecords<TRecord>& view() const { return m_view; }
    const TConstRecords<TRecord>* operator->() const { return &m_view; }
    const TConstRecords<TRecord>& operator*() const { return m_view; }

    explicit operator bool() const { return m_pArray != nullptr; }
    friend bool operator==(const TRecordArrayPointer& pointer, std::nullptr_t) { return !pointer.m_pArray; }

private:
    Array* m_pArray = nullptr;
    TConstRecords<TRecord> m_view;
};
