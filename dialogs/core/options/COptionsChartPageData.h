#pragma once
// The chart General page of the options: seven switches of the charts.

#include "dialogs/core/options/COptionsPageData.h"

class COptionsChartPageData : public COptionsPageData {
public:
    void Load(const CTriboraOptions& options) override;
    void Store(CTriboraOptions& options) override;

    int m_bPage = 0;        // DIAGRAM/Page
    int m_bFantom = 0;      // DIAGRAM/Fantom
    int m_bOnlyName = 0;    // DIAGRAM/OnlyName
    int m_bAllNames = 0;    // DIAGRAM/ALLNames
    int m_bCompression = 0; // DIAGRAM/Compression
    int m_bFooter = 0;      // DIAGRAM/Footer
    int m_bFrame = 0;       // DIAGRAM/Frame
};
