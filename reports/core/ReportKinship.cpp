#include "reports/core/ReportKinship.h"

#include "model/checks/CFamilyLookup.h"
#include "model/family/CFamily.h"
#include "model/family/DescendantWalk.h"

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
    WalkDescendants(person, {person}, out, [&lookup](CPerson* parent) {
        std::vector<CPerson*> children;
        for (unsigned partnerID : lookup.PartnersByDate(parent, true))
            if (CPerson* partner = lookup.Person(static_cast<int>(partnerID))) {
                const std::vector<CPerson*> couple = lookup.ChildrenOfCouple(parent, partner);
                children.insert(children.end(), couple.begin(), couple.end());
            }
        return children;
    });
}
