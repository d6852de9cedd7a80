#pragma once
// The chart options dialog of the ancestors, descendants, ancestors-and-descendants and family
// charts: title, display, generations, pictures, arrangement, side of the parents, dense boxes,
// one page and spouses. A thin window over CDiagramOptionsController.

#include <wx/dialog.h>

#include "charts/core/CDiagramOptionsController.h"

class CStaticMY;
class wxButton;
class wxCheckBox;
class wxChoice;
class wxStaticText;
class wxTextCtrl;

class CDialogDiagramOptions : public wxDialog {
public:
    enum : int {
        IDC_PICTURE = 1271,
        IDC_HEADING = 1541,
        IDC_TITLE = 1538,
        IDC_DISPLAY = 1518,
        IDC_ALL_GENERATIONS = 1596,
        IDC_THREE_GENERATIONS = 1605,
        IDC_PICTURES = 1598,
        IDC_ARRANGEMENT = 1600,
        IDC_DIRECTION = 1609,
        IDC_DENSE = 1602,
        IDC_ONE_PAGE = 1608,
        IDC_PARTNERS = 1604,
        IDC_OPTIONS = 1606
    };

    CDialogDiagramOptions(wxWindow* parent, CDiagramOptionsController& controller);

    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;

    wxCheckBox* AllGenerationsBox() const { return m_pAll; }
    wxCheckBox* ThreeGenerationsBox() const { return m_pThree; }
    wxChoice* ArrangementList() const { return m_pArrangement; }
    wxChoice* DirectionList() const { return m_pDirection; }
    wxChoice* PartnersList() const { return m_pPartners; }
    wxCheckBox* OnePageBox() const { return m_pOnePage; }
    wxButton* OptionsButton() const { return m_pOptions; }

    // The handlers, public for the tests.
    void OnAllGenerations();
    void OnThreeGenerations();
    void OnArrangement();

private:
    // Shows, hides and enables the rows as the controller's rules say.
    void ApplyRules();
    void OnPaint(wxPaintEvent& event);

    CDiagramOptionsController& m_controller;
    wxWindow* m_pPicture = nullptr;
    CStaticMY* m_pHeading = nullptr;
    wxTextCtrl* m_pTitle = nullptr;
    wxChoice* m_pDisplay = nullptr;
    wxCheckBox* m_pAll = nullptr;
    wxCheckBox* m_pThree = nullptr;
    wxChoice* m_pPictures = nullptr;
    wxChoice* m_pArrangement = nullptr;
    wxStaticText* m_pDirectionLabel = nullptr;
    wxChoice* m_pDirection = nullptr;
    wxChoice* m_pDense = nullptr;
    wxCheckBox* m_pOnePage = nullptr;
    wxStaticText* m_pPartnersLabel = nullptr;
    wxChoice* m_pPartners = nullptr;
    wxButton* m_pOptions = nullptr;
};
