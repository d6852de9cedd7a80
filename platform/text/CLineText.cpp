#include "platform/text/CLineText.h"

#include <algorithm>

void CLineText::Append(std::wstring text) {
    if (!text.empty())
        Append(std::make_shared<const std::wstring>(std::move(text)));
}

void CLineText::Append(Piece piece) {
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

void CLineText::IndexLines() const {
    if (m_bIndexed)
        return;
    m_lineStarts.clear();
    if (m_nSize > 0)
        m_lineStarts.push_back({});
    for (std::size_t p = 0; p < m_pieces.size(); ++p) {
        const std::wstring& piece = *m_pieces[p];
        for (std::size_t at = piece.find(L'\n'); at != std::wstring::npos; at = piece.find(L'\n', at + 1))
            m_lineStarts.push_back(at + 1 < piece.size() ? Position{p, at + 1} : Position{p + 1, 0});
    }
    m_bIndexed = true;
}

CLineText::Position CLineText::TakeLine(Position start, std::wstring& out) const {
    for (std::size_t p = start.piece, offset = start.offset; p < m_pieces.size(); ++p, offset = 0) {
        const std::wstring& piece = *m_pieces[p];
        const std::size_t end = piece.find(L'\n', offset);
        if (end != std::wstring::npos) {
            out.append(piece, offset, end - offset);
            return end + 1 < piece.size() ? Position{p, end + 1} : Position{p + 1, 0};
        }
        out.append(piece, offset, std::wstring::npos);
    }
    return {m_pieces.size(), 0};
}

std::size_t CLineText::LineCount() const {
    IndexLines();
    return m_lineStarts.size();
}

std::wstring CLineText::Line(std::size_t n) const {
    std::wstring line;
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
        text += *piece;
    return text;
}
