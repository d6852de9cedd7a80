#pragma once
// The date-check options kept in the settings file's element DATE. The values themselves are
// the family model's plain DateCheckOptions, which the date check reads.

#include <string>

#include "model/settings/DateCheckOptions.h"

class XMLNode;

class CDateControlOptions : public DateCheckOptions {
public:
    // Built-in limits, then the localised defaults (texts 7042, 7044, 7045, 7046).
    CDateControlOptions();

    // Reads the element DATE under root. A missing value, and a limit that is no whole number
    // in its range, keeps the current value.
    bool Load(const XMLNode& root);
    // Rewrites the element DATE under root with every value.
    bool Save(XMLNode& root) const;

    // Takes a pair of limits from a text "men|women": an empty text changes nothing, a text
    // without "|" only the men's value, an empty side keeps that side. Values outside the
    // limit's range are not taken.
    static void ApplyDefaultPair(const std::wstring& text, int (&pair)[2], bool isMaximum);
};
