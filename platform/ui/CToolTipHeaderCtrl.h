#pragma once
// What the person lists share: the one picture tooltip of their rows with its looks and its
// picture. The first list that is created makes it and owns it; only that list deletes it.

#include <wx/string.h>
#include <wx/weakref.h>

#include "platform/ui/CToolTipInfo.h"

#include "platform/ui/CCustomToolTipCtrl.h"
class wxWindow;

class CToolTipHeaderCtrl {
public:
    CToolTipHeaderCtrl();
    ~CToolTipHeaderCtrl();
    CToolTipHeaderCtrl(const CToolTipHeaderCtrl&) = delete;
    CToolTipHeaderCtrl& operator=(const CToolTipHeaderCtrl&) = delete;

    void SetTipImage(int resourceId, int imageIndex);
    void SetTipImageFile(const wxString& path);
    void SetToolTipParams(const CToolTipInfo& params) { m_params = params; }
    const CToolTipInfo& GetToolTipParams() const { return m_params; }
    int GetTipImage() const { return m_nImageResource; }

    // A new tooltip for the list parent (the one before is released); null without a parent.
    CCustomToolTipCtrl* CreateToolTip(wxWindow* parent);
    CCustomToolTipCtrl* GetToolTip() const { return m_pToolTip.get(); }
    // Destroys the tooltip.
    void ReleaseToolTip();

private:
    // The tooltip goes with its parent window; the reference then becomes null.
    wxWeakRef<CCustomToolTipCtrl> m_pToolTip;
    int m_nImageResource = 0;
    CToolTipInfo m_params;
};
