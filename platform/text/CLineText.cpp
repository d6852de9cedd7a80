/*
 * Builds a long text from shared, immutable pieces and reads it line by line. Append and Prepend
 * only change the list of pieces and the size, and mark the line index as stale; the next call
 * that asks for lines rebuilds it. Line and Lines then start at an indexed position and copy from
 * there. The index is filled inside const methods without a lock, so threads that share one text
 * must take turns.
 */
#include "platform/text/CLineText.h"

#include <algorithm>
#include <cstdint>

CTextPiece::CTextPiece(std::wstring_view text) {
    // wchar_t may be signed; the cast makes a negative value large, so that it counts as wide.
    const bool narrow =
        std::all_of(text.begin(), text.end(), [](wchar_t c) { return static_cast<std::uint32_t>(c) < 256; });
    if (!narrow) {
        m_text = std::wstring(text);
        return;
    }
    std::string bytes(text.size(), '\0');
    std::transform(text.begin(), text.end(), bytes.begin(),
                   [](wchar_t c) { return static_cast<char>(static_cast<unsigned char>(c)); });
    m_text = std::move(bytes);
}

std::size_t CTextPiece::size() const {
    return std::visit([](const auto& text) { return text.size(); }, m_text);
}

std::size_t CTextPiece::FindLineFeed(std::size_t from) const {
    if (const auto* bytes = std::get_if<std::string>(&m_text)) {
        const std::size_t at = bytes->find('\n', from);
        return at == std::string::npos ? std::wstring::npos : at;
    }
    return std::get<std::wstring>(m_text).find(L'\n', from);
}

void CTextPiece::AppendTo(std::wstring& out, std::size_t offset, std::size_t count) const {
    if (const auto* bytes = std::get_if<std::string>(&m_text)) {
        if (offset >= bytes->size())
            return;
        const std::size_t n = std::min(count, bytes->size() - offset);
        const std::size_t at = out.size();
        out.resize(at + n);
        // Goes through unsigned char, since a signed char would turn the byte 0xE9 into a negative
        // value instead of U+00E9.
        std::transform(bytes->begin() + static_cast<std::ptrdiff_t>(offset),
                       bytes->begin() + static_cast<std::ptrdiff_t>(offset + n), out.begin() + static_cast<std::ptrdiff_t>(at),
                       [](char c) { return static_cast<wchar_t>(static_cast<unsigned char>(c)); });
        return;
    }
    const std::wstring& wide = std::get<std::wstring>(m_text);
    if (offset < wide.size())
        out.append(wide, offset, count);
}

std::wstring CTextPiece::Text() const {
    std::wstring text;
    AppendTo(text, 0);
    return text;
}

CLineText::Piece CLineText::MakePiece(std::wstring_view text) {
    return text.empty() ? nullptr : std::make_shared<const CTextPiece>(text);
}

void CLineText::Append(std::wstring text) {
    if (!text.empty())
        Append(MakePiece(text));
}

void CLineText::Append(Piece piece) {
    // Null and empty pieces are dropped here, so the readers can dereference each entry unchecked.
    if (!piece || piece->empty())
        return;
    m_nSize += piece->size();
    m_pieces.push_back(std::move(piece));
    m_bIndexed = false;
}

void CLineText::Append(const CLineText& other) {
    m_pieces.reserve(m_pieces.size() + other.m_pieces.size());
    for (const Piece& piece : other.m_pieces)
        Append(piece);
}

void CLineText::Prepend(std::wstring text) {
    if (text.empty())
        return;
    m_nSize += text.size();
    m_pieces.insert(m_pieces.begin(), MakePiece(text));
    // The indexed positions hold piece numbers, which the insertion has shifted by one.
    m_bIndexed = false;
}

void CLineText::IndexLines() const {
    if (m_bIndexed)
        return;
    m_lineStarts.clear();
    if (m_nSize > 0)
        m_lineStarts.push_back({});
    // The pieces "ab\nc" and "d\ne" give the starts {0,0}, {0,3} and {1,2}. A line feed at the end
    // of a piece puts the next start at the following piece; after the last piece that is a
    // position past the end, which reads as an empty last line.
    for (std::size_t p = 0; p < m_pieces.size(); ++p) {
        const CTextPiece& piece = *m_pieces[p];
        for (std::size_t at = piece.FindLineFeed(0); at != std::wstring::npos; at = piece.FindLineFeed(at + 1))
            m_lineStarts.push_back(at + 1 < piece.size() ? Position{p, at + 1} : Position{p + 1, 0});
    }
    m_bIndexed = true;
}

CLineText::Position CLineText::TakeLine(Position start, std::wstring& out) const {
    // Runs on into later pieces, from offset 0, until a line feed turns up: from {0,3} in "ab\nc"
    // and "d\ne" it collects "c" and "d" and returns {1,2}.
    for (std::size_t p = start.piece, offset = start.offset; p < m_pieces.size(); ++p, offset = 0) {
        const CTextPiece& piece = *m_pieces[p];
        const std::size_t end = piece.FindLineFeed(offset);
        if (end != std::wstring::npos) {
            piece.AppendTo(out, offset, end - offset);
            return end + 1 < piece.size() ? Position{p, end + 1} : Position{p + 1, 0};
        }
        piece.AppendTo(out, offset);
    }
    return {m_pieces.size(), 0};
}

std::size_t CLineText::LineCount() const {
    IndexLines();
    return m_lineStarts.size();
}

std::wstring CLineText::Line(std::size_t n) const {
    std::wstring line;
    // LineCount also builds the index, so it has to run before m_lineStarts is read.
    if (n < LineCount())
        TakeLine(m_lineStarts[n], line);
    return line;
}

std::wstring CLineText::Lines(std::size_t first, std::size_t last) const {
    std::wstring text;
    const std::size_t count = LineCount();
    if (first >= count || last < first)
        return text;
    last = std::min(last, count - 1);
    Position at = m_lineStarts[first];
    for (std::size_t n = first; n <= last; ++n) {
        if (n > first)
            text += L'\n';
        at = TakeLine(at, text);
    }
    return text;
}

std::wstring CLineText::Text() const {
    std::wstring text;
    text.reserve(m_nSize);
    for (const Piece& piece : m_pieces)
        piece->AppendTo(text, 0);
    return text;
}
