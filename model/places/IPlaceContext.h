#pragma once
// What the places need of the open family, which a higher layer owns: the family's addresses,
// in which a city or country typed for a place is looked up before a new one is made. The
// application registers the document's family; tests register their own. Without a
// registration, or while no family is open, a collection looks in its own lists.

#include "platform/core/Registry.h"

class CAddresses;

class IPlaceContext {
public:
    virtual ~IPlaceContext() = default;
    // The addresses of the open family; null while none is open.
    virtual CAddresses* GetCurrentAddresses() = 0;
};

// The context lent now (TScopedRegistration<IPlaceContext>); null when none is.
inline IPlaceContext* GetPlaceContext() {
    return TRegistry<IPlaceContext>::Get();
}
