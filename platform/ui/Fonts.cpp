/*
 * Turns font wishes into wxFont objects and uses them to measure and cut text. The four global
 * fonts are made once by CreateGlobalFonts and reached later through GetGlobalFont, which asks the
 * current user interface run. CreateScaledGlobalFont and CutTextLinesToWidth go through that
 * lookup and have to cope with a null font when no run is current. Sizes in pixels and twips rest
 * on GetScreenDpi, unless CreateFontFromParams gets a context of its own.
 */
#include "platform/ui/Fonts.h"

#include <array>
#include <cmath>
#include <memory>

#include <wx/dc.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/tokenzr.h>

#include "platform/ui/CAngledFont.h"
#include "platform/ui/CWxUserInterface.h"

namespace {

// The high four bits choose the family and win over the pitch: 0x31 is modern although its pitch
// bit says fixed. The pitch counts when no known family is set, so a plain 0x01 gives teletype.
wxFontFamily FamilyOf(int pitchAndFamily) {
    switch (pitchAndFamily & 0xF0) {
    case FONT_FAMILY_ROMAN:
        return wxFONTFAMILY_ROMAN;
    case FONT_FAMILY_SWISS:
        return wxFONTFAMILY_SWISS;
    case FONT_FAMILY_MODERN:
        return wxFONTFAMILY_MODERN;
    case FONT_FAMILY_SCRIPT:
        return wxFONTFAMILY_SCRIPT;
    case FONT_FAMILY_DECORATIVE:
        return wxFONTFAMILY_DECORATIVE;
    default:
        return (pitchAndFamily & 0x03) == FONT_FIXED_PITCH ? wxFONTFAMILY_TELETYPE : wxFONTFAMILY_DEFAULT;
    }
}

} // namespace

int CreateGlobalFonts(std::array<std::unique_ptr<wxFont>, 4>& fonts) {
    for (int index = 0; index < 4; ++index) {
        wxFontInfo info(8);
        // Bit 0 of the index stands for bold and bit 1 for italic, so index 3 is both.
        info.FaceName("Tahoma").Family(wxFONTFAMILY_SWISS).Bold(index == 1 || index == 3).Italic(index >= 2);
        auto font = std::make_unique<wxFont>(info);
        fonts[static_cast<std::size_t>(index)] = font->IsOk() ? std::move(font) : nullptr;
    }
    // 8 points as a character height at the screen's resolution: -11 at 96 dots per inch.
    return static_cast<int>(std::lround(GetScreenDpi().y * 80.0 / 720.0));
}

wxFont* GetGlobalFont(int index) {
    const CUserInterfaceRun* run = CUserInterfaceRun::Current();
    return run ? run->GlobalFont(index) : nullptr;
}

std::unique_ptr<wxFont> CreateScaledGlobalFont(double factor, int index) {
    const wxFont* base = GetGlobalFont(index);
    const CUserInterfaceRun* run = CUserInterfaceRun::Current();
    const int globalHeight = run ? run->GlobalFontHeight() : 0;
    // The height is the divisor below, so a zero must end here.
    if (!base || globalHeight <= 0)
        return nullptr;
    // With a global height of 11 and a factor of 1.5 this is 16 (16.5 truncated), and 8 points
    // become 8 * 16 / 11 = 11.6 points.
    int height = static_cast<int>(globalHeight * factor);
    if (height == 0)
        return nullptr;
    auto font = std::make_unique<wxFont>(*base);
    font->SetFractionalPointSize(base->GetFractionalPointSize() * std::abs(height) / globalHeight);
    return font;
}

