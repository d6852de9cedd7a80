// Sosa numbering and generation depths of the family aggregate. The walks keep their own
// stacks (families can be deeper than the call stack) and stop at numbered or visited persons,
// so data in which a person is its own ancestor ends.

#include "model/family/CFamily.h"
#include "model/family/DescendantWalk.h"
#include "platform/core/UserInterface.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cwchar>
#include <limits>

namespace {

using SosaField = decltype(CPerson::m_nSosaNumber);

// The number as the person's field holds it; -1 when it does not fit.
SosaField FitNumber(std::int64_t number) {
    if (number > std::numeric_limits<SosaField>::max() || number < std::numeric_limits<SosaField>::min())
        return SOSA_IN_LAW;
    return static_cast<SosaField>(number);
}

// 2n or 2n + 1 for a parent of a person numbered n; -1 when n is not positive or the result
// would overflow.
std::int64_t ParentNumber(std::int64_t n, int partnerSide) {
    if (n <= 0 || n > (std::numeric_limits<std::int64_t>::max() - 1) / 2)
        return SOSA_IN_LAW;
    return partnerSide == PARTNER_SIDE_FROM ? 2 * n : 2 * n + 1;
}

void SetNumber(CPerson* person, std::int64_t number, int generation) {
    person->m_nGeneration = generation;
    person->m_nSosaNumber = FitNumber(number);
    person->SetSosaTextField(SosaNumberText(person->m_nSosaNumber));
    person->m_bSosaAssigned = 1;
}

// Ancestors so far back that their number has more digits than this (some 3,300 generations, far
// beyond any family's records) carry it in scientific notation: exact digits would make a long
// line's texts grow with the square of its length.
constexpr std::size_t kMaxExactDigits = 1000;

// The decimal digits of 2n + carry, n given by its digits.
std::wstring DoubledDigits(const std::wstring& digits, int carry) {
    std::wstring result(digits.size() + 1, L'0');
    for (std::size_t i = digits.size(); i-- > 0;) {
        const int value = 2 * (digits[i] - L'0') + carry;
        result[i + 1] = static_cast<wchar_t>(L'0' + value % 10);
        carry = value / 10;
    }
    result[0] = static_cast<wchar_t>(L'0' + carry);
    return result[0] == L'0' ? result.substr(1) : result;
}

// The decimal digits of n + 1 or n - 1 (step), n (above 1) given by its digits.
std::wstring SteppedDigits(std::wstring digits, int step) {
    for (std::size_t i = digits.size(); i-- > 0;) {
        const int value = digits[i] - L'0' + step;
        if (value >= 0 && value <= 9) {
            digits[i] = static_cast<wchar_t>(L'0' + value);
            break;
        }
        digits[i] = step > 0 ? L'0' : L'9';
        if (i == 0)
            digits.insert(digits.begin(), L'1');
    }
    const std::size_t first = digits.find_first_not_of(L'0');
    return first == std::wstring::npos ? std::wstring(L"0") : digits.substr(first);
}

// The decimal logarithm of a number given by its digits or in scientific notation ("1.5e+1200").
double DecimalLog(const std::wstring& text) {
    const std::size_t e = text.find(L'e');
    if (e != std::wstring::npos)
        return std::log10(std::wcstod(text.substr(0, e).c_str(), nullptr)) +
               std::wcstod(text.c_str() + e + 1, nullptr);
    const std::size_t lead = std::min<std::size_t>(text.size(), 17);
    return std::log10(std::wcstod(text.substr(0, lead).c_str(), nullptr)) +
           static_cast<double>(text.size() - lead);
}

// 2n + carry, n given by its digits, or approximately in scientific notation once it has more
// digits than are kept exactly.
std::wstring DoubledNumber(const std::wstring& text, int carry) {
    if (text.find(L'e') == std::wstring::npos && text.size() < kMaxExactDigits)
        return DoubledDigits(text, carry);
    const double log = DecimalLog(text) + std::log10(2.0);
    const double exponent = std::floor(log);
    wchar_t result[64];
    std::swprintf(result, 64, L"%.6fe+%.0f", std::pow(10.0, log - exponent), exponent);
    return result;
}

// Digits, or the scientific notation of DoubledNumber.
bool HoldsNumber(const std::wstring& text) {
    return !text.empty() && text[0] >= L'1' && text[0] <= L'9' &&
           text.find_first_not_of(L"0123456789.e+") == std::wstring::npos;
}

// A number too large for the field, worked out on the relative's digits; empty when the relation
// gives no number (as ComputeSosaNumber would give -1 or -2).
std::wstring DigitsBeyondField(int generation, int partnerSide, const CPerson& relative, int relation) {
    const std::int64_t n = relative.m_nSosaNumber;
    if (n <= 0)
        return std::wstring();
    const std::wstring digits = relative.GetSosaTextField();
    if (!HoldsNumber(digits))
        return std::wstring();
    if (relation == 1)
        return DoubledNumber(digits, partnerSide == PARTNER_SIDE_FROM ? 0 : 1);
    if (relation == 3 && generation > 0 && n == SOSA_BEYOND_FIELD)
        // Partners take the other number of the couple; one kept approximately stays as it is.
        return digits.find(L'e') == std::wstring::npos
                   ? SteppedDigits(digits, partnerSide == PARTNER_SIDE_FROM ? -1 : 1)
                   : digits;
    return std::wstring();
}

void SetDigits(CPerson* person, std::wstring digits) {
    person->m_nSosaNumber = SOSA_BEYOND_FIELD;
    person->SetSosaTextField(digits);
}

} // namespace

