#pragma once
// The program's four global fonts ("Tahoma" 8 point: normal, bold, italic, bold italic; the
// system substitutes the face when it is missing), fonts made on demand, character sizes,
// cutting multi-line texts to a width, and the screen's resolution for twips conversions.

#include <wx/font.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

#include <array>
#include <memory>

class wxDC;
class CAngledFont;

// Pitch and family values of the font parameters.
enum : int {
    FONT_VARIABLE_PITCH = 0x02,
    FONT_FIXED_PITCH = 0x01,
    FONT_FAMILY_ROMAN = 0x10,
    FONT_FAMILY_SWISS = 0x20,
    FONT_FAMILY_MODERN = 0x30,
    FONT_FAMILY_SCRIPT = 0x40,
    FONT_FAMILY_DECORATIVE = 0x50
};

// Makes the four global fonts into fonts (a font the toolkit cannot make stays null) and returns
// their character height in pixels; the user interface's run (CWxUserInterface.h) keeps them.
int CreateGlobalFonts(std::array<std::unique_ptr<wxFont>, 4>& fonts);
// The font of the index (1 bold, 2 italic, 3 bold italic, anything else normal), not owned;
// null while no user interface runs.
wxFont* GetGlobalFont(int index);
// A copy of the global font of the index with its height multiplied by factor (truncated); null
// when that height is 0 or the global fonts do not exist.
std::unique_ptr<wxFont> CreateScaledGlobalFont(double factor, int index);
// A new font of face and size in points (its cell height at the context's resolution; the
// screen's without a context), with the pitch and family bits, bold, italic, underline and the
// angle texts are drawn at.
std::unique_ptr<CAngledFont> CreateFontFromParams(wxDC* dc, const wxString& face, int points,
                                                  int pitchAndFamily, bool bold, bool italic, bool underline,
                                                  double angle);

// Average character width and line height (height plus descent plus external leading) of the
// font on the screen; (0, 0) for a font that is not valid.
wxSize GetFontCharSize(const wxFont& font);
wxSize GetLogFontCharSize(wxFont font);

// Measures a multi-line text line by line (CR removed, a tab counts 24 pixels of indentation and is
// removed) and cuts each line that is wider than limit (-1 for none) to fit, appending "..." and
// setting *cut to 1. The text is rewritten with the cut lines. fontIndex -1 keeps the context's
// font. Returns the widest line's width and the height of the non-empty lines.
wxSize CutTextLinesToWidth(wxDC* dc, wxString& text, int fontIndex, int limit, int* cut);

// The screen's horizontal and vertical dots per inch.
wxSize GetScreenDpi();
int PixelsToTwipsX(int pixels);
int PixelsToTwipsY(int pixels);
