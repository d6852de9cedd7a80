#include "model/family/DescendantWalk.h"

#include <gtest/gtest.h>

#include <string>
#include <unordered_set>
#include <vector>

namespace {

struct WalkNode {
    char name;
    std::vector<WalkNode*> children;
};

// A has the children B and C; B has D and C (C on two lines, one and two generations down); C has
// E; E has A again (a ring back to the start); D has F.
struct WalkFamily {
    WalkNode a{'A', {}}, b{'B', {}}, c{'C', {}}, d{'D', {}}, e{'E', {}}, f{'F', {}};
    WalkFamily() {
        a.children = {&b, &c};
        b.children = {&d, &c};
        c.children = {&e};
        e.children = {&a};
        d.children = {&f};
    }
};

TEST(DescendantWalkTest, EachOrderReachesEveryDescendantOnceInItsOwnSequence) {
    struct Case {
        DescendantOrder order;
        const char* visits; // child and parent of each visit
    };
    const Case cases[] = {
        // Down the first line before the next child; C is reached first under B.
        {DescendantOrder::DepthFirst, "BA DB FD CB EC AE"},
        // B and C are taken as A's children before anything below them.
        {DescendantOrder::ChildrenFirst, "BA CA DB FD EC AE"},
        {DescendantOrder::ByGeneration, "BA CA DB EC FD AE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.visits);
        WalkFamily family;
        std::unordered_set<const WalkNode*> seen;
        std::string visits;
        VisitDescendants(
            &family.a, c.order, [](WalkNode* node) { return node->children; },
            [&seen](const WalkNode* node) { return seen.insert(node).second; },
            [&visits](WalkNode* child, WalkNode* parent) {
                if (!visits.empty())
                    visits += ' ';
                visits += {child->name, parent->name};
            });
        EXPECT_EQ(visits, c.visits);
    }
}

TEST(DescendantWalkTest, NothingBelowAPersonTheWalkRefuses) {
    WalkFamily family;
    std::string visits;
    VisitDescendants(
        &family.a, DescendantOrder::ByGeneration, [](const WalkNode* node) { return node->children; },
        [](const WalkNode* node) { return node->name != 'B' && node->name != 'A'; },
        [&visits](const WalkNode* child, const WalkNode*) { visits += child->name; });
    // B is refused, so D and F are never reached, nor C a second time through B.
    EXPECT_EQ(visits, "CE");
    VisitDescendants(
        static_cast<WalkNode*>(nullptr), DescendantOrder::DepthFirst,
        [](WalkNode*) -> std::vector<WalkNode*> {
            ADD_FAILURE() << "no children asked of no person";
            return {};
        },
        [](WalkNode*) { return true; }, [](WalkNode*, WalkNode*) {});
}

} // namespace
