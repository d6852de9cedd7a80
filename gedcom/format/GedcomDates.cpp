#include "gedcom/format/GedcomDates.h"

#include "gedcom/format/CharacterSets.h"
#include "gedcom/format/ValueConversions.h"
#include "model/calendar/CalendarArithmetic.h"
#include "platform/db/DateTimeText.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <optional>

namespace GEDCOMParser {

namespace {

constexpr const wchar_t* kGregorianMonths[] = {L"JAN", L"FEB", L"MAR", L"APR", L"MAY", L"JUN",
                                               L"JUL", L"AUG", L"SEP", L"OCT", L"NOV", L"DEC"};
constexpr const wchar_t* kHebrewMonths[] = {L"TSH", L"CSH", L"KSL", L"TVT", L"SHV", L"ADR", L"ADS",
                                            L"NSN", L"IYR", L"SVN", L"TMZ", L"AAV", L"ELL"};
constexpr const wchar_t* kFrenchMonths[] = {L"VEND", L"BRUM", L"FRIM", L"NIVO", L"PLUV", L"VENT", L"GERM",
                                            L"FLOR", L"PRAI", L"MESS", L"THER", L"FRUC", L"COMP"};

// Whole words that stand for a date word: the words themselves and the spellings read as them.
struct WordAlias {
    const wchar_t* spelling;
    const wchar_t* word;
};
constexpr WordAlias kDateWords[] = {
    {L"ABT", L"ABT"},
    {L"EST", L"EST"},
    {L"CAL", L"CAL"},
    {L"FROM", L"FROM"},
    {L"TO", L"TO"},
    {L"BET", L"BET"},
    {L"AND", L"AND"},
    {L"AFT", L"AFT"},
    {L"BEF", L"BEF"},
    {L"INT", L"INT"},
    {L"BC", L"BC"},
    {L"B.C.", L"B.C."},
    // German and full month names
    {L"JANUARY", L"JAN"},
    {L"JANUAR", L"JAN"},
    {L"FEBRUARY", L"FEB"},
    {L"FEBRUAR", L"FEB"},
    {L"MRZ", L"MAR"},
    {L"MARCH", L"MAR"},
    {L"M\u00C4RZ", L"MAR"},
    {L"MAERZ", L"MAR"},
    {L"APRIL", L"APR"},
    {L"MAI", L"MAY"},
    {L"JUNE", L"JUN"},
    {L"JUNI", L"JUN"},
    {L"JULY", L"JUL"},
    {L"JULI", L"JUL"},
    {L"AUGUST", L"AUG"},
    {L"SEPT", L"SEP"},
    {L"SEPTEMBER", L"SEP"},
    {L"OKT", L"OCT"},
    {L"OCTOBER", L"OCT"},
    {L"OKTOBER", L"OCT"},
    {L"NOVEMBER", L"NOV"},
    {L"DEZ", L"DEC"},
    {L"DECEMBER", L"DEC"},
    {L"DEZEMBER", L"DEC"},
};

bool IsDigit(wchar_t c) {
    return c >= L'0' && c <= L'9';
}

// Calls visit with each word between blanks (any number of them), in order, while it returns
// true; false when a call returned false.
template <class Visit> bool EachWord(std::wstring_view text, Visit visit) {
    for (std::size_t start = text.find_first_not_of(L' '); start != std::wstring_view::npos;
         start = text.find_first_not_of(L' ', start)) {
        const std::size_t end = std::min(text.find(L' ', start), text.size());
        if (!visit(text.substr(start, end - start)))
            return false;
        start = end;
    }
    return true;
}

bool IsDateLetter(wchar_t c) {
    return (c >= 65 && c <= 122) || (c >= 192 && c <= 221) || (c >= 224 && c <= 253) || c >= 1040;
}

wchar_t UpperAscii(wchar_t c) {
    return (c >= L'a' && c <= L'z') ? static_cast<wchar_t>(c - 32) : c;
}

bool IsEscapeToken(std::wstring_view token) {
    return token.size() > 3 && token[0] == L'@' && token[1] == L'#' && token.back() == L'@';
}

// A year, "/" and either the last digits of the next year (1699/00 or 1708/9, a dual year) or a
// second year (1380/1381, 1056/1060, 1763/65).
bool IsDualYearToken(std::wstring_view token) {
    const std::size_t slash = token.find(L'/');
    if (slash == std::wstring_view::npos || slash < 3 || !IsAllDigits(token.substr(0, slash)))
        return false;
    const std::wstring_view second = token.substr(slash + 1);
    return !second.empty() && IsAllDigits(second);
}

bool IsYearToken(std::wstring_view token) {
    return IsAllDigits(token) || IsDualYearToken(token);
}

int NumberOf(std::wstring_view token) {
    return IsDigit(token.empty() ? L' ' : token[0]) ? StringToInt(token) : 0;
}

// The year of a year token. A dual year (the digits after its slash are the last ones of the next
// year, or the whole next year) counts as its later year and keeps the two last digits of that
// year. Two other years give the first, and alternative is set.
int YearOf(std::wstring_view token, std::wstring& dualYear, bool& alternative) {
    dualYear.clear();
    alternative = false;
    if (!IsDualYearToken(token))
        return NumberOf(token);
    const std::size_t slash = token.find(L'/');
    const int first = StringToInt(token.substr(0, slash));
    const std::wstring_view second = token.substr(slash + 1);
    const long long next = static_cast<long long>(first) + 1;
    long long divisor = 1;
    for (std::size_t i = 0; i < second.size() && divisor <= next; ++i)
        divisor *= 10;
    if (second.size() > 9 || StringToInt(second) != (second.size() >= 3 ? next : next % divisor)) {
        alternative = true;
        return first;
    }
    const auto lastDigits = static_cast<int>(next % 100);
    dualYear = std::wstring(1, static_cast<wchar_t>(L'0' + lastDigits / 10)) +
               static_cast<wchar_t>(L'0' + lastDigits % 10);
    return first < INT_MAX ? first + 1 : first;
}

int CalendarOfEscape(std::wstring_view token) {
    if (token == L"@#DGREGORIAN@")
        return GEDCOM_CALENDAR_GREGORIAN;
    if (token == L"@#DJULIAN@")
        return GEDCOM_CALENDAR_JULIAN;
    if (token == L"@#DHEBREW@")
        return GEDCOM_CALENDAR_HEBREW;
    if (token == L"@#DFRENCHR@")
        return GEDCOM_CALENDAR_FRENCH;
    return -1; // an escape of a calendar the program does not know
}

// Where the slash at k joins a year and the last digits of the next year (1699/00, 1708/9), or
// two years (1380/1381, 1763/65).
bool IsDualYearSlash(std::wstring_view t, std::size_t k) {
    std::size_t start = k;
    while (start > 0 && IsDigit(t[start - 1]))
        --start;
    if (k - start < 3 || (start > 0 && IsDateLetter(t[start - 1])))
        return false;
    std::size_t end = k + 1;
    while (end < t.size() && IsDigit(t[end]))
        ++end;
    if (end < t.size() && t[end] == L'/')
        return false;
    return end > k + 1;
}

// The separator at k belongs to the B.C. marker (B.C., B. C.).
bool IsBCSeparator(std::wstring_view t, std::size_t k) {
    auto at = [&](long long i) -> wchar_t {
        if (i < 0 || i >= static_cast<long long>(t.size()))
            return L' ';
        return UpperAscii(t[static_cast<std::size_t>(i)]);
    };
    const auto i = static_cast<long long>(k);
    return (at(i - 1) == L'B' && at(i + 1) == L'C' && at(i + 2) == L'.') ||
           (at(i - 1) == L'B' && at(i + 1) == L' ' && at(i + 2) == L'C' && at(i + 3) == L'.') ||
           (at(i - 3) == L'B' && at(i - 2) == L'.' && at(i - 1) == L'C') ||
           (at(i - 4) == L'B' && at(i - 3) == L'.' && at(i - 2) == L' ' && at(i - 1) == L'C');
}

bool IsSkippedWord(std::wstring_view token) {
    return IsRangeWord(token) || IsQualifierWord(token) || token == L"B.C." || token == L"INT" ||
           IsEscapeToken(token);
}

std::vector<std::wstring> DateParts(const std::vector<std::wstring>& tokens) {
    std::vector<std::wstring> parts;
    for (const std::wstring& token : tokens)
        if (!IsSkippedWord(token) && parts.size() < 3)
            parts.push_back(token);
    return parts;
}

int FirstEscapeCalendar(const std::vector<std::wstring>& tokens) {
    for (const std::wstring& token : tokens)
        if (IsEscapeToken(token))
            return CalendarOfEscape(token);
    return 0;
}

// --- Whether a value reads whole -----------------------------------------------------------------
// A value reads whole when every word and sign of it has its place in the date grammar, in the
// forgiving forms the reading takes (case, run-together words, punctuation between words, the
// other spellings of months and of B.C.). Anything else is kept as the file wrote it.

bool IsWordCharacter(wchar_t c) {
    return IsDigit(c) || IsDateLetter(c);
}

bool IsBlankCharacter(wchar_t c) {
    return c == L' ' || c == L'\t' || c == 0xA0;
}

// A minus that begins a word of digits alone ("-500", "ABT -500"): a year before the era, as the
// program's older files write it.
bool IsMinusOfYear(std::wstring_view t, std::size_t k) {
    if (t[k] != L'-' || (k > 0 && !IsBlankCharacter(t[k - 1])) || k + 1 >= t.size() || !IsDigit(t[k + 1]))
        return false;
    std::size_t end = k + 1;
    while (end < t.size() && IsDigit(t[end]))
        ++end;
    return end == t.size() || IsBlankCharacter(t[end]);
}

// The text with each such year written with B.C. after it.
std::wstring MinusYearsAsBC(std::wstring_view t) {
    std::wstring out;
    out.reserve(t.size() + 8);
    for (std::size_t k = 0; k < t.size(); ++k) {
        if (!IsMinusOfYear(t, k)) {
            out += t[k];
            continue;
        }
        std::size_t end = k + 1;
        while (end < t.size() && IsDigit(t[end]))
            ++end;
        out.append(t.substr(k + 1, end - k - 1)) += L" B.C.";
        k = end - 1;
    }
    return out;
}

// A sign that no date word stands for and that separates no two words: "1851?", "~1850",
// "<1900", "1851-", a parenthesis out of its place. Blanks, points and commas separate wherever
// they stand, hyphens and slashes between two words only (12-MAR-1900, 1699/00).
bool HasStraySign(std::wstring_view t) {
    for (std::size_t k = 0; k < t.size(); ++k) {
        const wchar_t c = t[k];
        if (IsWordCharacter(c) || IsBlankCharacter(c) || c == L'.' || c == L',')
            continue;
        if (c == L'@' && k + 1 < t.size() && t[k + 1] == L'#') {
            const std::size_t close = t.find(L'@', k + 2);
            if (close == std::wstring_view::npos)
                return true;
            k = close;
            continue;
        }
        if ((c == L'-' || c == L'/') && k > 0 && k + 1 < t.size() && IsWordCharacter(t[k - 1]) &&
            IsWordCharacter(t[k + 1]))
            continue;
        if (!IsMinusOfYear(t, k))
            return true;
    }
    return false;
}

// A dual year whose second part is the next year, written out or by its last digits.
bool IsTrueDualYear(std::wstring_view token) {
    if (!IsDualYearToken(token))
        return false;
    std::wstring dual;
    bool alternative = false;
    YearOf(token, dual, alternative);
    return !alternative;
}

bool CouldBeDay(std::wstring_view token) {
    return !token.empty() && token.size() <= 2 && IsAllDigits(token) && StringToInt(token) >= 1;
}

// One date of the grammar as prepared tokens [begin, end): an optional calendar escape, then the
// year, the month and year, or the day, month and year of its calendar, in the orders the reading
// takes (MAR 1900, 1900 MAR; 12 MAR 1900, MAR 12 1900, 12 1900 MAR), the month as a word of its
// calendar, the day of one or two digits, and B.C. after the year of a solar date.
bool IsWholeDate(const std::vector<std::wstring>& tokens, std::size_t begin, std::size_t end) {
    if (begin >= end)
        return false;
    int escape = 0;
    if (IsEscapeToken(tokens[begin])) {
        escape = CalendarOfEscape(tokens[begin]);
        if (escape < 0)
            return false;
        ++begin;
    }
    const bool solar = escape == 0 || escape == GEDCOM_CALENDAR_GREGORIAN || escape == GEDCOM_CALENDAR_JULIAN;
    if (solar && end - begin >= 2 && tokens[end - 1] == L"B.C.")
        --end;
    if (begin >= end || end - begin > 3)
        return false;
    const auto isMonth = [escape](const std::wstring& token) {
        const int calendar = CalendarOfMonthWord(token);
        if (escape == 0)
            return calendar != 0;
        return calendar == (escape == GEDCOM_CALENDAR_JULIAN ? GEDCOM_CALENDAR_GREGORIAN : escape);
    };
    const auto isYear = [solar](const std::wstring& token) {
        return !token.empty() && (IsAllDigits(token) || (solar && IsTrueDualYear(token)));
    };
    const std::wstring* p = tokens.data() + begin;
    switch (end - begin) {
    case 1:
        return isYear(p[0]);
    case 2:
        // "1 JAN" is a day without its year, no year 1.
        return (isMonth(p[0]) && isYear(p[1])) ||
               (isYear(p[0]) && isMonth(p[1]) && !(CouldBeDay(p[0]) && StringToInt(p[0]) <= 31));
    default:
        return (CouldBeDay(p[0]) && isMonth(p[1]) && isYear(p[2])) ||
               (isMonth(p[0]) && CouldBeDay(p[1]) && isYear(p[2])) ||
               (CouldBeDay(p[0]) && isYear(p[1]) && isMonth(p[2]));
    }
}

// The prepared tokens of a value make one value of the grammar: INT and a date before a phrase,
// or a phrase alone; a date after at most one relation word (BEF, AFT, TO) and one qualifier;
// BET ... AND ... or FROM ... TO ... of two dates, each after at most one qualifier; FROM alone.
bool IsWholeValue(const std::vector<std::wstring>& tokens, bool hasPhrase) {
    const std::size_t n = tokens.size();
    if (hasPhrase)
        return n == 0 || (tokens[0] == L"INT" && IsWholeDate(tokens, 1, n));
    if (n == 0)
        return false;
    const auto qualified = [&tokens](std::size_t begin, std::size_t end) {
        if (begin < end && IsQualifierWord(tokens[begin]))
            ++begin;
        return IsWholeDate(tokens, begin, end);
    };
    const auto at = [&tokens](const wchar_t* word) {
        return static_cast<std::size_t>(std::find(tokens.begin() + 1, tokens.end(), word) - tokens.begin());
    };
    if (tokens[0] == L"BET") {
        const std::size_t k = at(L"AND");
        return k < n && qualified(1, k) && qualified(k + 1, n);
    }
    if (tokens[0] == L"FROM") {
        const std::size_t k = at(L"TO");
        return k == n ? qualified(1, n) : qualified(1, k) && qualified(k + 1, n);
    }
    std::size_t begin = 0;
    bool relation = false;
    bool qualifier = false;
    for (; begin < n; ++begin) {
        const std::wstring& token = tokens[begin];
        if (!relation && (token == L"BEF" || token == L"AFT" || token == L"TO"))
            relation = true;
        else if (!qualifier && IsQualifierWord(token))
            qualifier = true;
        else
            break;
    }
    return IsWholeDate(tokens, begin, n);
}

// Where the phrase in parentheses of a value lies: open at its "(", close at the last ")" (the
// end of the text when there is none). npos for a value without phrase.
struct PhraseAt {
    std::size_t open = std::wstring_view::npos;
    std::size_t close = std::wstring_view::npos;
    bool closed = false;
};

PhraseAt FindPhrase(std::wstring_view text) {
    PhraseAt at;
    at.open = text.find(L'(');
    if (at.open == std::wstring_view::npos)
        return at;
    at.close = text.rfind(L')');
    at.closed = at.close != std::wstring_view::npos && at.close > at.open;
    if (!at.closed)
        at.close = text.size();
    return at;
}

// The words of a value outside its phrase, the phrase's place taken by a blank.
std::wstring WordsOutsidePhrase(std::wstring_view text, const PhraseAt& at) {
    if (at.open == std::wstring_view::npos)
        return std::wstring(text);
    std::wstring words(text.substr(0, at.open));
    words += L' ';
    if (at.close < text.size())
        words.append(text.substr(at.close + 1));
    return words;
}

// A phrase that is itself one whole date value of one date, such as "ABT 1900".
bool PhraseReadsWhole(std::wstring_view phrase, std::vector<std::wstring>& tokens) {
    if (phrase.find(L'(') != std::wstring_view::npos || HasStraySign(phrase))
        return false;
    bool dropped = false;
    tokens = PrepareDateTokens(MinusYearsAsBC(phrase), &dropped);
    return !dropped && IsWholeValue(tokens, false) && !IsDateRange(JoinWithBlanks(tokens));
}

bool IsJulianLeapYear(int year) {
    return year % 4 == 0;
}

int JulianMonthLength(int month, int year) {
    if (month == 2)
        return IsJulianLeapYear(year) ? 29 : 28;
    return GregorianMonthLength(month, 2001);
}

// Converts a Hebrew or French Republican date, as given, to the Gregorian fields. A date
// without its day (or day and month) takes the Gregorian month and year (or year) of its
// first day and keeps its precision. False when the date does not exist or lies outside the
// calendar's span.
bool ConvertToGregorian(GedcomDate& date) {
    const bool hebrew = date.calendar == GEDCOM_CALENDAR_HEBREW;
    const int d = date.calendarDay;
    const int m = date.calendarMonth;
    const int y = date.calendarYear;
    if (m < 0 || m > 13 || d < 0 || (m == 0 && d != 0) || y <= 0)
        return false;
    if (m != 0) {
        const int length = hebrew ? JewishMonthLength(m, y) : FrenchMonthLength(m, y);
        if (length == 0 || d > length)
            return false;
    }
    const int firstDay = d != 0 ? d : 1;
    const int firstMonth = m != 0 ? m : 1;
    const std::optional<CalendarDate> gregorian =
        hebrew ? JewishToGregorian(firstDay, firstMonth, y) : FrenchToGregorian(firstDay, firstMonth, y);
    if (!gregorian)
        return false;
    date.day = d != 0 ? gregorian->day : 0;
    date.month = m != 0 ? gregorian->month : 0;
    date.year = gregorian->year;
    return true;
}

bool IsValidSolarDate(const GedcomDate& date) {
    if (date.month < 0 || date.month > 12 || date.day < 0 || (date.month == 0 && date.day != 0))
        return false;
    if (date.month == 0 || date.day == 0)
        return true;
    const int length = date.calendar == GEDCOM_CALENDAR_JULIAN ? JulianMonthLength(date.month, date.year)
                                                               : GregorianMonthLength(date.month, date.year);
    return date.day <= length;
}

std::wstring EscapeOfCalendar(int calendar) {
    switch (calendar) {
    case GEDCOM_CALENDAR_HEBREW:
        return L"@#DHEBREW@ ";
    case GEDCOM_CALENDAR_FRENCH:
        return L"@#DFRENCH R@ ";
    case GEDCOM_CALENDAR_JULIAN:
        return L"@#DJULIAN@ ";
    default:
        return {};
    }
}

std::wstring MonthWord(int calendar, int month) {
    switch (calendar) {
    case GEDCOM_CALENDAR_HEBREW:
        return HebrewMonthToGEDCOM(month);
    case GEDCOM_CALENDAR_FRENCH:
        return FrenchMonthToGEDCOM(month);
    default:
        return GregorianMonthToGEDCOM(month);
    }
}

bool HasValues(const GedcomDate& date) {
    return date.day != 0 || date.month != 0 || date.year != 0 || date.calendarDay != 0 ||
           date.calendarMonth != 0 || date.calendarYear != 0;
}

} // namespace

// --- Reading ---------------------------------------------------------------------------------

std::wstring NormalizeGEDCOMDateText(std::wstring_view text) {
    std::wstring t;
    t.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == L' ' && i > 0 && text[i - 1] == L' '))
            t += text[i];
    std::wstring out;
    out.reserve(t.size() + 8);
    for (std::size_t k = 0; k < t.size(); ++k) {
        const wchar_t c = t[k];
        if (c == L'@' && k + 1 < t.size() && t[k + 1] == L'#') {
            const std::size_t close = t.find(L'@', k + 2);
            if (close != std::wstring::npos) {
                // A calendar escape stays one word: @#DFRENCH R@ becomes @#DFRENCHR@.
                out += L" @#";
                for (std::size_t i = k + 2; i < close; ++i)
                    if (t[i] != L' ')
                        out += UpperAscii(t[i]);
                out += L"@ ";
                k = close;
                continue;
            }
        }
        if (IsDigit(c) || IsDateLetter(c))
            out += c;
        else if ((c == L'/' && IsDualYearSlash(t, k)) || IsBCSeparator(t, k))
            out += c;
        else
            out += L' ';
    }
    return out;
}

