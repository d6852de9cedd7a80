/*
 * Keeps one tooltip at a time and remembers its picture and looks, so that a tooltip made later
 * for another parent starts with them.
 */
#include "platform/ui/CToolTipHeaderCtrl.h"

#include "platform/ui/CCustomToolTipCtrl.h"
#include "platform/ui/DialogHelpers.h"

CToolTipHeaderCtrl::CToolTipHeaderCtrl() = default;

CToolTipHeaderCtrl::~CToolTipHeaderCtrl() {
    ReleaseToolTip();
}

void CToolTipHeaderCtrl::SetTipImage(int resourceId, int imageIndex) {
    m_nImageResource = resourceId;
    // File and resource exclude each other: setting one clears the other, so CreateToolTip finds a
    // single picture to show.
    m_strImageFile.clear();
    if (m_pToolTip)
        m_pToolTip->SetImageResource(resourceId, imageIndex);
}

void CToolTipHeaderCtrl::SetTipImageFile(const wxString& path) {
    m_nImageResource = 0;
    m_strImageFile = path;
    if (m_pToolTip)
        m_pToolTip->SetImageFile(path);
}

CCustomToolTipCtrl* CToolTipHeaderCtrl::CreateToolTip(wxWindow* parent) {
    if (!parent)
        return nullptr;
    ReleaseToolTip();
    auto* tip = new CCustomToolTipCtrl();
    tip->SetParams(m_params);
    if (!m_strImageFile.empty())
        tip->SetImageFile(m_strImageFile);
    else if (m_nImageResource != 0)
        tip->SetImageResource(m_nImageResource, 0);
    if (!tip->Create(parent)) {
        // Without a window made, no parent will delete the object, so it is deleted here.
        delete tip;
        return nullptr;
    }
    m_pToolTip = tip;
    return tip;
}

void CToolTipHeaderCtrl::ReleaseToolTip() {
    if (CCustomToolTipCtrl* tip = m_pToolTip.get())
        tip->Destroy();
    m_pToolTip = nullptr;
}
