/*
 * Keeps the limits and switches of the date check: localised texts give the default limits at
 * construction, Load replaces them with what the settings file holds, and Save writes them back.
 * The table kLimits joins each limit's attribute name, value pair, kind and default text. The
 * constructor, Load and Save all walk it, so a limit added there is handled by all three.
 */
#include "session/settings/CDateControlOptions.h"

#include "platform/loc/Localization.h"
#include "platform/text/TextHelpers.h"
#include "platform/xml/XMLNode.h"
#include "resources/texts/TextIds.h"
#include "session/settings/SettingsXml.h"

namespace {

using LimitPair = int (DateCheckOptions::*)[2];

// The pair is a pointer to member, so a row names the limit without being tied to one options
// object.
struct Limit {
    const wchar_t* name;
    LimitPair pair;
    bool isMaximum;  // lifespan and oldest parent: at least one year
    int defaultText; // localised "men|women" default
};

const Limit kLimits[4] = {
    {L"Living", &DateCheckOptions::Living, true, TextId::DefaultLifespanLimit},
    {L"Marriage", &DateCheckOptions::Marriage, false, TextId::DefaultMarriageAgeLimit},
    {L"ChildMin", &DateCheckOptions::ChildMin, false, TextId::DefaultChildMinAgeLimit},
    {L"ChildMax", &DateCheckOptions::ChildMax, true, TextId::DefaultChildMaxAgeLimit},
};

// Indexed by MAN and WOMAN, like the two places of each limit pair, so the order must follow those
// constants.
const wchar_t* const kSides[2] = {L"MAN", L"WOMAN"};

bool InRange(int years, bool isMaximum) {
    return isMaximum ? DateCheckOptions::IsValidMaximum(years) : DateCheckOptions::IsValidMinimum(years);
}

void ApplyIfValid(int& target, const std::wstring& text, bool isMaximum) {
    if (text.empty())
        return;
    const int years = ReadLeadingInt(text);
    if (InRange(years, isMaximum))
        target = years;
}

} // namespace

void CDateControlOptions::ApplyDefaultPair(const std::wstring& text, int (&pair)[2], bool isMaximum) {
    if (text.empty())
        return;
    // "100|110" has its bar at 3 and gives the men 100 and the women 110; "|110" changes only the
    // women's limit, because ApplyIfValid passes over the empty side.
    const std::size_t bar = text.find(L'|');
    if (bar == std::wstring::npos) {
        ApplyIfValid(pair[MAN], text, isMaximum);
        return;
    }
    ApplyIfValid(pair[MAN], text.substr(0, bar), isMaximum);
    ApplyIfValid(pair[WOMAN], text.substr(bar + 1), isMaximum);
}

CDateControlOptions::CDateControlOptions() {
    for (const Limit& limit : kLimits)
        ApplyDefaultPair(LoadLocalizedString(limit.defaultText), this->*limit.pair, limit.isMaximum);
}

bool CDateControlOptions::Load(const XMLNode& root) {
    const XMLNode* element = root.FindChild(L"DATE");
    if (!element)
        return true;
    BirthDeath = element->GetAttributeInt(L"BirthDeath", BirthDeath);
    BirthEvent = element->GetAttributeInt(L"BirthEvent", BirthEvent);
    DeathEvent = element->GetAttributeInt(L"DeathEvent", DeathEvent);
    ResetError = element->GetAttributeInt(L"ResetError", ResetError);
    for (int side = MAN; side <= WOMAN; ++side) {
        const XMLNode* sideElement = element->FindChild(kSides[side]);
        if (!sideElement)
            continue;
        for (const Limit& limit : kLimits) {
            // A reference into the pair: the current value serves as the fallback and is then
            // overwritten in place, so a side that lists only some limits keeps the others.
            int& value = (this->*limit.pair)[side];
            value = ReadIntInRange(*sideElement, limit.name, value, limit.isMaximum ? 1 : 0, MaxLimitYears);
        }
    }
    return true;
}

bool CDateControlOptions::Save(XMLNode& root) const {
    XMLNode* element = ResetGroupElement(root, L"DATE");
    if (!element)
        return true;
    element->SetAttributeInt(L"BirthDeath", BirthDeath);
    element->SetAttributeInt(L"BirthEvent", BirthEvent);
    element->SetAttributeInt(L"DeathEvent", DeathEvent);
    element->SetAttributeInt(L"ResetError", ResetError);
    for (int side = MAN; side <= WOMAN; ++side) {
        XMLNode* sideElement = element->AddChild(kSides[side], XML_NODE_ELEMENT);
        if (!sideElement)
            continue;
        // Limits equal to their defaults are written too, so a saved file does not depend on the
        // localised texts when it is loaded again.
        for (const Limit& limit : kLimits)
            sideElement->SetAttributeInt(limit.name, (this->*limit.pair)[side]);
    }
    return true;
}
