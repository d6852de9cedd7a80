/*
 * Builds the table that maps a presentation kind to a pair of callables, one that opens a preview
 * and one that prints directly. Both callables of a pair turn the integer type into a kind in the
 * same way, so preview and print agree on what is shown. Where the presentation kind alone
 * decides, the factory binds the kind into the lambdas; otherwise it is worked out at each call.
 */
#include "app/PresentationLaunchers.h"

#include <optional>

#include "session/commands/Presentations.h"
#include "charts/ChartLauncher.h"
#include "charts/illustrated/IllustratedLauncher.h"
#include "reports/ReportLauncher.h"

namespace {

// The text report of a report type (the list of all persons for any other).
EReportKind TextReportKind(int reportType) {
    for (EReportKind kind : {EReportKind::Ancestors, EReportKind::Descendants,
                             EReportKind::DescendantsHierarchy, EReportKind::Biography, EReportKind::Cousins})
        if (ReportTypeOf(kind) == reportType)
            return kind;
    // AllPersons is left out of the loop because it is returned here anyway; a new kind missing
    // from the loop would also end up as that list.
    return EReportKind::AllPersons;
}

// The chart of a presentation's chart type (the ancestors' for any other).
EChartKind ChartKindOf(int chartType) {
    for (EChartKind kind : {EChartKind::Descendants, EChartKind::AncestorsDescendants, EChartKind::Family})
        if (ChartTypeOf(kind) == chartType)
            return kind;
    return EChartKind::Ancestors;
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
                // ChartKindOf does not know the pedigree table, so that kind has to be bound. A
                // bound kind wins whatever chartType says.
                return OpenChart(parent, host, document, kind.value_or(ChartKindOf(chartType)));
            },
            [kind](wxWindow* parent, IReportDocument* document, int chartType,
                   const ReportPrintRequest& request) {
                return PrintChartWithoutPreview(parent, document, kind.value_or(ChartKindOf(chartType)),
                                                request);
            }};
}

PresentationLauncher Illustrated(EIllustratedKind kind) {
    // The type parameter is unnamed because the bound kind alone picks the graphic; it stays to
    // fit the launcher's signature.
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
