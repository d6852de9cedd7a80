#pragma once
// GEDCOM DATE values to the family model's dates and back.
//
// Reading is forgiving: run-together values (12MAR1900), any punctuation as separator, lower
// case, the German month words, the spellings of B.C., dual years (1699/00), the calendar
// escapes of GEDCOM 5.5.1 and date phrases. Words are recognised as whole tokens only. Hebrew
// and French Republican dates are converted to Gregorian with the calendar arithmetic of the
// family model and keep their own values for writing; Julian dates are kept as read. Writing
// gives each Hebrew, French Republican and Julian date its calendar escape and writes years
// before the era with "B.C.".

#include "gedcom/format/GedcomDate.h"
#include "gedcom/format/GedcomDatePair.h"
#include "model/base/CChangeDate.h"

#include <string>
#include <string_view>
#include <vector>

namespace GEDCOMParser {

// --- Reading ---------------------------------------------------------------------------------

// Blanks collapsed; separators become blanks, except the periods of B.C., the slash of a dual
// year, and calendar escapes, which stay one word (upper case, inner blanks dropped).
std::wstring NormalizeGEDCOMDateText(std::wstring_view text);
// A blank between every digit and date letter that touch.
std::wstring SeparateDigitsAndLetters(std::wstring_view text);
// The non-empty pieces of the text between any of the delimiter characters, in order.
void TokenizeText(std::vector<std::wstring>& tokens, std::wstring_view text, std::wstring_view delimiters);
// Upper case; "BC", "B C", "B. C." become "B.C."; every other word becomes its date word
// (TokenizeDateWord) or is removed (then dropped, when given, is set). Numbers, dual years and
// calendar escapes stay.
void NormalizeDateTokens(std::vector<std::wstring>& tokens, bool* dropped = nullptr);
// The date word that a whole token stands for (month names and the German spellings included),
// or empty.
std::wstring TokenizeDateWord(std::wstring_view token);

bool IsRangeWord(std::wstring_view token);
bool IsQualifierWord(std::wstring_view token);
bool HasBCMarker(const std::vector<std::wstring>& tokens);
// FROM 2, TO 3, BET or AFT 4, AND or BEF 5 for the first range word; 1 without one.
int RangeWordsToRelation(const std::vector<std::wstring>& tokens);
// ABT 2, EST 3, CAL 4 for the first qualifier word; 1 without one.
int QualifierWordsToQualifier(const std::vector<std::wstring>& tokens);
// 1 Gregorian, 2 Hebrew, 3 French Republican month word; 0 for anything else.
int CalendarOfMonthWord(std::wstring_view token);
// The number of a token of digits, or the month number of a month word; -1 for anything else.
int MonthNumberOfWord(std::wstring_view token);
// Every character is a digit (an empty text too).
bool IsAllDigits(std::wstring_view text);
void SwapTexts(std::wstring& first, std::wstring& second);
// The words of the text hold both FROM and TO, or both BET and AND.
bool IsDateRange(std::wstring_view text);
// The tokens before the first TO or AND go to first, that token and all after it to second.
void SplitRangeTokens(const std::vector<std::wstring>& tokens, std::vector<std::wstring>& first,
                      std::vector<std::wstring>& second);
// Normalize, separate, tokenize and normalize the tokens: the token list every reader works on;
// dropped (when given) is set when a word was removed.
std::vector<std::wstring> PrepareDateTokens(std::wstring_view text, bool* dropped = nullptr);
// One date from prepared tokens; false (date untouched) for an empty list. partial (when given)
// is set when a part of the tokens was not read: a fourth part, or a part that is no day, month
// or year.
bool GEDCOMTokensToDate(const std::vector<std::wstring>& tokens, GedcomDate& date, bool* partial = nullptr);
// An invalid date keeps what is valid of it: the date without its day, else without day and
// month. True when that made the date valid (or empty).
bool KeepValidPart(GedcomDate& date);
// A whole DATE value: phrase, INT, range or period, calendar escapes; the pair says whether the
// value does not read whole (partial): a word that is no date word, a sign that separates no two
// words ("1851?"), a word out of its place ("AND 1910", a phrase after a date without INT), a month
// given as a number, a part that is no day, month or year, an unknown calendar. An interpreted
// date whose phrase is itself a date value of the same day with a qualifier or relation word
// takes that word. A minus before the digits of a year gives a year before the era.
GedcomDatePair ReadGEDCOMDateValue(std::wstring_view text);
// What ReadGEDCOMDateValue reads, by the general reading alone.
GedcomDatePair ReadGEDCOMDateValueFully(std::wstring_view text);
// The one date that a value which does not read whole still gives by its date words alone,
// without relation or qualifier: its day, month and year where those words make one date of the
// grammar, else its year where one number alone can be the year and every other is a number of one
// or two digits. False where they give no date that exists, or a Gregorian or Julian year of one
// or two digits.
bool ReadDateOfWords(std::wstring_view text, GedcomDate& date);
// The shapes nearly every file writes, read without making a word of them: "12 MAR 1850",
// "MAR 1850", "1850", each after ABT, EST, CAL, BEF, AFT, FROM or TO, and BET ... AND ... and
// FROM ... TO ... of two such dates, in upper or lower case, the words apart by blanks. False
// (result unspecified) for any other text, which the general reading takes; where true, the
// result is the one that reading gives.
bool ReadCommonGEDCOMDateValue(std::wstring_view text, GedcomDatePair& result);
// The text is a DATE value as GEDCOM 5.5.1 writes it, word for word.
bool IsGedcomDateValue(std::wstring_view text);
// A change date: an empty text gives day 0 (30 December 1899), valid; a date that is not a
// whole day of the years 100 to 9999 is invalid.
CChangeDate ParseGEDCOMDate(std::wstring_view text);
// What ParseGEDCOMDate gives, by the general reading alone.
CChangeDate ParseGEDCOMDateFully(std::wstring_view text);

// --- Writing ---------------------------------------------------------------------------------

// The date in the given calendar (Hebrew and French Republican with their escape), or in its
// own when that is Julian: day, month word and year; a day or month that is unknown is left out.
// Empty for an empty date.
std::wstring FormatGEDCOMDate(const GedcomDate& date, int calendar);
// The month word of the month number; empty for a number outside the calendar.
std::wstring GregorianMonthToGEDCOM(int month);
std::wstring HebrewMonthToGEDCOM(int month);
std::wstring FrenchMonthToGEDCOM(int month);
// The DATE value of one date: relation and qualifier words and the date, or INT with the
// phrase, or the phrase alone.
std::wstring WriteGEDCOMDateValue(const GedcomDate& date);
// The DATE value of a range or period: BET ... AND ..., FROM ... TO ...
std::wstring WriteGEDCOMDateRange(const GedcomDate& first, const GedcomDate& second);
// "ABT", "EST", "CAL" or empty.
std::wstring DateQualifierToGEDCOM(const GedcomDate& date);
// FROM, TO; AFT or BET and BEF or AND in the single or the pair form; else empty.
std::wstring DateRelationToGEDCOM(const GedcomDate& date, bool pairForm);
// A null or invalid change date gives an empty text; else "5 MAR 2011".
std::wstring OleDateToGEDCOMDate(const CChangeDate& oleDate);

} // namespace GEDCOMParser
