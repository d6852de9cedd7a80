/*
 * Finds the words of date phrases by going from the lent context to the open family's dates and
 * their keyword lists; a missing link gives a null list, which FindDateWord accepts, so a getter's
 * result can be passed straight on.
 */
#include "model/dates/IDateContext.h"

#include "model/dates/CDates.h"

const IFamilyGroup::TypeArray* GetCurrentDateTypes() {
    IDateContext* context = GetDateContext();
    CDates* dates = context ? context->GetCurrentDates() : nullptr;
    return dates ? dates->GetTypeArray() : nullptr;
}

const IFamilyGroup::TypeArray* GetCurrentDateFormats() {
    IDateContext* context = GetDateContext();
    CDates* dates = context ? context->GetCurrentDates() : nullptr;
    return dates ? dates->GetDateFormats() : nullptr;
}

const wchar_t* FindDateWord(const IFamilyGroup::TypeArray* list, int id) {
    if (!list)
        return nullptr;
    const CType* entry = nullptr;
    // The lists are numbered 1, 2, 3 ... without gaps, so the entry normally stands at id - 1.
    if (id >= 1 && id <= static_cast<int>(list->size()) &&
        (*list)[static_cast<std::size_t>(id - 1)]->m_nID == id) {
        entry = (*list)[static_cast<std::size_t>(id - 1)];
    } else {
        for (const CType* type : *list)
            if (type->m_nID == id) {
                entry = type;
                break;
            }
    }
    if (!entry)
        return nullptr;
    // An entry without a name gives an empty word; null is kept for an identifier that was not
    // found.
    return entry->m_pszName ? entry->m_pszName : L"";
}
