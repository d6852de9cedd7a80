#pragma once
// The text forms of dates: the numeric text of a date (day.month.year, month.year or year), the
// phrase of one or two dates with their qualifier and relation words, the parser of phrases,
// and the hint of date fields.

#include <cstddef>
#include <string>
#include <string_view>

class CDate;

// "dd.mm.yyyy" with day and month, "mm.yyyy" with a month but no day, the year alone otherwise.
std::wstring FormatNumericDate(int day, int month, int year);
// Room for the longest of those texts and its terminating zero.
constexpr std::size_t kNumericDateSize = 40;
// The same text written into out, with a terminating zero; its length.
std::size_t WriteNumericDate(wchar_t (&out)[kNumericDateSize], int day, int month, int year);
// The numeric text of whatever a date text reads as; "0" for an empty text or one without digits.
std::wstring NormalizeDateText(const std::wstring& text);
// Reads the numbers of a date text: one number is the year, two are month and year, three or
// more day, month and year. Each number is read from the start of its piece (blanks and a sign
// allowed); a piece without digits gives 0. Returns how many numbers the text holds (the points
// plus one).
int SplitDateText(std::wstring_view text, int& day, int& month, int& year);
// The number at the start of a text: blanks, a sign, then digits up to the first other
// character; 0 without digits.
int ReadLeadingNumber(std::wstring_view text);
// Today's date as the document writes it ("%d.%m.%Y").
std::wstring TodayDateText();

// "ca." for about (2), "~" for estimated (3), else empty.
std::wstring QualifierSymbol(int qualifier);
// ">" for after (4), "<" for before (5), else empty.
std::wstring RelationSymbol(int relation);

// The long texts of two dates joined by a blank; the first alone when the second's text is empty.
std::wstring FormatDatePair(const CDate* first, const CDate* second);
// The same with the short texts.
std::wstring FormatDatePairShort(const CDate* first, const CDate* second);

// Splits a phrase into qualifier, relation and text of its first date and of its second date.
// Relations and qualifiers that are not there are 0 for the second date; the texts are in
// capitals. False only for a phrase without any word that is not a valid date text.
bool ParseDatePhrase(const std::wstring& phrase, int& qualifier1, int& relation1, std::wstring& text1,
                     int& qualifier2, int& relation2, std::wstring& text2);
// True for a phrase of digits and points alone ("dd.mm.yyyy", "mm.yyyy", "yyyy") in which no
// qualifier or relation word can occur: ParseDatePhrase reads it as one date text, nothing more.
bool IsPlainDateText(std::wstring_view phrase);
// The same, giving the numbers of such a phrase as SplitDateText reads them.
bool ReadPlainDateText(std::wstring_view phrase, int& day, int& month, int& year);
// Makes the dates of a phrase; second may be null for phrases of one date. False when the
// phrase does not parse or a date of it is not a valid date text (see the definition).
bool DatePhraseToDates(const std::wstring& phrase, CDate* first, CDate* second);

// The tooltip of date fields: localised texts 1063 and 1064, the latter filled with the date
// format and today's date; empty when 1064 is empty.
std::wstring GetDateInputHint();
