#pragma once
// The small modeless window that asks the user to wait during a long operation: the program
// icon, a message, a detail line and a progress bar. It has no close box.

#include <wx/dialog.h>

#include "platform/core/UserInterface.h"

class CStaticProgress;
class wxStaticText;

class CDlgWait : public wxDialog, public IWaitWindow {
public:
    // Made without a window; parent null takes DialogParent() when shown.
    explicit CDlgWait(wxWindow* parent = nullptr);
    ~CDlgWait() override;

    void CreateAndShow() override;
    void SetRange(int min, int max) override;
    int SetPos(int pos) override;
    int SetPosToMax() override;
    // Advances one step, wrapping around within the range (the cycling display of passes whose
    // length is not known beforehand).
    void StepIt() override;
    int GetPos() const override;
    void SetMessage(const std::wstring& text) override;
    void SetDetailText(const std::wstring& text) override;
    void HideDetailText() override;

    // The controls, for the owner's layout checks and tests; null before CreateAndShow.
    CStaticProgress* GetProgress() const { return m_wndProgress; }
    wxStaticText* GetMessageControl() const { return m_wndMessage; }
    wxStaticText* GetDetailControl() const { return m_wndDetail; }

private:
    void OnInitDialog();
    void WriteTexts();

    wxWindow* m_pParent;
    CStaticProgress* m_wndProgress = nullptr;
    wxStaticText* m_wndMessage = nullptr;
    wxStaticText* m_wndDetail = nullptr;
    wxRect m_rcIcon;
    std::wstring m_strDetail;
    std::wstring m_strMessage;
    int m_nRangeMax = -1;
    int m_nRangeMin = -1;
    // Position kept while there is no window, so the numbers hold before it is shown.
    int m_nPos = 0;
    wxRect m_rcMessage;
    bool m_bHideDetail = false;
};
