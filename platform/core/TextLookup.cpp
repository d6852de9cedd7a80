/*
 * Asks the lent texts first and the built-in table second, so an empty answer from the first falls
 * through.
 */
#include "platform/core/TextLookup.h"

#include <algorithm>

#include "platform/core/Utf8.h"
#include "resources/texts/BuiltInStrings.h"

namespace {
constexpr std::size_t kMaxBuiltInLength = 999;
} // namespace

std::wstring LookupLocalizedText(int id) {
    if (const ILocalizedTexts* texts = TRegistry<const ILocalizedTexts>::Get()) {
        std::wstring text = texts->GetLocalizedText(id);
        if (!text.empty())
            return text;
    }
    return LoadBuiltInString(id);
}

std::wstring LoadBuiltInString(int id) {
    auto table = BuiltInStrings();
    // Needs the table sorted by rising id; an absent id yields the next higher entry, hence the
    // check below.
    auto found = std::lower_bound(table.begin(), table.end(), id,
                                  [](const BuiltInString& entry, int key) { return entry.id < key; });
    if (found == table.end() || found->id != id)
        return {};
    std::wstring text = FromUtf8(found->text);
    // Counts wide characters after the conversion, not UTF-8 bytes.
    if (text.size() > kMaxBuiltInLength)
        text.resize(kMaxBuiltInLength);
    return text;
}
