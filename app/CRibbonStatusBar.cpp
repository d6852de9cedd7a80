/*
 * Builds the windows of the status bar from the layout table and keeps each beside its layout
 * entry in one list; the look-ups, the right-click menu and the stored state all walk that list. A
 * slider move or a page button click leaves as a wxEVT_MENU event with the command's id, which
 * climbs from the bar to its parents until a handler takes it. Changes of visibility, size or
 * place end in one notification that takes a fresh snapshot of the state and hands it to a single
 * listener. The slider panel keeps its own bounds beside those of the toolkit's control, because
 * the two can differ by one.
 */
#include "app/CRibbonStatusBar.h"

#include <algorithm>
#include <memory>

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/hyperlink.h>
#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/statline.h>
#include <wx/stattext.h>

#include "app/CommandArt.h"
#include "session/commands/CommandIds.h"
#include "session/commands/RibbonTexts.h"
#include "platform/loc/Localization.h"
#include "resources/texts/TextIds.h"

namespace {

// Menu items of the elements' menu: the element's index after this.
constexpr int kElementMenuBase = 1000;

wxString Localized(int id) {
    return wxString(LoadLocalizedString(id));
}

} // namespace

// --- CStatusSlider ----------------------------------------------------------------------------

CStatusSlider::CStatusSlider(wxWindow* parent, int commandId, int width, const wxString& tooltip)
    : wxPanel(parent, wxID_ANY), m_nCommandId(commandId) {
    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    auto* minus =
        new wxButton(this, wxID_ANY, "-", wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT | wxBORDER_NONE);
    // The control starts with 0 to 1, just what SetRange(0, 0) would give it, so it agrees with
    // the initial bounds until SetState brings the real ones.
    m_pSlider =
        new wxSlider(this, wxID_ANY, 0, 0, 1, wxDefaultPosition, wxSize(FromDIP(width), -1), wxSL_HORIZONTAL);
    auto* plus =
        new wxButton(this, wxID_ANY, "+", wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT | wxBORDER_NONE);
    m_pSlider->SetToolTip(tooltip);
    sizer->Add(minus, 0, wxALIGN_CENTER_VERTICAL);
    sizer->Add(m_pSlider, 0, wxALIGN_CENTER_VERTICAL);
    sizer->Add(plus, 0, wxALIGN_CENTER_VERTICAL);
    SetSizer(sizer);
    minus->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Step(-1); });
    plus->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Step(1); });
    // Only the user's moves arrive here: SetValue raises no wxEVT_SLIDER, so setting the value
    // back inside the handler does not call it again.
    m_pSlider->Bind(wxEVT_SLIDER, [this](wxCommandEvent&) {
        // The spare value of a one-value range is not a position.
        if (m_pSlider->GetValue() > m_nMax)
            m_pSlider->SetValue(m_nMax);
        SendCommand();
    });
}

// The range has to go first, since SetPosition clamps to it: with the old bounds still 0 to 0, a
// position of 5 would end as 0.
void CStatusSlider::SetState(const Sliders::SliderState& state) {
    SetRange(state.min, state.max);
    m_nStep = state.step;
    SetPosition(state.position);
}

// Gives the bounds as they were set, not those of the control: a range of 3 to 3 comes back as 3
// to 3 although the control holds 3 to 4.
Sliders::SliderState CStatusSlider::GetState() const {
    return Sliders::SliderState{m_nMin, m_nMax, GetPosition(), m_nStep};
}

int CStatusSlider::GetPosition() const {
    return std::clamp(m_pSlider->GetValue(), m_nMin, m_nMax);
}

// Sends no command, so the position can follow the program's state without being taken for a
// request of the user.
void CStatusSlider::SetPosition(int position) {
    m_pSlider->SetValue(std::clamp(position, m_nMin, m_nMax));
}

// A maximum below the minimum is raised to it, because std::clamp needs ordered bounds:
// SetRange(5, 2) keeps 5 to 5 and gives the control 5 to 6.
void CStatusSlider::SetRange(int min, int max) {
    m_nMin = min;
    m_nMax = std::max(min, max);
    // A range of one value still needs two for the control to draw it; the position stays at
    // the one value.
    m_pSlider->SetRange(m_nMin, m_nMax > m_nMin ? m_nMax : m_nMin + 1);
    // Brings the old position into the new range: a 9 becomes 4 when the range shrinks to 1 to 4.
    SetPosition(m_pSlider->GetValue());
}

