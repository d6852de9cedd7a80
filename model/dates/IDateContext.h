#pragma once
// What the date texts need of the open family, which a higher layer owns: the family's dates,
// whose two keyword lists (qualifier words of DATE_TYPES, relation words of DATE_FORMATS) give
// the words of date phrases. The application registers the document's family; tests register
// their own. Without a registration, or while no family is open, phrases have no words.

#include "model/base/IFamilyGroup.h"
#include "platform/core/Registry.h"

class CDates;

class IDateContext {
public:
    virtual ~IDateContext() = default;
    // The dates of the open family; null while none is open.
    virtual CDates* GetCurrentDates() = 0;
};

// The context lent now (TScopedRegistration<IDateContext>); null when none is.
inline IDateContext* GetDateContext() {
    return TRegistry<IDateContext>::Get();
}

// The qualifier words (DATE_TYPES) and relation words (DATE_FORMATS) of the open family; null
// when there are none.
const IFamilyGroup::TypeArray* GetCurrentDateTypes();
const IFamilyGroup::TypeArray* GetCurrentDateFormats();
// The word of an identifier in a keyword list; null when the list is null or has no entry of
// that identifier.
const wchar_t* FindDateWord(const IFamilyGroup::TypeArray* list, int id);