std::wstring SeparateDigitsAndLetters(std::wstring_view text) {
    std::wstring out;
    out.reserve(text.size() + 8);
    for (std::size_t i = 0; i < text.size(); ++i) {
        out += text[i];
        if (i + 1 < text.size() && ((IsDigit(text[i]) && IsDateLetter(text[i + 1])) ||
                                    (IsDateLetter(text[i]) && IsDigit(text[i + 1]))))
            out += L' ';
    }
    return out;
}

void TokenizeText(std::vector<std::wstring>& tokens, std::wstring_view text, std::wstring_view delimiters) {
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t start = text.find_first_not_of(delimiters, pos);
        if (start == std::wstring_view::npos)
            break;
        std::size_t end = text.find_first_of(delimiters, start);
        if (end == std::wstring_view::npos)
            end = text.size();
        tokens.emplace_back(text.substr(start, end - start));
        pos = end;
    }
}

std::wstring TokenizeDateWord(std::wstring_view token) {
    const std::wstring upper = UpperCaseText(token);
    for (const WordAlias& alias : kDateWords)
        if (upper == alias.spelling)
            return alias.word;
    for (const auto* months : {kGregorianMonths, kHebrewMonths, kFrenchMonths}) {
        const std::size_t count = months == kGregorianMonths ? 12 : 13;
        for (std::size_t i = 0; i < count; ++i)
            if (upper == months[i])
                return months[i];
    }
    return {};
}

