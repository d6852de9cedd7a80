#pragma once
// What the GEDCOM log dialog shows of a run's log: the header lines for its list, and the
// report as a tree of groups (warnings, statistics, end messages). The lines below an entry
// about a GEDCOM line are made only when its item is opened, so that a log of many thousand
// entries opens at once.

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace GEDCOMParser {

class GEDCOMLineNode;
class GedcomLog;

struct LogTreeNode {
    std::wstring text;
    bool bold = false;
    std::vector<LogTreeNode> children;
    // The GEDCOM line whose lines below are this node's children, made by LineChildren when the
    // node is opened; null when the children are given.
    const GEDCOMLineNode* lines = nullptr;

    bool HasChildren() const;
};

class GedcomLogTree {
public:
    // The root "Report": the warning group (detailed logs with problems only), the statistics
    // group and one item per end message. A null log gives the root and the empty statistics.
    static LogTreeNode Build(const GedcomLog* log);
    // One node per line below the node's line, each with the lines below it to come.
    static std::vector<LogTreeNode> LineChildren(const GedcomLog& log, const LogTreeNode& node);
    // The header lines of the log: field name and value.
    static std::vector<std::pair<std::wstring, std::wstring>> HeaderRows(const GedcomLog* log);
};

} // namespace GEDCOMParser
