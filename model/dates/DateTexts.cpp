#include "model/dates/DateTexts.h"

#include "model/dates/CDate.h"
#include "model/dates/CDates.h"
#include "model/dates/DateChecks.h"
#include "model/dates/IDateContext.h"
#include "platform/loc/Localization.h"
#include "platform/text/Collation.h"
#include "resources/texts/TextIds.h"

#include <algorithm>
#include <climits>
#include <cwctype>

namespace {

constexpr const wchar_t* kTodayFormat = L"%d.%m.%Y";

bool IsWhiteSpace(wchar_t c) {
    return std::iswspace(static_cast<wint_t>(c)) != 0;
}

void Trim(std::wstring& text) {
    std::size_t end = text.size();
    while (end > 0 && IsWhiteSpace(text[end - 1]))
        --end;
    std::size_t begin = 0;
    while (begin < end && IsWhiteSpace(text[begin]))
        ++begin;
    text.erase(end);
    text.erase(0, begin);
}

// Where a word (in capitals) occurs in text (in capitals); an empty word occurs nowhere.
std::size_t FindWord(const std::wstring& text, const std::wstring& word) {
    return word.empty() ? std::wstring::npos : text.find(word);
}

// Removes every occurrence of the word (in capitals) from text.
void RemoveWord(std::wstring& text, const std::wstring& word) {
    if (word.empty())
        return;
    for (std::size_t at = text.find(word); at != std::wstring::npos; at = text.find(word, at))
        text.erase(at, word.size());
}

// Takes the first word of the keyword list that occurs in part (in capitals) out of it, every
// occurrence, and gives its identifier; 0 when none occurs. Empty words occur nowhere.
int TakeListWord(const CDateWords& list, std::wstring& part) {
    for (std::size_t i = 0; i < list.GetCount(); ++i) {
        const std::wstring& word = list.GetWord(i);
        if (FindWord(part, word) == std::wstring::npos)
            continue;
        RemoveWord(part, word);
        Trim(part);
        return list.GetID(i);
    }
    return 0;
}

// The decimal digits of value, at least minDigits of them, after a minus sign when negative,
// written at out; the position after them.
wchar_t* WriteNumber(wchar_t* out, long long value, int minDigits) {
    wchar_t digits[24];
    int n = 0;
    unsigned long long magnitude = value < 0 ? 0ULL - static_cast<unsigned long long>(value) : value;
    do {
        digits[n++] = static_cast<wchar_t>(L'0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude);
    if (value < 0)
        *out++ = L'-';
    for (int pad = minDigits - n; pad > 0; --pad)
        *out++ = L'0';
    while (n)
        *out++ = digits[--n];
    return out;
}

} // namespace

// Values beyond the integer range stop at its ends.
int ReadLeadingNumber(std::wstring_view piece) {
    std::size_t i = 0;
    while (i < piece.size() && IsWhiteSpace(piece[i]))
        ++i;
    bool negative = false;
    if (i < piece.size() && (piece[i] == L'-' || piece[i] == L'+'))
        negative = piece[i++] == L'-';
    long long value = 0;
    for (; i < piece.size() && piece[i] >= L'0' && piece[i] <= L'9'; ++i) {
        value = value * 10 + (piece[i] - L'0');
        if (value > static_cast<long long>(INT_MAX) + 1)
            value = static_cast<long long>(INT_MAX) + 1;
    }
    if (negative)
        value = -value;
    if (value > INT_MAX)
        value = INT_MAX;
    return static_cast<int>(value);
}

namespace {

// Replaces each "%s" by the next argument and "%%" by "%".
std::wstring FillTextArguments(const std::wstring& format, const std::wstring& first,
                               const std::wstring& second) {
    std::wstring out;
    int used = 0;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] == L'%' && i + 1 < format.size()) {
            if (format[i + 1] == L's') {
                out += used == 0 ? first : used == 1 ? second : std::wstring();
                ++used;
                ++i;
                continue;
            }
            if (format[i + 1] == L'%') {
                out += L'%';
                ++i;
                continue;
            }
        }
        out += format[i];
    }
    return out;
}

} // namespace

std::wstring FormatNumericDate(int day, int month, int year) {
    wchar_t text[kNumericDateSize];
    return std::wstring(text, WriteNumericDate(text, day, month, year));
}

