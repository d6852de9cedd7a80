#pragma once
// The number fields of the options pages: whole numbers of digits only, within a range. A field
// that holds anything else is refused with a message instead of being stored as 0, since some
// limits would do harm at 0 (a lifespan of 0 makes every date a conflict, and the date check
// may then clear dates).

#include <optional>
#include <string>
#include <string_view>

struct NumberRange {
    int min;
    int max;
};

// A field that refuses its value: the control that holds it and the message for the user.
struct OptionsFieldError {
    int controlId = 0;
    std::wstring message;
};

// The value of a field: one or more digits and nothing else, within the range; none otherwise.
std::optional<int> ParseNumberField(std::wstring_view text, NumberRange range);
// The text a field shows for a value.
std::wstring FormatNumberField(int value);
// The message for a field whose text is refused.
std::wstring NumberRangeMessage(NumberRange range);
// The refusal of a number field whose text is no whole number in its range; none when it is.
std::optional<OptionsFieldError> CheckNumberField(const std::wstring& text, NumberRange range, int controlId);