std::wstring SosaNumberText(std::int64_t number) {
    if (number == SOSA_IN_LAW)
        return L"A";
    if (number == SOSA_RELATIVE)
        return L"V";
    return std::to_wstring(number);
}

std::int64_t ComputeSosaNumber(int generation, int partnerSide, std::int64_t relativeNumber, int relation) {
    const std::int64_t n = relativeNumber;
    std::int64_t number = SOSA_IN_LAW;
    // A parent's or partner's number of a relative whose number the field cannot hold does not
    // fit either (AssignSosaFromRelative works it out on the digits).
    if (n == SOSA_BEYOND_FIELD && relation != 2)
        return SOSA_IN_LAW;
    switch (relation) {
    case 1:
        number = ParentNumber(n, partnerSide);
        break;
    case 3:
        if (n > 0 && generation > 0)
            number = partnerSide == PARTNER_SIDE_FROM ? n - 1 : n + 1;
        break;
    case 2:
        number = n > 0 || n == SOSA_RELATIVE ? SOSA_RELATIVE : SOSA_IN_LAW;
        break;
    default:
        break;
    }
    return FitNumber(number);
}

void AssignSosaFromRelative(CPerson& person, int generation, int partnerSide, const CPerson& relative,
                            int relation) {
    const std::int64_t number = ComputeSosaNumber(generation, partnerSide, relative.m_nSosaNumber, relation);
    if (number == SOSA_IN_LAW) {
        std::wstring digits = DigitsBeyondField(generation, partnerSide, relative, relation);
        if (!digits.empty()) {
            SetDigits(&person, std::move(digits));
            return;
        }
    }
    person.m_nSosaNumber = number;
    person.SetSosaTextField(SosaNumberText(number));
}

void CFamily::ResetSosaNumbers() {
    for (std::size_t i = 0; i < m_pPersonArray->size(); ++i) {
        CPerson* person = PersonAt(i);
        person->m_nGeneration = 0;
        person->m_nSosaNumber = SOSA_IN_LAW;
        person->SetSosaTextField(L"A");
        person->m_bSosaAssigned = 0;
    }
}

