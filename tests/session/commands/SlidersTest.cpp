// The arithmetic of the status bar's sliders: positions and generations, the generations
// slider following the family's count, and a zoom that stays within its range and never
// reaches 0.

#include <gtest/gtest.h>

#include "session/commands/Sliders.h"

using namespace Sliders;

TEST(Sliders, PositionsAndGenerations) {
    struct Case {
        int generations;
        int position;
    };
    for (const Case& c :
         {Case{1, 0}, Case{2, 0}, Case{3, 1}, Case{5, 2}, Case{9, 4}, Case{0, 0}, Case{-1, 0}})
        EXPECT_EQ(GenerationsToPosition(c.generations), c.position) << c.generations;
    EXPECT_EQ(PositionToGenerations(0), 1);
    EXPECT_EQ(PositionToGenerations(2), 5);
    EXPECT_EQ(PositionToGenerations(-3), 1);
}

TEST(Sliders, TheGenerationsSliderFollowsTheFamilysCount) {
    // Nine generations with the slider at 2: the range grows to 4 and the position stays.
    SliderState slider{0, 2, 2, 1};
    EXPECT_FALSE(ChangeMaxGenerations(slider, 9));
    EXPECT_EQ(slider.max, 4);
    EXPECT_EQ(slider.position, 2);
    // Five generations with the slider at 4: the position comes down to 2 and the tree follows.
    slider = SliderState{0, 4, 4, 1};
    EXPECT_TRUE(ChangeMaxGenerations(slider, 5));
    EXPECT_EQ(slider.max, 2);
    EXPECT_EQ(slider.position, 2);
    // One generation, or none: a range of one position.
    for (int generations : {1, 0, -1}) {
        slider = SliderState{0, 3, 1, 1};
        ChangeMaxGenerations(slider, generations);
        EXPECT_EQ(slider.min, 0);
        EXPECT_EQ(slider.max, 0);
        EXPECT_EQ(slider.position, 0);
    }
}

TEST(Sliders, ZoomStepsStayWithinTheRangeAndNeverReachZero) {
    SliderState zoom = TreeZoomSlider();
    EXPECT_EQ(zoom.min, 10);
    EXPECT_EQ(zoom.max, 200);
    EXPECT_EQ(zoom.position, 100);
    EXPECT_EQ(zoom.step, 5);
    EXPECT_EQ(ZoomInPosition(zoom), 105);
    EXPECT_EQ(ZoomOutPosition(zoom), 95);
    zoom.position = 198;
    EXPECT_EQ(ZoomInPosition(zoom), 200);
    zoom.position = 12;
    EXPECT_EQ(ZoomOutPosition(zoom), 10);
    zoom.position = 10;
    EXPECT_EQ(ZoomOutPosition(zoom), 10);
}

TEST(Sliders, TypedZoom) {
    const SliderState zoom = TreeZoomSlider();
    struct Case {
        const wchar_t* text;
        bool taken;
        int percent;
    };
    const Case cases[] = {
        {L"150", true, 150}, {L" 150% ", true, 150}, {L"10", true, 10},  {L"200", true, 200},
        {L"250", false, 0},  {L"0", false, 0},       {L"5", false, 0},   {L"", false, 0},
        {L"abc", false, 0},  {L"-50", false, 0},     {L"1e2", false, 0}, {L"99999999999", false, 0},
    };
    for (const Case& c : cases) {
        int percent = -1;
        EXPECT_EQ(ParseTypedZoom(c.text, zoom, percent), c.taken) << std::wstring(c.text).size();
        if (c.taken)
            EXPECT_EQ(percent, c.percent);
        else
            EXPECT_EQ(percent, -1);
    }
    EXPECT_EQ(ZoomText(150), L"150%");
}

TEST(Sliders, PreviewScale) {
    EXPECT_EQ(PreviewZoomSlider(64, false).position, 64);
    EXPECT_EQ(PreviewZoomSlider(64, true).position, 100);
    EXPECT_EQ(PreviewZoomSlider(5, false).position, 30);
    const SliderState scale = PreviewZoomSlider(80, false);
    EXPECT_EQ(scale.min, 30);
    EXPECT_EQ(scale.max, 100);
    EXPECT_EQ(scale.step, 2);
}
