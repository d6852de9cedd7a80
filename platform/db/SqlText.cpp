/*
 * Rewrites Jet column types in table statements and reads simple equality filters without a full
 * SQL parser. For a statement, Lex cuts the text into tokens, StatementScanner walks them once and
 * notes the stretches to replace, and the result is the original text with only those stretches
 * changed. For a filter, FilterParser reads the characters directly and appends a term for each
 * equality it completes. Both work on views of the caller's text, so that text must stay alive and
 * unchanged until the call returns.
 */
#include "platform/db/SqlText.h"

#include <charconv>
#include <cstdint>

namespace {

// Bytes from 0x80 up count as letters, so a UTF-8 name with accents stays one word. The parameter
// is unsigned because such bytes would be negative in a signed char and fail the comparison.
bool IsWordStart(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c >= 0x80;
}
bool IsWordChar(unsigned char c) {
    return IsWordStart(c) || (c >= '0' && c <= '9') || c == '$';
}
bool IsDigit(unsigned char c) {
    return c >= '0' && c <= '9';
}
bool IsSpace(unsigned char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

// Does not consult the C locale, so the result is the same under any language setting.
char FoldAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// begin and end are byte offsets into the statement, end being one past the last byte. Quoted and
// String tokens include their quote characters.
struct Token {
    enum Kind { Word, Quoted, String, Number, Punct };
    Kind kind;
    size_t begin;
    size_t end;
};

// Splits a statement into tokens, skipping blanks and comments; enough of SQL's lexical rules to
// find keywords and names without looking into quoted names and texts.
std::vector<Token> Lex(std::string_view sql) {
    std::vector<Token> tokens;
    size_t i = 0;
    const size_t n = sql.size();
    // Starts on the opening quote and leaves i just past the closing one, or at n when the text
    // ends unclosed. It shares i with the main loop by reference.
    auto skipQuoted = [&](char close) {
        ++i;
        while (i < n) {
            if (sql[i] == close) {
                // Doubled quote characters stand for one inside '...', "..." and `...`.
                if (close != ']' && i + 1 < n && sql[i + 1] == close) {
                    i += 2;
                    continue;
                }
                ++i;
                return;
            }
            ++i;
        }
    };
    while (i < n) {
        unsigned char c = static_cast<unsigned char>(sql[i]);
        if (IsSpace(c)) {
            ++i;
        } else if (c == '-' && i + 1 < n && sql[i + 1] == '-') {
            while (i < n && sql[i] != '\n')
                ++i;
        } else if (c == '/' && i + 1 < n && sql[i + 1] == '*') {
            size_t close = sql.find("*/", i + 2);
            i = close == std::string_view::npos ? n : close + 2;
        } else if (c == '[' || c == '"' || c == '`') {
            size_t begin = i;
            skipQuoted(c == '[' ? ']' : static_cast<char>(c));
            tokens.push_back({Token::Quoted, begin, i});
        } else if (c == '\'') {
            size_t begin = i;
            skipQuoted('\'');
            tokens.push_back({Token::String, begin, i});
        } else if (IsDigit(c) || (c == '.' && i + 1 < n && IsDigit(static_cast<unsigned char>(sql[i + 1])))) {
            // Letters and points belong to the number, so "1.5e3" is one token.
            size_t begin = i;
            while (i < n && (IsWordChar(static_cast<unsigned char>(sql[i])) || sql[i] == '.'))
                ++i;
            tokens.push_back({Token::Number, begin, i});
        } else if (IsWordStart(c)) {
            size_t begin = i;
            while (i < n && IsWordChar(static_cast<unsigned char>(sql[i])))
                ++i;
            tokens.push_back({Token::Word, begin, i});
        } else {
            // Any other byte is a token of its own, which is why IsPunct can compare a single
            // character.
            tokens.push_back({Token::Punct, i, i + 1});
            ++i;
        }
    }
    return tokens;
}

// text is a view of a literal in the table of MapJetTypeName, which lives as long as the program.
struct Replacement {
    size_t begin;
    size_t end;
    std::string_view text;
};

// Looks ahead by token index without checking the count first: IsWord, IsPunct and IsKind answer
// false past the last token, so a statement that breaks off early is harmless. Text has no such
// check and may be called only after one of them said yes.
class StatementScanner {
public:
    explicit StatementScanner(std::string_view sql) : m_sql(sql), m_tokens(Lex(sql)) {}

    // "CREATE TABLE t (a STRING(10), b LONG)" notes two replacements and comes out as "CREATE
    // TABLE t (a TEXT, b INTEGER)". A statement of neither form notes none and is copied whole.
    std::string Rewrite() {
        size_t i = 0;
        if (IsWord(i, "CREATE")) {
            ++i;
            if (IsWord(i, "TEMP") || IsWord(i, "TEMPORARY"))
                ++i;
            if (!IsWord(i, "TABLE"))
                return std::string(m_sql);
            ++i;
            if (IsWord(i, "IF") && IsWord(i + 1, "NOT") && IsWord(i + 2, "EXISTS"))
                i += 3;
            i = SkipQualifiedName(i);
            if (IsPunct(i, '('))
                MapColumnList(i + 1);
        } else if (IsWord(i, "ALTER") && IsWord(i + 1, "TABLE")) {
            i = SkipQualifiedName(i + 2);
            if (IsWord(i, "ADD")) {
                ++i;
                if (IsWord(i, "COLUMN"))
                    ++i;
                // i stands on the column's name here, so its type is the next token.
                MapColumnType(i + 1);
            }
        }
        // The replacements were noted from left to right and do not overlap, so one pass can copy
        // the gap before each and then its new text. Out of order, r.begin - pos would wrap
        // around.
        std::string out;
        out.reserve(m_sql.size());
        size_t pos = 0;
        for (const Replacement& r : m_replacements) {
            out.append(m_sql.substr(pos, r.begin - pos));
            out.append(r.text);
            pos = r.end;
        }
        out.append(m_sql.substr(pos));
        return out;
    }

private:
    std::string_view Text(size_t i) const {
        return m_sql.substr(m_tokens[i].begin, m_tokens[i].end - m_tokens[i].begin);
    }
    bool IsWord(size_t i, std::string_view word) const {
        return i < m_tokens.size() && m_tokens[i].kind == Token::Word && EqualsNoCase(Text(i), word);
    }
    bool IsPunct(size_t i, char c) const {
        return i < m_tokens.size() && m_tokens[i].kind == Token::Punct && m_sql[m_tokens[i].begin] == c;
    }
    bool IsKind(size_t i, Token::Kind kind) const { return i < m_tokens.size() && m_tokens[i].kind == kind; }

    // Steps over one token for "t" and three for "main.t"; quoted names are single tokens as well.
    size_t SkipQualifiedName(size_t i) const {
        ++i;
        if (IsPunct(i, '.'))
            i += 2;
        return i;
    }

    // Column definitions from just after the opening parenthesis to the closing one.
    void MapColumnList(size_t i) {
        while (i < m_tokens.size() && !IsPunct(i, ')')) {
            // A table constraint has no column type. Without this test the name in "CONSTRAINT
            // long CHECK (...)" would be taken for one. A column called [Check] is a Quoted token
            // and still counts as a column.
            bool constraint = IsWord(i, "CONSTRAINT") || IsWord(i, "PRIMARY") || IsWord(i, "UNIQUE") ||
                              IsWord(i, "CHECK") || IsWord(i, "FOREIGN");
            if (!constraint)
                MapColumnType(i + 1);
            // Moves to the comma that ends this definition. Commas inside parentheses, as in
            // "DECIMAL(10,2)", are passed over because depth is 1 there, and a closing parenthesis
            // at depth 0 ends the whole list.
            int depth = 0;
            for (; i < m_tokens.size(); ++i) {
                if (IsPunct(i, '('))
                    ++depth;
                else if (IsPunct(i, ')') && depth-- == 0)
                    return;
                else if (IsPunct(i, ',') && depth == 0)
                    break;
            }
            ++i;
        }
    }

    // The type of a column definition, at token i (after the column's name), with its size.
    void MapColumnType(size_t i) {
        // A column may have no type, in which case a comma, a parenthesis or nothing follows its
        // name.
        if (!IsKind(i, Token::Word))
            return;
        std::string_view mapped = MapJetTypeName(Text(i));
        if (mapped.empty())
            return;
        // The size goes away with the type name only when it is complete, as in "(255)" or
        // "(10,2)"; otherwise just the name is replaced.
        size_t end = m_tokens[i].end;
        if (IsPunct(i + 1, '(') && IsKind(i + 2, Token::Number)) {
            if (IsPunct(i + 3, ')'))
                end = m_tokens[i + 3].end;
            else if (IsPunct(i + 3, ',') && IsKind(i + 4, Token::Number) && IsPunct(i + 5, ')'))
                end = m_tokens[i + 5].end;
        }
        m_replacements.push_back({m_tokens[i].begin, end, mapped});
    }

    std::string_view m_sql;
    std::vector<Token> m_tokens;
    std::vector<Replacement> m_replacements;
};

// Recursive-descent reader of the filter grammar described in the header.
class FilterParser {
public:
    FilterParser(std::string_view text, std::vector<FilterTerm>& terms) : m_text(text), m_terms(terms) {}

    // Success needs the whole text to be used up: "[id]=1 OR [id]=2" reads one term, stops at OR
    // and fails.
    bool Parse() {
        SkipSpace();
        if (m_pos == m_text.size())
            return true;
        if (!ParseConjunction(0))
            return false;
        SkipSpace();
        return m_pos == m_text.size();
    }

private:
    // Bounds the mutual recursion of ParseConjunction and ParseOperand, so a long run of "("
    // cannot exhaust the stack. Sixteen levels are accepted, a seventeenth is refused.
    static constexpr int kMaxNesting = 16;

    void SkipSpace() {
        while (m_pos < m_text.size() && IsSpace(static_cast<unsigned char>(m_text[m_pos])))
            ++m_pos;
    }
    bool Peek(char c) const { return m_pos < m_text.size() && m_text[m_pos] == c; }

    bool ParseConjunction(int nesting) {
        if (!ParseOperand(nesting))
            return false;
        for (;;) {
            size_t save = m_pos;
            SkipSpace();
            // AND must end at a word boundary, so "ANDY" is not read as a joiner. Without an AND
            // the position goes back to the end of the last operand, and the caller decides
            // whether what follows is allowed.
            if (m_pos + 3 <= m_text.size() && EqualsNoCase(m_text.substr(m_pos, 3), "AND") &&
                (m_pos + 3 == m_text.size() || !IsWordChar(static_cast<unsigned char>(m_text[m_pos + 3])))) {
                m_pos += 3;
                if (!ParseOperand(nesting))
                    return false;
            } else {
                m_pos = save;
                return true;
            }
        }
    }

    // Since AND is the only joiner, parentheses do not change the meaning, and the terms form one
    // flat list in the order of the text.
    bool ParseOperand(int nesting) {
        SkipSpace();
        if (Peek('(')) {
            if (nesting >= kMaxNesting)
                return false;
            ++m_pos;
            if (!ParseConjunction(nesting + 1))
                return false;
            SkipSpace();
            if (!Peek(')'))
                return false;
            ++m_pos;
            return true;
        }
        FilterTerm term;
        if (!ParseColumn(term.column))
            return false;
        SkipSpace();
        if (!Peek('='))
            return false;
        ++m_pos;
        SkipSpace();
        if (!ParseValue(term.value))
            return false;
        m_terms.push_back(std::move(term));
        return true;
    }

    bool ParseColumn(std::string& column) {
        if (Peek('[')) {
            // Brackets know no doubling: the first ']' ends the name, as in Lex.
            size_t close = m_text.find(']', m_pos + 1);
            if (close == std::string_view::npos)
                return false;
            column.assign(m_text.substr(m_pos + 1, close - m_pos - 1));
            m_pos = close + 1;
            return !column.empty();
        }
        if (Peek('"'))
            return ParseQuoted('"', column) && !column.empty();
        size_t begin = m_pos;
        if (m_pos < m_text.size() && IsWordStart(static_cast<unsigned char>(m_text[m_pos]))) {
            while (m_pos < m_text.size() && IsWordChar(static_cast<unsigned char>(m_text[m_pos])))
                ++m_pos;
        }
        column.assign(m_text.substr(begin, m_pos - begin));
        return !column.empty();
    }

    // Expects the position on the opening quote. 'it''s' gives it's; a text that ends before the
    // closing quote gives false.
    bool ParseQuoted(char quote, std::string& out) {
        ++m_pos;
        out.clear();
        while (m_pos < m_text.size()) {
            char c = m_text[m_pos++];
            if (c != quote) {
                out += c;
            } else if (Peek(quote)) {
                out += quote;
                ++m_pos;
            } else {
                return true;
            }
        }
        return false;
    }

    bool ParseValue(CFieldValue& value) {
        if (Peek('\'')) {
            std::string text;
            if (!ParseQuoted('\'', text))
                return false;
            value.SetText(text);
            return true;
        }
        size_t begin = m_pos;
        if (Peek('+') || Peek('-'))
            ++m_pos;
        bool digits = false, real = false;
        while (m_pos < m_text.size()) {
            // Looking back one character stays in range, because ParseOperand has already read an
            // '=' before the value.
            char c = m_text[m_pos];
            if (IsDigit(static_cast<unsigned char>(c))) {
                digits = true;
            } else if (c == '.' || c == 'e' || c == 'E' ||
                       ((c == '+' || c == '-') && (m_text[m_pos - 1] == 'e' || m_text[m_pos - 1] == 'E'))) {
                real = true;
            } else {
                break;
            }
            ++m_pos;
        }
        // Refuses a lone sign and a number that runs into a word, such as "12abc".
        if (!digits || (m_pos < m_text.size() && IsWordChar(static_cast<unsigned char>(m_text[m_pos]))))
            return false;
        std::string_view number = m_text.substr(begin, m_pos - begin);
        // std::from_chars accepts a leading minus but no plus.
        if (!number.empty() && number.front() == '+')
            number.remove_prefix(1);
        const char* first = number.data();
        const char* last = first + number.size();
        // A whole number beyond 64 bits falls through and is kept as a real: 9223372036854775808
        // is one above the largest that fits.
        if (!real) {
            std::int64_t n = 0;
            auto [end, ec] = std::from_chars(first, last, n);
            if (ec == std::errc() && end == last) {
                value.SetInt(n);
                return true;
            }
        }
        double d = 0;
        auto [end, ec] = std::from_chars(first, last, d);
        // The loop above lets "1.2.3" and "1e" through; here they fail because the conversion
        // stops before their end.
        if (ec != std::errc() || end != last)
            return false;
        value.SetReal(d);
        return true;
    }

    std::string_view m_text;
    // Filled while parsing, so a failed Parse can leave terms behind.
    std::vector<FilterTerm>& m_terms;
    size_t m_pos = 0;
};

} // namespace

std::string_view MapJetTypeName(std::string_view jetType) {
    static constexpr std::string_view kMap[][2] = {
        {"STRING", "TEXT"},     {"TEXT", "TEXT"},    {"MEMO", "TEXT"},       {"DATETIME", "TEXT"},
        {"INTEGER", "INTEGER"}, {"LONG", "INTEGER"}, {"COUNTER", "INTEGER"}, {"BIT", "INTEGER"},
        {"YESNO", "INTEGER"},   {"DOUBLE", "REAL"},  {"SINGLE", "REAL"},
    };
    for (const auto& entry : kMap) {
        if (EqualsNoCase(jetType, entry[0]))
            return entry[1];
    }
    return {};
}

std::string MapJetTypes(std::string_view sql) {
    return StatementScanner(sql).Rewrite();
}

// The name a"b becomes "a""b".
std::string QuoteIdentifier(std::string_view name) {
    std::string out;
    out.reserve(name.size() + 2);
    out += '"';
    for (char c : name) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
    return out;
}

// Letters outside ASCII must match byte for byte, so "É" and "é" differ.
bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (FoldAscii(a[i]) != FoldAscii(b[i]))
            return false;
    }
    return true;
}

// Clears the terms on failure too: "[id]=3 AND" has already stored a term when it fails, and the
// caller must not act on half a filter.
bool ParseFilter(std::string_view filter, std::vector<FilterTerm>& terms) {
    terms.clear();
    if (!FilterParser(filter, terms).Parse()) {
        terms.clear();
        return false;
    }
    return true;
}
