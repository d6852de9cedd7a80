#include "model/base/TextFormat.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

// The first "%s" takes the text, "%%" gives "%", a second "%s" and a lone "%" stay; the long
// text in its place reads as the filled format.
TEST(TextFormat, FillsTheFirstPlaceholder) {
    struct Case {
        std::wstring format, text, expected;
    };
    const Case cases[] = {
        {L"Family: %s", L"Smith", L"Family: Smith"},
        {L"Conflicts:\n\n%s", L"a\nb", L"Conflicts:\n\na\nb"},
        {L"%s and %s", L"x", L"x and %s"},
        {L"100%% of %s", L"all", L"100% of all"},
        {L"no placeholder", L"x", L"no placeholder"},
        {L"ends with %", L"x", L"ends with %"},
        {L"%s", L"", L""},
        {L"", L"x", L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.format.begin(), c.format.end()));
        EXPECT_EQ(FormatWithText(c.format, c.text), c.expected);
        CLineText lines;
        lines.Append(c.text);
        EXPECT_EQ(FormatWithLines(c.format, lines).Text(), c.expected);
        // Taken over, in two pieces, the text reads the same and its lines are found anew.
        CLineText taken;
        taken.Append(c.text.substr(0, 1));
        taken.Append(c.text.size() > 1 ? c.text.substr(1) : std::wstring());
        taken.LineCount();
        const CLineText filled = FormatWithLines(c.format, std::move(taken));
        EXPECT_EQ(filled.Text(), c.expected);
        EXPECT_EQ(filled.Size(), c.expected.size());
        EXPECT_EQ(filled.Line(0), c.expected.substr(0, c.expected.find(L'\n')));
    }
}

} // namespace
