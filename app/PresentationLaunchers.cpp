#include "app/PresentationLaunchers.h"

#include <optional>

#include "app/commands/Presentations.h"
#include "charts/ChartLauncher.h"
#include "charts/illustrated/IllustratedLauncher.h"
#include "reports/ReportLauncher.h"
#include "reports/core/CReportView.h"

namespace {

// The text report of a report type.
EReportKind TextReportKind(int reportType) {
    switch (reportType) {
    case CReportView::TYPE_ANCESTORS:
        return EReportKind::Ancestors;
    case CReportView::TYPE_DESCENDANTS:
        return EReportKind::Descendants;
    case CReportView::TYPE_HIERARCHY:
        return EReportKind::DescendantsHierarchy;
    case CReportView::TYPE_BIOGRAPHY:
        return EReportKind::Biography;
    case CReportView::TYPE_COUSINS:
        return EReportKind::Cousins;
    default:
        return EReportKind::AllPersons;
    }
}

// The chart of the presentation's chart type (0 ancestors, 1 descendants, 5 both, 12 the family).
EChartKind ChartKindOf(int chartType) {
    switch (chartType) {
    case 1:
        return EChartKind::Descendants;
    case 5:
        return EChartKind::AncestorsDescendants;
    case 12:
        return EChartKind::Family;
    default:
        return EChartKind::Ancestors;
    }
}

PresentationLauncher TextReports() {
    return {
        [](wxWindow* parent, IPreviewHost* host, IReportDocument* document, int reportType) {
            return OpenReport(parent, host, document, TextReportKind(reportType));
        },
        [](wxWindow* parent, IReportDocument* document, int reportType, const ReportPrintRequest& request) {
            return PrintReportWithoutPreview(parent, document, TextReportKind(reportType), request);
        }};
}

// The charts of one kind, or of the kind of the chart type when none is given.
PresentationLauncher Charts(std::optional<EChartKind> kind) {
    return {[kind](wxWindow* parent, IPreviewHost* host, IReportDocument* document, int chartType) {
                return OpenChart(parent, host, document, kind.value_or(ChartKindOf(chartType)));
            },
            [kind](wxWindow* parent, IReportDocument* document, int chartType,
                   const ReportPrintRequest& request) {
                return PrintChartWithoutPreview(parent, document, kind.value_or(ChartKindOf(chartType)),
                                                request);
            }};
}

PresentationLauncher Illustrated(EIllustratedKind kind) {
    return {[kind](wxWindow* parent, IPreviewHost* host, IReportDocument* document, int) {
                return OpenIllustrated(parent, host, document, kind);
            },
            [kind](wxWindow* parent, IReportDocument* document, int, const ReportPrintRequest& request) {
                return PrintIllustratedWithoutPreview(parent, document, kind, request);
            }};
}

} // namespace

std::map<int, PresentationLauncher> GetProgramLaunchers() {
    return {
        {PRESENTATION_TEXT_REPORT, TextReports()},
        {PRESENTATION_CHART, Charts(std::nullopt)},
        {PRESENTATION_PEDIGREE, Charts(EChartKind::PedigreeTable)},
        {PRESENTATION_ILLUSTRATED_A4, Illustrated(EIllustratedKind::A4)},
        {PRESENTATION_ILLUSTRATED_LARGE, Illustrated(EIllustratedKind::Large)},
    };
}
