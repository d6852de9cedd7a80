/*
 * Runs each options dialog modally on the stack and returns true only when it ends with OK; the
 * choices travel through the caller's controller, which the dialog works on by reference and which
 * therefore outlives it.
 */
#include "charts/CChartServices.h"

#include "charts/CDialogDiagramOptions.h"
#include "charts/illustrated/CDialogDiagramIllustrOptions.h"
#include "platform/ui/DialogHelpers.h"

bool CChartServices::RunDiagramOptions(CDiagramOptionsController& controller) {
    CDialogDiagramOptions dialog(DialogParent(m_pParent), controller);
    return dialog.ShowModal() == wxID_OK;
}

bool CChartServices::RunIllustratedOptions(CDiagramIllustrOptionsController& controller) {
    CDialogDiagramIllustrOptions dialog(DialogParent(m_pParent), controller);
    return dialog.ShowModal() == wxID_OK;
}

bool CChartServices::RunIllustratedFullOptions(CDiagramIllustrFullOptionsController& controller) {
    CDialogDiagramIllustrFullOptions dialog(DialogParent(m_pParent), controller);
    return dialog.ShowModal() == wxID_OK;
}
