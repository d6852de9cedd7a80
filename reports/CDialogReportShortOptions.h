#pragma once
// The short report options dialog of the presentations that take little more than a title: the
// biography (title, subtitle and display), the statistics report and the pedigree table (the
// title alone, the other rows hidden and the dialog shortened). A thin window over
// CShortReportOptionsController.

#include <wx/dialog.h>

#include "reports/core/CShortReportOptionsController.h"

class CStaticMY;
class wxButton;
class wxChoice;
class wxStaticText;
class wxTextCtrl;

class CDialogReportShortOptions : public wxDialog {
public:
    enum : int {
        IDC_PICTURE = 1271,
        IDC_HEADING = 1541,
        IDC_TITLE = 1538,
        IDC_SUBTITLE = 1540,
        IDC_DISPLAY = 1518,
        IDC_OPTIONS = 1606
    };

    CDialogReportShortOptions(wxWindow* parent, CShortReportOptionsController& controller);

    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;

    wxTextCtrl* TitleField() const { return m_pTitle; }
    wxTextCtrl* SubtitleField() const { return m_pSubtitle; }
    wxChoice* DisplayList() const { return m_pDisplay; }
    wxButton* OptionsButton() const { return m_pOptions; }

private:
    void OnPaint(wxPaintEvent& event);

    CShortReportOptionsController& m_controller;
    wxWindow* m_pPicture = nullptr;
    CStaticMY* m_pHeading = nullptr;
    wxTextCtrl* m_pTitle = nullptr;
    wxStaticText* m_pSubtitleLabel = nullptr;
    wxTextCtrl* m_pSubtitle = nullptr;
    wxStaticText* m_pDisplayLabel = nullptr;
    wxChoice* m_pDisplay = nullptr;
    wxButton* m_pOptions = nullptr;
};