void CFamily::CreateSOSA(CPerson* person, CPerson* relative, int relation, IWaitWindow* wait) {
    if (!person)
        return;
    m_pPersonArray = m_Individuals.GetArray();
    if (wait) {
        wait->SetDetailText(L"");
        wait->SetRange(0, static_cast<int>(m_pPersonArray->size()));
        wait->SetPos(0);
    }
    if (relative) {
        AssignSosaFromRelative(*person, person->m_nGeneration, person->m_nPartnerSide, *relative, relation);
        person->m_bSosaAssigned = 1;
        m_nNumberGenerations = std::max(m_nNumberGenerations, person->m_nGeneration);
        PumpWaitMessages();
        return;
    }

    ResetSosaNumbers();
    // Each full numbering measures the generations anew: the main person may have changed.
    m_nMaxAncestorGeneration = 0;
    m_nMaxDescendantGeneration = 0;
    SetNumber(person, 1, 0);
    m_mapSosaRun.clear();
    m_mapSosaRun[0] = 1;
    PumpWaitMessages();
    NumberAncestors(person, wait);
    PumpWaitMessages();
    NumberDescendants(person, 1, wait);
    PumpWaitMessages();
    for (std::size_t i = 0; i < m_pPersonArray->size(); ++i) {
        CPerson* numbered = PersonAt(i);
        if (numbered->IsLive() && numbered->m_bSosaAssigned)
            NumberSiblings(numbered);
    }
    PumpWaitMessages();
    m_nNumberGenerations = 2 * std::max(m_nMaxAncestorGeneration, m_nMaxDescendantGeneration) + 1;
    PumpWaitMessages();
}

void CFamily::NumberAncestors(CPerson* person, IWaitWindow* wait) {
    if (!person)
        return;
    // Both parents are numbered before either line is followed; the father's line first.
    std::vector<CPerson*> pending{person};
    while (!pending.empty()) {
        CPerson* current = pending.back();
        pending.pop_back();
        CPerson* parents[2] = {GetParent(current, 1), GetParent(current, 0)};
        bool numbered[2] = {false, false};
        for (int n = 0; n < 2; ++n) {
            CPerson* parent = parents[n];
            if (!parent || parent->m_bSosaAssigned)
                continue;
            ProgressStepIt(wait);
            const int generation = current->m_nGeneration + 1;
            m_nMaxAncestorGeneration = std::max(m_nMaxAncestorGeneration, generation);
            SetNumber(parent, ParentNumber(current->m_nSosaNumber, parent->m_nPartnerSide), generation);
            if (parent->m_nSosaNumber == SOSA_IN_LAW && current->m_nSosaNumber > 0)
                // An ancestor is never an in-law: its number is kept in digits where the field
                // would overflow.
                AssignSosaFromRelative(*parent, generation, parent->m_nPartnerSide, *current, 1);
            numbered[n] = true;
        }
        if (numbered[1])
            pending.push_back(parents[1]);
        if (numbered[0])
            pending.push_back(parents[0]);
    }
}

void CFamily::NumberDescendants(CPerson* person, int raiseMaximum, IWaitWindow* wait) {
    if (!person)
        return;
    // All children of one person are numbered before any grandchild; then depth first. A person
    // numbered already (on another line, or as an ancestor) keeps its number.
    VisitDescendants(
        person, DescendantOrder::ChildrenFirst,
        [this, wait](CPerson* parent) {
            IDArray ids;
            m_Relationships.GetChildren(parent->m_nID, ids, 0);
            std::vector<CPerson*> children;
            for (unsigned id : ids) {
                ProgressStepIt(wait);
                if (CPerson* child = GetPersonByID(static_cast<int>(id)))
                    children.push_back(child);
            }
            return children;
        },
        [](const CPerson* child) { return !child->m_bSosaAssigned; },
        [this, raiseMaximum, wait](CPerson* child, CPerson* parent) {
            const int generation = parent->m_nGeneration - 1;
            if (raiseMaximum)
                m_nMaxDescendantGeneration = std::max(m_nMaxDescendantGeneration, std::abs(generation));
            SetNumber(child, SOSA_RELATIVE, generation);
            ProgressStepIt(wait);
        });
}

void CFamily::NumberSiblings(CPerson* person) {
    if (!person)
        return;
    IDArray siblings;
    m_Relationships.GetSiblings(person, siblings, &m_Attributes, nullptr, nullptr);
    for (unsigned id : siblings) {
        CPerson* sibling = GetPersonByID(static_cast<int>(id));
        if (!sibling || sibling->m_bSosaAssigned)
            continue;
        SetNumber(sibling, SOSA_RELATIVE, person->m_nGeneration);
        NumberDescendants(sibling, 0, nullptr);
    }
}

