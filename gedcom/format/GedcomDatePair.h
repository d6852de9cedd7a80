#pragma once
// What one GEDCOM DATE value gives: no date, one date, or the two dates of a range or period.

#include "gedcom/format/GedcomDate.h"

namespace GEDCOMParser {

// count 0: no date; 1: first only; 2: first and second of BET ... AND or FROM ... TO.
struct GedcomDatePair {
    int count = 0;
    GedcomDate first;
    GedcomDate second;
    // The value does not read whole as the date grammar: a word or sign that is no date word or
    // separator, a word out of its place, a part that is no day, month or year.
    bool partial = false;

    bool operator==(const GedcomDatePair&) const = default;
};

} // namespace GEDCOMParser
