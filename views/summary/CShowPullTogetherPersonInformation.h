#pragma once
// The person summary: a read-only, resizable window that gathers what is known about one person
// on one page (name, Sosa caption and generation, picture, birth and death, alias, profession,
// nationality, biography, the events of the person and its partnerships, parents, siblings,
// partners and children). It changes nothing in the family; it reopens where it was closed (the
// session's settings keep the place).

#include <wx/dialog.h>

#include "views/core/summary/CPersonSummary.h"

class CFamilySession;
class CPerson;
class CStaticMY;
class wxPanel;
class wxStaticText;
class wxTextCtrl;

class CShowPullTogetherPersonInformation : public wxDialog {
public:
    // The summary of the person, a member of the session's family.
    CShowPullTogetherPersonInformation(const CPerson& person, CFamilySession& session, wxWindow* parent);
    ~CShowPullTogetherPersonInformation() override;

    const PersonSummaryTexts& GetTexts() const { return m_texts; }
    // The window of a control id of the summary (IDC_SUMMARY_*).
    wxWindow* GetControl(int id) const { return FindWindow(id); }
    // Keeps the window's place and size for the next opening (also after a restart).
    void EndModal(int result) override;

private:
    void CreateControls();
    void OnPaint(wxPaintEvent& event);

    CFamilySession& m_session;
    PersonSummaryTexts m_texts;
    wxPanel* m_picture = nullptr;
};
