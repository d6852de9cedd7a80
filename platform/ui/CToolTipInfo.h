#pragma once
// How a picture tooltip looks: which parts it draws, its corners, the widest description and
// its colours (not valid: the system's tooltip colours).

#include <wx/colour.h>

struct CToolTipInfo {
    bool m_bBalloonTooltip = false;
    bool m_bDrawIcon = true;
    bool m_bDrawDescription = true;
    bool m_bRoundedCorners = false;
    bool m_bBoldLabel = true;
    bool m_bDrawSeparator = true;
    int m_nMaxDescrWidth = 200;
    wxColour m_clrFill;
    wxColour m_clrText;
    wxColour m_clrBorder;
};
