#include "model/attachments/CitationPool.h"

#include "platform/core/OwnerThread.h"
#include "platform/core/Utf8.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace {

// Each part of a citation but the last ends with this byte, which no text of a family holds;
// parts left empty at the end are left out.
constexpr char kPartEnd = '\x1F';
constexpr std::size_t kBlockBytes = 64 * 1024;
// A handle is the entry of the parts in its low bits and, where the quality is one digit (as
// nearly every QUAY is), that digit in its high bits, so that the citations of one page share
// their entry whatever their quality.
constexpr int kQualityShift = 27;
constexpr std::uint32_t kEntryMask = (1u << kQualityShift) - 1;
// The entry of a citation that says nothing but a one-digit quality.
constexpr std::uint32_t kNoEntry = kEntryMask;
// An offset with this bit names an entry kept apart (larger than a block).
constexpr std::uint32_t kApart = 1u << 31;

// The entries one after the other in blocks that never move, each behind its length in two
// bytes; an entry's place is one number. An index by their bytes probes a flat table of entries.
struct CitationPool {
    std::vector<std::unique_ptr<char[]>> blocks;
    std::size_t used = kBlockBytes;
    std::vector<std::string> apart;
    std::vector<std::uint32_t> places;
    std::vector<std::uint32_t> slots;
    COwnerThread writer{"the citation pool"};

    static constexpr std::uint32_t kFree = UINT32_MAX;

    std::string_view Entry(std::uint32_t entry) const {
        const std::uint32_t place = places[entry];
        if (place & kApart)
            return apart[place & ~kApart];
        const char* at = blocks[place / kBlockBytes].get() + place % kBlockBytes;
        const auto length = static_cast<std::size_t>(static_cast<unsigned char>(at[0]) |
                                                     (static_cast<unsigned char>(at[1]) << 8));
        return {at + 2, length};
    }

    std::uint32_t Store(std::string_view bytes) {
        if (bytes.size() + 2 > kBlockBytes) {
            apart.emplace_back(bytes);
            return kApart | static_cast<std::uint32_t>(apart.size() - 1);
        }
        if (used + bytes.size() + 2 > kBlockBytes) {
            blocks.push_back(std::make_unique<char[]>(kBlockBytes));
            used = 0;
        }
        char* at = blocks.back().get() + used;
        at[0] = static_cast<char>(bytes.size() & 0xFF);
        at[1] = static_cast<char>(bytes.size() >> 8);
        std::memcpy(at + 2, bytes.data(), bytes.size());
        const auto place = static_cast<std::uint32_t>((blocks.size() - 1) * kBlockBytes + used);
        used += bytes.size() + 2;
        return place;
    }

    // The slot of the bytes: the one holding their entry, or the free one where it belongs.
    std::size_t SlotOf(std::string_view bytes) const {
        const std::size_t mask = slots.size() - 1;
        std::size_t at = std::hash<std::string_view>{}(bytes)&mask;
        while (slots[at] != kFree && Entry(slots[at]) != bytes)
            at = (at + 1) & mask;
        return at;
    }

    std::uint32_t Add(std::string_view bytes) {
        // Filled to at most three quarters.
        if (4 * (places.size() + 1) > 3 * slots.size()) {
            slots.assign(slots.empty() ? 1024 : 2 * slots.size(), kFree);
            for (std::uint32_t entry = 0; entry < places.size(); ++entry)
                slots[SlotOf(Entry(entry))] = entry;
        }
        const std::size_t slot = SlotOf(bytes);
        if (slots[slot] != kFree)
            return slots[slot];
        const auto entry = static_cast<std::uint32_t>(places.size());
        places.push_back(Store(bytes));
        slots[slot] = entry;
        return entry;
    }
};

CitationPool& Pool() {
    static CitationPool pool;
    return pool;
}

bool IsOneDigit(std::string_view text) {
    return text.size() == 1 && text[0] >= '0' && text[0] <= '9';
}

} // namespace

