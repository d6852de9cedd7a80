#pragma once
// A long text made of pieces laid end to end, read line by line without ever being joined. The
// date check's report of a large family runs to tens of megabytes: its pieces are the texts each
// person's check keeps anyway, shared and not copied, so that handing the report on costs one
// pointer per piece, a view draws only the lines it shows, and only a copy or a save into a file
// writes the text out whole.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class CLineText {
public:
    using Piece = std::shared_ptr<const std::wstring>;

    CLineText() = default;
    explicit CLineText(std::wstring text) { Append(std::move(text)); }

    // Appends text as it is: a line may run on from one piece into the next.
    void Append(std::wstring text);
    void Append(Piece piece);
    void Append(const CLineText& other);

    bool Empty() const { return m_nSize == 0; }
    // Characters of the whole text.
    std::size_t Size() const { return m_nSize; }
    // The lines between line feeds: the empty text has none, a text ending in a line feed has an
    // empty last line (as the text shows it).
    std::size_t LineCount() const;
    // Line n without its line feed; empty past the end.
    std::wstring Line(std::size_t n) const;
    // The lines first to last (inclusive, clamped to the text) joined by line feeds.
    std::wstring Lines(std::size_t first, std::size_t last) const;
    // The whole text.
    std::wstring Text() const;

private:
    struct Position {
        std::size_t piece = 0;
        std::size_t offset = 0;
    };
    // Where each line starts; made once, when lines are first asked for.
    void IndexLines() const;
    // The characters from start up to the next line feed (or the end), appended to out; the
    // position after that line feed.
    Position TakeLine(Position start, std::wstring& out) const;

    std::vector<Piece> m_pieces;
    std::size_t m_nSize = 0;
    mutable std::vector<Position> m_lineStarts;
    mutable bool m_bIndexed = false;
};
