/*
 * Asks the registry on every call, so no family pointer is kept.
 */
#include "model/family/CurrentFamily.h"

#include "model/family/COpenFamily.h"

CFamily* GetCurrentFamily() {
    const COpenFamily* open = TRegistry<COpenFamily>::Get();
    return open ? open->GetFamily() : nullptr;
}