std::unique_ptr<CAngledFont> CreateFontFromParams(wxDC* dc, const wxString& face, int points,
                                                  int pitchAndFamily, bool bold, bool italic, bool underline,
                                                  double angle) {
    int dpi = dc ? dc->GetPPI().y : GetScreenDpi().y;
    if (dpi <= 0)
        dpi = 96;
    // The size is a cell height, as the program's layouts expect.
    int height = static_cast<int>(std::lround(points * dpi / 72.0));
    // Height in pixels with width 0 leaves the width to the toolkit. 10 points at 96 dots per inch
    // are 13 pixels; zero or negative points end up as 1.
    wxFontInfo info(wxSize(0, std::max(height, 1)));
    info.FaceName(face).Family(FamilyOf(pitchAndFamily)).Bold(bold).Italic(italic).Underlined(underline);
    // The angle is truncated to tenths of a degree: 12.37 becomes 12.3.
    return std::make_unique<CAngledFont>(info, static_cast<int>(angle * 10) / 10.0);
}

wxSize GetFontCharSize(const wxFont& font) {
    if (!font.IsOk())
        return wxSize(0, 0);
    wxScreenDC dc;
    dc.SetFont(font);
    wxFontMetrics metrics = dc.GetFontMetrics();
    return wxSize(metrics.averageWidth, metrics.height + metrics.descent + metrics.externalLeading);
}

wxSize GetLogFontCharSize(wxFont font) {
    return GetFontCharSize(font);
}

wxSize CutTextLinesToWidth(wxDC* dc, wxString& text, int fontIndex, int limit, int* cut) {
    if (text.empty())
        return wxSize(0, 0);
    std::unique_ptr<wxScreenDC> screen;
    if (!dc) {
        screen = std::make_unique<wxScreenDC>();
        dc = screen.get();
    }
    // The context may be the caller's, so its font is put back at the end.
    const wxFont previous = dc->GetFont();
    if (fontIndex != -1) {
        if (const wxFont* font = GetGlobalFont(fontIndex))
            dc->SetFont(*font);
    }
    // Taken after the font is selected, so that it belongs to the font that measures; at least 1
    // because it is a divisor.
    const int averageWidth = std::max(1, dc->GetFontMetrics().averageWidth);

    wxString work = text;
    if (!work.EndsWith("\n"))
        work += "\n";
    wxString output;
    int widest = 0;
    int height = 0;
    wxStringTokenizer lines(work, "\n", wxTOKEN_RET_EMPTY);
    while (lines.HasMoreTokens()) {
        wxString line = lines.GetNextToken();
        if (!lines.HasMoreTokens() && line.empty())
            break; // the piece after the final line feed
        line.Replace("\r", "");
        if (line.empty()) {
            output += "\n";
            continue;
        }
        // Replace returns the number of tabs it removed: two tabs indent by 48 pixels.
        int indent = 24 * static_cast<int>(line.Replace("\t", ""));
        wxCoord w = 0, h = 0;
        dc->GetTextExtent(line, &w, &h);
        if (limit != -1 && indent + w > limit) {
            // Limit divided by average width, rounded up, less three for the dots: limit 100 and
            // average 6 keep 14 characters. This is an estimate, so the cut line is measured
            // again.
            long keep = (limit + averageWidth - 1) / averageWidth - 3;
            line = line.Left(static_cast<size_t>(std::max(0L, keep))) + "...";
            dc->GetTextExtent(line, &w, &h);
            // Set but not cleared here; the caller starts it at 0.
            if (cut)
                *cut = 1;
        }
        output += line + "\n";
        widest = std::max(widest, indent + w);
        height += h;
    }
    dc->SetFont(previous);
    if (output.length() > 1)
        output.RemoveLast();
    text = output;
    return wxSize(widest, height);
}

wxSize GetScreenDpi() {
    wxScreenDC dc;
    wxSize dpi = dc.GetPPI();
    if (dpi.x <= 0 || dpi.y <= 0)
        dpi = wxSize(96, 96);
    return dpi;
}

int PixelsToTwipsX(int pixels) {
    // There are 1440 twips to an inch, so a pixel is 15 twips at 96 dots per inch; the result is
    // truncated.
    return static_cast<int>(1440.0 / GetScreenDpi().x * pixels);
}

int PixelsToTwipsY(int pixels) {
    return static_cast<int>(1440.0 / GetScreenDpi().y * pixels);
}
