#pragma once
// Pieces of the RTF files that the reports and charts export. Every text is written as 7-bit RTF:
// backslash and braces escaped, the characters of the Windows-1252 code page above 127 as \'hh,
// every other character as a Unicode escape with a "?" as the stand-in for readers without
// Unicode (characters beyond the 16-bit range as a surrogate pair). No character is dropped, and
// no text can smuggle a control word into the document.

#include <string>
#include <string_view>

#include "platform/graphics/FontSpec.h"
#include "platform/graphics/IDrawingSurface.h"

// 'r' for 2 (right), 'c' for 6 (centred), 'l' for anything else.
char RtfAlignChar(int align);
// text escaped for RTF; line feeds stay line feeds.
std::wstring RtfEscapeText(std::wstring_view text);
// Appends text escaped for RTF.
void AppendRtfText(std::wstring_view text, std::wstring& out);
// A run of text in a text style: "{\f<font + 1>\fs<points x 2>\cf<colour + 2>\q<align>{" with \b, \i,
// \ul, the text (a line feed becomes "\par ") and "}}".
std::wstring FormatRtfRun(std::wstring_view text, int fontStyle, int points, int colourStyle, int bold,
                          int italic, int underline, int align);
// One font-table entry: "{\f<index>\f<family>\fcharset0 <face>;}".
std::wstring FormatRtfFontEntry(int index, const gfx::FontSpec& font);
// The colour-table entry "\red<r>\green<g>\blue<b>;" of a colour given as 0x00BBGGRR.
std::wstring FormatRtfColor(int colorRef);
// Turns a document built as wide text into its bytes; characters above 127 that a piece left
// unescaped are escaped as in RtfEscapeText, so the file is 7-bit whatever a part holds.
std::string RtfToBytes(std::wstring_view document);

// A picture as an RTF picture group: a Windows metafile around a 24-bit device-independent bitmap
// of the pixels, written in hexadecimal, then "}\par ". Empty for no pixels or a picture whose
// size the metafile's fields cannot hold.
std::wstring PixelsToRtfPicture(const gfx::PixelImage& pixels);
// The picture header numbers of a picture of w x h pixels: hundredths of a millimetre and twips.
struct RtfPictureSize {
    int picw = 0;
    int pich = 0;
    int picwgoal = 0;
    int pichgoal = 0;
};
RtfPictureSize RtfPictureSizeOf(int w, int h);
