#pragma once
// The depth-first walk over descendants that the family and the reports share; each caller
// hands in where the children come from (the family's own links or a report's indexes).

#include <cstddef>
#include <unordered_set>
#include <utility>
#include <vector>

class CPerson;

// Appends every descendant of the person not yet in `listed`, each once, depth first in the order
// `childrenOf` gives; runs on its own stack, so deep lines and rings end.
template <class ChildrenOf>
void WalkDescendants(CPerson* person, std::unordered_set<const CPerson*> listed, std::vector<CPerson*>& out,
                     ChildrenOf&& childrenOf) {
    if (!person)
        return;
    struct Frame {
        std::vector<CPerson*> children;
        std::size_t next = 0;
    };
    std::vector<Frame> stack;
    stack.push_back({childrenOf(person), 0});
    while (!stack.empty()) {
        Frame& frame = stack.back();
        if (frame.next >= frame.children.size()) {
            stack.pop_back();
            continue;
        }
        CPerson* child = frame.children[frame.next++];
        if (listed.insert(child).second) {
            out.push_back(child);
            stack.push_back({childrenOf(child), 0});
        }
    }
}
