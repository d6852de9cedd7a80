#include "reports/core/ReportFactory.h"

#include "reports/core/CReportView.h"
#include "reports/core/CReportViewStatistic.h"

namespace {

// The statistics take any type but that of the list of places; this one titles them as such.
constexpr int kStatisticsType = 7;

} // namespace

int ReportTypeOf(EReportKind kind) {
    switch (kind) {
    case EReportKind::Ancestors:
        return CReportView::TYPE_ANCESTORS;
    case EReportKind::Descendants:
        return CReportView::TYPE_DESCENDANTS;
    case EReportKind::DescendantsHierarchy:
        return CReportView::TYPE_HIERARCHY;
    case EReportKind::AllPersons:
        return CReportView::TYPE_ALL_PERSONS;
    case EReportKind::Biography:
        return CReportView::TYPE_BIOGRAPHY;
    case EReportKind::Cousins:
        return CReportView::TYPE_COUSINS;
    case EReportKind::Statistics:
        return kStatisticsType;
    }
    return CReportView::TYPE_ALL_PERSONS;
}

std::unique_ptr<CReportViewBase> CreateReportView(EReportKind kind, IReportDocument* document) {
    if (kind == EReportKind::Statistics)
        return std::make_unique<CReportViewStatistic>(document);
    return std::make_unique<CReportView>(document);
}
