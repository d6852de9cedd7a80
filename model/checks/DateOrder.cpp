/*
 * Orders dates by arrays whose first number is a rank: 0 for no date, 1 for a usable or empty one,
 * 2 for an invalid one, whose zeros make all invalid dates equal.
 */
#include "model/checks/DateOrder.h"

#include "model/dates/CDate.h"
#include "model/dates/DateTexts.h"

#include <array>
#include <string>

// Rank, year, month, day, whether a time is set, hour, minute.
DateSortKey MakeDateSortKey(const CDate* date) {
    if (!date)
        return {0, 0, 0, 0, 0, 0, 0};
    if (date->m_nValidity == DATE_INVALID)
        return {2, 0, 0, 0, 0, 0, 0};
    // The text is read because ParseText sets m_nHour and m_nMinute to 0 but leaves the time text.
    int hour = 0, minute = 0;
    const bool hasTime = !date->IsTimeEmpty();
    if (hasTime) {
        const std::wstring time = date->GetTimeText();
        hour = ReadLeadingNumber(time);
        const auto colon = time.find(L':');
        minute =
            colon == std::wstring::npos ? 0 : ReadLeadingNumber(std::wstring_view(time).substr(colon + 1));
    }
    return {1, date->m_nYear, date->m_nMonth, date->m_nDay, hasTime ? 1 : 0, hour, minute};
}

int CompareDatesForSort(const CDate* a, const CDate* b) {
    const auto ka = MakeDateSortKey(a);
    const auto kb = MakeDateSortKey(b);
    return ka < kb ? -1 : (kb < ka ? 1 : 0);
}
