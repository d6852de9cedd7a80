/*
 * Forwards text identifiers to the localisation functions, one for localised texts and one for
 * built-in texts.
 */
#include "gedcom/log/GedcomTexts.h"

#include "platform/core/TextLookup.h"
#include "platform/loc/Localization.h"

namespace GEDCOMParser {

std::wstring BuiltInGedcomText(int id) {
    return LoadBuiltInString(id);
}

std::wstring LoadGedcomText(int id) {
    return LoadLocalizedString(id);
}

} // namespace GEDCOMParser
