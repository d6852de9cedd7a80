/*
 * Turns a run's log into plain nodes that a tree control can show, without touching any control
 * itself. Build makes the upper levels at once: report, groups, entries and, for some groups, the
 * GEDCOM line under an entry. Deeper levels are left as a pointer to the line; HasChildren tells
 * whether there is something to open, and LineChildren then makes one level at a time from that
 * pointer.
 */
#include "gedcom/ui/core/GedcomLogTree.h"

#include "gedcom/format/GEDCOMLineNode.h"
#include "gedcom/log/GedcomLog.h"
#include "platform/loc/Localization.h"
#include "resources/texts/TextIds.h"

namespace GEDCOMParser {

namespace {

bool HasEntries(const LogMessageListPtr& list) {
    return list && !list->empty();
}

LogTreeNode LineNode(const GedcomLog& log, const GEDCOMLineNode& line) {
    LogTreeNode node;
    node.text = log.FormatTagLineForLog(line.Line());
    // Only the address is kept, so the line has to live as long as the node and its copies.
    node.lines = &line;
    return node;
}

// A bold group of the list's entries; withLines hangs each entry's GEDCOM line under it.
LogTreeNode Group(const GedcomLog& log, int labelText, const LogMessageListPtr& list, bool withLines) {
    // The list is dereferenced without a test; Build calls this only for lists that passed
    // HasEntries.
    LogTreeNode group{LoadLocalizedString(labelText), true, {}, nullptr};
    group.children.reserve(list->size());
    for (const auto& entry : *list) {
        LogTreeNode item{entry->Message(), false, {}, nullptr};
        // An entry may carry no line even in a group that shows lines; it then stays a leaf.
        if (withLines && entry->lines)
            item.children.push_back(LineNode(log, *entry->lines));
        group.children.push_back(std::move(item));
    }
    return group;
}

} // namespace

bool LogTreeNode::HasChildren() const {
    // Lines still to be made count as well, so a node can be shown as openable while its children
    // vector is empty.
    return !children.empty() || (lines && !lines->Children().empty());
}

LogTreeNode GedcomLogTree::Build(const GedcomLog* log) {
    LogTreeNode root{LoadLocalizedString(TextId::LogReport), true, {}, nullptr};
    // The log pointer is tested first because the list getters are called on it. The outer group
    // is made only if at least one list has entries, so no empty warnings heading appears.
    if (log && log->IsDetailedMode() &&
        (HasEntries(log->GetWarnings()) || HasEntries(log->GetUnrecognizedTags()) ||
         HasEntries(log->GetUnfilledTags()) || HasEntries(log->GetExtraTags()) ||
         HasEntries(log->GetMissingFiles()))) {
        LogTreeNode warnings{LoadLocalizedString(TextId::LogWarnings), true, {}, nullptr};
        if (HasEntries(log->GetExtraTags()))
            warnings.children.push_back(Group(*log, TextId::ExtraTag, log->GetExtraTags(), false));
        if (HasEntries(log->GetUnfilledTags()))
            warnings.children.push_back(Group(*log, TextId::UnfilledTag, log->GetUnfilledTags(), true));
        if (HasEntries(log->GetUnrecognizedTags()))
            warnings.children.push_back(
                Group(*log, TextId::UnrecognizedTag, log->GetUnrecognizedTags(), true));
        if (HasEntries(log->GetWarnings()))
            warnings.children.push_back(Group(*log, TextId::WarningTag, log->GetWarnings(), false));
        if (HasEntries(log->GetMissingFiles()))
            warnings.children.push_back(Group(*log, TextId::MissingFiles, log->GetMissingFiles(), false));
        root.children.push_back(std::move(warnings));
    }
    LogTreeNode statistics{LoadLocalizedString(TextId::LogStatistics), true, {}, nullptr};
    if (log && log->GetStatistics())
        for (const auto& entry : *log->GetStatistics())
            statistics.children.push_back({entry->label.Get() + L": " + entry->Message(), false, {}, nullptr});
    root.children.push_back(std::move(statistics));
    if (log && log->GetEndMessage())
        for (const auto& entry : *log->GetEndMessage())
            root.children.push_back({entry->Message(), true, {}, nullptr});
    return root;
}

std::vector<LogTreeNode> GedcomLogTree::LineChildren(const GedcomLog& log, const LogTreeNode& node) {
    std::vector<LogTreeNode> children;
    if (!node.lines)
        return children;
    children.reserve(node.lines->Children().size());
    // Each new node points to its own line, so opening it later calls this again for the next
    // level down.
    for (const auto& child : node.lines->Children())
        children.push_back(LineNode(log, *child));
    return children;
}

std::vector<std::pair<std::wstring, std::wstring>> GedcomLogTree::HeaderRows(const GedcomLog* log) {
    std::vector<std::pair<std::wstring, std::wstring>> rows;
    if (log && log->GetHeaderStrings())
        for (const auto& header : *log->GetHeaderStrings())
            rows.emplace_back(header->name, header->value);
    return rows;
}

} // namespace GEDCOMParser
