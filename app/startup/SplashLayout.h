#pragma once
// The splash window's text lines and its fade, without a window: where the version line and the
// hint line stand on the picture at a display scale and resolution, in which font, and the
// opacities the window fades out through.

#include <optional>
#include <string>
#include <utility>
#include <vector>

// One text line of the splash window.
struct CSplashText {
    std::wstring text;
    int x = 0; // top-left corner of the line in window pixels
    int y = 0;
    unsigned colour = 0xFF00008B; // ARGB: opaque dark blue
    std::wstring face = L"Tahoma";
    int size = 40;  // character height in tenths of a millimetre
    int style = -1; // 0 regular, 1 bold, 2 italic, 3 bold italic; -1 from the three flags
    int bold = 0;
    int italic = 0;
    int underline = 0;

    // The style to draw with: the line's own, or the one the flags give.
    int EffectiveStyle() const;
};

// The splash picture's size at a display scale of 1.
constexpr int kSplashPictureWidth = 694;
constexpr int kSplashPictureHeight = 471;
// The splash stays this long before it fades out.
constexpr int kSplashDisplaySeconds = 5;
// The fade: the opacity falls by this much every this many milliseconds.
constexpr int kSplashFadeStep = 30;
constexpr int kSplashFadeIntervalMs = 20;

// A font file for the splash lines, from the localised text 87: the file's name in the program
// folder and, after the last "|", a character height in millimetres.
struct SplashFontFile {
    std::wstring file;
    int size = 40; // tenths of a millimetre
};
// None for an empty text; without "|" the whole text is the file and the size stays 4 mm.
std::optional<SplashFontFile> ParseSplashFontFile(const std::wstring& text);
// The family name a font file is known by until its own is read: the name up to its first ".".
std::wstring FamilyNameFromFileName(const std::wstring& fileName);

// The font of the splash lines.
struct SplashFont {
    std::wstring face = L"Tahoma";
    int size = 40;
    int style = -1;
    int bold = 0;
    int italic = 0;
};
// The font from the text 87 and what adding its file gave: with the file added, its family and
// the style it offers (1 bold, 2 italic, 3 bold italic, 0 regular); otherwise "Tahoma".
SplashFont MakeSplashFont(const std::optional<SplashFontFile>& fontFile, bool fileAdded,
                          const std::wstring& family, int availableStyle);

// A height in tenths of a millimetre in pixels at dpi, truncated.
int SplashTenthMmToPixels(int tenths, int dpi);
// The window's size at the display scale: the picture's size times the scale, truncated.
std::pair<int, int> CalcSplashSize(int pictureWidth, int pictureHeight, double scale);
// The version line and the hint line, for a display scale, the vertical resolution of the
// screen and the picture's height at scale 1.
std::vector<CSplashText> BuildSplashLines(const SplashFont& font, double scale, int dpi, int pictureHeight,
                                          const std::wstring& versionText, const std::wstring& hintText);

// The fade-out: from full opacity, one step at a time, until the window has become transparent.
class CSplashFade {
public:
    int GetOpacity() const { return m_nOpacity; }
    bool IsFinished() const { return m_bFinished; }
    // Lowers the opacity one step; false once it would reach 0 or less (the window then ends).
    bool Step();

private:
    int m_nOpacity = 255;
    bool m_bFinished = false;
};
// The opacities a whole fade shows, in order.
std::vector<int> SplashFadeSequence();
