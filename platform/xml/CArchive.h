#pragma once
// A byte archive in memory for objects kept in byte form: storing appends little-endian
// values, loading reads them back. A read past the end never leaves the bytes: it gives
// zeros and marks the archive failed, so a damaged settings value cannot make a reader run off.

#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>
#include <vector>

class CArchive {
public:
    // A storing archive.
    CArchive() = default;
    // A loading archive over the bytes (copied).
    explicit CArchive(std::span<const unsigned char> bytes);

    bool IsStoring() const { return m_bStoring; }
    bool IsLoading() const { return !m_bStoring; }
    // A read went past the end, or a write was asked of a loading archive.
    bool IsFailed() const { return m_bFailed; }
    // The bytes written (storing) or held (loading).
    const std::vector<unsigned char>& GetBytes() const { return m_arrBytes; }
    // Bytes not read yet.
    std::size_t GetRemaining() const { return m_arrBytes.size() - m_nPosition; }

    void Write(const void* data, std::size_t size);
    // False, with the output zeroed, when fewer than size bytes are left.
    bool Read(void* data, std::size_t size);

    template <class T>
    requires std::is_integral_v<T> CArchive& operator<<(T value) {
        unsigned char bytes[sizeof(T)];
        for (std::size_t i = 0; i < sizeof(T); ++i)
            bytes[i] = static_cast<unsigned char>(static_cast<std::make_unsigned_t<T>>(value) >> (8 * i));
        Write(bytes, sizeof(T));
        return *this;
    }
    template <class T>
    requires std::is_integral_v<T> CArchive& operator>>(T& value) {
        unsigned char bytes[sizeof(T)];
        Read(bytes, sizeof(T));
        std::make_unsigned_t<T> v = 0;
        for (std::size_t i = 0; i < sizeof(T); ++i)
            v |= static_cast<std::make_unsigned_t<T>>(static_cast<std::make_unsigned_t<T>>(bytes[i])
                                                      << (8 * i));
        value = static_cast<T>(v);
        return *this;
    }

private:
    std::vector<unsigned char> m_arrBytes;
    std::size_t m_nPosition = 0;
    bool m_bStoring = true;
    bool m_bFailed = false;
};
