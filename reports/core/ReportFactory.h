#pragma once
// The one place that turns a report the user asked for into its view: the text reports (ancestors,
// descendants, the hierarchical list of descendants, all persons, the biography, the first
// cousins) and the family statistics. The frame's presentation commands call it (through
// OpenReport of reports/ReportLauncher.h), and so do the tests.

#include <memory>

class CReportViewBase;
class IReportDocument;

enum class EReportKind {
    Ancestors,
    Descendants,
    DescendantsHierarchy,
    AllPersons,
    Biography,
    Cousins,
    Statistics,
};

// The report type the view of the kind is set to (SetReportType).
int ReportTypeOf(EReportKind kind);
// A new view of the kind over the document, its type not yet set.
std::unique_ptr<CReportViewBase> CreateReportView(EReportKind kind, IReportDocument* document);
