#pragma once
// How the record reader looks at the lines of the tag-line tree.

#include "gedcom/format/GEDCOMLineNode.h"
#include "gedcom/format/TagName.h"
#include "gedcom/model/CompactText.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace GEDCOMParser {

// The tag exactly as written, to be matched against known tags.
inline TagName TagOf(const GEDCOMLineNode& node) {
    return node.Line().Tag();
}
// The value as the line reader left it ("@@" already one "@").
inline std::wstring ValueOf(const GEDCOMLineNode& node) {
    return node.Line().GetValue();
}
// The same straight into a text of the object model, without a wide copy.
inline CompactText TextOf(const GEDCOMLineNode& node) {
    return CompactText::FromUtf8(node.Line().ValueUtf8());
}
inline bool HasValue(const GEDCOMLineNode& node) {
    return !node.Line().ValueUtf8().empty();
}
// The value was written in the shape of a cross-reference identifier.
inline bool IsPointerLine(const GEDCOMLineNode& node) {
    return node.Line().IsPointer();
}
// A pointer to no record (GEDCOM 7 writes @VOID@ for one) with lines below it: what they say has
// nothing to belong to, and they are reported rather than read.
inline bool IsVoidPointerWithLines(const GEDCOMLineNode& node) {
    return !node.Children().empty() && node.Line().ValueUtf8() == "@VOID@";
}

// An event line whose value says the event did not happen ("1 DIV N": not divorced). The
// family has no place for a denied event, so such a line makes none.
bool DeniesEvent(const GEDCOMLineNode& node);
// The tag is one of the known tags, each matched by its number: it is asked for nearly every
// line of a file.
[[gnu::always_inline]] inline bool IsOneOf(TagName tag, std::initializer_list<KnownTag> known) {
    for (const KnownTag& candidate : known)
        if (tag == candidate)
            return true;
    return false;
}
// The first child with the tag that has a value; null when none.
const GEDCOMLineNode* FindChildWithValue(const GEDCOMLineNode& node, KnownTag tag);
// Whether the line has a child with the tag.
bool HasChild(const GEDCOMLineNode& node, KnownTag tag);
// The number of lines of the node and every node below it.
long long CountLineNodes(const GEDCOMLineNode& node);

// A tag table: what the reader does with each tag it knows.
template <class Handler> struct TagHandler {
    KnownTag tag;
    Handler handler;
};
// The handler of the tag in the table; null when the table does not name the tag.
template <class Handler, std::size_t N>
const Handler* FindTagHandler(const TagHandler<Handler> (&table)[N], TagName tag) {
    for (const auto& [known, handler] : table)
        if (tag == known)
            return &handler;
    return nullptr;
}

} // namespace GEDCOMParser
