#include "gedcom/log/LogLines.h"

#include <cstdint>
#include <cstring>
#include <utility>

namespace GEDCOMParser {

const std::wstring& LogLabel::Empty() {
    static const std::wstring empty;
    return empty;
}

char* LogLineStore::Allocate(std::size_t size) {
    if (size > m_left) {
        if (size > kBlockSize / 4) {
            // A large tree gets a block of its own; the current block keeps its room.
            m_blocks.push_back(std::make_unique_for_overwrite<char[]>(size));
            return m_blocks.back().get();
        }
        m_blocks.push_back(std::make_unique_for_overwrite<char[]>(kBlockSize));
        m_next = m_blocks.back().get();
        m_left = kBlockSize;
    }
    char* room = m_next;
    m_next += size;
    m_left -= size;
    return room;
}

namespace {

// Each line: its level, line number, child count with the pointer mark, and the lengths of its
// xref, tag and value, as numbers of 7 bits a byte; then the three texts.
std::size_t NumberSize(std::uint32_t value) {
    std::size_t size = 1;
    while (value >= 0x80) {
        value >>= 7;
        ++size;
    }
    return size;
}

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
        const auto byte = static_cast<unsigned char>(*in++);
        value |= static_cast<std::uint32_t>(byte & 0x7F) << shift;
        if (byte < 0x80)
            return value;
    }
}

struct PackedHead {
    std::uint32_t level;
    std::uint32_t lineNumber;
    std::uint32_t childrenAndPointer;
    std::uint32_t xrefSize;
    std::uint32_t tagSize;
    std::uint32_t valueSize;
};

PackedHead HeadOf(const GEDCOMLineNode& node) {
    const GEDCOMLine& line = node.Line();
    return {static_cast<std::uint32_t>(line.GetLevel()), static_cast<std::uint32_t>(line.GetLineNumber()),
            static_cast<std::uint32_t>(node.Children().size() << 1 | (line.IsPointer() ? 1u : 0u)),
            static_cast<std::uint32_t>(line.XRefUtf8().size()), static_cast<std::uint32_t>(line.TagUtf8().size()),
            static_cast<std::uint32_t>(line.ValueUtf8().size())};
}

// Calls visit for the node and every node below it, in file order, without recursion.
template <typename Visit>
void VisitInFileOrder(const GEDCOMLineNode& root, Visit visit) {
    visit(root);
    if (root.Children().empty())
        return;
    std::vector<const GEDCOMLineNode*> pending;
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
    PackedHead head{};
    for (std::uint32_t* part : {&head.level, &head.lineNumber, &head.childrenAndPointer, &head.xrefSize,
                                &head.tagSize, &head.valueSize})
        *part = GetNumber(in);
    const std::string_view xref(in, head.xrefSize);
    const std::string_view tag(in + head.xrefSize, head.tagSize);
    const std::string_view value(in + head.xrefSize + head.tagSize, head.valueSize);
    in += head.xrefSize + head.tagSize + head.valueSize;
    children = head.childrenAndPointer >> 1;
    return GEDCOMLine::FromUtf8(static_cast<int>(head.level), xref, tag, value, static_cast<int>(head.lineNumber),
                                (head.childrenAndPointer & 1u) != 0);
}

} // namespace

PackedLogLines::PackedLogLines(const std::shared_ptr<LogLineStore>& store, const GEDCOMLineNode& node)
    : m_store(store) {
    std::size_t size = 0;
    VisitInFileOrder(node, [&](const GEDCOMLineNode& line) {
        const PackedHead head = HeadOf(line);
        size += NumberSize(head.level) + NumberSize(head.lineNumber) + NumberSize(head.childrenAndPointer) +
                NumberSize(head.xrefSize) + NumberSize(head.tagSize) + NumberSize(head.valueSize) +
                head.xrefSize + head.tagSize + head.valueSize;
    });
    char* out = store->Allocate(size);
    m_bytes = out;
    VisitInFileOrder(node, [&](const GEDCOMLineNode& line) {
        const PackedHead head = HeadOf(line);
        for (std::uint32_t part : {head.level, head.lineNumber, head.childrenAndPointer, head.xrefSize,
                                   head.tagSize, head.valueSize})
            out = PutNumber(out, part);
        for (std::string_view text : {line.Line().XRefUtf8(), line.Line().TagUtf8(), line.Line().ValueUtf8()}) {
            std::memcpy(out, text.data(), text.size());
            out += text.size();
        }
    });
}

GEDCOMLine PackedLogLines::FirstLine() const {
    if (m_tree)
        return m_tree->Line();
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
        auto& [parent, left] = open.back();
        GEDCOMLineNode* added = parent->AddChild(std::make_unique<GEDCOMLineNode>(ReadLine(in, children)));
        if (--left == 0)
            open.pop_back();
        if (children != 0)
            open.emplace_back(added, children);
    }
    m_tree = std::move(root);
    return *m_tree;
}

} // namespace GEDCOMParser
