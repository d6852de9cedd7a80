#include "gedcom/export/ExportMediaCopies.h"

#include "gedcom/format/ValueConversions.h"
#include "platform/core/FileSystemPath.h"
#include "platform/core/Utf8.h"

#include <cwctype>
#include <filesystem>
#include <system_error>

namespace GEDCOMParser {

namespace {

namespace fs = std::filesystem;

std::wstring LowerCase(std::wstring text) {
    for (wchar_t& c : text)
        c = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c)));
    return text;
}

std::wstring JoinName(const std::wstring& baseName, const std::wstring& extension) {
    return baseName + L"." + extension;
}

// A base name that is only dots ("", ".", "..") would name the folder or its parent.
bool IsUsableBaseName(const std::wstring& baseName) {
    return baseName.find_first_not_of(L'.') != std::wstring::npos;
}

} // namespace

ExportMediaCopies::ExportMediaCopies(std::wstring folder) : m_strFolder(std::move(folder)) {}

std::wstring ExportMediaCopies::FreeName(const std::wstring& baseName, const std::wstring& extension) {
    std::wstring name = JoinName(baseName, extension);
    for (int n = 2; m_takenNames.count(LowerCase(name)); ++n)
        name = JoinName(baseName + L"_" + std::to_wstring(n), extension);
    m_takenNames.insert(LowerCase(name));
    return name;
}

std::wstring ExportMediaCopies::Copy(const std::wstring& link) {
    if (const auto done = m_copies.find(link); done != m_copies.end())
        return done->second;
    // Links read from other systems may use either separator; only the last part names the file.
    const FilePathParts parts = SplitFilePath(link);
    if (!IsUsableBaseName(parts.baseName))
        return std::wstring();
    std::error_code error;
    const fs::path source = PathFromText(link);
    if (!fs::is_regular_file(source, error))
        return std::wstring();
    const fs::path folder = PathFromText(m_strFolder.empty() ? std::wstring(L".") : m_strFolder);
    const fs::path realFolder = fs::weakly_canonical(folder, error);
    if (error)
        return std::wstring();
    // A file that lies in the export folder already is named as it is there and not copied
    // beside itself under its upper-cased extension ("Foto.png" would gain a "Foto.PNG").
    const fs::path realSource = fs::weakly_canonical(source, error);
    if (!error && realSource.parent_path() == realFolder && fs::is_regular_file(realSource, error)) {
        const std::wstring existing = TextFromPath(realSource.filename());
        m_takenNames.insert(LowerCase(existing));
        m_copies.emplace(link, existing);
        return existing;
    }
    error.clear();
    const std::wstring name = FreeName(parts.baseName, parts.extension);
    const fs::path target = folder / PathFromText(name);
    // The copy must land in the folder itself, not through a link elsewhere.
    const fs::path realTarget = fs::weakly_canonical(target, error);
    if (error || realTarget.parent_path() != realFolder)
        return std::wstring();
    if (fs::exists(realTarget, error) && fs::equivalent(source, realTarget, error)) {
        m_copies.emplace(link, name);
        return name;
    }
    if (!fs::copy_file(source, target, fs::copy_options::overwrite_existing, error) || error)
        return std::wstring();
    m_copies.emplace(link, name);
    return name;
}

} // namespace GEDCOMParser
