#pragma once
// The value of one field of a row: NULL, a whole number, a real number or a UTF-8 text.

#include <cstdint>
#include <string>
#include <string_view>

class CFieldValue {
public:
    enum class Kind { Null, Integer, Real, Text };

    CFieldValue() = default;
    static CFieldValue Int(std::int64_t value);
    static CFieldValue Real(double value);
    static CFieldValue Text(std::string_view utf8);

    Kind GetKind() const { return m_kind; }
    bool IsNull() const { return m_kind == Kind::Null; }
    std::int64_t GetInt() const { return m_nInt; }
    double GetReal() const { return m_dReal; }
    const std::string& GetText() const { return m_strText; }

    // Setters keep the text's storage, so that a value reused row after row does not allocate.
    void SetNull() { m_kind = Kind::Null; }
    void SetInt(std::int64_t value) { m_kind = Kind::Integer, m_nInt = value; }
    void SetReal(double value) { m_kind = Kind::Real, m_dReal = value; }
    void SetText(std::string_view utf8) { m_kind = Kind::Text, m_strText.assign(utf8); }
    // Makes the value a text and hands out its storage, for the caller to write the text into.
    std::string& TextToFill() {
        m_kind = Kind::Text;
        return m_strText;
    }

    bool operator==(const CFieldValue& other) const;

private:
    Kind m_kind = Kind::Null;
    std::int64_t m_nInt = 0;
    double m_dReal = 0;
    std::string m_strText;
};
