#pragma once
// What the chart views need of the windows: the chart options dialog. The charts library lends the
// wx implementation while a chart is opened; tests lend their own. Without one, the dialog counts
// as cancelled.

class CDiagramOptionsController;

class IChartServices {
public:
    virtual ~IChartServices() = default;
    // The chart options dialog over the controller; true when it closed with OK.
    virtual bool RunDiagramOptions(CDiagramOptionsController& controller) = 0;
};
