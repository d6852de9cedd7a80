#pragma once
// What a log entry keeps of the lines it is about, and the one copy of each label text.

#include "gedcom/format/GEDCOMLineNode.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace GEDCOMParser {

// A label text kept once and shared by every entry that shows it: a detailed log of a large file
// has hundreds of thousands of entries under a handful of labels.
class LogLabel {
public:
    LogLabel() = default;
    explicit LogLabel(std::shared_ptr<const std::wstring> text) : m_text(std::move(text)) {}

    const std::wstring& Get() const { return m_text ? *m_text : Empty(); }
    operator const std::wstring&() const { return Get(); }
    bool empty() const { return Get().empty(); }

    friend bool operator==(const LogLabel& label, const std::wstring& text) { return label.Get() == text; }
    friend bool operator==(const LogLabel& label, const wchar_t* text) { return label.Get() == text; }

private:
    static const std::wstring& Empty();

    std::shared_ptr<const std::wstring> m_text;
};

// Append-only bytes in blocks that never move, shared by the entries packed into it.
class LogLineStore {
public:
    // Room for at most most bytes that stays where it is for the life of the store; Commit then
    // says where the bytes written end.
    char* Reserve(std::size_t most);
    void Commit(const char* end);
    // Keeps another store for as long as this one lives, so that lines packed into that one
    // can be given out as this one's.
    void Keep(std::shared_ptr<LogLineStore> other) {
        if (other && other.get() != this)
            m_kept.push_back(std::move(other));
    }

private:
    static constexpr std::size_t kBlockSize = 64 * 1024;

    std::vector<std::unique_ptr<char[]>> m_blocks;
    char* m_next = nullptr;
    std::size_t m_left = 0;
    // The last room reserved is a block of its own.
    bool m_bOwnBlock = false;
    std::vector<std::shared_ptr<LogLineStore>> m_kept;
};

// A line and every line below it, packed into a log's store: the texts as UTF-8 with the level,
// the line number and the pointer mark of each line, in file order. The tree of line nodes is
// made the first time it is asked for (most logs are never shown line by line); it behaves as a
// pointer to that tree.
class PackedLogLines {
public:
    PackedLogLines() = default;
    PackedLogLines(const std::shared_ptr<LogLineStore>& store, const GEDCOMLineNode& node);
    // Lines that Pack wrote into the store.
    PackedLogLines(std::shared_ptr<const LogLineStore> store, const char* bytes)
        : m_store(std::move(store)), m_bytes(bytes) {}
    PackedLogLines(PackedLogLines&&) noexcept = default;
    PackedLogLines& operator=(PackedLogLines&&) noexcept = default;

    explicit operator bool() const { return m_bytes != nullptr; }
    // The tree; the same object for the life of this one. Not to be called from two threads at once.
    const GEDCOMLineNode& operator*() const;
    const GEDCOMLineNode* operator->() const { return &**this; }
    // The first line alone, without making the tree.
    GEDCOMLine FirstLine() const;
    // Packs the line and every line below it into the store and says where they start: a log
    // keeps that alone until the entry is asked for.
    static const char* Pack(LogLineStore& store, const GEDCOMLineNode& node);

private:
    std::shared_ptr<const LogLineStore> m_store;
    const char* m_bytes = nullptr;
    mutable std::unique_ptr<GEDCOMLineNode> m_tree;
};

} // namespace GEDCOMParser
