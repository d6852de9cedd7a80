#pragma once
// The General Report page of the options: four choices of the text reports.

#include "dialogs/core/options/COptionsPageData.h"

class COptionsReportPageData : public COptionsPageData {
public:
    void Load(const CTriboraOptions& options) override;
    void Store(CTriboraOptions& options) override;

    int m_bPage1 = 0;    // REPORT/PAGE1
    int m_nFotos = 0;    // REPORT/Fotos: 0 always, 1 only when present, 2 never
    int m_bOnlyName = 0; // REPORT/OnlyName
    int m_bAllNames = 0; // REPORT/ALLNames
};