void CStatusSlider::SetSliderToolTip(const wxString& tooltip) {
    m_pSlider->SetToolTip(tooltip);
}

// The last step may be a short one: with a range of 0 to 10 and a step of 4, plus moves 8 to 10. A
// further click changes nothing and sends no command.
void CStatusSlider::Step(int direction) {
    const int position = std::clamp(GetPosition() + direction * m_nStep, m_nMin, m_nMax);
    if (position == GetPosition())
        return;
    SetPosition(position);
    SendCommand();
}

// The position travels as the event's integer, and the event object is this panel, not the
// wxSlider inside it.
void CStatusSlider::SendCommand() {
    wxCommandEvent command(wxEVT_MENU, m_nCommandId);
    command.SetInt(GetPosition());
    command.SetEventObject(this);
    ProcessWindowEvent(command);
}

// --- CRibbonStatusBar -------------------------------------------------------------------------

CRibbonStatusBar::CRibbonStatusBar(wxWindow* parent) : wxPanel(parent, wxID_ANY) {
    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    const int gap = FromDIP(6);
    bool extendedStarted = false;
    for (const StatusElement& layout : GetStatusElements()) {
        // The stretch goes in once, before the first extended element, and pushes everything after
        // it to the right. The table therefore has to list the extended elements after the others.
        if (layout.extended && !extendedStarted) {
            sizer->AddStretchSpacer(1);
            extendedStarted = true;
        }
        wxWindow* window = nullptr;
        switch (layout.kind) {
        case EStatusElementKind::Link:
            window = new wxHyperlinkCtrl(this, wxID_ANY, Localized(TextId::StatusLinkLabel),
                                         Localized(TextId::StatusLinkAddress));
            break;
        case EStatusElementKind::Pane:
            if (layout.id == Cmd::StatusFamilyInfo) {
                // In a narrow window the information ends in an ellipsis, so that the sliders on
                // the right stay whole.
                m_pFamilyInfo = new wxStaticText(this, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize,
                                                 wxST_ELLIPSIZE_END);
                // A small minimum of its own lets the sizer shrink the text; otherwise the full
                // length of the text would count as its minimum.
                m_pFamilyInfo->SetMinSize(wxSize(FromDIP(40), -1));
                m_pFamilyInfo->SetToolTip(Localized(TextId::FamilyInfoTooltip));
                window = m_pFamilyInfo;
            } else {
                const bool zoom = layout.id == Cmd::StatusZoomPane;
                // The texts are placeholders until SetPaneText. Without automatic resizing the
                // pane keeps its width when the text changes, so its neighbours do not shift.
                auto* pane = new wxStaticText(this, wxID_ANY, zoom ? "100%" : "1", wxDefaultPosition,
                                              wxDefaultSize, wxALIGN_CENTRE_HORIZONTAL | wxST_NO_AUTORESIZE);
                // The zoom's pane is as wide as its widest text.
                const wxSize widest = pane->GetTextExtent(zoom ? "1000%" : "99");
                pane->SetMinSize(wxSize(widest.x + FromDIP(4), -1));
                pane->SetToolTip(Localized(layout.label));
                window = pane;
            }
            break;
        case EStatusElementKind::PageButtons: {
            auto* group = new wxPanel(this, wxID_ANY);
            auto* buttons = new wxBoxSizer(wxHORIZONTAL);
            for (int id : GetStatusPageButtons()) {
                const CommandInfo* command = FindCommand(id);
                const RibbonTexts texts = LoadLocalizedRibbonTexts(id);
                auto* button =
                    new wxBitmapButton(group, wxID_ANY,
                                       GetCommandBitmap(command ? command->picture : EPicture::None, 16,
                                                        GetContentScaleFactor()),
                                       wxDefaultPosition, wxDefaultSize, wxBORDER_NONE);
                button->SetToolTip(wxString(texts.caption));
                button->SetHelpText(wxString(texts.description));
                // The window id is one the toolkit picked, so this pair is the only way back from
                // the button to its command.
                m_controlCommands.emplace_back(button->GetId(), id);
                // The id is captured by value, as the loop's variable is gone when the click
                // comes.
                button->Bind(wxEVT_BUTTON, [this, id](wxCommandEvent&) {
                    wxCommandEvent command(wxEVT_MENU, id);
                    command.SetEventObject(this);
                    ProcessWindowEvent(command);
                });
                buttons->Add(button, 0, wxALIGN_CENTER_VERTICAL);
            }
            group->SetSizer(buttons);
            group->Hide(); // shown with the print preview
            m_pPageButtons = group;
            window = group;
            break;
        }
        case EStatusElementKind::Label:
            window = new wxStaticText(this, wxID_ANY, Localized(layout.label));
            break;
        case EStatusElementKind::Slider: {
            const bool zoom = layout.id == Cmd::ZoomSlider;
            auto* slider = new CStatusSlider(this, layout.id, zoom ? 100 : 80, Localized(layout.id));
            m_controlCommands.emplace_back(slider->GetId(), layout.id);
            if (zoom) {
                slider->SetState(Sliders::TreeZoomSlider());
                m_pZoomSlider = slider;
            } else {
                // One value only: until a real range is set, Step clamps 0 + 1 back to 0 and
                // returns without a command.
                slider->SetState(Sliders::SliderState{0, 0, 0, 1});
                m_pGenerationsSlider = slider;
            }
            window = slider;
            break;
        }
        case EStatusElementKind::Separator:
            window =
                new wxStaticLine(this, wxID_ANY, wxDefaultPosition, wxSize(-1, FromDIP(16)), wxLI_VERTICAL);
            break;
        }
        // The family's information takes the room the other elements leave (all of it but a
        // trace, which the stretch before the right-hand elements keeps for when it is hidden).
        sizer->Add(window, window == m_pFamilyInfo ? 1000 : 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, gap);
        if (layout.kind == EStatusElementKind::PageButtons)
            sizer->Hide(window);
        // The entry is kept as a pointer into the table, so the table must stay in place as long
        // as the bar lives.
        m_elements.push_back(Element{&layout, window});
    }
    auto* outer = new wxBoxSizer(wxVERTICAL);
    outer->Add(sizer, 1, wxEXPAND | wxTOP | wxBOTTOM, FromDIP(2));
    SetSizer(outer);
    Bind(wxEVT_CONTEXT_MENU, &CRibbonStatusBar::OnContextMenu, this);
    // Whoever keeps the state hears of every change of the bar's visibility and place.
    const auto placed = [this](wxEvent& event) {
        // Skipping lets the toolkit's own handling of the event go on.
        event.Skip();
        TellState();
    };
    Bind(wxEVT_SHOW, placed);
    Bind(wxEVT_SIZE, placed);
    Bind(wxEVT_MOVE, placed);
}

