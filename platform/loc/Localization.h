#pragma once
// Texts of the user interface by numeric identifier: from the localisation file when it has a
// caption for the identifier, else from the built-in string table.

#include <string>

#include "platform/core/TextLookup.h" // LoadBuiltInString

// The text for id; the empty text when neither source has it. In a caption from the file the
// two characters backslash and n become a line break.
std::wstring LoadLocalizedString(int id);
// Like LoadLocalizedString, but the named attribute of the entry ("Description", "Tooltip" ...),
// its caption when that attribute is empty or missing.
std::wstring LoadLocalizedAttribute(int id, const std::wstring& attributeName);
// A text used as a printf format: the localised text when its conversions (%s, %i, %d ...)
// are those of the built-in text, else the built-in text, so that a changed localisation file
// can never make a format read arguments that are not there.
std::wstring LoadLocalizedFormat(int id);
// The text of a caption that shows a count: the bare text for a count of 0 or less, else the
// text, a blank and the count in round brackets. The user interface puts it on the window.
std::wstring FormatTextWithCount(int id, int count);
