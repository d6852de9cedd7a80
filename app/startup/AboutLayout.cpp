/*
 * Works out the about page's size and path and sorts web links from other addresses, all without a
 * window.
 */
#include "app/startup/AboutLayout.h"

#include <algorithm>
#include <cwctype>

#include "platform/files/PathHelpers.h"

AboutPageSize UnpackAboutPageSize(int packed, double scale) {
    if (packed <= 0)
        return AboutPageSize();
    // 450350 at scale 1.5 gives 450 * 1.5 = 675 wide and 350 * 1.5 = 525 high.
    return AboutPageSize{static_cast<int>((packed / 1000) * scale),
                         static_cast<int>((packed % 1000) * scale)};
}

std::wstring ResolveAboutPagePath(const std::wstring& text, const std::wstring& programFolder) {
    if (text.empty())
        return std::wstring();
    std::wstring name = text;
    std::replace(name.begin(), name.end(), L'\\', L'/');
    return JoinPath(name, programFolder);
}

bool IsWebLink(const std::wstring& address) {
    std::wstring scheme;
    for (wchar_t c : address) {
        if (c == L':')
            break;
        scheme += static_cast<wchar_t>(std::towlower(c));
    }
    // Without a colon the loop has copied the whole address, so there is no scheme.
    if (scheme.size() == address.size())
        return false;
    return (scheme == L"http" || scheme == L"https") && address.compare(scheme.size(), 3, L"://") == 0 &&
           address.size() > scheme.size() + 3;
}
