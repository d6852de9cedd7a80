#include "reports/core/ReportKinship.h"

#include <unordered_set>

#include "model/checks/CFamilyLookup.h"
#include "model/family/CFamily.h"

FamilyRecords FamilyRecordsOf(CFamily* family) {
    FamilyRecords records;
    if (!family)
        return records;
    records.family = family;
    records.events = &family->m_Events;
    records.dates = &family->m_Dates;
    records.addresses = &family->m_Addresses;
    records.witnesses = &family->m_Witnesses;
    return records;
}

void CollectDescendants(const CFamilyLookup& lookup, CPerson* person, std::vector<CPerson*>& out) {
    if (!person)
        return;
    const auto childrenOf = [&lookup](CPerson* parent) {
        std::vector<CPerson*> children;
        for (unsigned partnerID : lookup.PartnersByDate(parent, true))
            if (CPerson* partner = lookup.Person(static_cast<int>(partnerID))) {
                const std::vector<CPerson*> couple = lookup.ChildrenOfCouple(parent, partner);
                children.insert(children.end(), couple.begin(), couple.end());
            }
        return children;
    };
    struct Frame {
        std::vector<CPerson*> children;
        std::size_t next = 0;
    };
    std::unordered_set<const CPerson*> listed{person};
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