void NormalizeDateTokens(std::vector<std::wstring>& tokens, bool* dropped) {
    for (std::wstring& token : tokens)
        token = UpperCaseText(token);
    std::size_t i = 0;
    while (i < tokens.size()) {
        std::wstring& token = tokens[i];
        if (token == L"BC") {
            token = L"B.C.";
        } else if (i + 1 < tokens.size() && (token == L"B" || token == L"B.") &&
                   (tokens[i + 1] == L"C" || tokens[i + 1] == L"C.")) {
            token = L"B.C.";
            tokens.erase(tokens.begin() + static_cast<std::ptrdiff_t>(i + 1));
        } else if (token != L"B.C." && !IsAllDigits(token) && !IsEscapeToken(token) &&
                   !IsDualYearToken(token)) {
            std::wstring word = TokenizeDateWord(token);
            if (word.empty()) {
                tokens.erase(tokens.begin() + static_cast<std::ptrdiff_t>(i));
                if (dropped)
                    *dropped = true;
                continue;
            }
            token = word == L"BC" ? L"B.C." : word;
        }
        ++i;
    }
}

bool IsRangeWord(std::wstring_view token) {
    return token == L"FROM" || token == L"TO" || token == L"BET" || token == L"AND" || token == L"AFT" ||
           token == L"BEF";
}

