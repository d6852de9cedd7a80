#pragma once
// One alternative of the extended search: a person is found when it meets every criterion of
// the set that is in use. A set holds fifteen criterion slots (text, operator, position of the
// chosen operator entry) and the positions of the chosen name type, identification kind and
// event type in the search dialog's lists; the search turns those positions into identifiers.

#include <array>
#include <string>

// Operator codes of a criterion.
enum : int {
    SEARCH_OP_NONE = 0,
    SEARCH_OP_EQUALS = 1,
    SEARCH_OP_CONTAINS = 2,
    SEARCH_OP_NOT_CONTAINS = 3,
    SEARCH_OP_BEGINS = 4,
    SEARCH_OP_ENDS = 5,
    SEARCH_OP_EMPTY = 6,
    SEARCH_OP_NOT_EMPTY = 7,
    SEARCH_OP_BEFORE = 8,
    SEARCH_OP_AFTER = 9,
};

// The criterion slots, in their order.
enum : int {
    SEARCH_SLOT_SOSA = 0,
    SEARCH_SLOT_NUMBER = 1,
    SEARCH_SLOT_NAME = 2,
    SEARCH_SLOT_BIRTH_DATE = 3,
    SEARCH_SLOT_BIRTH_PLACE = 4,
    SEARCH_SLOT_DEATH_DATE = 5,
    SEARCH_SLOT_DEATH_PLACE = 6,
    SEARCH_SLOT_IDENTIFICATION = 7,
    SEARCH_SLOT_EDUCATION = 8,
    SEARCH_SLOT_PROFESSION = 9,
    SEARCH_SLOT_CONTACT = 10,
    SEARCH_SLOT_EVENT_DATE = 11,
    SEARCH_SLOT_EVENT_PLACE = 12,
    SEARCH_SLOT_EVENT_DESCRIPTION = 13,
    SEARCH_SLOT_FULL_TEXT = 14,
    SEARCH_SLOT_COUNT = 15,
};

// Gender bits of a set's gender mask.
enum : int { SEARCH_GENDER_MALE = 1, SEARCH_GENDER_FEMALE = 2, SEARCH_GENDER_UNKNOWN = 4 };

struct SearchCriterion {
    std::wstring text;
    int op = SEARCH_OP_NONE;
    // The position of the chosen entry in the slot's operator list.
    int position = 0;

    // An operator and a text, or an operator that needs no text (is empty, is not empty).
    bool IsInUse() const {
        return (op != SEARCH_OP_NONE && !text.empty()) || op == SEARCH_OP_EMPTY || op == SEARCH_OP_NOT_EMPTY;
    }
    bool operator==(const SearchCriterion&) const = default;
};

class SearchCriteriaSet {
public:
    // Empties the fifteen slots (texts, operators and positions); the four list values stay.
    void Clear();
    // Slots 0 and 1 compare for equality and are in use whenever they hold a text; the others
    // by their operator and text.
    bool IsInUse(int slot) const;
    bool operator==(const SearchCriteriaSet&) const = default;

    int nameTypePosition = 0;
    // SEARCH_GENDER_* bits; 0 does not restrict the gender.
    int genderMask = 0;
    int identificationPosition = 0;
    // 0 is the empty entry of the event-type list: any event type.
    int eventTypePosition = 0;
    std::array<SearchCriterion, SEARCH_SLOT_COUNT> slots;
};
