/*
 * Asks at start-up what to do first and hands the answer to the session. The dialog only shows and
 * forwards: clicks, arrow keys, Tab, Enter and the close box go to m_logic, which keeps the
 * checked option and the result, and ShowChecks then copies the check back to the buttons. End
 * closes the dialog, and ShowStartAssistant passes the result to ApplyStartAssistantResult. The
 * logic must be set up by Init before the checks or the first focus are taken from it.
 */
#include "app/startup/CDlgStartAssistant.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include "app/startup/CMFCButtonG.h"
#include "app/startup/StartupPictures.h"
#include "platform/loc/Localization.h"
#include "platform/ui/CStaticMY.h"
#include "platform/ui/DialogHelpers.h"
#include "platform/ui/Fonts.h"
#include "resources/texts/TextIds.h"
#include "session/family/CFamilySession.h"
#include "session/settings/CTriboraOptions.h"

namespace {

// Both tables are indexed by the option number of the logic, so their order must stay the same as
// the logic's.
const int kOptionIds[CStartAssistantLogic::kOptionCount] = {1716, 1717, 1718, 1719, 1720};
const int kOptionTexts[CStartAssistantLogic::kOptionCount] = {
    TextId::StartOpenLastFamily, TextId::StartChooseFamily, TextId::StartImportGedcom, TextId::StartNewFamily,
    TextId::StartDoNothing};

} // namespace

CDlgStartAssistant::CDlgStartAssistant(wxWindow* parent, const std::wstring& lastFamily)
    : wxDialog(parent, wxID_ANY, UiText(TextId::StartAssistantCaption), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE) {
    SetBackgroundColour(wxColour(0xF0, 0xF0, 0xF0));
    SetDialogIcon(this);
    const int gap = FromDIP(10);

    auto* heading = new CStaticMY(this, 1712, wxString());
    heading->SetParams(true, wxNullColour, *wxBLACK, true, false, UiText(TextId::StartAssistantQuestion), 1.5);

    auto* picture = new wxStaticBitmap(this, 1271, LoadStartPicture(IDB_START_ASSISTANT));
    // The options' own bold font: "Tahoma" 10 points, where the system has it.
    wxFont bold(wxFontInfo(10).FaceName("Tahoma").Family(wxFONTFAMILY_SWISS).Bold());
    auto* options = new wxBoxSizer(wxVERTICAL);
    const wxBitmap off = LoadStartPicture(IDB_OPTION_OFF);
    const wxBitmap on = LoadStartPicture(IDB_OPTION_ON);
    for (int option = 0; option < CStartAssistantLogic::kOptionCount; ++option) {
        auto* button = new CMFCButtonG(this, kOptionIds[option], UiText(kOptionTexts[option]));
        button->SetFont(bold);
        button->SetPictures(off, on);
        // The handlers hold the dialog's pointer; the buttons are its child windows and go with
        // it. The option number is captured by value because the loop variable changes.
        button->SetChoiceHandler([this, option]() { ChooseOption(option); });
        // The returned bool tells the button whether the check could move.
        button->SetArrowHandler([this, option](bool forward) { return MoveCheck(option, forward); });
        m_options[static_cast<std::size_t>(option)] = button;
        options->Add(button, 0, wxEXPAND | wxBOTTOM, FromDIP(2));
        // The action value doubles as the option's index, here and for m_options further down.
        if (option == START_OPEN_LAST_FAMILY) {
            // The folder of the last family, below its option.
            m_labelLastFamily = new wxStaticText(this, 1728, wxString(), wxDefaultPosition, wxDefaultSize,
                                                 wxST_ELLIPSIZE_MIDDLE);
            m_labelLastFamily->SetForegroundColour(wxColour(90, 90, 90));
            auto* indent = new wxBoxSizer(wxHORIZONTAL);
            indent->AddSpacer(FromDIP(38));
            indent->Add(m_labelLastFamily, 1);
            options->Add(indent, 0, wxEXPAND | wxBOTTOM, FromDIP(6));
        }
    }

    auto* body = new wxBoxSizer(wxHORIZONTAL);
    body->Add(picture, 0, wxALIGN_TOP | wxRIGHT, 2 * gap);
    body->Add(options, 1, wxEXPAND);

    auto* footer = new wxBoxSizer(wxHORIZONTAL);
    m_checkDontShow = new wxCheckBox(this, 1721, UiText(TextId::StartAssistantDontShow));
    footer->Add(m_checkDontShow, 0, wxALIGN_CENTRE_VERTICAL);
    footer->AddStretchSpacer();
    m_buttonOK = new wxButton(this, wxID_OK, UiText(TextId::StartAssistantOk));
    // The handler doesn't skip the event, so the standard OK handling of wxDialog stays out and
    // PressOK alone records the result and closes the dialog.
    m_buttonOK->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { PressOK(); });
    footer->Add(m_buttonOK, 0, wxALIGN_CENTRE_VERTICAL);

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(heading, 0, wxALL, gap);
    sizer->Add(body, 1, wxEXPAND | wxLEFT | wxRIGHT, gap);
    sizer->Add(footer, 0, wxEXPAND | wxALL, gap);
    SetSizerAndFit(sizer);

    // An unusable last family greys the first option and leaves its label empty. Init gets the
    // same flag, so that the logic and the buttons agree on which options can be taken.
    const bool usable = CStartAssistantLogic::IsLastFamilyUsable(lastFamily);
    m_logic.Init(usable);
    m_options[START_OPEN_LAST_FAMILY]->Enable(usable);
    if (usable)
        m_labelLastFamily->SetLabel(wxString(lastFamily));
    // The width is fixed at 300 units, whatever the length of the path; a longer path is shortened
    // in the middle. The second Fit below takes this minimum in.
    m_labelLastFamily->SetMinSize(wxSize(FromDIP(300), -1));
    ShowChecks();
    Fit();
    CentreOnParent();
    // The main window may have been placed by the window manager only after this dialog was
    // made, and the manager may place a new dialog on its own: once shown it goes over the window.
    Bind(wxEVT_SHOW, [this](wxShowEvent& event) {
        event.Skip();
        // Hiding sends this event too, hence the test. CallAfter puts the centring off until the
        // pending show event has been handled.
        if (event.IsShown())
            CallAfter([this] { CentreOnParent(); });
    });

    Bind(wxEVT_CHAR_HOOK, &CDlgStartAssistant::OnCharHook, this);
    Bind(wxEVT_CLOSE_WINDOW, &CDlgStartAssistant::OnClose, this);
    // The focus starts on the first option that can take it.
    if (wxWindow* first = GetTabItem(m_logic.NextTabItem(CStartAssistantLogic::ITEM_OK, false)))
        first->SetFocus();
}