wxWindow* CRibbonStatusBar::FindElement(int id) const {
    // Id 0 means an element without an id; several may have it, so a search for 0 finds nothing.
    for (const Element& element : m_elements)
        if (element.layout->id == id && id != 0)
            return element.window;
    return nullptr;
}

wxString CRibbonStatusBar::GetElementLabel(const Element& element) const {
    if (element.layout->label)
        return Localized(element.layout->label);
    // A pane without a name of its own is named by its text.
    auto* text = dynamic_cast<wxStaticText*>(element.window);
    return text ? text->GetLabel() : wxString();
}

// Tells the state itself, because a show event of a child window does not climb to the bar's
// handler.
void CRibbonStatusBar::ShowElement(wxWindow* element, bool show) {
    if (!element)
        return;
    element->Show(show);
    Layout();
    TellState();
}

bool CRibbonStatusBar::IsElementShown(wxWindow* element) const {
    // IsShown is the window's own flag: an element counts as shown even while the whole bar is
    // hidden.
    return element && element->IsShown();
}

// The caller owns the menu. Item ids follow the index in m_elements, so a skipped element leaves a
// gap: without a label for element 1 the ids run 1000, 1002, 1003.
wxMenu* CRibbonStatusBar::CreateElementsMenu() {
    auto* menu = new wxMenu;
    for (std::size_t i = 0; i < m_elements.size(); ++i) {
        const wxString label = GetElementLabel(m_elements[i]);
        if (label.empty())
            continue;
        // An element without a text of its own (the family's information while no family is
        // open) has nothing to show in the menu.
        menu->AppendCheckItem(kElementMenuBase + static_cast<int>(i), label);
        menu->Check(kElementMenuBase + static_cast<int>(i), IsElementShown(m_elements[i].window));
    }
    return menu;
}