std::size_t WriteNumericDate(wchar_t (&out)[kNumericDateSize], int day, int month, int year) {
    // The document writes dates day first ("%dd.%mm.%yyyy") and offers no other order. Each
    // number takes at most 11 characters.
    wchar_t* end = out;
    if (day != 0 && month != 0) {
        end = WriteNumber(end, day, 2);
        *end++ = L'.';
        end = WriteNumber(end, month, 2);
        *end++ = L'.';
        end = WriteNumber(end, year, 4);
    } else if (day == 0 && month != 0) {
        end = WriteNumber(end, month, 2);
        *end++ = L'.';
        end = WriteNumber(end, year, 4);
    } else {
        end = WriteNumber(end, year, 1);
    }
    *end = L'\0';
    return static_cast<std::size_t>(end - out);
}

int SplitDateText(std::wstring_view text, int& day, int& month, int& year) {
    day = month = year = 0;
    const std::size_t first = text.find(L'.');
    if (first == std::wstring_view::npos) {
        year = ReadLeadingNumber(text);
        return 1;
    }
    const std::size_t second = text.find(L'.', first + 1);
    if (second == std::wstring_view::npos) {
        month = ReadLeadingNumber(text.substr(0, first));
        year = ReadLeadingNumber(text.substr(first + 1));
        return 2;
    }
    day = ReadLeadingNumber(text.substr(0, first));
    month = ReadLeadingNumber(text.substr(first + 1, second - first - 1));
    year = ReadLeadingNumber(text.substr(second + 1));
    return 3;
}

std::wstring NormalizeDateText(const std::wstring& text) {
    int day = 0, month = 0, year = 0;
    SplitDateText(text, day, month, year);
    return FormatNumericDate(day, month, year);
}

std::wstring TodayDateText() {
    int year = 0, month = 0, day = 0;
    GetTodayDate(year, month, day);
    // "%d.%m.%Y" writes the same day-first text as the numeric dates.
    return FormatNumericDate(day, month, year);
}

std::wstring QualifierSymbol(int qualifier) {
    if (qualifier == DATE_TYPE_ABOUT)
        return L"ca.";
    if (qualifier == DATE_TYPE_ESTIMATED)
        return L"~";
    return std::wstring();
}

std::wstring RelationSymbol(int relation) {
    if (relation == DATE_FORMAT_AFTER)
        return L">";
    if (relation == DATE_FORMAT_BEFORE)
        return L"<";
    return std::wstring();
}

namespace {

std::wstring JoinPair(std::wstring first, const std::wstring& second) {
    if (second.empty())
        return first;
    first += L' ';
    first += second;
    return first;
}

} // namespace

std::wstring FormatDatePair(const CDate* first, const CDate* second) {
    return JoinPair(first ? first->GetLongText() : std::wstring(),
                    second ? second->GetLongText() : std::wstring());
}

std::wstring FormatDatePairShort(const CDate* first, const CDate* second) {
    return JoinPair(first ? first->GetShortText() : std::wstring(),
                    second ? second->GetShortText() : std::wstring());
}

bool ParseDatePhrase(const std::wstring& phrase, int& qualifier1, int& relation1, std::wstring& text1,
                     int& qualifier2, int& relation2, std::wstring& text2) {
    // Buffers kept per thread, so that parsing phrase after phrase does not allocate.
    thread_local std::wstring trimmed, work, firstPart, secondPart;

    qualifier1 = relation1 = qualifier2 = relation2 = 0;
    text1.clear();
    text2.clear();
    trimmed.assign(phrase);
    Trim(trimmed);
    work.assign(trimmed);
    MakeUpperAll(work);
    static const CDateWords noWords;
    IDateContext* context = GetDateContext();
    const CDates* dates = context ? context->GetCurrentDates() : nullptr;
    const CDateWords& relations = dates ? dates->GetUpperDateFormats() : noWords;
    const CDateWords& qualifiers = dates ? dates->GetUpperDateTypes() : noWords;

    // The two dates are split at the word of "to", else at the word of "before" ("and").
    bool hasSecond = false;
    for (int splitRelation : {DATE_FORMAT_TO, DATE_FORMAT_BEFORE}) {
        const std::wstring& word = relations.WordOf(splitRelation);
        const std::size_t at = FindWord(work, word);
        if (at == std::wstring::npos)
            continue;
        firstPart.assign(work, 0, at);
        Trim(firstPart);
        secondPart.assign(work, at);
        // A phrase that starts with the word is one date of that relation: the word stays for
        // the relation search below.
        if (!firstPart.empty())
            RemoveWord(secondPart, word);
        relation2 = splitRelation;
        hasSecond = true;
        break;
    }
    if (!hasSecond)
        firstPart.assign(work);
    Trim(firstPart);
    if (hasSecond) {
        Trim(secondPart);
        if (firstPart.empty() && !secondPart.empty()) {
            firstPart.swap(secondPart);
            secondPart.clear();
            hasSecond = false;
            relation2 = 0;
        }
    }

    const int relationFound = TakeListWord(relations, firstPart);
    relation1 = relationFound ? relationFound : DATE_FORMAT_NONE;
    const int qualifierFound = TakeListWord(qualifiers, firstPart);
    qualifier1 = qualifierFound ? qualifierFound : DATE_TYPE_NONE;

    if (!qualifierFound && !relationFound && !hasSecond) {
        // No word at all: the phrase is a date text as it stands.
        if (!IsValidDateText(trimmed.c_str()))
            return false;
        text1 = trimmed;
        return true;
    }
    text1 = firstPart;
    if (hasSecond) {
        const int secondQualifier = TakeListWord(qualifiers, secondPart);
        qualifier2 = secondQualifier ? secondQualifier : DATE_TYPE_NONE;
        text2 = secondPart;
    }
    return true;
}

