#pragma once
// The print setup's own dialog, shown before the system's print dialog: which pages in which order
// (all, odd, even or manual duplex; reverse order), ignoring the printer margins, centring on the
// sheet and the print quality. Printer, paper, orientation, copies and the page range are chosen in
// the system's dialog that follows.

#include <wx/dialog.h>

#include "reports/core/CPrintSetupController.h"

class wxCheckBox;
class wxChoice;

namespace QUORLEX::PrintPreview {

class CQXSetupPrint : public wxDialog {
public:
    CQXSetupPrint(wxWindow* parent, CPrintSetupController& controller, bool printerHasDuplex = false);

    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;

    // The print data's quality for a quality of the list (-4 high ... -1 draft).
    static int ToolkitQuality(int quality);

private:
    CPrintSetupController& m_controller;
    std::vector<PrintSetupEntry> m_passes;
    std::vector<PrintSetupEntry> m_qualities;
    wxChoice* m_pPasses = nullptr;
    wxChoice* m_pQuality = nullptr;
    wxCheckBox* m_pReverse = nullptr;
    wxCheckBox* m_pIgnoreMargins = nullptr;
    wxCheckBox* m_pCenter = nullptr;
};

} // namespace QUORLEX::PrintPreview
