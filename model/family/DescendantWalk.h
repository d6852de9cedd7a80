#pragma once
// The walk over descendants that the family, its look-ups and the reports share; each caller
// hands in where the children come from (the family's own links or a report's indexes), which
// persons are new to it and what it does with each.

#include <cstddef>
#include <deque>
#include <unordered_set>
#include <utility>
#include <vector>

class CPerson;

// The order in which a walk reaches the descendants.
enum class DescendantOrder {
    // A child, then its descendants, then the next child.
    DepthFirst,
    // All children of a person, then the descendants of each child in turn, depth first.
    ChildrenFirst,
    // Generation by generation: all children, then all grandchildren, and so on.
    ByGeneration,
};

// Calls visit(child, parent) once for each descendant of the person that isNew(child) admits, in
// the order asked for and within one person in the order `childrenOf` gives: childrenOf(p) is
// the list of the children of p, isNew(c) says whether c is new to the walk (and takes note of it,
// so that it says no the next time); the walk goes on below only the persons it admits. Runs on
// its own stack or queue, so deep lines and rings end. Person may be const.
template <class Person, class ChildrenOf, class IsNew, class Visit>
void VisitDescendants(Person* person, DescendantOrder order, ChildrenOf&& childrenOf, IsNew&& isNew,
                      Visit&& visit) {
    if (!person)
        return;
    switch (order) {
    case DescendantOrder::DepthFirst: {
        struct Frame {
            Person* parent;
            std::vector<Person*> children;
            std::size_t next = 0;
        };
        std::vector<Frame> stack;
        stack.push_back({person, childrenOf(person), 0});
        while (!stack.empty()) {
            Frame& frame = stack.back();
            if (frame.next >= frame.children.size()) {
                stack.pop_back();
                continue;
            }
            Person* parent = frame.parent;
            Person* child = frame.children[frame.next++];
            if (isNew(child)) {
                visit(child, parent);
                stack.push_back({child, childrenOf(child), 0});
            }
        }
        break;
    }
    case DescendantOrder::ChildrenFirst: {
        std::vector<Person*> pending{person};
        std::vector<Person*> admitted;
        while (!pending.empty()) {
            Person* parent = pending.back();
            pending.pop_back();
            admitted.clear();
            for (Person* child : childrenOf(parent))
                if (isNew(child)) {
                    visit(child, parent);
                    admitted.push_back(child);
                }
            pending.insert(pending.end(), admitted.rbegin(), admitted.rend());
        }
        break;
    }
    case DescendantOrder::ByGeneration: {
        std::deque<Person*> pending{person};
        while (!pending.empty()) {
            Person* parent = pending.front();
            pending.pop_front();
            for (Person* child : childrenOf(parent))
                if (isNew(child)) {
                    visit(child, parent);
                    pending.push_back(child);
                }
        }
        break;
    }
    }
}

// Appends every descendant of the person not yet in `listed`, each once, depth first in the order
// `childrenOf` gives.
template <class ChildrenOf>
void WalkDescendants(CPerson* person, std::unordered_set<const CPerson*> listed, std::vector<CPerson*>& out,
                     ChildrenOf&& childrenOf) {
    VisitDescendants(
        person, DescendantOrder::DepthFirst, std::forward<ChildrenOf>(childrenOf),
        [&listed](const CPerson* child) { return listed.insert(child).second; },
        [&out](CPerson* child, CPerson*) { out.push_back(child); });
}
