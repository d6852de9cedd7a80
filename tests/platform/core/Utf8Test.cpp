#include "platform/core/Utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Wide text to UTF-8, fresh or into a buffer that held a longer text before: every length of
// form, ASCII on both sides of a wider character, and what has no form of its own.
TEST(Utf8Test, WideTextBecomesUtf8FreshOrInAReusedBuffer) {
    const struct {
        std::wstring wide;
        std::string utf8;
        bool readsBack = true; // false where the text had no form of its own
    } cases[] = {
        {L"", ""},
        {L"Anna", "Anna"},
        {L"\u00E4", "\xC3\xA4"},
        {L"Ahnentafel \u00E4 und mehr", "Ahnentafel \xC3\xA4 und mehr"},
        {L"ab\u20ACcd", "ab\xE2\x82\xAC" "cd"},
        {L"\U0001F600x", "\xF0\x9F\x98\x80x"},
        {std::wstring(1, static_cast<wchar_t>(0xD800)) + L"a", "\xEF\xBF\xBD" "a", false},
        {std::wstring(1, static_cast<wchar_t>(0x110000)), "\xEF\xBF\xBD", false},
        {L"\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9 then ASCII",
         "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9 then ASCII"},
    };
    std::string buffer = "a text longer than any of the cases, so that it must be cut to length";
    for (const auto& c : cases) {
        EXPECT_EQ(ToUtf8(c.wide), c.utf8);
        AssignUtf8(buffer, c.wide);
        EXPECT_EQ(buffer, c.utf8);
        if (c.readsBack) {
            EXPECT_EQ(FromUtf8(buffer), c.wide);
        }
    }
}

// A character beyond ASCII anywhere in a longer text, at every place within and across the
// eight characters converted at a time, and more ASCII after it: the text becomes the forms of its
// parts, one after the other. Also a character just below and one just above ASCII's last, and a
// negative value, which has no form of its own.
TEST(Utf8Test, EveryPlaceOfACharacterBeyondAsciiInALongerText) {
    const std::wstring ascii = L"Kirchenbuch der Pfarrei, Band 12";
    for (const wchar_t wide : {L'\u007F', L'\u0080', L'\u00E4', L'\u20AC', static_cast<wchar_t>(0x1F600),
                               static_cast<wchar_t>(-1)}) {
        for (std::size_t at = 0; at <= 20; ++at) {
            const std::wstring before = ascii.substr(0, at);
            const std::wstring after = ascii.substr(at);
            SCOPED_TRACE(testing::Message() << "character " << static_cast<long>(wide) << " at " << at);
            const std::string expected = ToUtf8(before) + ToUtf8(std::wstring(1, wide)) + ToUtf8(after);
            EXPECT_EQ(ToUtf8(before + wide + after), expected);
            // Two of them, with ASCII between and after.
            EXPECT_EQ(ToUtf8(before + wide + after + wide + before),
                      expected + ToUtf8(std::wstring(1, wide)) + ToUtf8(before));
        }
    }
}

} // namespace