void CRibbonStatusBar::OnContextMenu(wxContextMenuEvent&) {
    std::unique_ptr<wxMenu> menu(CreateElementsMenu());
    // Bound to the menu itself and not skipped, so these ids do not go on to the frame as
    // commands. Id 1003 toggles m_elements[3].
    menu->Bind(wxEVT_MENU, [this](wxCommandEvent& event) {
        const int index = event.GetId() - kElementMenuBase;
        if (index >= 0 && index < static_cast<int>(m_elements.size()))
            ShowElement(m_elements[static_cast<std::size_t>(index)].window,
                        !IsElementShown(m_elements[static_cast<std::size_t>(index)].window));
    });
    PopupMenu(menu.get());
}

int CRibbonStatusBar::GetControlCommand(wxWindowID windowId) const {
    for (const auto& [window, command] : m_controlCommands)
        if (window == windowId)
            return command;
    return 0;
}

void CRibbonStatusBar::SetFamilyInfo(const wxString& text) {
    // The same text again costs no new layout.
    if (m_pFamilyInfo->GetLabel() == text)
        return;
    m_pFamilyInfo->SetLabel(text);
    Layout();
}

wxString CRibbonStatusBar::GetFamilyInfo() const {
    return m_pFamilyInfo->GetLabel();
}

// An id that is unknown or belongs to something other than a text is ignored. An empty tooltip
// leaves the present one.
void CRibbonStatusBar::SetPaneText(int id, const wxString& text, const wxString& tooltip) {
    auto* pane = dynamic_cast<wxStaticText*>(FindElement(id));
    if (!pane)
        return;
    pane->SetLabel(text);
    if (!tooltip.empty())
        pane->SetToolTip(tooltip);
    pane->Refresh();
}

wxString CRibbonStatusBar::GetPaneText(int id) const {
    auto* pane = dynamic_cast<wxStaticText*>(FindElement(id));
    return pane ? pane->GetLabel() : wxString();
}

void CRibbonStatusBar::ShowPageButtons(bool show) {
    ShowElement(m_pPageButtons, show);
}

void CRibbonStatusBar::StoreState(StatusBarState& state) const {
    // Emptied first, so a state that is filled again does not gather entries twice.
    state.hiddenElements.clear();
    // The main elements stand first in the list of elements already.
    for (const Element& element : m_elements)
        if (element.layout->id != 0 && !element.window->IsShown())
            state.hiddenElements.push_back(element.layout->id);
    state.pane.isVisible = IsShown() ? 1 : 0;
    state.pane.id = kWindowId;
    const wxRect rect = GetRect();
    // RECT holds edges, not a size: a bar at 0, 700 that is 1200 wide and 24 high gives 0, 700,
    // 1200, 724.
    state.pane.rectRecentDocked = RECT{rect.x, rect.y, rect.x + rect.width, rect.y + rect.height};
}

bool CRibbonStatusBar::LoadStatusBarState(const XMLNode* node, int extraId) {
    StatusBarState state;
    // The leading :: picks the free function that reads the node, not this method. When it fails,
    // the bar stays as it is.
    if (!::LoadStatusBarState(node, state, kWindowId, extraId))
        return false;
    ApplyState(state);
    return true;
}

void CRibbonStatusBar::ApplyState(const StatusBarState& state) {
    // The list only hides: an element it does not name keeps its present visibility. Hiding the
    // windows directly leaves one layout for all of them after the loop.
    for (const Element& element : m_elements)
        if (element.layout->id != 0 && std::find(state.hiddenElements.begin(), state.hiddenElements.end(),
                                                 element.layout->id) != state.hiddenElements.end())
            element.window->Hide();
    Layout();
    // Without a stored pane the bar's own visibility is left alone.
    if (state.hasPane)
        Show(state.pane.isVisible != 0);
    TellState();
}

void CRibbonStatusBar::SetStateListener(std::function<void(const StatusBarState&)> listener) {
    // The listener replaces any earlier one, and an empty function ends the notifications.
    m_stateListener = std::move(listener);
    TellState();
}

// The listener runs synchronously, within the change that caused it. One that calls ShowElement or
// ApplyState would come back here and be called again.
void CRibbonStatusBar::TellState() {
    if (!m_stateListener)
        return;
    StatusBarState state;
    StoreState(state);
    m_stateListener(state);
}