namespace {

// The number of generations of the longest line from start along next (the parents, or the
// children, of a person): 0 when next(start) is empty, else 1 + the largest such number of the
// persons of next(start) that visit admits (visit marks them, so each is counted once; one it
// refuses counts 0). Walked with a stack of its own, as a family may be deeper than the call
// stack allows.
template <class TNext, class TVisit> int LongestLine(CPerson* start, TNext next, TVisit visit) {
    struct Frame {
        CFamily::PersonArray line;
        std::size_t next;
        int best;
    };
    CFamily::PersonArray first = next(start);
    if (first.empty())
        return 0;
    std::vector<Frame> stack;
    stack.push_back({std::move(first), 0, 0});
    int result = 0;
    while (!stack.empty()) {
        Frame& frame = stack.back();
        if (frame.next < frame.line.size()) {
            CPerson* person = frame.line[frame.next++];
            if (!visit(person))
                continue;
            CFamily::PersonArray line = next(person);
            if (!line.empty())
                stack.push_back({std::move(line), 0, 0});
            continue;
        }
        const int depth = frame.best + 1;
        stack.pop_back();
        if (stack.empty())
            result = depth;
        else
            stack.back().best = std::max(stack.back().best, depth);
    }
    return result;
}

} // namespace

int CFamily::GetAncestorDepth(CPerson* person, IWaitWindow* wait) {
    // depth(p) = 0 for null, placeholder or visited; else 1 + max(depth(father), depth(mother))
    // when p has a parent.
    auto visit = [this, wait](CPerson* p) {
        if (!p || p->m_bUnknownPerson || m_mapVisited.count(p->m_nID))
            return false;
        m_mapVisited[p->m_nID] = 1;
        ProgressStepIt(wait);
        return true;
    };
    auto parentsOf = [this](CPerson* p) {
        PersonArray parents;
        for (CPerson* parent : {GetParent(p, 1), GetParent(p, 0)})
            if (parent)
                parents.push_back(parent);
        return parents;
    };
    if (!visit(person))
        return 0;
    return LongestLine(person, parentsOf, visit);
}

int CFamily::GetDescendantDepth(CPerson* person, int currentPartner, IWaitWindow* wait) {
    // depth(p) = 0 without children; else 1 + the largest depth of its children not yet visited.
    auto visit = [this, wait](CPerson* p) {
        if (m_mapVisited.count(p->m_nID))
            return false;
        m_mapVisited[p->m_nID] = 1;
        ProgressStepIt(wait);
        return true;
    };
    // The children of a person with its partners; empty when it has none.
    auto childrenOf = [this, currentPartner](CPerson* p) {
        PersonArray children;
        if (currentPartner) {
            if (CPerson* partner = GetPersonByID(m_Relationships.GetActualPartner(p->m_nID)))
                GetChildrenOfCouple(p, partner, children);
        } else {
            IDArray partners;
            GetPartnersByDate(p, partners, 0);
            for (unsigned id : partners)
                GetChildrenOfCouple(p, GetPersonByID(static_cast<int>(id)), children);
        }
        return children;
    };
    if (!person)
        return 0;
    ProgressStepIt(wait);
    return LongestLine(person, childrenOf, visit);
}

int CFamily::CalculateNumberGenerations(CPerson* person, int noPartner, int currentPartner, int noDescendants,
                                        int noAncestors, IWaitWindow* wait) {
    if (!person)
        return 0;
    m_mapVisited.clear();
    int ancestors = noAncestors ? 0 : GetAncestorDepth(person, wait);
    int descendants = noDescendants ? 0 : GetDescendantDepth(person, currentPartner, wait);
    if (!noPartner) {
        if (CPerson* partner = GetPersonByID(m_Relationships.GetActualPartner(person->m_nID))) {
            ancestors = std::max(ancestors, noAncestors ? 0 : GetAncestorDepth(partner, wait));
            descendants =
                std::max(descendants, noDescendants ? 0 : GetDescendantDepth(partner, currentPartner, wait));
        }
    }
    m_mapVisited.clear();
    return 2 * std::max(ancestors, std::abs(descendants)) + 1;
}
