/*
 * Asks fontconfig for a font file's first face and turns the answer into a family name and two
 * style flags, failing when the face names no family.
 */
#include "app/startup/FontFileInfo.h"

// fcfreetype.h needs the declarations of fontconfig.h first.
// clang-format off
#include <fontconfig/fontconfig.h>
#include <fontconfig/fcfreetype.h>
// clang-format on

#include "platform/core/Utf8.h"

bool ReadFontFileInfo(const std::wstring& path, FontFileInfo& info) {
    const std::string file = ToUtf8(path);
    int count = 0;
    FcPattern* pattern = FcFreeTypeQuery(reinterpret_cast<const FcChar8*>(file.c_str()), 0, nullptr, &count);
    if (!pattern)
        return false;
    FcChar8* family = nullptr;
    int weight = FC_WEIGHT_REGULAR;
    int slant = FC_SLANT_ROMAN;
    const bool found = FcPatternGetString(pattern, FC_FAMILY, 0, &family) == FcResultMatch && family;
    // Copied here because the string belongs to the pattern, which is destroyed below.
    if (found)
        info.family = FromUtf8(reinterpret_cast<const char*>(family));
    // A missing weight or slant keeps the regular, upright default set above.
    FcPatternGetInteger(pattern, FC_WEIGHT, 0, &weight);
    FcPatternGetInteger(pattern, FC_SLANT, 0, &slant);
    info.bold = weight >= FC_WEIGHT_BOLD;
    // Oblique faces count as italic too.
    info.italic = slant != FC_SLANT_ROMAN;
    FcPatternDestroy(pattern);
    return found;
}