bool IsQualifierWord(std::wstring_view token) {
    return token == L"ABT" || token == L"EST" || token == L"CAL";
}

bool HasBCMarker(const std::vector<std::wstring>& tokens) {
    return std::find(tokens.begin(), tokens.end(), L"B.C.") != tokens.end();
}

int RangeWordsToRelation(const std::vector<std::wstring>& tokens) {
    for (const std::wstring& token : tokens) {
        if (token == L"FROM")
            return 2;
        if (token == L"TO")
            return 3;
        if (token == L"BET" || token == L"AFT")
            return 4;
        if (token == L"AND" || token == L"BEF")
            return 5;
    }
    return 1;
}

int QualifierWordsToQualifier(const std::vector<std::wstring>& tokens) {
    for (const std::wstring& token : tokens) {
        if (token == L"ABT")
            return 2;
        if (token == L"EST")
            return 3;
        if (token == L"CAL")
            return 4;
    }
    return 1;
}

int CalendarOfMonthWord(std::wstring_view token) {
    for (const wchar_t* word : kGregorianMonths)
        if (token == word)
            return GEDCOM_CALENDAR_GREGORIAN;
    for (const wchar_t* word : kHebrewMonths)
        if (token == word)
            return GEDCOM_CALENDAR_HEBREW;
    for (const wchar_t* word : kFrenchMonths)
        if (token == word)
            return GEDCOM_CALENDAR_FRENCH;
    return 0;
}

int MonthNumberOfWord(std::wstring_view token) {
    if (IsAllDigits(token))
        return NumberOf(token);
    for (int i = 0; i < 13; ++i)
        if (token == kFrenchMonths[i])
            return i + 1;
    for (int i = 0; i < 12; ++i)
        if (token == kGregorianMonths[i])
            return i + 1;
    for (int i = 0; i < 13; ++i)
        if (token == kHebrewMonths[i])
            return i + 1;
    return -1;
}

bool IsAllDigits(std::wstring_view text) {
    return std::all_of(text.begin(), text.end(), IsDigit);
}

void SwapTexts(std::wstring& first, std::wstring& second) {
    first.swap(second);
}

bool IsDateRange(std::wstring_view text) {
    bool from = false;
    bool to = false;
    bool between = false;
    bool and_ = false;
    EachWord(text, [&](std::wstring_view word) {
        from = from || word == L"FROM";
        to = to || word == L"TO";
        between = between || word == L"BET";
        and_ = and_ || word == L"AND";
        return true;
    });
    return (from && to) || (between && and_);
}

void SplitRangeTokens(const std::vector<std::wstring>& tokens, std::vector<std::wstring>& first,
                      std::vector<std::wstring>& second) {
    first.clear();
    second.clear();
    auto split = std::find_if(tokens.begin(), tokens.end(),
                              [](const std::wstring& token) { return token == L"TO" || token == L"AND"; });
    first.assign(tokens.begin(), split);
    second.assign(split, tokens.end());
}

std::vector<std::wstring> PrepareDateTokens(std::wstring_view text, bool* dropped) {
    std::vector<std::wstring> tokens;
    TokenizeText(tokens, SeparateDigitsAndLetters(NormalizeGEDCOMDateText(text)), L" ");
    NormalizeDateTokens(tokens, dropped);
    return tokens;
}

