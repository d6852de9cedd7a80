#pragma once
// The state of one print run or preview: the page bounds of the print dialog (16-bit page
// numbers, as the dialog has them), the page being drawn, the rectangle it is drawn into and
// whether the run is a preview or a direct print.

#include <string>

#include "platform/graphics/Geometry.h"

constexpr unsigned kOpenPageCount = 0xFFFF;

struct CPrintInfo {
    gfx::Rect m_rectDraw;
    unsigned m_nCurPage = 1;
    unsigned m_nMinPage = 1;
    unsigned m_nMaxPage = kOpenPageCount;
    unsigned m_nFromPage = 1;
    unsigned m_nToPage = kOpenPageCount;
    bool m_bPreview = false;
    bool m_bDirect = false;
    bool m_bContinuePrinting = true;
    int m_nNumPreviewPages = 0;
    std::wstring m_strPageDesc;

    unsigned GetMinPage() const { return m_nMinPage; }
    unsigned GetMaxPage() const { return m_nMaxPage; }
    void SetMinPage(unsigned page) { m_nMinPage = page & 0xFFFF; }
    void SetMaxPage(unsigned page) { m_nMaxPage = page & 0xFFFF; }
};
