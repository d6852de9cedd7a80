#pragma once
// What the person lists share: the one picture tooltip of their rows with its looks and its
// picture. The user interface's run owns it (CWxUserInterface.h).

#include <wx/string.h>
#include <wx/weakref.h>

#include <memory>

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
    // The picture file last set; empty while a resource (or nothing) is the picture.
    const wxString& GetTipImageFile() const { return m_strImageFile; }

    // A new tooltip for the list parent (the one before is released), showing the picture last
    // set, a file or a resource; null without a parent.
    CCustomToolTipCtrl* CreateToolTip(wxWindow* parent);
    CCustomToolTipCtrl* GetToolTip() const { return m_pToolTip.get(); }
    // Destroys the tooltip.
    void ReleaseToolTip();

private:
    // The tooltip goes with its parent window; the reference then becomes null.
    wxWeakRef<CCustomToolTipCtrl> m_pToolTip;
    int m_nImageResource = 0;
    // Kept as well as given to the tooltip: a list answering its first tip, or the other pane's
    // list, makes a new tooltip after its parent set the picture.
    wxString m_strImageFile;
    CToolTipInfo m_params;
};

// A tooltip with the person lists' looks (MakeListHeader is in CListCtrlQX.cpp).
std::unique_ptr<CToolTipHeaderCtrl> MakeListHeader();
