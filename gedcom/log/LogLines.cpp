/*
 * Packs a GEDCOM line and its subtree into compact bytes and rebuilds the node tree from them on
 * demand. Packing measures an upper bound, reserves that much in the shared store, writes the
 * lines parent first, then commits what was really used. Reading depends on the same field order
 * and on the stored child counts, which alone tell where each subtree ends. The packed lines share
 * ownership of the store, so their bytes stay valid as long as they do.
 */
#include "gedcom/log/LogLines.h"

#include <cstdint>
#include <cstring>
#include <utility>

namespace GEDCOMParser {

const std::wstring& LogLabel::Empty() {
    // Get returns a reference, so a label without text needs an empty string that outlives the
    // call.
    static const std::wstring empty;
    return empty;
}

char* LogLineStore::Reserve(std::size_t most) {
    if (most > m_left) {
        // With 10000 bytes left, a request for 20000 exceeds the 16384 limit and gets its own
        // block, while one for 12000 starts a new shared block and gives up the 10000.
        if (most > kBlockSize / 4) {
            // A large tree gets a block of its own; the current block keeps its room.
            m_blocks.push_back(std::make_unique_for_overwrite<char[]>(most));
            m_bOwnBlock = true;
            return m_blocks.back().get();
        }
        m_blocks.push_back(std::make_unique_for_overwrite<char[]>(kBlockSize));
        m_next = m_blocks.back().get();
        m_left = kBlockSize;
    }
    m_bOwnBlock = false;
    return m_next;
}

void LogLineStore::Commit(const char* end) {
    // Bytes written into a block of their own leave the current block as it is.
    if (m_bOwnBlock)
        return;
    // Only the bytes written are taken from the block, so the unused part of the reservation
    // serves the next one. It must be subtracted before m_next moves.
    m_left -= static_cast<std::size_t>(end - m_next);
    m_next += end - m_next;
}

namespace {

// Each line: its level, line number, child count with the pointer mark, and the lengths of its
// xref, tag and value, as numbers of 7 bits a byte; then the three texts.
constexpr std::size_t kMostHeadSize = 6 * 5;

// Low bits go first, and the high bit marks that more bytes follow: 300 becomes 0xAC 0x02. A
// 32-bit value takes at most five bytes, which kMostHeadSize counts on.
char* PutNumber(char* out, std::uint32_t value) {
    while (value >= 0x80) {
        *out++ = static_cast<char>((value & 0x7F) | 0x80);
        value >>= 7;
    }
    *out++ = static_cast<char>(value);
    return out;
}

std::uint32_t GetNumber(const char*& in) {
    std::uint32_t value = 0;
    for (int shift = 0;; shift += 7) {
        // Plain char may be signed, so without the cast a continuation byte could compare as below
        // 0x80 and end the number early.
        const auto byte = static_cast<unsigned char>(*in++);
        value |= static_cast<std::uint32_t>(byte & 0x7F) << shift;
        if (byte < 0x80)
            return value;
    }
}

char* PutText(char* out, std::string_view text) {
    std::memcpy(out, text.data(), text.size());
    return out + text.size();
}

std::size_t MostPackedSize(const GEDCOMLineNode& node) {
    const GEDCOMLine& line = node.Line();
    return kMostHeadSize + line.XRefUtf8().size() + line.TagUtf8().size() + line.ValueUtf8().size();
}

char* PutLine(char* out, const GEDCOMLineNode& node) {
    const GEDCOMLine& line = node.Line();
    const std::string_view xref = line.XRefUtf8();
    const std::string_view tag = line.TagUtf8();
    const std::string_view value = line.ValueUtf8();
    out = PutNumber(out, static_cast<std::uint32_t>(line.GetLevel()));
    out = PutNumber(out, static_cast<std::uint32_t>(line.GetLineNumber()));
    // The lowest bit holds the pointer mark and the rest the child count: two children on a
    // pointer line give 5.
    out = PutNumber(out, static_cast<std::uint32_t>(node.Children().size() << 1 | (line.IsPointer() ? 1u : 0u)));
    out = PutNumber(out, static_cast<std::uint32_t>(xref.size()));
    out = PutNumber(out, static_cast<std::uint32_t>(tag.size()));
    out = PutNumber(out, static_cast<std::uint32_t>(value.size()));
    return PutText(PutText(PutText(out, xref), tag), value);
}

// Calls visit for the node and every node below it, in file order, without recursion.
template <typename Visit>
void VisitInFileOrder(const GEDCOMLineNode& root, Visit visit) {
    visit(root);
    if (root.Children().empty())
        return;
    std::vector<const GEDCOMLineNode*> pending;
    // Children are pushed last to first, so that the first child is popped first and its whole
    // subtree comes before its next sibling.
    for (auto child = root.Children().rbegin(); child != root.Children().rend(); ++child)
        pending.push_back(child->get());
    while (!pending.empty()) {
        const GEDCOMLineNode* node = pending.back();
        pending.pop_back();
        visit(*node);
        const auto& children = node->Children();
        for (auto child = children.rbegin(); child != children.rend(); ++child)
            pending.push_back(child->get());
    }
}

// Reads one packed line; children is its count of child lines.
GEDCOMLine ReadLine(const char*& in, std::uint32_t& children) {
    // The numbers are read in separate statements because their order must match the one PutLine
    // writes.
    const auto level = static_cast<int>(GetNumber(in));
    const auto lineNumber = static_cast<int>(GetNumber(in));
    const std::uint32_t childrenAndPointer = GetNumber(in);
    const std::uint32_t xrefSize = GetNumber(in);
    const std::uint32_t tagSize = GetNumber(in);
    const std::uint32_t valueSize = GetNumber(in);
    const std::string_view xref(in, xrefSize);
    const std::string_view tag(in + xrefSize, tagSize);
    const std::string_view value(in + xrefSize + tagSize, valueSize);
    in += xrefSize + tagSize + valueSize;
    children = childrenAndPointer >> 1;
    return GEDCOMLine::FromUtf8(level, xref, tag, value, lineNumber, (childrenAndPointer & 1u) != 0);
}

} // namespace

PackedLogLines::PackedLogLines(const std::shared_ptr<LogLineStore>& store, const GEDCOMLineNode& node)
    : m_store(store), m_bytes(Pack(*store, node)) {}

const char* PackedLogLines::Pack(LogLineStore& store, const GEDCOMLineNode& node) {
    std::size_t most = 0;
    VisitInFileOrder(node, [&](const GEDCOMLineNode& line) { most += MostPackedSize(line); });
    // The bound must cover the whole tree, since PutLine writes without checking the room left.
    // Both passes visit the same nodes.
    char* out = store.Reserve(most);
    const char* bytes = out;
    VisitInFileOrder(node, [&](const GEDCOMLineNode& line) { out = PutLine(out, line); });
    store.Commit(out);
    return bytes;
}

GEDCOMLine PackedLogLines::FirstLine() const {
    if (m_tree)
        return m_tree->Line();
    // A local cursor leaves m_bytes at the start, so the lines can be read again.
    const char* in = m_bytes;
    std::uint32_t children = 0;
    return ReadLine(in, children);
}

const GEDCOMLineNode& PackedLogLines::operator*() const {
    if (m_tree)
        return *m_tree;
    const char* in = m_bytes;
    std::uint32_t children = 0;
    auto root = std::make_unique<GEDCOMLineNode>(ReadLine(in, children));
    // The nodes whose children are still to come, with how many are left.
    std::vector<std::pair<GEDCOMLineNode*, std::uint32_t>> open;
    if (children != 0)
        open.emplace_back(root.get(), children);
    while (!open.empty()) {
        // These are references into the vector, so neither may be used after the pop or push
        // below. For a root with two children, the first having one, the stack goes root 2, root 1
        // with child 1, root 1, then empty.
        auto& [parent, left] = open.back();
        GEDCOMLineNode* added = parent->AddChild(std::make_unique<GEDCOMLineNode>(ReadLine(in, children)));
        if (--left == 0)
            open.pop_back();
        if (children != 0)
            open.emplace_back(added, children);
    }
    // Stored only once complete, so an exception during the rebuild leaves no partial tree behind.
    m_tree = std::move(root);
    return *m_tree;
}

} // namespace GEDCOMParser
