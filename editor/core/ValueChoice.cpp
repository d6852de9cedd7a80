/*
 * Builds the choices for an attribute type, finds the one a typed text names, and saves the answer
 * on its owner. Identifier 0 ties these steps together: it marks the empty entry, reports no
 * match, and tells the store to keep the typed text. The store does not look the text up itself,
 * so the identifier must be settled before the call.
 */
#include "editor/core/ValueChoice.h"

#include "editor/core/EventGroupData.h"
#include "model/attributes/CAttribute.h"
#include "model/attributes/CAttributeValue.h"
#include "model/attributes/CAttributes.h"

ValueChoices ListValueChoices(CAttributes* attributes, int attributeType) {
    ValueChoices choices;
    choices.emplace_back(0, std::wstring());
    if (!attributes)
        return choices;
    CAttributes::ValueList values;
    attributes->GetValuesForType(attributeType, values);
    for (CAttributeValue* value : values)
        if (value)
            choices.emplace_back(value->m_nID, attributes->GetValueText(attributeType, value->m_nID));
    return choices;
}

int MatchValueChoice(const ValueChoices& choices, const std::wstring& text) {
    int match = 0;
    // The loop runs on after a hit, so the later of two entries with equal text wins: identifiers
    // 4 and 9 give 9.
    for (const auto& [id, choice] : choices)
        if (id != 0 && !DiffersIgnoringCase(choice, text))
            match = id;
    return match;
}

void StoreValueChoice(CAttributes* attributes, int attributeType, int objectType, int objectID, int valueID,
                      const std::wstring& typed) {
    if (!attributes)
        return;
    const std::wstring text = TrimmedText(typed);
    CAttribute* answer = attributes->FindAttribute(attributeType, objectType, objectID);
    if (answer) {
        const std::wstring stored = attributes->GetAttributeText(answer);
        // An unchanged answer returns before its state is touched. Case does not count, so other
        // capitals alone keep the stored spelling.
        if (!stored.empty() && !DiffersIgnoringCase(stored, text) && answer->m_nValueID == valueID)
            return;
        if (text.empty() && valueID == 0) {
            answer->SetState(STATE_DELETED);
            return;
        }
        answer->m_nValueID = valueID;
        // Choosing a listed value clears the user's text, so an old typed answer does not linger
        // beside the identifier.
        answer->SetUserText(valueID ? std::wstring_view() : std::wstring_view(text));
        answer->SetState(STATE_CHANGED);
    } else if (valueID) {
        CAttributes::AddAttributeWithValue(attributes, attributeType, valueID, objectType, objectID, 0);
    } else if (!text.empty()) {
        CAttribute* added =
            CAttributes::AddAttribute(attributes, attributeType, text, objectType, objectID, 0);
        // A typed answer is the user's text, also when it reads like a listed one.
        if (added && added->m_nValueID) {
            added->m_nValueID = 0;
            added->SetUserText(text);
        }
    }
}
