#pragma once
// The arithmetic of the status bar's two sliders. A generations slider position p stands for
// 2 p + 1 generations (the start person's generation and p on each side). The zoom slider's
// position is the tree's zoom in percent; it never reaches 0, so the tree always has a size.
// In a chart's preview the same slider carries the chart's scale.

#include <string>

namespace Sliders {

inline constexpr int kZoomMin = 10;
inline constexpr int kZoomMax = 200;
inline constexpr int kZoomStep = 5;
inline constexpr int kZoomDefault = 100;
inline constexpr int kPreviewScaleMin = 30;
inline constexpr int kPreviewScaleMax = 100;
inline constexpr int kPreviewScaleStep = 2;

// The number of generations a position shows; 1 for a negative position.
int PositionToGenerations(int position);
// The position that shows n generations: (n - 1) / 2, and 0 for fewer than one generation.
int GenerationsToPosition(int generations);

// One slider's range, position and step.
struct SliderState {
    int min = 0;
    int max = 0;
    int position = 0;
    int step = 1;
    friend bool operator==(const SliderState&, const SliderState&) = default;
};

// The zoom slider of the tree: 10 to 200 percent, step 5, at 100.
SliderState TreeZoomSlider();
// The zoom slider of a chart's preview: 30 to 100, step 2, at the chart's scale (100 with
// compression on), kept within that range.
SliderState PreviewZoomSlider(int scale, bool compression);

// The position one step up or down, within the range.
int ZoomInPosition(const SliderState& zoom);
int ZoomOutPosition(const SliderState& zoom);
// The zoom typed into the ribbon's zoom field: a whole number within the slider's range (blanks
// and a trailing percent sign allowed); false for an empty text, anything else or a number
// outside the range.
bool ParseTypedZoom(const std::wstring& text, const SliderState& zoom, int& percent);
// "%d%%"
std::wstring ZoomText(int percent);

// The generations slider after the family's number of generations changed to n: the range
// becomes 0 to (n - 1) / 2; a position below the new maximum stays, otherwise it moves to the
// maximum and the tree must take the new position (true).
bool ChangeMaxGenerations(SliderState& generations, int n);

} // namespace Sliders
