#pragma once
// The windows the charts need, lent to them while this object lives: the chart options dialogs.

#include "charts/core/IChartServices.h"
#include "platform/core/Registry.h"

class wxWindow;

class CChartServices : public IChartServices {
public:
    // parent: the dialog's parent window (null: DialogParent()).
    explicit CChartServices(wxWindow* parent = nullptr) : m_pParent(parent) {}

    bool RunDiagramOptions(CDiagramOptionsController& controller) override;
    bool RunIllustratedOptions(CDiagramIllustrOptionsController& controller) override;
    bool RunIllustratedFullOptions(CDiagramIllustrFullOptionsController& controller) override;

private:
    wxWindow* m_pParent;
    TScopedRegistration<IChartServices> m_lend{this};
};
