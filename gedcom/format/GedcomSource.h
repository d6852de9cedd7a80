#pragma once
// Where the bytes of a GEDCOM file to be read come from: the file at a path, or bytes that the
// caller already holds in memory (a check that reads many small inputs, and no file between).

#include <optional>
#include <string>
#include <string_view>

namespace GEDCOMParser {

class GedcomSource {
public:
    // The file at path.
    GedcomSource(const std::wstring& path) : m_path(path) {}
    // The bytes as a file would hold them; they must outlive every reading of them.
    static GedcomSource Bytes(std::string_view bytes) {
        GedcomSource source{std::wstring()};
        source.m_bytes = bytes;
        return source;
    }

    bool InMemory() const { return m_bytes.has_value(); }
    const std::wstring& Path() const { return m_path; }
    std::string_view Memory() const { return m_bytes.value_or(std::string_view()); }

private:
    std::wstring m_path;
    std::optional<std::string_view> m_bytes;
};

} // namespace GEDCOMParser
