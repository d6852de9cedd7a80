#pragma once
// The about box without its window: where its page lives, how big the page area is, and which
// links leave the box for the web browser.

#include <string>

// The page area's wanted size, packed as width * 1000 + height in pixels at 96 dots per inch.
constexpr int kAboutPageSize = 450350;

struct AboutPageSize {
    int width = 0;  // 0: the dialog's own width stays
    int height = 0; // 0: the dialog's own height stays
};
// The page area for a packed size at a display scale, truncated; a part of 0 stays 0.
AboutPageSize UnpackAboutPageSize(int packed, double scale);

// The about page named by the localised text 10, made absolute against the program folder
// ("\" read as "/"); empty when the text is empty.
std::wstring ResolveAboutPagePath(const std::wstring& text, const std::wstring& programFolder);

// A link that goes to the web browser: an address of http or https. Nothing else on the page
// is followed (no files, no scripts, no other schemes).
bool IsWebLink(const std::wstring& address);
