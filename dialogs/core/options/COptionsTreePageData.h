#pragma once
// The tree page of the options: the connecting lines of the charts and their background colour.

#include "dialogs/core/options/COptionsPageData.h"
#include "dialogs/core/options/NumberField.h"

class COptionsTreePageData : public COptionsPageData {
public:
    static constexpr NumberRange kLineWidthRange = {1, 20};

    void Load(const CTriboraOptions& options) override;
    std::optional<OptionsFieldError> Validate() const override;
    void Store(CTriboraOptions& options) override;

    std::wstring m_strLineWidth; // DIAGRAM/TREE/CONNECTION/Width
    int m_crLine = 0;            // DIAGRAM/TREE/CONNECTION/Color
    int m_bDot = 0;              // DIAGRAM/TREE/CONNECTION/Dot
    int m_crBackground = 0;      // DIAGRAM/TREE/BGND/Color
};
