/*
 * Converts between slider positions and what they stand for, steps and limits the zoom, and reads
 * and writes zoom texts. The functions keep no state: callers pass the SliderState in and store
 * the result.
 */
#include "session/commands/Sliders.h"

#include <algorithm>
#include <cwctype>

namespace Sliders {

int PositionToGenerations(int position) {
    return 2 * std::max(position, 0) + 1;
}

int GenerationsToPosition(int generations) {
    // The division rounds down: 8 generations give position 3, which shows 7.
    return generations < 1 ? 0 : (generations - 1) / 2;
}

SliderState TreeZoomSlider() {
    return SliderState{kZoomMin, kZoomMax, kZoomDefault, kZoomStep};
}

SliderState PreviewZoomSlider(int scale, bool compression) {
    const int position =
        compression ? kPreviewScaleMax : std::clamp(scale, kPreviewScaleMin, kPreviewScaleMax);
    return SliderState{kPreviewScaleMin, kPreviewScaleMax, position, kPreviewScaleStep};
}

int ZoomInPosition(const SliderState& zoom) {
    // With a maximum of 200 and step 5, 198 goes to 200, not 203.
    return std::clamp(zoom.position + zoom.step, zoom.min, zoom.max);
}

int ZoomOutPosition(const SliderState& zoom) {
    return std::clamp(zoom.position - zoom.step, zoom.min, zoom.max);
}

bool ParseTypedZoom(const std::wstring& text, const SliderState& zoom, int& percent) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && std::iswspace(text[begin]))
        ++begin;
    while (end > begin && std::iswspace(text[end - 1]))
        --end;
    if (end > begin && text[end - 1] == L'%')
        --end;
    // At most six characters keeps the number at or below 999999, so the sum below cannot overflow
    // an int.
    if (begin == end || end - begin > 6)
        return false;
    int value = 0;
    for (std::size_t i = begin; i < end; ++i) {
        if (text[i] < L'0' || text[i] > L'9')
            return false;
        value = value * 10 + (text[i] - L'0');
    }
    if (value < zoom.min || value > zoom.max)
        return false;
    // Written only on success; a rejected text leaves the caller's value alone.
    percent = value;
    return true;
}

std::wstring ZoomText(int percent) {
    return std::to_wstring(percent) + L"%";
}

bool ChangeMaxGenerations(SliderState& generations, int n) {
    const int max = GenerationsToPosition(n);
    generations.min = 0;
    generations.max = max;
    // For n = 9 the maximum is 4: position 3 stays, while 4 and 6 both end at 4 and return true.
    if (generations.position < max)
        return false;
    generations.position = max;
    return true;
}

} // namespace Sliders
