/*
 * Turns the text of a number field into a value within its range and back, and builds the error
 * that names the control when the text is refused.
 */
#include "dialogs/core/options/NumberField.h"

#include "platform/core/UserInterface.h"
#include "platform/loc/Localization.h"
#include "resources/texts/TextIds.h"

std::optional<int> ParseNumberField(std::wstring_view text, NumberRange range) {
    if (text.empty())
        return std::nullopt;
    long long value = 0;
    for (wchar_t c : text) {
        if (c < L'0' || c > L'9')
            return std::nullopt;
        value = value * 10 + (c - L'0');
        // Testing after each digit keeps long input from overflowing: with a maximum of 20, "999"
        // stops at 99. Leading zeros pass, so "007" gives 7.
        if (value > range.max)
            return std::nullopt;
    }
    if (value < range.min)
        return std::nullopt;
    return static_cast<int>(value);
}

std::wstring FormatNumberField(int value) {
    return std::to_wstring(value);
}

std::wstring NumberRangeMessage(NumberRange range) {
    return FormatTwoNumbers(LoadLocalizedFormat(TextId::WholeNumberRange), range.min, range.max);
}

std::optional<OptionsFieldError> CheckNumberField(const std::wstring& text, NumberRange range,
                                                  int controlId) {
    if (ParseNumberField(text, range))
        return std::nullopt;
    return OptionsFieldError{controlId, NumberRangeMessage(range)};
}
