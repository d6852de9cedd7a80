#pragma once
// What one GEDCOM DATE value gives: no date, one date, or the two dates of a range or period.

#include "gedcom/format/GedcomDate.h"

namespace GEDCOMParser {

// count 0: no date; 1: first only; 2: first and second of BET ... AND or FROM ... TO.
struct GedcomDatePair {
    int count = 0;
    GedcomDate first;
    GedcomDate second;
    // A part of the value could not be read (a word that is no date word, a part that is no day,
    // month or year, a date that does not exist).
    bool partial = false;

    bool operator==(const GedcomDatePair&) const = default;
};

} // namespace GEDCOMParser
