/*
 * Drives a report view through its printing entry points on an A4 device, either for the layout
 * alone or for one page recorded as text. The other helpers turn paragraphs into text and compare
 * text with a stored file, so layout and drawing can be checked as plain strings. RecordPage
 * prepares and prints a page but does not begin a print run, so LayOutForPrint has to come first.
 */
#include "tests/reports/support/ReportTestSupport.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/core/Utf8.h"
#include "platform/graphics/CRecordingSurface.h"
#include "reports/core/CReportParagraph.h"
#include "reports/core/CReportViewBase.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/TestData.h"

DeviceCaps A4At300() {
    DeviceCaps caps;
    // 210 mm at 300 dpi is 210 / 25.4 * 300 = 2480 pixels, and 297 mm gives 3508.
    caps.physicalWidth = caps.horzRes = 2480;
    caps.physicalHeight = caps.vertRes = 3508;
    caps.printer = true;
    return caps;
}

void LayOutForPrint(CReportViewBase& view, const gfx::ITextMeasurer& measurer) {
    CReportDevice device(A4At300(), measurer);
    CPrintInfo info;
    view.OnBeginPrinting(device, &info);
}

std::string RecordPage(CReportViewBase& view, int page, const gfx::ITextMeasurer& measurer) {
    gfx::CRecordingSurface surface(300, 300, measurer);
    CReportDevice device(A4At300(), measurer, &surface);
    CPrintInfo info;
    info.m_nCurPage = static_cast<unsigned>(page);
    view.OnPrepareDC(device, &info);
    view.OnPrint(device, &info);
    return surface.GetRecording();
}

std::string DescribeParagraphs(const std::vector<std::unique_ptr<CReportParagraph>>& paragraphs) {
    std::string out;
    for (const auto& paragraph : paragraphs) {
        out += "[" + std::to_string(paragraph->kind) + "]";
        // The separator stands only between lines: kind 2 with the lines a and b gives "[2]a|b".
        for (std::size_t i = 0; i < paragraph->lines.size(); ++i)
            out += (i ? "|" : "") + ToUtf8(paragraph->lines[i].text);
        out += "\n";
    }
    return out;
}

std::string CompareWithGolden(const std::string& name, const std::string& text) {
    const std::string path = TestSourceDir() + "/tests/reports/core/golden/" + name;
    // Being set is enough, whatever the value; the text then counts as agreeing.
    if (std::getenv("VELMORA_UPDATE_GOLDEN")) {
        std::ofstream(path, std::ios::binary) << text;
        return std::string();
    }
    if (!std::filesystem::exists(path))
        return "missing golden file " + path;
    const std::string golden = ReadFileBytes(path);
    if (golden == text)
        return std::string();
    std::istringstream a(golden), b(text);
    std::string la, lb;
    // Reached only when the bytes differ; stops at the first differing line, where a side that has
    // run out shows as <end>.
    for (int line = 1;; ++line) {
        const bool ga = static_cast<bool>(std::getline(a, la));
        const bool gb = static_cast<bool>(std::getline(b, lb));
        if (!ga && !gb)
            break;
        if (!ga || !gb || la != lb)
            return path + " differs at line " + std::to_string(line) + ":\n  golden: " + (ga ? la : "<end>") +
                   "\n  now:    " + (gb ? lb : "<end>");
    }
    // The lines agree but the bytes do not, as when only the final newline is missing, which
    // getline does not tell.
    return path + " differs";
}
