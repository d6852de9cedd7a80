#pragma once
// Reading back what the line writer wrote: its text split into lines and parsed with the line
// grammar of the reader, and continued values joined again.

#include "gedcom/format/TagLines.h"

#include <string>
#include <vector>

// The lines of a written text, without their line ends.
inline std::vector<std::wstring> SplitWrittenLines(const std::wstring& text) {
    std::vector<std::wstring> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find(L'\n', start)) != std::wstring::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    if (start < text.size())
        lines.push_back(text.substr(start));
    return lines;
}

// The value of the first line joined with the CONT (line feed) and CONC (nothing between) lines
// that follow it, "@@" undone.
inline std::wstring JoinContinuedValue(const std::wstring& text) {
    std::wstring value;
    bool first = true;
    for (const std::wstring& line : SplitWrittenLines(text)) {
        const GEDCOMParser::GEDCOMLine parsed = GEDCOMParser::ParseTagLine(line);
        if (!first && parsed.GetTag() == L"CONT")
            value += L'\n';
        else if (!first && parsed.GetTag() != L"CONC")
            break;
        value += parsed.GetValue();
        first = false;
    }
    return value;
}
