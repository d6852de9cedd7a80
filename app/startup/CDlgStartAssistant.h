#pragma once
// The start assistant: after the main window has opened it asks what to do first - open the last
// family, choose a family, import a GEDCOM file, create a new family, or nothing - and whether to
// ask again at the next start.

#include <array>
#include <string>

#include <wx/dialog.h>

#include "app/startup/StartAssistantLogic.h"

class CMFCButtonG;
class CFamilySession;
class wxButton;
class wxCheckBox;
class wxStaticText;

class CDlgStartAssistant : public wxDialog {
public:
    // lastFamily: the folder of the last family ("Settings/LastFamily").
    CDlgStartAssistant(wxWindow* parent, const std::wstring& lastFamily);

    // After the dialog: the start action and the check box (the close box gives START_NOTHING).
    const CStartAssistantLogic::Result& GetResult() const { return m_logic.GetResult(); }
    CStartAssistantLogic& GetLogic() { return m_logic; }

    CMFCButtonG* GetOption(int option) const { return m_options[static_cast<std::size_t>(option)]; }
    wxCheckBox* GetDontShowBox() const { return m_checkDontShow; }
    wxStaticText* GetLastFamilyLabel() const { return m_labelLastFamily; }
    // The window of a stop of the Tab key.
    wxWindow* GetTabItem(int item) const;

    // What the dialog's keys and buttons do, callable as they call them.
    void ChooseOption(int option);
    void PressOK();
    bool MoveCheck(int from, bool forward);
    // Enter and Tab; true when the key was used.
    bool HandleDialogKey(int keyCode, bool shift);

private:
    void OnCharHook(wxKeyEvent& event);
    void OnClose(wxCloseEvent& event);
    void ShowChecks();
    void End(int result);

    CStartAssistantLogic m_logic;
    std::array<CMFCButtonG*, CStartAssistantLogic::kOptionCount> m_options{};
    wxStaticText* m_labelLastFamily = nullptr;
    wxCheckBox* m_checkDontShow = nullptr;
    wxButton* m_buttonOK = nullptr;
};

// The main window's start: shows the assistant when the settings ask for it ("StartAssist"),
// takes its answer into the settings, and returns the start action for the document to carry
// out; START_NOTHING when the assistant is switched off or was closed.
int ShowStartAssistant(wxWindow* parent, CFamilySession& session);
