#include "platform/core/TextLookup.h"

#include <algorithm>
#include <atomic>

#include "platform/core/Utf8.h"
#include "resources/texts/BuiltInStrings.h"

namespace {
constexpr std::size_t kMaxBuiltInLength = 999;
std::atomic<LocalizedTextLookup> g_lookup{nullptr};
} // namespace

LocalizedTextLookup SetLocalizedTextLookup(LocalizedTextLookup lookup) { return g_lookup.exchange(lookup); }

std::wstring LookupLocalizedText(int id) {
    if (LocalizedTextLookup lookup = g_lookup.load()) {
        std::wstring text = lookup(id);
        if (!text.empty())
            return text;
    }
    return LoadBuiltInString(id);
}

std::wstring LoadBuiltInString(int id) {
    auto table = BuiltInStrings();
    auto found = std::lower_bound(table.begin(), table.end(), id,
                                  [](const BuiltInString& entry, int key) { return entry.id < key; });
    if (found == table.end() || found->id != id)
        return {};
    std::wstring text = FromUtf8(found->text);
    if (text.size() > kMaxBuiltInLength)
        text.resize(kMaxBuiltInLength);
    return text;
}
