#pragma once
// The person summary: a read-only, resizable window that gathers what is known about one person
// on one page (name, Sosa caption and generation, picture, birth and death, alias, profession,
// nationality, biography, the events of the person and its partnerships, parents, siblings,
// partners and children). It changes nothing in the family; it reopens where it was closed.

#include <wx/dialog.h>

#include "views/core/summary/CPersonSummary.h"

class CPerson;
class CStaticMY;
class wxPanel;
class wxStaticText;
class wxTextCtrl;

class CShowPullTogetherPersonInformation : public wxDialog {
public:
    CShowPullTogetherPersonInformation(CPerson& person, wxWindow* parent);
    ~CShowPullTogetherPersonInformation() override;

    const PersonSummaryTexts& GetTexts() const { return m_texts; }
    // The window of a control id of the summary (IDC_SUMMARY_*).
    wxWindow* GetControl(int id) const { return FindWindow(id); }
    // Keeps the window's place and size for the next opening (also after a restart).
    void EndModal(int result) override;

private:
    void CreateControls();
    void OnPaint(wxPaintEvent& event);

    PersonSummaryTexts m_texts;
    wxPanel* m_picture = nullptr;
};

// Shows the summary of the person modally (the document's "person information" command).
void ShowPersonInformation(CPerson* person, wxWindow* parent);
