/*
 * Works out the export's file names, formats and size limit from plain strings and numbers,
 * without touching a file or device. Naming and format detection share one rule for where the file
 * name starts, so they agree on what counts as an extension.
 */
#include "reports/core/PictureExport.h"

#include <algorithm>
#include <cwctype>

namespace {

std::size_t FileNameStart(const std::wstring& path) {
    const std::size_t slash = path.find_last_of(L"/\\");
    return slash == std::wstring::npos ? 0 : slash + 1;
}

} // namespace

std::wstring PicturePageFileName(const std::wstring& path, int page, int pages, int across) {
    if (pages <= 1)
        return path;
    std::wstring suffix;
    // Pages count from 1 but the division needs 0: with across 3, page 5 gives 4 / 3 + 1 and 4 % 3
    // + 1, so "_2_2".
    if (across == 0)
        suffix = L"_" + std::to_wstring(page);
    else
        suffix =
            L"_" + std::to_wstring((page - 1) / across + 1) + L"_" + std::to_wstring((page - 1) % across + 1);
    const std::size_t start = FileNameStart(path);
    const std::size_t dot = path.rfind(L'.');
    // A last dot before start belongs to a folder: page 2 of "a.b/tree" becomes "a.b/tree_2".
    if (dot == std::wstring::npos || dot < start)
        return path + suffix;
    return path.substr(0, dot) + suffix + path.substr(dot);
}

PictureFormat PictureFormatOfFile(const std::wstring& path) {
    const std::size_t start = FileNameStart(path);
    const std::size_t dot = path.rfind(L'.');
    if (dot == std::wstring::npos || dot < start)
        return PictureFormat::None;
    std::wstring ext = path.substr(dot + 1);
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](wchar_t c) { return static_cast<wchar_t>(std::towlower(c)); });
    if (ext == L"png")
        return PictureFormat::Png;
    if (ext == L"bmp")
        return PictureFormat::Bmp;
    if (ext == L"jpg" || ext == L"jpeg")
        return PictureFormat::Jpeg;
    if (ext == L"gif")
        return PictureFormat::Gif;
    if (ext == L"tif" || ext == L"tiff")
        return PictureFormat::Tiff;
    return PictureFormat::None;
}

bool IsPictureSizeAllowed(long long w, long long h) {
    constexpr long long kMaxSide = 32767;
    constexpr long long kMaxBytes = 512LL * 1024 * 1024;
    // The sides are tested first, so the product cannot overflow. The byte limit is the tighter
    // one for large squares: 11585 x 11585 passes, 11586 x 11586 does not.
    return w > 0 && h > 0 && w <= kMaxSide && h <= kMaxSide && w * h * 4 <= kMaxBytes;
}
