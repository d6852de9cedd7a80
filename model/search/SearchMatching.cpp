/*
 * Decides whether one value meets one search criterion. The text operators compare lower-case
 * copies of both sides, so letter case plays no part. The date matcher hands the empty tests and
 * the part-of-text operators on to the text matcher and keeps equals, before and after for itself,
 * where the order of the two date phrases decides.
 */
#include "model/search/SearchMatching.h"

#include "model/dates/DateChecks.h"
#include "model/search/SearchCriteriaSet.h"
#include "platform/text/Collation.h"

namespace {

std::wstring Folded(std::wstring text) {
    MakeLowerAll(text);
    return text;
}

bool EndsWith(const std::wstring& value, const std::wstring& pattern) {
    // The size test must come first: with a longer pattern the unsigned subtraction would wrap
    // round and compare would throw std::out_of_range.
    return value.size() >= pattern.size() &&
           value.compare(value.size() - pattern.size(), pattern.size(), pattern) == 0;
}

} // namespace

bool MatchText(const std::wstring& value, const std::wstring& pattern, int op) {
    switch (op) {
    case SEARCH_OP_EQUALS:
        if (value.empty() != pattern.empty())
            return false;
        return Folded(value) == Folded(pattern);
    case SEARCH_OP_CONTAINS:
    case SEARCH_OP_NOT_CONTAINS:
    case SEARCH_OP_BEGINS:
    case SEARCH_OP_ENDS: {
        if (!value.empty() && pattern.empty())
            return true;
        if (value.empty() && !pattern.empty())
            return false;
        // Here both texts are empty or both are filled. Two empty texts meet contains, begins and
        // ends, since an empty text is found at position 0, but not the operator for does not
        // contain.
        const std::wstring v = Folded(value);
        const std::wstring p = Folded(pattern);
        if (op == SEARCH_OP_CONTAINS)
            return v.find(p) != std::wstring::npos;
        if (op == SEARCH_OP_NOT_CONTAINS)
            return v.find(p) == std::wstring::npos;
        // A longer pattern needs no size test here: compare stops at the value's end and reports a
        // difference.
        if (op == SEARCH_OP_BEGINS)
            return v.compare(0, p.size(), p) == 0;
        return EndsWith(v, p);
    }
    case SEARCH_OP_EMPTY:
        return value.empty();
    case SEARCH_OP_NOT_EMPTY:
        return !value.empty();
    default:
        return false;
    }
}

bool MatchDateText(const std::wstring& value, const std::wstring& pattern, int op) {
    switch (op) {
    case SEARCH_OP_EMPTY:
    case SEARCH_OP_NOT_EMPTY:
    case SEARCH_OP_CONTAINS:
    case SEARCH_OP_NOT_CONTAINS:
    case SEARCH_OP_BEGINS:
    case SEARCH_OP_ENDS:
        return MatchText(value, pattern, op);
    case SEARCH_OP_EQUALS:
    case SEARCH_OP_BEFORE:
    case SEARCH_OP_AFTER: {
        if (value.empty() || pattern.empty())
            return false;
        const int order = CompareDatePhrases(value, pattern);
        if (order == DATE_CMP_PARTIAL)
            return true;
        if (op == SEARCH_OP_EQUALS)
            return order == DATE_CMP_EQUAL;
        return order == (op == SEARCH_OP_BEFORE ? DATE_CMP_EARLIER : DATE_CMP_LATER);
    }
    default:
        return false;
    }
}