bool GEDCOMTokensToDate(const std::vector<std::wstring>& tokens, GedcomDate& date, bool* partial) {
    if (tokens.empty())
        return false;
    // More than three parts: the further ones are not read.
    if (partial && std::count_if(tokens.begin(), tokens.end(),
                                 [](const std::wstring& token) { return !IsSkippedWord(token); }) > 3)
        *partial = true;
    date = GedcomDate();
    date.interpreted = std::find(tokens.begin(), tokens.end(), L"INT") != tokens.end();
    // An interpreted date has no room for range or qualifier words.
    if (!date.interpreted) {
        date.relation = RangeWordsToRelation(tokens);
        date.qualifier = QualifierWordsToQualifier(tokens);
    }
    const int escape = FirstEscapeCalendar(tokens);

    std::vector<std::wstring> parts = DateParts(tokens);
    std::wstring dayPart;
    std::wstring monthPart;
    std::wstring yearPart;
    bool hasMonth = false;
    // A day before a month word, without a year ("1 JAN"): no year may be made of the day.
    bool dayWithoutYear = false;
    if (parts.size() == 1) {
        if (IsYearToken(parts[0]))
            yearPart = parts[0];
    } else if (parts.size() == 2) {
        if (IsYearToken(parts[0]) && !IsYearToken(parts[1])) {
            const int number = IsAllDigits(parts[0]) ? NumberOf(parts[0]) : 0;
            dayWithoutYear =
                parts[0].size() <= 2 && number >= 1 && number <= 31 && CalendarOfMonthWord(parts[1]) != 0;
            SwapTexts(parts[0], parts[1]);
        }
        if (!dayWithoutYear) {
            monthPart = parts[0];
            yearPart = parts[1];
            hasMonth = true;
        }
    } else if (parts.size() == 3) {
        if (IsAllDigits(parts[0])) {
            if (IsYearToken(parts[1]) && !IsYearToken(parts[2]))
                SwapTexts(parts[1], parts[2]);
        } else if (IsAllDigits(parts[1])) {
            SwapTexts(parts[0], parts[1]);
        }
        dayPart = parts[0];
        monthPart = parts[1];
        yearPart = parts[2];
        hasMonth = true;
    }

    int day = NumberOf(dayPart);
    int month = 0;
    int calendar = escape > 0 ? escape : GEDCOM_CALENDAR_GREGORIAN;
    if (hasMonth) {
        const int wordCalendar = CalendarOfMonthWord(monthPart);
        month = MonthNumberOfWord(monthPart);
        if (wordCalendar == 0)
            calendar = escape > 0 ? escape : GEDCOM_CALENDAR_NONE;
        else if (escape > 0 && (escape == wordCalendar || (escape == GEDCOM_CALENDAR_JULIAN &&
                                                           wordCalendar == GEDCOM_CALENDAR_GREGORIAN)))
            calendar = escape;
        else
            calendar = wordCalendar;
    }
    bool alternative = false;
    int year = YearOf(yearPart, date.dualYear, alternative);
    if (alternative && date.qualifier == 1 && date.relation == 1) {
        // An either-or year: the first one, with the value kept as the phrase it came from.
        date.interpreted = true;
        date.phrase = yearPart;
    }
    if (HasBCMarker(tokens))
        year = -year;
    date.calendar = calendar;

    bool valid = true;
    if (calendar == GEDCOM_CALENDAR_HEBREW || calendar == GEDCOM_CALENDAR_FRENCH) {
        date.calendarDay = day;
        date.calendarMonth = month;
        date.calendarYear = year;
        date.dualYear.clear();
        valid = (day == 0 && month == 0 && year == 0) || ConvertToGregorian(date);
    } else {
        date.day = day;
        date.month = month;
        date.year = year;
        valid = IsValidSolarDate(date);
    }
    if (!HasValues(date))
        date.validity = GEDCOM_DATE_EMPTY;
    else
        date.validity = valid ? GEDCOM_DATE_VALID : GEDCOM_DATE_INVALID;
    // A part that is neither a day, a month nor a year was not read. A month given as a number
    // without a day ("12 1900") may as well be the day, and a day without its year has none.
    if (partial &&
        ((!dayPart.empty() && !IsAllDigits(dayPart)) || (hasMonth && month < 0) ||
         (!yearPart.empty() && !IsYearToken(yearPart)) || (parts.size() == 1 && yearPart.empty()) ||
         (parts.size() == 2 && hasMonth && IsAllDigits(monthPart)) || dayWithoutYear))
        *partial = true;
    return true;
}

bool KeepValidPart(GedcomDate& date) {
    if (date.validity != GEDCOM_DATE_INVALID)
        return false;
    const bool converted = date.calendar == GEDCOM_CALENDAR_HEBREW || date.calendar == GEDCOM_CALENDAR_FRENCH;
    int& day = converted ? date.calendarDay : date.day;
    int& month = converted ? date.calendarMonth : date.month;
    // Without the day, then without the month as well.
    for (int step = 0; step < 2; ++step) {
        day = 0;
        if (step == 1)
            month = 0;
        const bool valid =
            converted ? date.calendarYear > 0 && ConvertToGregorian(date) : IsValidSolarDate(date);
        if (valid) {
            date.validity = HasValues(date) ? GEDCOM_DATE_VALID : GEDCOM_DATE_EMPTY;
            return true;
        }
    }
    return false;
}

namespace {

// A word of the common shapes: a number of up to four digits, a Gregorian month or one of the
// range and qualifier words.
struct CommonWord {
    enum Kind { Number, Month, Abt, Est, Cal, Bef, Aft, From, To, Bet, And } kind = Number;
    int value = 0;  // the number, or the month's number
    int digits = 0; // the digits of a number
    // What the word gives a single date that it leads.
    int qualifier = 1;
    int relation = 1;
};

// The word of letters (case aside) or digits; false for any other word.
bool ReadCommonWord(std::wstring_view word, CommonWord& out) {
    if (IsDigit(word[0])) {
        if (word.size() > 4)
            return false;
        int value = 0;
        for (const wchar_t c : word) {
            if (!IsDigit(c))
                return false;
            value = value * 10 + (c - L'0');
        }
        out = {CommonWord::Number, value, static_cast<int>(word.size())};
        return true;
    }
    if (word.size() < 2 || word.size() > 4)
        return false;
    // The upper-case letters, packed one byte each into a key.
    std::uint32_t key = 0;
    for (const wchar_t c : word) {
        const wchar_t upper = UpperAscii(c);
        if (upper < L'A' || upper > L'Z')
            return false;
        key = key << 8 | static_cast<std::uint32_t>(upper);
    }
    constexpr auto pack = [](const char* letters) {
        std::uint32_t packed = 0;
        for (; *letters != 0; ++letters)
            packed = packed << 8 | static_cast<std::uint32_t>(*letters);
        return packed;
    };
    static constexpr std::uint32_t kMonths[] = {pack("JAN"), pack("FEB"), pack("MAR"), pack("APR"),
                                                pack("MAY"), pack("JUN"), pack("JUL"), pack("AUG"),
                                                pack("SEP"), pack("OCT"), pack("NOV"), pack("DEC")};
    for (int i = 0; i < 12; ++i)
        if (key == kMonths[i]) {
            out = {CommonWord::Month, i + 1, 0};
            return true;
        }
    struct Word {
        std::uint32_t packed;
        CommonWord::Kind kind;
        int qualifier;
        int relation;
    };
    static constexpr Word kWords[] = {
        {pack("ABT"), CommonWord::Abt, 2, 1},  {pack("EST"), CommonWord::Est, 3, 1},
        {pack("CAL"), CommonWord::Cal, 4, 1},  {pack("FROM"), CommonWord::From, 1, 2},
        {pack("TO"), CommonWord::To, 1, 3},    {pack("AFT"), CommonWord::Aft, 1, 4},
        {pack("BEF"), CommonWord::Bef, 1, 5},  {pack("BET"), CommonWord::Bet, 1, 4},
        {pack("AND"), CommonWord::And, 1, 5}};
    for (const Word& known : kWords)
        if (key == known.packed) {
            out = {known.kind, 0, 0, known.qualifier, known.relation};
            return true;
        }
    return false;
}

// One date of the words: a year, a month and year, or a day (one or two digits), month and year;
// false for anything else.
bool ReadCommonDate(const CommonWord* words, std::size_t count, GedcomDate& date) {
    if (count == 0 || count > 3)
        return false;
    const CommonWord& year = words[count - 1];
    if (year.kind != CommonWord::Number ||
        (count >= 2 && words[count - 2].kind != CommonWord::Month) ||
        (count == 3 && (words[0].kind != CommonWord::Number || words[0].digits > 2 || words[0].value == 0)))
        return false;
    date.year = year.value;
    date.month = count >= 2 ? words[count - 2].value : 0;
    date.day = count == 3 ? words[0].value : 0;
    if (!HasValues(date))
        date.validity = GEDCOM_DATE_EMPTY;
    else
        date.validity = IsValidSolarDate(date) ? GEDCOM_DATE_VALID : GEDCOM_DATE_INVALID;
    return true;
}

// ReadCommonGEDCOMDateValue into a pair as newly made, which it needs not clear first.
bool ReadCommonValue(std::wstring_view text, GedcomDatePair& result) {
    // "BET 31 DEC 1850 AND 31 DEC 1860" has the most words.
    constexpr std::size_t kMostWords = 8;
    CommonWord words[kMostWords];
    std::size_t count = 0;
    // Words apart by blanks, any number of them, as the general reading takes them.
    const bool read = EachWord(text, [&](std::wstring_view word) {
        return count < kMostWords && ReadCommonWord(word, words[count++]);
    });
    if (!read || count == 0)
        return false;
    const CommonWord::Kind lead = words[0].kind;
    // A range or period: its second word and the dates on either side.
    const CommonWord::Kind second = lead == CommonWord::Bet    ? CommonWord::And
                                    : lead == CommonWord::From ? CommonWord::To
                                                               : CommonWord::Number;
    std::size_t at = 1;
    while (second != CommonWord::Number && at < count && words[at].kind != second)
        ++at;
    if (second != CommonWord::Number && at < count) {
        result.count = 2;
        result.first.relation = words[0].relation;
        result.second.relation = words[at].relation;
        return ReadCommonDate(words + 1, at - 1, result.first) &&
               ReadCommonDate(words + at + 1, count - at - 1, result.second);
    }
    result.count = 1;
    GedcomDate& date = result.first;
    if (lead == CommonWord::Number || lead == CommonWord::Month)
        return ReadCommonDate(words, count, date);
    // BET without AND, or AND first
    if (lead == CommonWord::Bet || lead == CommonWord::And)
        return false;
    date.qualifier = words[0].qualifier;
    date.relation = words[0].relation;
    return ReadCommonDate(words + 1, count - 1, date);
}

} // namespace

