/*
 * Keeps one row per presentation command and works out what the status bar's sliders show during a
 * preview. FindPresentationCommand gives the row for a command, and PreviewSliders applies that
 * row to a copy of the tree's sliders, so the tree's own state stays intact for restoring.
 */
#include "session/commands/Presentations.h"

#include <unordered_map>

#include "session/commands/CommandIds.h"

namespace {

using G = EGenerationSource;

// Used both in the table and in PreviewSliders, which recognises the family chart by it.
constexpr int kFamilyChartType = 12;
constexpr int kFamilyChartGenerations = 3;

// A report type has meaning only together with its kind: 0 and 1 occur in chart rows and in text
// report rows alike.
const PresentationCommand kPresentations[] = {
    {Cmd::ChartAncestors, PRESENTATION_CHART, 0, true, G::TreePerson, 0},
    {Cmd::ChartDescendants, PRESENTATION_CHART, 1, true, G::TreePerson, 0},
    {Cmd::ChartBoth, PRESENTATION_CHART, 5, true, G::TreePerson, 0},
    {Cmd::ChartFamily, PRESENTATION_CHART, kFamilyChartType, true, G::Fixed, kFamilyChartGenerations},
    {Cmd::ChartPedigree, PRESENTATION_PEDIGREE, 0, true, G::TreePerson, 0},
    {Cmd::IllustratedA4, PRESENTATION_ILLUSTRATED_A4, 0, false, G::MainPerson, 0},
    {Cmd::IllustratedLarge, PRESENTATION_ILLUSTRATED_LARGE, 0, false, G::TreePersonAfterOptions, 0},
    {Cmd::ReportAncestors, PRESENTATION_TEXT_REPORT, 0, false, G::TreePerson, 0},
    {Cmd::ReportDescendants, PRESENTATION_TEXT_REPORT, 1, false, G::TreePerson, 0},
    {Cmd::ReportHierarchical, PRESENTATION_TEXT_REPORT, 2, false, G::TreePerson, 0},
    {Cmd::ReportAllPersons, PRESENTATION_TEXT_REPORT, 3, false, G::FamilyCount, 0},
    {Cmd::ReportCousins, PRESENTATION_TEXT_REPORT, 10, false, G::Fixed, 1},
};

} // namespace

std::span<const PresentationCommand> GetPresentationCommands() {
    return kPresentations;
}

const PresentationCommand* FindPresentationCommand(int command) {
    for (const PresentationCommand& presentation : kPresentations)
        if (presentation.command == command)
            return &presentation;
    return nullptr;
}

SliderSnapshot PreviewSliders(const PresentationCommand& presentation, const SliderSnapshot& tree, int n,
                              int chartScale, bool compression) {
    SliderSnapshot shown = tree;
    if (presentation.chartZoom)
        shown.zoom = Sliders::PreviewZoomSlider(chartScale, compression);
    // The cousins report is Fixed too, but as a text report of type 10 it keeps the tree's
    // position.
    if (presentation.generations == EGenerationSource::Fixed && presentation.reportType == kFamilyChartType &&
        presentation.kind != PRESENTATION_TEXT_REPORT) {
        // Set before the range follows n below, so that a family with fewer than three generations
        // can still pull the position back to its end.
        shown.generations.position = Sliders::GenerationsToPosition(kFamilyChartGenerations);
        shown.generationsShown = kFamilyChartGenerations;
    }
    // The family's generations bound the slider; a position beyond moves to the new end.
    if (Sliders::ChangeMaxGenerations(shown.generations, n))
        shown.generationsShown = Sliders::PositionToGenerations(shown.generations.position);
    shown.maxGenerations = n;
    return shown;
}
