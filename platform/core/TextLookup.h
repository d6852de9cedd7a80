#pragma once
// Localised texts for the layers below the localisation file's reader. The reader registers its
// look-up here when it is made; until then, and for identifiers it does not know, the built-in
// string table serves.

#include <string>

using LocalizedTextLookup = std::wstring (*)(int id);

// Installs the look-up (null: the built-in texts only); returns the previous one.
LocalizedTextLookup SetLocalizedTextLookup(LocalizedTextLookup lookup);
// The registered look-up's text for id, or the built-in text; empty when neither has one.
std::wstring LookupLocalizedText(int id);
// The built-in text for id, at most 999 characters; empty when the table has none.
std::wstring LoadBuiltInString(int id);
