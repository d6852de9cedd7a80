#include "platform/text/TextPool.h"

#include "platform/core/OwnerThread.h"
#include "platform/core/Utf8.h"

#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace {

// The texts by handle, and an index by text so that adding stays constant time for families
// of any size. A deque never moves its elements, so the pointers handed out stay valid.
struct StringPool {
    std::deque<std::wstring> texts;
    std::unordered_map<std::wstring_view, int> handles;
    // The UTF-8 form of each text by handle, empty until asked for (a pooled text never is);
    // growing a deque moves none of the forms made before.
    std::deque<std::string> utf8;
    // Handles by the UTF-8 forms above that were read as such: a table gives its few texts
    // again and again, row after row, so the look-up probes one flat table by the bytes' hash
    // and compares the form a slot names.
    struct Utf8Slot {
        std::size_t hash = 0;
        int handle = -1; // -1: free
    };
    std::vector<Utf8Slot> utf8Slots;
    std::size_t utf8Count = 0;
    COwnerThread writer{"the text pool"};

    // The handle of the form equal to text; -1 when none was read as such.
    int FindUtf8(std::string_view text, std::size_t hash) const {
        if (utf8Slots.empty())
            return -1;
        const std::size_t mask = utf8Slots.size() - 1;
        for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
            const Utf8Slot& slot = utf8Slots[at];
            if (slot.handle == -1)
                return -1;
            if (slot.hash == hash && utf8[static_cast<std::size_t>(slot.handle)] == text)
                return slot.handle;
        }
    }
    void AddUtf8(int handle, std::size_t hash) {
        // Filled to at most three quarters.
        if (4 * (utf8Count + 1) > 3 * utf8Slots.size()) {
            std::vector<Utf8Slot> old(utf8Slots.empty() ? 256 : 2 * utf8Slots.size());
            old.swap(utf8Slots);
            for (const Utf8Slot& slot : old)
                if (slot.handle != -1)
                    Place(slot);
        }
        Place({hash, handle});
        ++utf8Count;
    }
    void Place(const Utf8Slot& entry) {
        const std::size_t mask = utf8Slots.size() - 1;
        std::size_t at = entry.hash & mask;
        while (utf8Slots[at].handle != -1)
            at = (at + 1) & mask;
        utf8Slots[at] = entry;
    }
};

StringPool& Pool() {
    static StringPool pool;
    return pool;
}

} // namespace

int StringPoolFind(const wchar_t* text) {
    if (!text || !*text)
        return -1;
    const auto& handles = Pool().handles;
    auto it = handles.find(std::wstring_view(text));
    return it == handles.end() ? -1 : it->second;
}

int StringPoolAdd(const wchar_t* text) {
    if (!text || !*text)
        return -1;
    int handle = StringPoolFind(text);
    if (handle != -1)
        return handle;
    StringPool& pool = Pool();
    pool.writer.CheckWriter();
    handle = static_cast<int>(pool.texts.size());
    const std::wstring& stored = pool.texts.emplace_back(text);
    pool.handles.emplace(std::wstring_view(stored), handle);
    return handle;
}

int StringPoolAddUtf8(std::string_view text) {
    if (text.empty())
        return -1;
    StringPool& pool = Pool();
    const std::size_t hash = std::hash<std::string_view>{}(text);
    if (const int found = pool.FindUtf8(text, hash); found != -1)
        return found;
    const int handle = StringPoolAdd(FromUtf8(text).c_str());
    if (handle == -1)
        return -1;
    // Bytes that are not the text's own form (not UTF-8, or cut at a zero) are read the long
    // way each time.
    if (const std::string_view form = StringPoolGetUtf8(handle); form == text) {
        pool.writer.CheckWriter();
        pool.AddUtf8(handle, hash);
    }
    return handle;
}

const wchar_t* StringPoolGet(int handle) {
    const auto& texts = Pool().texts;
    if (handle < 0 || static_cast<std::size_t>(handle) >= texts.size())
        return nullptr;
    return texts[static_cast<std::size_t>(handle)].c_str();
}

std::string_view StringPoolGetUtf8(int handle) {
    StringPool& pool = Pool();
    if (handle < 0 || static_cast<std::size_t>(handle) >= pool.texts.size())
        return {};
    const auto at = static_cast<std::size_t>(handle);
    if (at >= pool.utf8.size() || pool.utf8[at].empty())
        pool.writer.CheckWriter(); // the UTF-8 forms are made into the pool
    if (at >= pool.utf8.size())
        pool.utf8.resize(pool.texts.size());
    if (pool.utf8[at].empty())
        AssignUtf8(pool.utf8[at], pool.texts[at]);
    return pool.utf8[at];
}

void StringPoolFree() {
    StringPool& pool = Pool();
    pool.writer.CheckWriter();
    std::vector<StringPool::Utf8Slot>().swap(pool.utf8Slots);
    pool.utf8Count = 0;
    pool.utf8.clear();
    pool.utf8.shrink_to_fit();
    pool.handles.clear();
    pool.texts.clear();
    pool.texts.shrink_to_fit();
}

void StringPoolRelease() {
    Pool().writer.Release();
}
