#pragma once
// Filling a localised text that holds one "%s" (such as "Sosa-Nr. %s"), without handing a
// text from the localisation file to printf.

#include "platform/text/CLineText.h"

#include <string>

// The format with its first "%s" replaced by text; "%%" gives "%", everything else stays.
std::wstring FormatWithText(const std::wstring& format, const std::wstring& text);
// The same with a long text in the place of "%s": its pieces are shared, not copied.
CLineText FormatWithLines(const std::wstring& format, const CLineText& text);
