#pragma once
// A node of the tag-line tree: one line and the lines below it.

#include "gedcom/format/GEDCOMLine.h"

#include <memory>
#include <vector>

namespace GEDCOMParser {

class GEDCOMLineNode;
// The level-0 nodes of a file, one per record, in file order.
using GEDCOMRecordList = std::vector<std::unique_ptr<GEDCOMLineNode>>;

// Owns its line and its child nodes. Freeing and copying walk the tree without recursion, so
// a tree of any depth is safe.
class GEDCOMLineNode {
public:
    GEDCOMLineNode() = default;
    explicit GEDCOMLineNode(GEDCOMLine line) : m_line(std::move(line)) {}
    ~GEDCOMLineNode();
    GEDCOMLineNode(const GEDCOMLineNode&) = delete;
    GEDCOMLineNode& operator=(const GEDCOMLineNode&) = delete;

    GEDCOMLine& Line() { return m_line; }
    const GEDCOMLine& Line() const { return m_line; }
    std::vector<std::unique_ptr<GEDCOMLineNode>>& Children() { return m_children; }
    const std::vector<std::unique_ptr<GEDCOMLineNode>>& Children() const { return m_children; }

    // Appends a child and returns it.
    GEDCOMLineNode* AddChild(std::unique_ptr<GEDCOMLineNode> child);
    // A deep copy of the node with every line below it.
    std::unique_ptr<GEDCOMLineNode> Clone() const;

private:
    friend void FreeLineNode(GEDCOMLineNode& node);

    GEDCOMLine m_line;
    std::vector<std::unique_ptr<GEDCOMLineNode>> m_children;
};

// Frees the node's line and every node below it; the node itself stays with its owner.
void FreeLineNode(GEDCOMLineNode& node);

} // namespace GEDCOMParser
