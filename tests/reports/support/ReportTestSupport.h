#pragma once
// Helpers of the report tests: the A4 page of a PDF or picture at 300 dpi, the pages of a view
// drawn on the recording surface, and golden files (VELMORA_UPDATE_GOLDEN=1 rewrites them).

#include <memory>
#include <string>
#include <vector>

#include "reports/core/CReportDevice.h"

class CReportViewBase;
class CReportParagraph;

// An A4 page at 300 dpi without unprintable edges, as printing to a file gives.
DeviceCaps A4At300();
// Lays the view out as a print run does (its content built for the device).
void LayOutForPrint(CReportViewBase& view, const gfx::ITextMeasurer& measurer);
// What the view draws on page (1-based), as recorded text.
std::string RecordPage(CReportViewBase& view, int page, const gfx::ITextMeasurer& measurer);
// The view's paragraphs as text: one paragraph a line, its kind in brackets and its line records
// joined by "|".
std::string DescribeParagraphs(const std::vector<std::unique_ptr<CReportParagraph>>& paragraphs);
// Compares text with the golden file tests/reports/core/golden/<name>; with VELMORA_UPDATE_GOLDEN
// set it writes the file instead. Empty when they agree, else a description of the difference.
std::string CompareWithGolden(const std::string& name, const std::string& text);
