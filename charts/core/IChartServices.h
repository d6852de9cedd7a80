#pragma once
// What the chart views need of the windows: the chart options dialogs. The charts library lends the
// wx implementation while a chart is opened; tests lend their own. Without one, the dialog counts
// as cancelled.

class CDiagramIllustrFullOptionsController;
class CDiagramIllustrOptionsController;
class CDiagramOptionsController;

class IChartServices {
public:
    virtual ~IChartServices() = default;
    // The chart options dialog over the controller; true when it closed with OK.
    virtual bool RunDiagramOptions(CDiagramOptionsController& controller) = 0;
    // The option dialogs of the A4 and of the large illustrated graphic; true when closed with OK.
    virtual bool RunIllustratedOptions(CDiagramIllustrOptionsController&) { return false; }
    virtual bool RunIllustratedFullOptions(CDiagramIllustrFullOptionsController&) { return false; }
};
