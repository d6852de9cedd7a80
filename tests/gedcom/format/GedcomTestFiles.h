/*
 * Turns what the line reader returns and reports into values a test can compare. The log stores
 * each warning with its line in order of arrival, so tests can check counts, order and line
 * numbers. The tree dump makes whole record lists comparable as one string, and the print function
 * lets GoogleTest show a line when a comparison fails.
 */
#pragma once
// Paths of the GEDCOM files the format tests read, and a recorder of the line reader's warnings.

#include "gedcom/format/GEDCOMLineNode.h"
#include "gedcom/format/IGedcomLineLog.h"
#include "tests/support/TestData.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

class RecordingLineLog : public GEDCOMParser::IGedcomLineLog {
public:
    void AddLineWarning(GEDCOMParser::EGedcomLineWarning code,
                        const GEDCOMParser::GEDCOMLine& line) override {
        // Stores a copy of the line, so a test can look at it after the read has ended.
        warnings.emplace_back(code, line);
    }
    int Count(GEDCOMParser::EGedcomLineWarning code) const {
        int count = 0;
        for (const auto& warning : warnings)
            count += warning.first == code;
        return count;
    }
    std::vector<std::pair<GEDCOMParser::EGedcomLineWarning, GEDCOMParser::GEDCOMLine>> warnings;
};

// The tree as text, one line per node: depth, line number, level, xref, tag, value.
inline std::wstring DumpTree(const GEDCOMParser::GEDCOMRecordList& records, bool withLineNumbers = true) {
    std::wstring out;
    std::vector<std::pair<const GEDCOMParser::GEDCOMLineNode*, int>> stack;
    // Pushed in reverse so that the first record is popped first. The explicit stack replaces
    // recursion, so a deep tree cannot exhaust the call stack.
    for (auto it = records.rbegin(); it != records.rend(); ++it)
        stack.emplace_back(it->get(), 0);
    while (!stack.empty()) {
        // Copied, not bound by reference, because pop_back destroys the entry.
        auto [node, depth] = stack.back();
        stack.pop_back();
        const GEDCOMParser::GEDCOMLine& line = node->Line();
        // Depth is the place in the tree, level the number on the line: a level 3 line hung under
        // a level 1 line starts with 2 and shows level 3.
        out += std::to_wstring(depth) + L"|" +
               (withLineNumbers ? std::to_wstring(line.GetLineNumber()) : L"") + L"|" +
               std::to_wstring(line.GetLevel()) + L"|";
        out.append(line.GetXRef()).append(L"|").append(line.GetTag()).append(L"|").append(line.GetValue()) +=
            L"\n";
        const auto& children = node->Children();
        // Reversed again, so a node's whole subtree comes out before its next sibling, in file
        // order.
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            stack.emplace_back(it->get(), depth + 1);
    }
    return out;
}

namespace GEDCOMParser {
// Readable test output for a parsed line.
inline void PrintTo(const GEDCOMLine& line, std::ostream* os) {
    *os << line.GetLevel() << " #" << line.GetLineNumber()
        << " xref=" << testing::PrintToString(std::wstring(line.GetXRef()))
        << " tag=" << testing::PrintToString(std::wstring(line.GetTag()))
        << " value=" << testing::PrintToString(std::wstring(line.GetValue()))
        << (line.IsPointer() ? " pointer" : "");
}
} // namespace GEDCOMParser
