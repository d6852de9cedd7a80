#include "platform/text/CLineText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The lines of a joined text as the view shows them: split at every line feed.
std::vector<std::wstring> SplitLines(const std::wstring& text) {
    std::vector<std::wstring> lines;
    if (text.empty())
        return lines;
    std::size_t start = 0;
    for (std::size_t at = text.find(L'\n'); at != std::wstring::npos; at = text.find(L'\n', start)) {
        lines.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    lines.push_back(text.substr(start));
    return lines;
}

// Pieces cut anywhere (inside lines, at line feeds, empty ones) read as their joined text does.
TEST(LineText, PiecesReadAsTheirJoinedText) {
    const std::vector<std::vector<std::wstring>> cases = {
        {},
        {L""},
        {L"one"},
        {L"\n"},
        {L"one\n"},
        {L"one", L"\n", L"two"},
        {L"Date check:\n\n", L"Ann: born after", L" her mother's death", L"\n", L"Bob: married at 3", L"\n"},
        {L"a\nb", L"", L"c\n", L"\nd"},
        {L"\n\n", L"\n"},
        // Characters kept in one byte (up to 255, the highest bit set too) and those that are not,
        // in one piece and next to each other, lines running across the two kinds.
        {L"Müller\u00ff\u0080\n\u00e9", L"Łukasz \u0100\n", L"王芳 \U0001D504\nZoë"},
        {L"\u00ff", L"\u0100", L"\n\u00ff\u0100"},
    };
    for (const auto& pieces : cases) {
        CLineText text;
        std::wstring joined;
        for (const std::wstring& piece : pieces) {
            text.Append(piece);
            joined += piece;
        }
        const std::vector<std::wstring> lines = SplitLines(joined);
        SCOPED_TRACE(testing::Message() << "text \"" << std::string(joined.begin(), joined.end()) << "\"");
        EXPECT_EQ(text.Text(), joined);
        EXPECT_EQ(text.Size(), joined.size());
        EXPECT_EQ(text.Empty(), joined.empty());
        ASSERT_EQ(text.LineCount(), lines.size());
        for (std::size_t n = 0; n < lines.size(); ++n)
            EXPECT_EQ(text.Line(n), lines[n]) << "line " << n;
        EXPECT_EQ(text.Line(lines.size()), L"");
        if (!lines.empty()) {
            EXPECT_EQ(text.Lines(0, lines.size() - 1), joined);
            EXPECT_EQ(text.Lines(0, lines.size() + 5), joined);
        }
        if (lines.size() >= 3) {
            EXPECT_EQ(text.Lines(1, 2), lines[1] + L"\n" + lines[2]);
            EXPECT_EQ(text.Lines(2, 1), L"");
        }
    }
}

// Shared pieces are not copied, and text appended after the lines were read is read too.
TEST(LineText, SharesPiecesAndReadsWhatIsAppendedLater) {
    const CLineText::Piece person = CLineText::MakePiece(L"Ann: born after her mother's death");
    CLineText text(L"Conflicts:\n");
    text.Append(person);
    EXPECT_EQ(text.LineCount(), 2u);
    CLineText message;
    message.Append(text);
    message.Append(L"\nDates were reset\n");
    EXPECT_EQ(person.use_count(), 3);
    EXPECT_EQ(message.LineCount(), 4u);
    EXPECT_EQ(message.Line(1), person->Text());
    EXPECT_EQ(message.Line(2), L"Dates were reset");
    EXPECT_EQ(message.Line(3), L"");
    EXPECT_EQ(text.LineCount(), 2u);
}

} // namespace
