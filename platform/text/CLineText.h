#pragma once
// A long text made of pieces laid end to end, read line by line without ever being joined. The
// date check's report of a large family runs to tens of megabytes: its pieces are the texts each
// person's check keeps anyway, shared and not copied, so that handing the report on costs one
// pointer per piece, a view draws only the lines it shows, and only a copy or a save into a file
// writes the text out whole. A piece whose characters all lie below 256 (the lines of most
// families) keeps one byte a character.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// A piece of a line text: its characters in one byte each when they all fit, else as given.
class CTextPiece {
public:
    explicit CTextPiece(std::wstring_view text);

    std::size_t size() const;
    bool empty() const { return size() == 0; }
    // Where the next line feed at or after from is; npos for none.
    std::size_t FindLineFeed(std::size_t from) const;
    // Up to count characters from offset (npos: to the end) appended to out.
    void AppendTo(std::wstring& out, std::size_t offset, std::size_t count = std::wstring::npos) const;
    std::wstring Text() const;

private:
    std::variant<std::string, std::wstring> m_text;
};

class CLineText {
public:
    using Piece = std::shared_ptr<const CTextPiece>;

    // A piece of the text; null for the empty text.
    static Piece MakePiece(std::wstring_view text);

    CLineText() = default;
    explicit CLineText(std::wstring text) { Append(std::move(text)); }

    // Appends text as it is: a line may run on from one piece into the next.
    void Append(std::wstring text);
    void Append(Piece piece);
    void Append(const CLineText& other);
    // Puts text before the whole text.
    void Prepend(std::wstring text);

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
