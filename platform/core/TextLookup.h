#pragma once
// Localised texts for the layers below the localisation file's reader. The reader lends its texts
// (TScopedRegistration<const ILocalizedTexts>) once it has read the file; until then, and for
// identifiers it does not know, the built-in string table serves.

#include "platform/core/Registry.h"

#include <string>

class ILocalizedTexts {
public:
    virtual ~ILocalizedTexts() = default;
    // The localised text of id; empty when there is none.
    virtual std::wstring GetLocalizedText(int id) const = 0;
};

// A function of id to text lent as the localised texts (the localisation reader, tests).
class CLocalizedTextFunction final : public ILocalizedTexts {
public:
    explicit CLocalizedTextFunction(std::wstring (*lookup)(int id)) : m_lookup(lookup) {}
    std::wstring GetLocalizedText(int id) const override { return m_lookup ? m_lookup(id) : std::wstring(); }

private:
    std::wstring (*m_lookup)(int id);
};

// The lent texts' text for id, or the built-in text; empty when neither has one.
std::wstring LookupLocalizedText(int id);
// The built-in text for id, at most 999 characters; empty when the table has none.
std::wstring LoadBuiltInString(int id);
