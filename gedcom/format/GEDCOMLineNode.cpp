#include "gedcom/format/GEDCOMLineNode.h"

#include <utility>

namespace GEDCOMParser {

GEDCOMLineNode::~GEDCOMLineNode() {
    FreeLineNode(*this);
}

GEDCOMLineNode* GEDCOMLineNode::AddChild(std::unique_ptr<GEDCOMLineNode> child) {
    m_children.push_back(std::move(child));
    return m_children.back().get();
}

std::unique_ptr<GEDCOMLineNode> GEDCOMLineNode::Clone() const {
    auto root = std::make_unique<GEDCOMLineNode>(m_line);
    // Pairs of (original, copy) whose children are still to be copied.
    std::vector<std::pair<const GEDCOMLineNode*, GEDCOMLineNode*>> pending{{this, root.get()}};
    while (!pending.empty()) {
        auto [original, copy] = pending.back();
        pending.pop_back();
        copy->m_children.reserve(original->m_children.size());
        for (const auto& child : original->m_children) {
            GEDCOMLineNode* added = copy->AddChild(std::make_unique<GEDCOMLineNode>(child->m_line));
            pending.emplace_back(child.get(), added);
        }
    }
    return root;
}

void FreeLineNode(GEDCOMLineNode& node) {
    node.m_line = GEDCOMLine();
    // Detach every descendant into one flat list before any node is destroyed, so that no
    // destructor has children left to free and nothing recurses.
    std::vector<std::unique_ptr<GEDCOMLineNode>> doomed = std::move(node.m_children);
    node.m_children.clear();
    for (std::size_t i = 0; i < doomed.size(); ++i) {
        auto& grandchildren = doomed[i]->m_children;
        for (auto& grandchild : grandchildren)
            doomed.push_back(std::move(grandchild));
        grandchildren.clear();
    }
}

} // namespace GEDCOMParser
