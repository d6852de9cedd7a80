#pragma once
// An attribute answered either by one of its type's listed values or by a typed text, as the
// kind of birth and the cause of death are: the list carries the value identifiers, so that gaps
// among them never shift the choice.

#include <string>
#include <utility>
#include <vector>

class CAttributes;

// Value identifier and text of each listed value, the empty entry (identifier 0) first.
using ValueChoices = std::vector<std::pair<int, std::wstring>>;

ValueChoices ListValueChoices(CAttributes* attributes, int attributeType);
// The identifier of the listed value whose text is the typed text (case aside), 0 when none.
int MatchValueChoice(const ValueChoices& choices, const std::wstring& text);
// Stores the answer as the owner's attribute of the type: a listed value by its identifier, a
// typed text as the user's text; no answer marks an existing attribute deleted.
void StoreValueChoice(CAttributes* attributes, int attributeType, int objectType, int objectID, int valueID,
                      const std::wstring& text);
