#pragma once
// The reading of a date phrase for comparisons against the reading through the phrase parser
// alone: both must agree in every field, whichever way the phrase was read.

#include "model/dates/DateChecks.h"

#include <sstream>
#include <string>
#include <string_view>

inline std::string DescribeReading(const ParsedDatePhrase& reading) {
    std::ostringstream out;
    out << "empty " << reading.empty << " parsed " << reading.parsed << " validText " << reading.validText;
    for (const DateReading* date : {&reading.first, &reading.second})
        out << " [" << date->day << "." << date->month << "." << date->year << " relation " << date->relation
            << " validity " << date->validity << " text " << date->hasText << "]";
    return out.str();
}

// Empty when the two readings of the phrase agree; otherwise both, described.
inline std::string ReadingDifference(std::wstring_view phrase) {
    const ParsedDatePhrase quick(phrase);
    const ParsedDatePhrase full = ParsedDatePhrase::ReadInFull(phrase);
    if (quick == full)
        return std::string();
    return "read " + DescribeReading(quick) + "\n full " + DescribeReading(full);
}