bool IsPlainDateText(std::wstring_view phrase) {
    int day = 0, month = 0, year = 0;
    return ReadPlainDateText(phrase, day, month, year);
}

bool ReadPlainDateText(std::wstring_view phrase, int& day, int& month, int& year) {
    if (phrase.empty())
        return false;
    // The numbers of the first three pieces between points, each stopping above the integer
    // range as ReadLeadingNumber does.
    constexpr long long kCap = static_cast<long long>(INT_MAX) + 1;
    long long numbers[3] = {0, 0, 0};
    std::size_t points = 0;
    for (wchar_t c : phrase) {
        if (c == L'.') {
            ++points;
        } else if (c < L'0' || c > L'9') {
            return false;
        } else if (points < 3) {
            long long& number = numbers[points];
            number = std::min(number * 10 + (c - L'0'), kCap);
        }
    }
    // Such a phrase has no blank to trim and no letter to put in capitals: a word of the lists
    // occurs in it only when the word is digits and points too.
    IDateContext* context = GetDateContext();
    if (const CDates* dates = context ? context->GetCurrentDates() : nullptr)
        if (dates->GetUpperDateFormats().HasDigitWord() || dates->GetUpperDateTypes().HasDigitWord())
            return false;
    const auto number = [&](std::size_t piece) {
        return static_cast<int>(std::min<long long>(numbers[piece], INT_MAX));
    };
    day = month = 0;
    if (points == 0) {
        year = number(0);
    } else if (points == 1) {
        month = number(0);
        year = number(1);
    } else {
        day = number(0);
        month = number(1);
        year = number(2);
    }
    return true;
}

bool DatePhraseToDates(const std::wstring& phrase, CDate* first, CDate* second) {
    if (!first)
        return false;
    first->m_nCalendarTypeID = 1;
    if (second)
        second->m_nCalendarTypeID = 1;

    int qualifier1 = 0, relation1 = 0, qualifier2 = 0, relation2 = 0;
    thread_local std::wstring text1, text2;
    if (!ParseDatePhrase(phrase, qualifier1, relation1, text1, qualifier2, relation2, text2)) {
        first->ClearValue();
        if (second)
            second->ClearValue();
        return false;
    }
    if (!IsValidDateText(text1.c_str()))
        return false;
    first->m_nDateTypeID = qualifier1;
    first->m_nDateFormatID = relation1;
    if (!text1.empty()) {
        first->ParseDateText(text1);
        first->m_nValidity = DATE_VALID;
    } else {
        first->ClearValue();
    }
    if (!text2.empty()) {
        // A second date that has nowhere to go is not dropped silently.
        if (!second)
            return false;
        if (!IsValidDateText(text2.c_str())) {
            second->ClearValue();
            second->m_nValidity = DATE_INVALID;
            return false;
        }
        second->m_nDateFormatID = relation2;
        second->m_nDateTypeID = qualifier2;
        second->ParseDateText(text2);
        second->m_nValidity = DATE_VALID;
    } else if (second) {
        second->ClearValue();
    }
    return true;
}

std::wstring GetDateInputHint() {
    const std::wstring firstLine = LoadLocalizedString(TextId::DateEntryHelp);
    const std::wstring secondFormat = LoadLocalizedFormat(TextId::DateFormatTip);
    if (secondFormat.empty())
        return std::wstring();
    const std::wstring secondLine = FillTextArguments(secondFormat, kTodayFormat, TodayDateText());
    if (firstLine.empty())
        return secondLine;
    return firstLine + L"\n" + secondLine;
}