bool ReadCommonGEDCOMDateValue(std::wstring_view text, GedcomDatePair& result) {
    result = GedcomDatePair();
    return ReadCommonValue(text, result);
}

GedcomDatePair ReadGEDCOMDateValue(std::wstring_view text) {
    GedcomDatePair result;
    if (!ReadCommonValue(text, result))
        result = ReadGEDCOMDateValueFully(text);
    return result;
}

GedcomDatePair ReadGEDCOMDateValueFully(std::wstring_view text) {
    GedcomDatePair result;
    const PhraseAt at = FindPhrase(text);
    const bool hasPhrase = at.open != std::wstring_view::npos;
    const std::wstring phrase =
        hasPhrase ? std::wstring(text.substr(at.open + 1, at.close - at.open - 1)) : L"";
    const std::wstring rest = WordsOutsidePhrase(text, at);
    // A phrase has its place at the end of the value, closed.
    const bool phraseInPlace =
        !hasPhrase || (at.closed && text.find_first_not_of(L" \t", at.close + 1) == std::wstring_view::npos);
    bool dropped = false;
    const std::vector<std::wstring> tokens = PrepareDateTokens(MinusYearsAsBC(rest), &dropped);
    if (FirstEscapeCalendar(tokens) < 0) {
        // A calendar the program does not know: the value is kept as a phrase, not misread.
        result.count = 1;
        result.first.phrase = TrimText(text);
        result.partial = true;
        return result;
    }
    result.partial = dropped || !phraseInPlace || HasStraySign(rest) || !IsWholeValue(tokens, hasPhrase);
    if (tokens.empty()) {
        if (hasPhrase) {
            result.count = 1;
            result.first.phrase = phrase;
        }
        return result;
    }
    if (IsDateRange(JoinWithBlanks(tokens))) {
        std::vector<std::wstring> firstTokens;
        std::vector<std::wstring> secondTokens;
        SplitRangeTokens(tokens, firstTokens, secondTokens);
        GEDCOMTokensToDate(firstTokens, result.first, &result.partial);
        GEDCOMTokensToDate(secondTokens, result.second, &result.partial);
        result.count = 2;
        return result;
    }
    GEDCOMTokensToDate(tokens, result.first, &result.partial);
    result.count = 1;
    // A phrase goes with a date as the phrase it was interpreted from; GEDCOM has no place for
    // one beside range or qualifier words, and the DATE text itself keeps it.
    GedcomDate& date = result.first;
    if (hasPhrase && date.qualifier == 1 && date.relation == 1) {
        date.phrase = phrase;
        if (date.validity != GEDCOM_DATE_EMPTY)
            date.interpreted = true;
        // A phrase that is itself a date value of the same date with a qualifier or a relation
        // gives them to the interpreted date, which has no room for them of its own. A phrase
        // with words of its own gives nothing: they may say anything of the date.
        GedcomDate said;
        std::vector<std::wstring> phraseTokens;
        if (date.interpreted && PhraseReadsWhole(phrase, phraseTokens) &&
            GEDCOMTokensToDate(phraseTokens, said) && said.validity == GEDCOM_DATE_VALID &&
            said.day == date.day && said.month == date.month && said.year == date.year &&
            said.calendar == date.calendar) {
            date.qualifier = said.qualifier;
            date.relation = said.relation;
        }
    }
    return result;
}

