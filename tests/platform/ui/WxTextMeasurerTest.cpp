// The toolkit's text measurer: a large batch, shared out over several threads that each measure
// with Pango objects of their own, gives every text the extent it has when measured alone.

#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ui/CWxTextMeasurer.h"
#include "platform/ui/CWxDrawingSurface.h"

namespace {

// Texts of many scripts and shapes: kerning pairs, accents and combining marks, right-to-left
// and East Asian scripts, characters no font of the face has, tabs and line feeds, repeats, the
// empty text and a null character.
std::vector<std::wstring> VariedTexts(std::size_t count) {
    const std::wstring pieces[] = {
        L"Anna Maria",  L"AVATAR To Wa", L"Øster Ærø",   L"Ñúñez-Göbel", L"e\u0301e\u0300\u0323",
        L"Иванова",     L"Παπαδόπουλος", L"\u05E9\u05DC\u05D5\u05DD",    L"\u0639\u0644\u064A",
        L"\u738B\u5C0F\u660E", L"\U0001F600 \U0001F333", L"a\tb",        L"*1857, \u2020about 1901",
        L"fi ffl",      L"Sosa no. 1024",
    };
    const std::wstring odd[] = {L"", std::wstring(L"a\0b", 3), L"two\nlines"};
    std::vector<std::wstring> texts;
    texts.reserve(count);
    for (std::size_t i = 0; texts.size() < count; ++i) {
        const std::wstring& a = pieces[i % std::size(pieces)];
        const std::wstring& b = pieces[(i / std::size(pieces)) % std::size(pieces)];
        texts.push_back(a + L" " + std::to_wstring(i % 997) + L" " + b);
        if (i % 500 == 0)
            texts.push_back(odd[(i / 500) % std::size(odd)]);
        if (i % 7 == 0)
            texts.push_back(texts[i / 2]); // a repeat
    }
    texts.resize(count);
    return texts;
}

TEST(WxTextMeasurer, ABatchOnSeveralThreadsMeasuresEachTextAsAlone) {
    const CWxTextMeasurer& measurer = GetWxTextMeasurer();
    const std::vector<std::wstring> texts = VariedTexts(12000);
    const std::vector<std::wstring_view> views(texts.begin(), texts.end());
    struct Case {
        const wchar_t* face;
        int pixelHeight;
        bool bold, italic;
        int dpi;
    };
    const Case cases[] = {
        {L"Tahoma", 11, true, false, 96}, {L"Tahoma", 11, false, false, 96}, {L"Tahoma", 1, true, true, 96},
        {L"DejaVu Serif", 50, false, true, 300}, {L"", 16, false, false, 144},
    };
    for (const Case& c : cases) {
        gfx::FontSpec font;
        font.face = c.face;
        font.pixelHeight = c.pixelHeight;
        font.bold = c.bold;
        font.italic = c.italic;
        std::vector<gfx::Size> batch(views.size());
        measurer.GetTextExtents(font, c.dpi, views, batch);
        int differ = 0;
        for (std::size_t i = 0; i < views.size(); ++i)
            if (batch[i] != measurer.GetTextExtent(font, c.dpi, views[i]) && ++differ <= 5)
                ADD_FAILURE() << c.face << " " << c.pixelHeight << ": text " << i << " measured "
                              << batch[i].cx << " x " << batch[i].cy << " in the batch";
        EXPECT_EQ(differ, 0) << c.face;
    }
}

} // namespace