// Maps the logic's stop numbers to windows: the option numbers come first, then the check box and
// OK have numbers of their own. Any other number gives null, which callers must test.
wxWindow* CDlgStartAssistant::GetTabItem(int item) const {
    if (item >= 0 && item < CStartAssistantLogic::kOptionCount)
        return m_options[static_cast<std::size_t>(item)];
    if (item == CStartAssistantLogic::ITEM_CHECK_BOX)
        return m_checkDontShow;
    if (item == CStartAssistantLogic::ITEM_OK)
        return m_buttonOK;
    return nullptr;
}

// Sets every button, not just the changed one, so that at most one shows the check.
void CDlgStartAssistant::ShowChecks() {
    for (int option = 0; option < CStartAssistantLogic::kOptionCount; ++option)
        m_options[static_cast<std::size_t>(option)]->SetChecked(option == m_logic.GetChecked());
}

void CDlgStartAssistant::ChooseOption(int option) {
    m_logic.ClickOption(option, m_checkDontShow->GetValue());
    // The logic may turn the click down; the result is then not ok, and the dialog stays open with
    // its checks unchanged.
    if (!m_logic.GetResult().ok)
        return;
    ShowChecks();
    End(wxID_OK);
}

void CDlgStartAssistant::PressOK() {
    m_logic.PressOK(m_checkDontShow->GetValue());
    End(wxID_OK);
}

// Called by a button's arrow handler. A negative option means there is nowhere to go, and neither
// check nor focus changes; otherwise the two move together.
bool CDlgStartAssistant::MoveCheck(int from, bool forward) {
    const int option = m_logic.MoveGroupCheck(from, forward);
    if (option < 0)
        return false;
    ShowChecks();
    m_options[static_cast<std::size_t>(option)]->SetFocus();
    return true;
}

bool CDlgStartAssistant::HandleDialogKey(int keyCode, bool shift) {
    if (keyCode == WXK_RETURN || keyCode == WXK_NUMPAD_ENTER) {
        // Enter confirms the checked option wherever the focus is, even on the check box.
        PressOK();
        return true;
    }
    if (keyCode != WXK_TAB)
        return false;
    wxWindow* focus = FindFocus();
    // Looks up which stop has the focus and asks the logic for the next one, backwards with Shift.
    // If the focus is on none of the stops, the key is reported as unused and wxWidgets handles
    // it.
    for (int item = 0; item < CStartAssistantLogic::ITEM_COUNT; ++item) {
        if (GetTabItem(item) != focus)
            continue;
        if (wxWindow* next = GetTabItem(m_logic.NextTabItem(item, shift)))
            next->SetFocus();
        return true;
    }
    return false;
}

void CDlgStartAssistant::OnCharHook(wxKeyEvent& event) {
    // Skipping passes an unused key on; a used one ends here, so the focused control doesn't act
    // on it a second time.
    if (!HandleDialogKey(event.GetKeyCode(), event.ShiftDown()))
        event.Skip();
}

void CDlgStartAssistant::OnClose(wxCloseEvent&) {
    // The logic is told before the dialog ends, so that GetResult is already right when ShowModal
    // returns.
    m_logic.Close();
    End(wxID_CANCEL);
}

// EndModal is allowed only while the dialog runs modally. Shown modeless, it stores the return
// code and hides, and the object remains for its owner to read.
void CDlgStartAssistant::End(int result) {
    if (IsModal()) {
        EndModal(result);
    } else {
        SetReturnCode(result);
        Hide();
    }
}

int ShowStartAssistant(wxWindow* parent, CFamilySession& session) {
    const CTriboraOptions& options = session.GetOptions();
    // With the assistant switched off no dialog is made and the settings are not touched.
    if (!options.m_bOptionShowStartAssistent)
        return START_NOTHING;
    CDlgStartAssistant dialog(parent, options.m_strLastFamily);
    // A dialog that did not end with OK is applied as a default Result, not with what the dialog
    // holds.
    if (dialog.ShowModal() != wxID_OK)
        return ApplyStartAssistantResult(CStartAssistantLogic::Result(), session);
    // GetResult refers into the dialog, which lives until this function returns.
    return ApplyStartAssistantResult(dialog.GetResult(), session);
}