int CitationPoolAdd(const CCitation& citation) {
    if (citation.IsEmpty())
        return -1;
    // Kept from one citation to the next, as the packed bytes are.
    thread_local std::array<std::string, 5> utf8;
    const std::wstring* parts[] = {&citation.page, &citation.quality, &citation.date, &citation.text,
                                   &citation.note};
    for (std::size_t i = 0; i < utf8.size(); ++i)
        AssignUtf8(utf8[i], *parts[i]);
    return CitationPoolAddUtf8({utf8[0], utf8[1], utf8[2], utf8[3], utf8[4]});
}

int CitationPoolAddUtf8(const std::array<std::string_view, 5>& parts) {
    const bool digit = IsOneDigit(parts[1]);
    std::size_t count = parts.size();
    while (count > 0 && (parts[count - 1].empty() || (count == 2 && digit)))
        --count;
    if (count == 0 && parts[1].empty())
        return -1;
    std::uint32_t entry = kNoEntry;
    if (count > 0) {
        // An import adds a citation for each of a file's citations, an open for each source: their
        // bytes are packed in a buffer kept from one to the next.
        thread_local std::string packed;
        packed.clear();
        for (std::size_t i = 0; i < count; ++i) {
            if (i > 0)
                packed += kPartEnd;
            if (i == 1 && digit)
                continue;
            // A part without the separator (nearly every one) goes in whole.
            const std::size_t from = packed.size();
            packed += parts[i];
            if (parts[i].find(kPartEnd) != std::string_view::npos)
                std::replace(packed.begin() + static_cast<std::ptrdiff_t>(from), packed.end(), kPartEnd, ' ');
        }
        CitationPool& pool = Pool();
        pool.writer.CheckWriter();
        entry = pool.Add(packed);
        if (packed.capacity() > kBlockBytes)
            std::string().swap(packed);
    }
    const std::uint32_t quality = digit ? static_cast<std::uint32_t>(parts[1][0] - '0') + 1 : 0;
    return static_cast<int>(quality << kQualityShift | entry);
}

std::array<std::string_view, 5> CitationPoolGetUtf8(int handle) {
    static constexpr std::string_view kDigits[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
    std::array<std::string_view, 5> parts{};
    const CitationPool& pool = Pool();
    if (handle < 0)
        return parts;
    const auto value = static_cast<std::uint32_t>(handle);
    const std::uint32_t entry = value & kEntryMask;
    if (entry != kNoEntry && entry < pool.places.size()) {
        std::string_view rest = pool.Entry(entry);
        for (std::string_view& part : parts) {
            const std::size_t end = rest.find(kPartEnd);
            part = rest.substr(0, end);
            if (end == std::string_view::npos)
                break;
            rest.remove_prefix(end + 1);
        }
    }
    if (const std::uint32_t quality = value >> kQualityShift; quality >= 1 && quality <= 10)
        parts[1] = kDigits[quality - 1];
    return parts;
}

CCitation CitationPoolGet(int handle) {
    CCitation citation;
    const std::array<std::string_view, 5> parts = CitationPoolGetUtf8(handle);
    std::wstring* targets[] = {&citation.page, &citation.quality, &citation.date, &citation.text,
                               &citation.note};
    for (std::size_t i = 0; i < parts.size(); ++i)
        *targets[i] = FromUtf8(parts[i]);
    return citation;
}

void CitationPoolFree() {
    CitationPool& pool = Pool();
    pool.writer.CheckWriter();
    std::vector<std::unique_ptr<char[]>>().swap(pool.blocks);
    std::vector<std::string>().swap(pool.apart);
    std::vector<std::uint32_t>().swap(pool.places);
    std::vector<std::uint32_t>().swap(pool.slots);
    pool.used = kBlockBytes;
}

void CitationPoolRelease() {
    Pool().writer.Release();
}