// The one date that the date words of a value give by themselves, for a value that does not read
// whole: the date of the words left when the words that are no date words and the relation,
// qualifier and INT words are set aside, where they still make one date of the grammar; else the
// year, where one number alone can be the year and every other one is a number of one or two
// digits, whose place as day or month is not known.
bool ReadDateOfWords(std::wstring_view text, GedcomDate& date) {
    std::vector<std::wstring> tokens =
        PrepareDateTokens(MinusYearsAsBC(WordsOutsidePhrase(text, FindPhrase(text))));
    if (FirstEscapeCalendar(tokens) < 0)
        return false;
    tokens.erase(std::remove_if(tokens.begin(), tokens.end(),
                                [](const std::wstring& token) {
                                    return IsRangeWord(token) || IsQualifierWord(token) || token == L"INT";
                                }),
                 tokens.end());
    if (!IsWholeDate(tokens, 0, tokens.size())) {
        std::vector<std::wstring> year;
        bool others = true;
        for (const std::wstring& token : tokens) {
            if (IsEscapeToken(token) || token == L"B.C.")
                continue;
            if ((IsAllDigits(token) && token.size() >= 3) || IsDualYearToken(token)) {
                if (!year.empty())
                    return false;
                year.push_back(token);
            } else {
                others = others && IsAllDigits(token) && token.size() <= 2;
            }
        }
        if (year.empty() || !others)
            return false;
        if (const auto escape = std::find_if(tokens.begin(), tokens.end(),
                                             [](const std::wstring& token) { return IsEscapeToken(token); });
            escape != tokens.end())
            year.insert(year.begin(), *escape);
        if (HasBCMarker(tokens))
            year.emplace_back(L"B.C.");
        tokens.swap(year);
    }
    GedcomDate read;
    if (!GEDCOMTokensToDate(tokens, read) || (read.validity == GEDCOM_DATE_INVALID && !KeepValidPart(read)) ||
        read.validity != GEDCOM_DATE_VALID)
        return false;
    // Beside words and signs the grammar does not know, a solar year of one or two digits may be
    // the start of a longer one (18??) or a year written short ('85): it is no year to go by.
    const bool solar = read.calendar != GEDCOM_CALENDAR_HEBREW && read.calendar != GEDCOM_CALENDAR_FRENCH;
    if (solar && read.year > -100 && read.year < 100)
        return false;
    read.qualifier = read.relation = 1;
    read.interpreted = false;
    read.phrase.clear();
    date = read;
    return true;
}

namespace {

// One DATE of the 5.5.1 grammar, given as its words: an optional calendar escape, then day,
// month and year of that calendar (day and month optional, the day only with a month), the year
// of a Gregorian date with the last two digits of a dual year, and B.C. after a Gregorian or
// Julian year.
bool IsGrammarDate(const std::vector<std::wstring>& words, std::size_t begin, std::size_t end) {
    if (begin >= end)
        return false;
    int calendar = GEDCOM_CALENDAR_GREGORIAN;
    if (words[begin] == L"@#DGREGORIAN@") {
        ++begin;
    } else if (words[begin] == L"@#DJULIAN@") {
        calendar = GEDCOM_CALENDAR_JULIAN;
        ++begin;
    } else if (words[begin] == L"@#DHEBREW@") {
        calendar = GEDCOM_CALENDAR_HEBREW;
        ++begin;
    } else if (words[begin] == L"@#DFRENCH" && begin + 1 < end && words[begin + 1] == L"R@") {
        calendar = GEDCOM_CALENDAR_FRENCH;
        begin += 2;
    }
    const bool solar = calendar == GEDCOM_CALENDAR_GREGORIAN || calendar == GEDCOM_CALENDAR_JULIAN;
    if (solar && end - begin >= 2 && words[end - 1] == L"B.C.")
        --end;
    if (begin >= end || end - begin > 3)
        return false;
    const std::wstring& year = words[end - 1];
    const std::size_t slash = year.find(L'/');
    const std::wstring_view number = std::wstring_view(year).substr(0, slash);
    if (number.empty() || number.size() > 4 || !IsAllDigits(number))
        return false;
    if (slash != std::wstring::npos) {
        const std::wstring_view dual = std::wstring_view(year).substr(slash + 1);
        if (calendar != GEDCOM_CALENDAR_GREGORIAN || number.size() < 3 || dual.size() != 2 ||
            !IsAllDigits(dual) || (StringToInt(number) + 1) % 100 != StringToInt(dual))
            return false;
    }
    if (end - begin == 1)
        return true;
    const std::wstring& month = words[end - 2];
    const bool known = solar ? CalendarOfMonthWord(month) == GEDCOM_CALENDAR_GREGORIAN
                             : CalendarOfMonthWord(month) == calendar;
    if (!known)
        return false;
    if (end - begin == 2)
        return true;
    const std::wstring& day = words[begin];
    return !day.empty() && day.size() <= 2 && IsAllDigits(day) && StringToInt(day) >= 1;
}

} // namespace

bool IsGedcomDateValue(std::wstring_view text) {
    if (text.empty() || text.front() == L' ' || text.back() == L' ')
        return false;
    // A phrase alone, or INT with a date and its phrase.
    const std::size_t open = text.find(L'(');
    std::wstring_view words = text;
    if (open != std::wstring_view::npos) {
        // The phrase runs to the last ")", which ends the value; it may hold parentheses itself.
        if (text.back() != L')')
            return false;
        if (open == 0)
            return true;
        if (text.substr(0, 4) != L"INT " || text[open - 1] != L' ')
            return false;
        words = text.substr(4, open - 5);
    }
    std::vector<std::wstring> parts;
    TokenizeText(parts, words, L" ");
    // Single blanks between the words only (the joined words end with one).
    const std::wstring joined = JoinWithBlanks(parts);
    if (joined.empty() || std::wstring_view(joined).substr(0, joined.size() - 1) != words)
        return false;
    if (open != std::wstring_view::npos)
        return IsGrammarDate(parts, 0, parts.size());
    if (parts.empty())
        return false;
    const std::wstring& first = parts[0];
    if (first == L"ABT" || first == L"CAL" || first == L"EST" || first == L"BEF" || first == L"AFT")
        return IsGrammarDate(parts, 1, parts.size());
    const auto second = [&](const wchar_t* word) {
        return static_cast<std::size_t>(std::find(parts.begin() + 1, parts.end(), word) - parts.begin());
    };
    if (first == L"BET") {
        const std::size_t at = second(L"AND");
        return at < parts.size() && IsGrammarDate(parts, 1, at) && IsGrammarDate(parts, at + 1, parts.size());
    }
    if (first == L"FROM") {
        const std::size_t at = second(L"TO");
        if (at == parts.size())
            return IsGrammarDate(parts, 1, parts.size());
        return IsGrammarDate(parts, 1, at) && IsGrammarDate(parts, at + 1, parts.size());
    }
    if (first == L"TO")
        return IsGrammarDate(parts, 1, parts.size());
    return IsGrammarDate(parts, 0, parts.size());
}

namespace {

// The change date of a whole day of the years 100 to 9999; invalid for any other values.
CChangeDate ChangeDateOfDay(int day, int month, int year) {
    if (year < 100 || year > 9999 || month < 1 || month > 12 || day < 1 || day > GregorianMonthLength(month, year))
        return CChangeDate(0, CChangeDate::invalid);
    // The stored day count of the day; the conversion refuses impossible dates.
    const auto digit = [](int value) { return static_cast<char>('0' + value % 10); };
    const char isoDate[] = {digit(year / 1000), digit(year / 100), digit(year / 10), digit(year), '-',
                            digit(month / 10),  digit(month),      '-',              digit(day / 10), digit(day)};
    double dayCount = 0;
    if (!DateTimeTextToDayCount(std::string_view(isoDate, sizeof isoDate), dayCount))
        return CChangeDate(0, CChangeDate::invalid);
    return CChangeDate(dayCount, CChangeDate::valid);
}

} // namespace

CChangeDate ParseGEDCOMDate(std::wstring_view text) {
    if (text.empty())
        return CChangeDate(0, CChangeDate::valid);
    GedcomDatePair common;
    if (ReadCommonValue(text, common) && common.count == 1)
        return ChangeDateOfDay(common.first.day, common.first.month, common.first.year);
    return ParseGEDCOMDateFully(text);
}

