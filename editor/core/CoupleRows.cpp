/*
 * Builds, words and sorts the rows of a person's couples. CollectCouples takes the partnerships
 * from the person's relationships, finds the partners through the family and puts the birth text
 * into the row, where CoupleText later reads it. SortCoupleRows draws its text keys from
 * CoupleText and its birth order from the family's records. The functions that take a partner
 * answer null with an empty text, whereas CoupleText follows the row's pointers unchecked for the
 * names and the kind of union.
 */
#include "editor/core/CoupleRows.h"

#include "model/attachments/CMedia.h"
#include "model/attachments/MediaKinds.h"
#include "model/attributes/CAttribute.h"
#include "model/attributes/CAttributes.h"
#include "model/checks/CPersonSelection.h"
#include "model/events/CEventF.h"
#include "model/events/EventTypes.h"
#include "model/family/CFamily.h"
#include "model/persons/CPerson.h"
#include "model/persons/CPersonNames.h"
#include "model/persons/CRelationships.h"
#include "platform/text/Collation.h"

#include <algorithm>
#include <unordered_map>

std::vector<CoupleRow> CollectCouples(CPerson& person, CFamily* family, int& actualRow) {
    std::vector<CoupleRow> rows;
    actualRow = -1;
    auto* relationships = static_cast<CRelationships*>(person.m_pRelationships);
    if (!relationships || !family)
        return rows;
    CRelationships::RelationshipArray partnerships;
    relationships->CollectPartnerships(person.m_nID, partnerships);
    for (CRelationship* partnership : partnerships) {
        CPerson* partner = family->GetPersonByID(partnership->GetOtherPerson(person.m_nID));
        if (!partner)
            continue;
        // The number comes from the size before the push, so a partnership skipped for want of a
        // partner leaves no gap: if the second of three is skipped, the rows are numbered 1 and 2.
        rows.push_back({partnership, partner, false, static_cast<int>(rows.size()) + 1,
                        PartnerBirthText(family, partner)});
        // Here the size already includes the new row, hence the minus one. A later actual
        // partnership overwrites an earlier one.
        if (partnership->m_bActual)
            actualRow = static_cast<int>(rows.size()) - 1;
    }
    return rows;
}

std::wstring CoupleText(CPerson& person, const CoupleRow& row, int column) {
    switch (column) {
    case COUPLE_NUMBER:
        return std::to_wstring(row.number);
    case COUPLE_GIVEN_NAMES:
    case COUPLE_SURNAME: {
        CPersonNames* name = row.partner->GetActualName();
        return !name                          ? std::wstring()
               : column == COUPLE_GIVEN_NAMES ? name->GetGivenNames()
                                              : name->GetSurname();
    }
    case COUPLE_BIRTH:
        return row.birth;
    default: {
        auto* attributes = static_cast<CAttributes*>(person.m_pAttributes);
        // An attribute identifier of 0 means that no kind of union is recorded, so nothing is
        // looked up.
        if (!attributes || !row.partnership->m_nAttribute)
            return std::wstring();
        CAttribute* kind = attributes->GetByID(row.partnership->m_nAttribute, true);
        return kind ? attributes->GetAttributeText(kind) : std::wstring();
    }
    }
}

std::wstring PartnerBirthText(CFamily* family, const CPerson* partner) {
    CEventF* birth = family && partner
                         ? family->GetPersonEvent(FindEventTypeByTag(L"BIRT", OBJECT_PERSON), partner->m_nID)
                         : nullptr;
    return birth ? birth->GetDateText() : std::wstring();
}

std::wstring PartnerNameText(const CPerson* partner) {
    CPersonNames* name = partner ? const_cast<CPerson*>(partner)->GetActualName() : nullptr;
    return name ? name->GetGivenNames() + L" " + name->GetSurname() : std::wstring();
}

std::wstring PartnerPictureLink(CFamily* family, const CPerson* partner) {
    if (!partner || !family)
        return std::wstring();
    CMedia* picture = family->m_Multimedia.GetPersonActualMedia(partner->m_nID, MEDIA_KIND_PICTURE);
    return picture ? picture->GetLink() : std::wstring();
}

int SortCoupleRows(std::vector<CoupleRow>& rows, CPerson& person, CFamily* family, int column, bool reverse,
                   int selected) {
    // The partnership pointer is remembered because the index loses its meaning once the rows
    // move.
    const CRelationship* current = selected >= 0 && selected < static_cast<int>(rows.size())
                                       ? rows[static_cast<std::size_t>(selected)].partnership
                                       : nullptr;
    // One key per row, made before the sort.
    std::unordered_map<const CRelationship*, std::wstring> keys;
    // Births are compared by rank, not by their text, since date texts do not sort in order of
    // time. SortPersons orders the partners, and a partner's position in that order becomes the
    // rank of the row. Without a family the partners keep their present order.
    std::unordered_map<const CRelationship*, int> ranks;
    if (column == COUPLE_BIRTH) {
        std::vector<CPerson*> persons;
        for (const CoupleRow& row : rows)
            persons.push_back(row.partner);
        if (family) {
            const FamilyRecords records{family, &family->m_Events, &family->m_Dates, &family->m_Addresses,
                                        &family->m_Witnesses};
            CPersonSelection(records).SortPersons(persons, SORT_BY_BIRTH, 0);
        }
        std::unordered_map<const CPerson*, int> order;
        // A partner listed in two partnerships is met twice and keeps the later position. Both
        // rows then share one rank, and the stable sort leaves them in their previous order.
        for (std::size_t i = 0; i < persons.size(); ++i)
            order[persons[i]] = static_cast<int>(i);
        for (const CoupleRow& row : rows)
            ranks[row.partnership] = order[row.partner];
    } else if (column != COUPLE_NUMBER) {
        for (const CoupleRow& row : rows) {
            std::wstring key = CoupleText(person, row, column);
            MakeLowerAll(key);
            keys[row.partnership] = key;
        }
    }
    auto compare = [&](const CoupleRow& a, const CoupleRow& b) {
        int result = 0;
        if (column == COUPLE_NUMBER)
            result = a.number - b.number;
        else if (column == COUPLE_BIRTH)
            result = ranks[a.partnership] - ranks[b.partnership];
        else
            result = CompareByAlphabet(keys[a.partnership].c_str(), keys[b.partnership].c_str());
        // Descending order tests for greater instead of negating the ascending test. Equal rows
        // thus give false both ways, as std::stable_sort requires, and they keep their order in
        // either direction.
        return reverse ? result > 0 : result < 0;
    };
    std::stable_sort(rows.begin(), rows.end(), compare);
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].partnership == current)
            return static_cast<int>(i);
    return -1;
}
