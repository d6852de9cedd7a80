#include "gedcom/reader/ReaderLines.h"

#include <vector>

namespace GEDCOMParser {

bool DeniesEvent(const GEDCOMLineNode& node) {
    // EVEN carries its description as its value, a family's FACT its fact: "N" is one of them.
    if (node.Line().TagUtf8() == "EVEN" || node.Line().TagUtf8() == "FACT")
        return false;
    const std::string_view value = node.Line().ValueUtf8();
    return value == "N" || value == "n";
}

const GEDCOMLineNode* FindChildWithValue(const GEDCOMLineNode& node, KnownTag tag) {
    for (const auto& child : node.Children())
        if (TagOf(*child) == tag && HasValue(*child))
            return child.get();
    return nullptr;
}

bool HasChild(const GEDCOMLineNode& node, KnownTag tag) {
    for (const auto& child : node.Children())
        if (TagOf(*child) == tag)
            return true;
    return false;
}

long long CountLineNodes(const GEDCOMLineNode& node) {
    long long count = 0;
    // Kept from call to call: the reader counts the lines of every record and of every line it
    // does not use.
    thread_local std::vector<const GEDCOMLineNode*> pending;
    pending.assign(1, &node);
    while (!pending.empty()) {
        const GEDCOMLineNode* current = pending.back();
        pending.pop_back();
        ++count;
        for (const auto& child : current->Children())
            pending.push_back(child.get());
    }
    return count;
}

} // namespace GEDCOMParser
