#include "reports/core/PictureExport.h"

#include <algorithm>
#include <cwctype>
#include <unordered_map>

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
    if (across == 0)
        suffix = L"_" + std::to_wstring(page);
    else
        suffix =
            L"_" + std::to_wstring((page - 1) / across + 1) + L"_" + std::to_wstring((page - 1) % across + 1);
    const std::size_t start = FileNameStart(path);
    const std::size_t dot = path.rfind(L'.');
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
    return w > 0 && h > 0 && w <= kMaxSide && h <= kMaxSide && w * h * 4 <= kMaxBytes;
}

std::vector<std::uint8_t> ReduceToPalette(std::uint8_t* rgb, std::size_t pixels) {
    const auto key = [](const std::uint8_t* p) {
        return static_cast<std::uint32_t>(p[0]) << 16 | static_cast<std::uint32_t>(p[1]) << 8 | p[2];
    };
    std::vector<std::uint8_t> palette;
    std::unordered_map<std::uint32_t, std::uint32_t> mapped;
    for (std::size_t i = 0; i < pixels && mapped.size() <= 256; ++i) {
        if (mapped.emplace(key(rgb + i * 3), 0).second)
            palette.insert(palette.end(), rgb + i * 3, rgb + i * 3 + 3);
    }
    if (mapped.size() <= 256) {
        palette.resize(std::min<std::size_t>(palette.size(), 256 * 3));
        return palette;
    }

    // The cube's steps of 51 and greys between them.
    palette.clear();
    for (int r = 0; r < 6; ++r)
        for (int g = 0; g < 6; ++g)
            for (int b = 0; b < 6; ++b)
                for (int level : {r, g, b})
                    palette.push_back(static_cast<std::uint8_t>(level * 51));
    std::vector<int> greys;
    for (int i = 1; i <= 40; ++i) {
        const int grey = i * 255 / 41;
        greys.push_back(grey);
        palette.insert(palette.end(), 3, static_cast<std::uint8_t>(grey));
    }
    const auto distance = [](const std::uint8_t* p, int r, int g, int b) {
        return (p[0] - r) * (p[0] - r) + (p[1] - g) * (p[1] - g) + (p[2] - b) * (p[2] - b);
    };
    mapped.clear();
    for (std::size_t i = 0; i < pixels; ++i) {
        std::uint8_t* p = rgb + i * 3;
        auto [place, added] = mapped.emplace(key(p), 0);
        if (added) {
            const int r = (p[0] + 25) / 51 * 51, g = (p[1] + 25) / 51 * 51, b = (p[2] + 25) / 51 * 51;
            int best = distance(p, r, g, b);
            place->second = static_cast<std::uint32_t>(r) << 16 | static_cast<std::uint32_t>(g) << 8 |
                            static_cast<std::uint32_t>(b);
            for (int grey : greys) {
                const int d = distance(p, grey, grey, grey);
                if (d < best) {
                    best = d;
                    place->second = static_cast<std::uint32_t>(grey) * 0x010101u;
                }
            }
        }
        p[0] = static_cast<std::uint8_t>(place->second >> 16);
        p[1] = static_cast<std::uint8_t>(place->second >> 8);
        p[2] = static_cast<std::uint8_t>(place->second);
    }
    return palette;
}
