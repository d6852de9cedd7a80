#pragma once
// Helpers of the chart tests: a chart view of the Adler family built and laid out for an A4 page
// at 300 dpi with the fixed measurer, the checks every laid-out chart must pass, and a text of
// its boxes.

#include <memory>
#include <string>

#include "charts/core/CDiagramView.h"
#include "platform/graphics/ITextMeasurer.h"
#include "tests/reports/support/CAdlerFamily.h"

// Lays the view out as a print run does.
void LayOutChart(CDiagramView& view, const gfx::ITextMeasurer& measurer);
// Empty when the laid-out chart holds together: no two drawn boxes overlap, every parent-child line
// runs from the child's own parents and every fan from a parent of each child, and every drawn box
// lies on the sheets given by its page numbers, which cover the graphic once, and the pages are
// the sheets that boxes lie on. Else what is wrong.
std::string CheckChart(const CDiagramView& view);
// One line a box: the person's given name (or "-"), the generation, "hidden" when not drawn.
std::string DescribeBoxes(const CDiagramView& view);
// The box of the person in the view; null when the view has none.
const CPersonObjectDiagram* BoxOf(const CDiagramView& view, const CPerson* person);