CChangeDate ParseGEDCOMDateFully(std::wstring_view text) {
    if (text.empty())
        return CChangeDate(0, CChangeDate::valid);
    const std::vector<std::wstring> tokens = PrepareDateTokens(text);
    const std::vector<std::wstring> parts = DateParts(tokens);
    int calendar = GEDCOM_CALENDAR_GREGORIAN;
    int day = 0;
    int month = 0;
    int year = 0;
    std::wstring dual;
    bool alternative = false;
    if (parts.size() == 1) {
        year = YearOf(parts[0], dual, alternative);
    } else if (parts.size() == 2) {
        calendar = CalendarOfMonthWord(parts[0]);
        month = MonthNumberOfWord(parts[0]);
        year = YearOf(parts[1], dual, alternative);
    } else if (parts.size() == 3) {
        day = NumberOf(parts[0]);
        calendar = CalendarOfMonthWord(parts[1]);
        month = MonthNumberOfWord(parts[1]);
        year = YearOf(parts[2], dual, alternative);
    }
    if (HasBCMarker(tokens))
        year = -year;
    if ((calendar == GEDCOM_CALENDAR_HEBREW || calendar == GEDCOM_CALENDAR_FRENCH) && day > 0 && month > 0) {
        const std::optional<CalendarDate> gregorian = calendar == GEDCOM_CALENDAR_HEBREW
                                                          ? JewishToGregorian(day, month, year)
                                                          : FrenchToGregorian(day, month, year);
        if (gregorian) {
            day = gregorian->day;
            month = gregorian->month;
            year = gregorian->year;
        } else {
            day = 0;
        }
    }
    return ChangeDateOfDay(day, month, year);
}

// --- Writing ---------------------------------------------------------------------------------

std::wstring GregorianMonthToGEDCOM(int month) {
    return month >= 1 && month <= 12 ? kGregorianMonths[month - 1] : std::wstring();
}

std::wstring HebrewMonthToGEDCOM(int month) {
    return month >= 1 && month <= 13 ? kHebrewMonths[month - 1] : std::wstring();
}

std::wstring FrenchMonthToGEDCOM(int month) {
    return month >= 1 && month <= 13 ? kFrenchMonths[month - 1] : std::wstring();
}

std::wstring FormatGEDCOMDate(const GedcomDate& date, int calendar) {
    if (date.validity == GEDCOM_DATE_EMPTY || !HasValues(date))
        return {};
    int day = date.day;
    int month = date.month;
    int year = date.year;
    if (date.calendar == GEDCOM_CALENDAR_JULIAN) {
        // No conversion exists for Julian dates: they are written as they were read.
        calendar = GEDCOM_CALENDAR_JULIAN;
    } else if (calendar == GEDCOM_CALENDAR_HEBREW || calendar == GEDCOM_CALENDAR_FRENCH) {
        if (date.calendar == calendar && date.calendarYear != 0) {
            day = date.calendarDay;
            month = date.calendarMonth;
            year = date.calendarYear;
        } else {
            // Only a whole day has an exact place in another calendar; anything else stays
            // Gregorian rather than being written as a day that was never given.
            std::optional<CalendarDate> converted;
            if (day != 0 && month != 0 && year != 0)
                converted = calendar == GEDCOM_CALENDAR_HEBREW ? GregorianToJewish(day, month, year)
                                                               : GregorianToFrench(day, month, year);
            if (converted) {
                day = converted->day;
                month = converted->month;
                year = converted->year;
            } else {
                calendar = GEDCOM_CALENDAR_GREGORIAN;
            }
        }
    } else {
        calendar = GEDCOM_CALENDAR_GREGORIAN;
    }
    std::wstring text = EscapeOfCalendar(calendar);
    const std::wstring monthWord = MonthWord(calendar, month);
    if (!monthWord.empty()) {
        // A day is only written with its month: "12 1900" would read back as December.
        if (day != 0)
            text += IntToString(day) + L" ";
        text += monthWord + L" ";
    }
    const bool solar = calendar == GEDCOM_CALENDAR_GREGORIAN || calendar == GEDCOM_CALENDAR_JULIAN;
    if (year < 0) {
        text += std::to_wstring(-static_cast<long long>(year)) + L" B.C.";
    } else if (solar && year > 0 && !date.dualYear.empty()) {
        text += IntToString(year - 1) + L"/" + date.dualYear;
    } else {
        text += IntToString(year);
    }
    return text;
}

std::wstring WriteGEDCOMDateValue(const GedcomDate& date) {
    const std::wstring core = FormatGEDCOMDate(date, date.calendar);
    if (core.empty())
        return date.phrase.empty() ? std::wstring() : L"(" + date.phrase + L")";
    if (date.interpreted)
        return L"INT " + core + (date.phrase.empty() ? std::wstring() : L" (" + date.phrase + L")");
    std::wstring text;
    const std::wstring relation = DateRelationToGEDCOM(date, false);
    if (!relation.empty())
        text += relation + L" ";
    const std::wstring qualifier = DateQualifierToGEDCOM(date);
    if (!qualifier.empty())
        text += qualifier + L" ";
    return text + core;
}

std::wstring WriteGEDCOMDateRange(const GedcomDate& first, const GedcomDate& second) {
    const std::wstring from = FormatGEDCOMDate(first, first.calendar);
    const std::wstring to = FormatGEDCOMDate(second, second.calendar);
    // With one half empty the other is a single date: AFT, BEF, FROM or TO alone.
    if (from.empty())
        return WriteGEDCOMDateValue(second);
    if (to.empty())
        return WriteGEDCOMDateValue(first);
    std::wstring text;
    const std::wstring firstWord = DateRelationToGEDCOM(first, true);
    if (!firstWord.empty())
        text += firstWord + L" ";
    text += from + L" ";
    const std::wstring secondWord = DateRelationToGEDCOM(second, true);
    if (!secondWord.empty())
        text += secondWord + L" ";
    return text + to;
}

std::wstring DateQualifierToGEDCOM(const GedcomDate& date) {
    switch (date.qualifier) {
    case 2:
        return L"ABT";
    case 3:
        return L"EST";
    case 4:
        return L"CAL";
    default:
        return {};
    }
}

std::wstring DateRelationToGEDCOM(const GedcomDate& date, bool pairForm) {
    switch (date.relation) {
    case 2:
        return L"FROM";
    case 3:
        return L"TO";
    case 4:
        return pairForm ? L"BET" : L"AFT";
    case 5:
        return pairForm ? L"AND" : L"BEF";
    default:
        return {};
    }
}

std::wstring OleDateToGEDCOMDate(const CChangeDate& oleDate) {
    std::string text;
    int year = 0;
    int month = 0;
    int day = 0;
    if (oleDate.m_status != CChangeDate::valid || !DayCountToDateTimeText(oleDate.m_dt, text) ||
        std::sscanf(text.c_str(), "%d-%d-%d", &year, &month, &day) != 3)
        return {};
    return IntToString(day) + L" " + GregorianMonthToGEDCOM(month) + L" " + IntToString(year);
}

} // namespace GEDCOMParser
