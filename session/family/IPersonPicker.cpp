/*
 * Hands a pick request to the registered picker; a default result, Cancelled, replaces a missing
 * one.
 */
#include "session/family/IPersonPicker.h"

#include "platform/core/Registry.h"

PersonPickResult PickPerson(const PersonPickRequest& request) {
    IPersonPicker* picker = TRegistry<IPersonPicker>::Get();
    return picker ? picker->PickPerson(request) : PersonPickResult();
}
