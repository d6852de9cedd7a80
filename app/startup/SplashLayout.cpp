/*
 * Works out the splash's font, text positions and fade values by plain arithmetic. The parsed font
 * text passes through MakeSplashFont into BuildSplashLines, which scales positions measured on the
 * unscaled picture but takes text heights from the dpi.
 */
#include "app/startup/SplashLayout.h"

#include <algorithm>

#include "platform/text/TextHelpers.h"

int CSplashText::EffectiveStyle() const {
    if (style != -1)
        return style;
    // Both flags set give 1 | 2 = 3, the value for bold italic.
    return (bold ? 1 : 0) | (italic ? 2 : 0);
}

std::optional<SplashFontFile> ParseSplashFontFile(const std::wstring& text) {
    if (text.empty())
        return std::nullopt;
    SplashFontFile fontFile;
    const std::size_t bar = text.rfind(L'|');
    if (bar == std::wstring::npos) {
        fontFile.file = text;
        return fontFile;
    }
    fontFile.file = text.substr(0, bar);
    // Millimetres become tenths: a height of 5 is stored as 50.
    fontFile.size = ReadLeadingInt(std::wstring_view(text).substr(bar + 1)) * 10;
    return fontFile;
}

std::wstring FamilyNameFromFileName(const std::wstring& fileName) {
    // Without a dot the whole name is returned; "a.b.ttf" gives "a".
    return fileName.substr(0, fileName.find(L'.'));
}

SplashFont MakeSplashFont(const std::optional<SplashFontFile>& fontFile, bool fileAdded,
                          const std::wstring& family, int availableStyle) {
    SplashFont font;
    if (!fontFile)
        return font;
    // The size applies even when the file could not be added; face and style then keep their
    // defaults.
    font.size = fontFile->size;
    if (!fileAdded)
        return font;
    font.face = family;
    font.style = availableStyle;
    font.bold = availableStyle == 1 || availableStyle == 3 ? 1 : 0;
    font.italic = availableStyle == 2 || availableStyle == 3 ? 1 : 0;
    return font;
}

int SplashTenthMmToPixels(int tenths, int dpi) {
    // Multiplied in 64 bits so that the product cannot overflow an int. For 40 tenths at 96 dpi,
    // 3840 / 254 gives 15.
    return static_cast<int>(static_cast<long long>(dpi) * tenths / 254);
}

std::pair<int, int> CalcSplashSize(int pictureWidth, int pictureHeight, double scale) {
    if (scale == 1.0)
        return {pictureWidth, pictureHeight};
    // A picture of 694 by 471 at scale 1.5 becomes 1041 by 706.
    return {static_cast<int>(pictureWidth * scale), static_cast<int>(pictureHeight * scale)};
}

std::vector<CSplashText> BuildSplashLines(const SplashFont& font, double scale, int dpi, int pictureHeight,
                                          const std::wstring& versionText, const std::wstring& hintText) {
    auto line = [&font](const std::wstring& text, int size) {
        CSplashText result;
        result.text = text;
        result.face = font.face;
        result.size = size;
        result.style = font.style;
        result.bold = font.bold;
        result.italic = font.italic;
        return result;
    };
    std::vector<CSplashText> lines;
    const int h = SplashTenthMmToPixels(font.size, dpi);
    const double g = 2 * scale;
    CSplashText version = line(versionText, font.size);
    version.x = static_cast<int>(318 * scale);
    // Sets the line's top so that its foot ends two scaled pixels above 159. At scale 1 with h =
    // 15, y is 142.
    version.y = static_cast<int>(159 * scale - h - g);
    lines.push_back(version);

    // The hint sits in the band at the picture's foot, or above the window's lower edge when the
    // band would reach below it.
    const int hintSize = static_cast<int>(0.8 * font.size);
    const int h2 = SplashTenthMmToPixels(hintSize, dpi);
    CSplashText hint = line(hintText, hintSize);
    hint.x = static_cast<int>(50 * scale);
    // The band starts at 369 and is 36 high. At scale 1, 96 dpi and a font size of 40, the hint's
    // size is 32 and h2 is 12, so centring gives 381, well above the lower limit of 459.
    hint.y = static_cast<int>(std::min((36 * scale - h2) / 2 + 369 * scale, scale * pictureHeight - h2));
    lines.push_back(hint);
    return lines;
}

bool CSplashFade::Step() {
    if (m_bFinished)
        return false;
    // From 255 the values run 225, 195 and so on down to 15; the ninth step gives -15, which is
    // set to 0 and ends the fade.
    m_nOpacity -= kSplashFadeStep;
    if (m_nOpacity <= 0) {
        m_nOpacity = 0;
        m_bFinished = true;
        return false;
    }
    return true;
}

std::vector<int> SplashFadeSequence() {
    std::vector<int> sequence;
    CSplashFade fade;
    // Collects eight values, 225 to 15. The starting 255 and the final 0 are left out, since the
    // loop stores a value only after a successful step.
    while (fade.Step())
        sequence.push_back(fade.GetOpacity());
    return sequence;
}
