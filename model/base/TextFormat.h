#pragma once
// Filling a localised text that holds one "%s" (such as "Sosa-Nr. %s"), without handing a
// text from the localisation file to printf.

#include "platform/text/CLineText.h"

#include <initializer_list>
#include <string>

// The format with its first "%s" replaced by text; "%%" gives "%", everything else stays.
std::wstring FormatWithText(const std::wstring& format, const std::wstring& text);
// Every "%s" of the format takes the next text in turn; "%%" gives "%". A text is never read as
// a format.
std::wstring FormatWithTexts(const std::wstring& format, std::initializer_list<std::wstring> texts);
// The same with a long text in the place of "%s": its pieces are shared, not copied.
CLineText FormatWithLines(const std::wstring& format, const CLineText& text);
// The same, taking the text over: its pieces are not even shared anew.
CLineText FormatWithLines(const std::wstring& format, CLineText&& text);
