/*
 * Builds the ribbon's pages, panels and controls from the layout tables and turns their use into
 * menu command events. Build makes the pages and AddPanel fills them, noting in maps which
 * element, button bar or control belongs to a command id; the later lookups rest on these maps.
 * Clicks, check boxes and the edit field end in SendCommand, while drop-downs open a menu filled
 * by the callback given to the constructor. State comes back through update events: a button bar
 * keeps a record of each button, asks for its state and touches the button only where the answer
 * differs.
 */
#include "app/CRibbonBar.h"

#include <algorithm>
#include <memory>

#include <wx/checkbox.h>
#include <wx/menu.h>
#include <wx/ribbon/art.h>
#include <wx/ribbon/page.h>
#include <wx/ribbon/panel.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include "app/CommandArt.h"
#include "session/commands/CommandIds.h"
#include "session/commands/RibbonTexts.h"

namespace {

// wx lays out a large button's caption over two lines by itself; a line break of the texts
// becomes a blank.
wxString ButtonLabel(const std::wstring& caption) {
    wxString label(caption);
    label.Replace("\n", " ");
    return label;
}

wxString HelpText(const RibbonTexts& texts) {
    return wxString(texts.description.empty() ? texts.tooltip : texts.description);
}

EPicture PictureOf(int id) {
    const CommandInfo* command = FindCommand(id);
    return command ? command->picture : EPicture::None;
}

} // namespace

// --- CRibbonButtonBar -------------------------------------------------------------------------

void CRibbonButtonBar::AddCommandButton(int id, const wxString& label, const wxBitmap& large,
                                        const wxBitmap& small, const wxString& help, wxRibbonButtonKind kind,
                                        bool smallOnly) {
    AddButton(id, label, large, small, wxNullBitmap, wxNullBitmap, kind, help);
    if (smallOnly) {
        // Its small picture with its caption beside, the buttons one below the other.
        SetButtonMinSizeClass(id, wxRIBBON_BUTTONBAR_BUTTON_MEDIUM);
        // With the smallest and the largest class alike, the ribbon has no other size to choose
        // for this button.
        SetButtonMaxSizeClass(id, wxRIBBON_BUTTONBAR_BUTTON_MEDIUM);
    }
    // The record has to match what the bar shows at first, since later updates act only on
    // differences from it.
    m_buttons.push_back(ButtonRecord{id, label, help, kind, true, false});
}

const CRibbonButtonBar::ButtonRecord* CRibbonButtonBar::FindRecord(int id) const {
    for (const ButtonRecord& record : m_buttons)
        if (record.id == id)
            return &record;
    return nullptr;
}

CRibbonButtonBar::ButtonRecord* CRibbonButtonBar::Record(int id) {
    // FindRecord adds the const only because it is a const method; the records themselves may be
    // changed.
    return const_cast<ButtonRecord*>(FindRecord(id));
}

wxSize CRibbonButtonBar::AtLeastMinimumWidth(wxSize size) const {
    // Only raises the width: with a minimum of 90, a width of 70 becomes 90 and 120 stays. The
    // four size methods below all pass through here, so the ribbon can't be told a narrower size
    // by one of them than by another.
    size.x = std::max(size.x, m_nMinimumWidth);
    return size;
}

wxSize CRibbonButtonBar::GetMinSize() const {
    return AtLeastMinimumWidth(wxRibbonButtonBar::GetMinSize());
}

wxSize CRibbonButtonBar::DoGetBestSize() const {
    return AtLeastMinimumWidth(wxRibbonButtonBar::DoGetBestSize());
}

wxSize CRibbonButtonBar::DoGetNextSmallerSize(wxOrientation direction, wxSize relativeTo) const {
    return AtLeastMinimumWidth(wxRibbonButtonBar::DoGetNextSmallerSize(direction, relativeTo));
}

wxSize CRibbonButtonBar::DoGetNextLargerSize(wxOrientation direction, wxSize relativeTo) const {
    return AtLeastMinimumWidth(wxRibbonButtonBar::DoGetNextLargerSize(direction, relativeTo));
}

void CRibbonButtonBar::EnableButton(int id, bool enable) {
    ButtonRecord* record = Record(id);
    if (!record) {
        // A button added without AddCommandButton has no record and goes straight to the toolkit.
        wxRibbonButtonBar::EnableButton(id, enable);
        return;
    }
    // This is the state asked for, kept even while the whole bar is disabled, so that the button
    // gets it back when the bar is enabled again.
    record->enabled = enable;
    ShowButtonState(*record);
}

void CRibbonButtonBar::ShowButtonState(ButtonRecord& record) {
    // While a modal dialog holds the main window the toolkit greys the window's own controls;
    // the bar draws its buttons itself and greys them alike.
    const bool drawn = record.enabled && IsEnabled();
    // Updates come often; without this comparison each of them would set the button again.
    if (drawn == record.drawnEnabled)
        return;
    // The base class must be named here: this class's EnableButton would overwrite the wanted
    // state with the drawn one and call this method again without end.
    wxRibbonButtonBar::EnableButton(record.id, drawn);
    record.drawnEnabled = drawn;
}

void CRibbonButtonBar::ForgetHover() {
    if (!GetHoveredItem() && !GetActiveItem())
        return;
    // The toolkit's button bar clears its hovered and pressed button when the mouse leaves, so it
    // is sent such an event.
    wxMouseEvent leave(wxEVT_LEAVE_WINDOW);
    leave.SetEventObject(this);
    ProcessWindowEvent(leave);
}

void CRibbonButtonBar::ForgetHoverWhenLeft() {
    // A command may have opened a dialog or menu, and the mouse can have moved off meanwhile
    // without the bar hearing of it. If it is still over the bar, the highlight is right and
    // stays.
    if (!GetScreenRect().Contains(wxGetMousePosition()))
        ForgetHover();
}

void CRibbonButtonBar::ToggleButton(int id, bool checked) {
    wxRibbonButtonBar::ToggleButton(id, checked);
    if (ButtonRecord* record = Record(id))
        record->checked = checked;
}

void CRibbonButtonBar::UpdateWindowUI(long flags) {
    // The toolkit's button bar is passed over on purpose: the loop below asks for the state of
    // each button itself.
    wxWindowBase::UpdateWindowUI(flags);
    // A disabled window gets no mouse events, so a highlight left on it would stay.
    if (!IsEnabled())
        ForgetHover();
    bool relayout = false;
    for (ButtonRecord& record : m_buttons) {
        // Needed even if no handler answers, because the bar itself may have been enabled or
        // disabled since the last update.
        ShowButtonState(record);
        wxUpdateUIEvent event(record.id);
        event.SetEventObject(this);
        // Without a handler for the command the button keeps its state.
        if (!ProcessWindowEvent(event))
            continue;
        // The event's value counts only if a handler set it; otherwise its default would grey the
        // button.
        if (event.GetSetEnabled() && event.GetEnabled() != record.enabled)
            EnableButton(record.id, event.GetEnabled());
        if (event.GetSetChecked() && event.GetChecked() != record.checked)
            ToggleButton(record.id, event.GetChecked());
        if (event.GetSetText()) {
            // Goes through the same conversion as the stored label; otherwise a caption with a
            // line break would differ at every update and cause a new layout each time.
            const wxString label = ButtonLabel(event.GetText().ToStdWstring());
            if (label != record.label) {
                record.label = label;
                SetButtonText(record.id, label);
                relayout = true;
            }
        }
    }
    // Done once after the loop, however many captions changed, since a new caption can change the
    // widths of the bar and its panel.
    if (relayout) {
        Realize();
        if (wxWindow* panel = GetParent())
            panel->Layout();
        Refresh();
    }
}

// --- CRibbonBar -------------------------------------------------------------------------------

CRibbonBar::CRibbonBar(wxWindow* parent, MenuFiller fillMenu)
    : wxRibbonBar(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                  wxRIBBON_BAR_FLOW_HORIZONTAL | wxRIBBON_BAR_SHOW_PAGE_LABELS |
                      wxRIBBON_BAR_SHOW_TOGGLE_BUTTON),
      m_fillMenu(std::move(fillMenu)) {
    // Button bar events travel up through the parent windows, so one binding here serves the bars
    // of all panels.
    Bind(wxEVT_RIBBONBUTTONBAR_CLICKED, &CRibbonBar::OnButtonClicked, this);
    Bind(wxEVT_RIBBONBUTTONBAR_DROPDOWN_CLICKED, &CRibbonBar::OnDropdownClicked, this);
}

void CRibbonBar::GreyDisabledCaptions() {
    // Disabled buttons show their caption greyed like every other disabled control; a new
    // colour scheme of a look sets that colour anew, so it is set after each.
    wxRibbonArtProvider* art = GetArtProvider();
    if (!art)
        return;
    const wxColour label = art->GetColour(wxRIBBON_ART_BUTTON_BAR_LABEL_COLOUR);
    const wxColour back = art->GetColour(wxRIBBON_ART_PAGE_BACKGROUND_COLOUR);
    wxColour grey = wxSystemSettings::GetColour(wxSYS_COLOUR_GRAYTEXT);
    // On a dark look the system's grey would read like the captions: halfway to the background.
    if (back.GetLuminance() < 0.5)
        grey = wxColour((label.Red() + back.Red()) / 2, (label.Green() + back.Green()) / 2,
                        (label.Blue() + back.Blue()) / 2);
    // On a dark look, a caption red of 220 over a background red of 40 gives 130; on a light one
    // the system's grey is used as it is.
    art->SetColour(wxRIBBON_ART_BUTTON_BAR_LABEL_DISABLED_COLOUR, grey);
}

// Meant to run once: it adds to m_pages and to the maps without clearing them.
void CRibbonBar::Build() {
    GreyDisabledCaptions();
    for (const RibbonPage& layout : GetRibbonPages()) {
        PageInfo info;
        info.label = LoadLocalizedRibbonTexts(layout.text).caption;
        info.hidden = layout.hidden;
        info.page = new wxRibbonPage(this, wxID_ANY, info.label);
        for (const RibbonPanel& panel : layout.panels)
            AddPanel(info.page, panel, info);
        m_pages.push_back(std::move(info));
    }
    Realize();
    // The index serves both lists, so m_pages must keep the order in which the pages were added to
    // the ribbon.
    for (std::size_t i = 0; i < m_pages.size(); ++i)
        if (m_pages[i].hidden)
            HidePage(i);
    // The cast picks the overload that takes an index; a plain 0 could also be a null page
    // pointer.
    SetActivePage(static_cast<size_t>(0));
}

void CRibbonBar::AddPanel(wxRibbonPage* page, const RibbonPanel& layout, PageInfo& info) {
    const double scale = GetContentScaleFactor();
    PanelInfo panelInfo;
    panelInfo.label = LoadLocalizedRibbonTexts(layout.text).caption;
    // The panel's picture (shown when the panel is too narrow for its buttons) is its first button's.
    wxBitmap icon;
    for (const RibbonElement& element : layout.elements)
        if (EPicture picture = PictureOf(element.id); picture != EPicture::None) {
            icon = GetCommandBitmap(picture, 32, scale);
            break;
        }
    auto* panel = new wxRibbonPanel(page, wxID_ANY, panelInfo.label, icon, wxDefaultPosition, wxDefaultSize,
                                    wxRIBBON_PANEL_NO_AUTO_MINIMISE);
    // A panel is at least as wide as its name, so that the name is never cut.
    wxFont labelFont = panel->GetFont();
    if (wxRibbonArtProvider* art = GetArtProvider())
        labelFont = art->GetFont(wxRIBBON_ART_PANEL_LABEL_FONT);
    int labelWidth = 0;
    panel->GetTextExtent(panelInfo.label, &labelWidth, nullptr, nullptr, nullptr, &labelFont);
    // Used at the end of this method in one of two ways: as the width of a spacer in a panel with
    // a sizer, or as the minimum width of the single button bar.
    labelWidth += FromDIP(8);
    // A panel of buttons alone holds one button bar, which the ribbon sizes from large to small
    // buttons as room allows; a panel with other controls lays them out with a sizer.
    const bool controls =
        std::any_of(layout.elements.begin(), layout.elements.end(), [](const RibbonElement& e) {
            return e.kind == EElementKind::CheckBox || e.kind == EElementKind::Edit;
        });
    // There is a sizer exactly when the panel has a check box or an edit field, which is why those
    // two cases use it unchecked.
    wxBoxSizer* sizer = controls ? new wxBoxSizer(wxHORIZONTAL) : nullptr;
    // The bar that the next button joins; null makes the next button start a new one. Controls
    // reset it, so that buttons after a control stand to its right instead of joining the bar
    // before it.
    CRibbonButtonBar* bar = nullptr;
    wxBoxSizer* checks = nullptr;
    for (const RibbonElement& element : layout.elements) {
        // Only a pointer is kept, so the layout tables must outlive the ribbon. For a repeated id
        // the first element stays.
        m_elements.emplace(element.id, &element);
        const RibbonTexts texts = LoadLocalizedRibbonTexts(CaptionTextOf(element.id, element.captionText));
        switch (element.kind) {
        case EElementKind::Separator:
            // A button bar has no separators: in a panel with controls the next buttons get a
            // bar of their own after a gap, in a panel of buttons alone they follow on.
            if (sizer)
                bar = nullptr;
            break;
        case EElementKind::CheckBox: {
            // The check boxes of a panel share one column, placed where the first of them stands:
            // in the order check box, edit, check box, the second box goes below the first, left
            // of the edit field.
            if (!checks) {
                checks = new wxBoxSizer(wxVERTICAL);
                sizer->Add(checks, 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, FromDIP(4));
            }
            auto* box = new wxCheckBox(panel, wxID_ANY, ButtonLabel(texts.caption));
            box->SetToolTip(HelpText(texts));
            const int id = element.id;
            box->Bind(wxEVT_CHECKBOX, [this, id](wxCommandEvent& event) { SendCommand(id, event.GetInt()); });
            // The control has a window id of its own, not the command's; GetControlCommand uses
            // this entry to get from one to the other.
            m_controlCommands.emplace(box->GetId(), id);
            checks->Add(box, 0, wxTOP | wxBOTTOM, FromDIP(2));
            panelInfo.controls.push_back(box);
            bar = nullptr;
            break;
        }
        case EElementKind::Edit: {
            auto* edit = new wxTextCtrl(panel, wxID_ANY, wxString(), wxDefaultPosition,
                                        wxSize(FromDIP(element.width), -1), wxTE_PROCESS_ENTER);
            edit->SetToolTip(HelpText(texts));
            const int id = element.id;
            // The command carries what was typed.
            edit->Bind(wxEVT_TEXT_ENTER, [this, edit, id](wxCommandEvent&) { SendCommand(id, 0, edit->GetValue()); });
            // What was typed is also taken when the field is left.
            edit->Bind(wxEVT_KILL_FOCUS, [this, edit, id](wxFocusEvent& event) {
                // The native control must see the loss of focus too, or its caret and selection
                // may not be handled properly.
                event.Skip();
                if (edit->IsModified()) {
                    // Clears the modified mark before the command is sent, so that another loss of
                    // focus during the command doesn't send the same text again.
                    edit->DiscardEdits();
                    SendCommand(id, 0, edit->GetValue());
                }
            });
            m_controlCommands.emplace(edit->GetId(), id);
            sizer->Add(edit, 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, FromDIP(4));
            panelInfo.controls.push_back(edit);
            m_pZoomEdit = edit;
            bar = nullptr;
            break;
        }
        default: {
            if (!bar) {
                bar = new CRibbonButtonBar(panel);
                if (sizer) {
                    // The gap only parts a bar from what stands before it; a bar that opens the
                    // panel gets none.
                    if (!panelInfo.bars.empty() || !panelInfo.controls.empty())
                        sizer->AddSpacer(FromDIP(6));
                    sizer->Add(bar, 0, wxEXPAND);
                }
                panelInfo.bars.push_back(bar);
            }
            const EPicture picture = PictureOf(element.id);
            const wxBitmap large = GetCommandBitmap(picture, 32, scale);
            const wxBitmap small = GetCommandBitmap(picture, 16, scale);
            const wxRibbonButtonKind kind =
                element.kind == EElementKind::Dropdown ? wxRIBBON_BUTTON_DROPDOWN : wxRIBBON_BUTTON_NORMAL;
            // Without a large picture the small one takes its place.
            bar->AddCommandButton(element.id, ButtonLabel(texts.caption), large.IsOk() ? large : small, small,
                                  HelpText(texts), kind, element.kind == EElementKind::SmallButton);
            m_bars.emplace(element.id, bar);
            break;
        }
        }
    }
    if (sizer) {
        auto* outer = new wxBoxSizer(wxVERTICAL);
        outer->Add(sizer, 1, wxEXPAND);
        // An empty strip without height: it takes no room below the controls but keeps the panel
        // at least as wide as its name.
        outer->Add(labelWidth, 0);
        panel->SetSizer(outer);
    } else if (bar) {
        bar->SetMinimumWidth(labelWidth);
    }
    // Has to wait until the buttons are added and the minimum width is set, as the bar works out
    // its layouts here.
    for (CRibbonButtonBar* each : panelInfo.bars)
        each->Realize();
    info.panels.push_back(std::move(panelInfo));
}

void CRibbonBar::SendCommand(int id, int value, const wxString& text) {
    // Sent as a menu event, so it rises through the parent windows and reaches the same handlers
    // as a menu item with this id.
    wxCommandEvent command(wxEVT_MENU, id);
    command.SetInt(value);
    command.SetString(text);
    command.SetEventObject(this);
    ProcessWindowEvent(command);
}

void CRibbonBar::OnButtonClicked(wxRibbonButtonBarEvent& event) {
    const RibbonElement* element = FindElement(event.GetId());
    // A drop-down has no command of its own to send: a click on its main part opens the menu just
    // as its arrow does.
    if (element && element->kind == EElementKind::Dropdown) {
        OpenDropdown(event.GetId());
        return;
    }
    SendCommand(event.GetId());
    // Comes after the command, which may have run a dialog and left the mouse elsewhere.
    if (auto* bar = dynamic_cast<CRibbonButtonBar*>(event.GetBar()))
        bar->ForgetHoverWhenLeft();
}

void CRibbonBar::OnDropdownClicked(wxRibbonButtonBarEvent& event) {
    std::unique_ptr<wxMenu> menu(CreateDropdownMenu(event.GetId()));
    if (menu)
        event.PopupMenu(menu.get());
    if (auto* bar = dynamic_cast<CRibbonButtonBar*>(event.GetBar()))
        bar->ForgetHoverWhenLeft();
}

void CRibbonBar::OpenDropdown(int id) {
    CRibbonButtonBar* bar = FindButtonBar(id);
    std::unique_ptr<wxMenu> menu(CreateDropdownMenu(id));
    // Ids without a button and elements that are not drop-downs end here, without a menu.
    if (!bar || !menu)
        return;
    const wxRect rect = bar->GetItemRect(id);
    bar->PopupMenu(menu.get(), rect.GetBottomLeft());
    bar->ForgetHoverWhenLeft();
}

// The caller owns the menu. The result is null for anything but a drop-down; without a callback it
// is an empty menu.
wxMenu* CRibbonBar::CreateDropdownMenu(int id) {
    const RibbonElement* element = FindElement(id);
    if (!element || element->kind != EElementKind::Dropdown)
        return nullptr;
    auto* menu = new wxMenu;
    if (m_fillMenu)
        m_fillMenu(*menu, *element);
    return menu;
}

CRibbonButtonBar* CRibbonBar::FindButtonBar(int id) const {
    const auto found = m_bars.find(id);
    return found == m_bars.end() ? nullptr : found->second;
}

int CRibbonBar::GetControlCommand(wxWindowID windowId) const {
    const auto found = m_controlCommands.find(windowId);
    // 0 says that the window belongs to no command of the ribbon.
    return found == m_controlCommands.end() ? 0 : found->second;
}

const RibbonElement* CRibbonBar::FindElement(int id) const {
    const auto found = m_elements.find(id);
    return found == m_elements.end() ? nullptr : found->second;
}

void CRibbonBar::UpdateHiddenPages() {
    for (const PageInfo& page : m_pages) {
        // Pages on screen get their updates from the toolkit in idle time, which leaves out
        // windows that are not shown; only those are updated here.
        if (page.page->IsShownOnScreen())
            continue;
        for (const PanelInfo& panel : page.panels) {
            // The method is virtual, so the call through wxWindow still reaches the bar's own
            // version.
            for (CRibbonButtonBar* bar : panel.bars)
                static_cast<wxWindow*>(bar)->UpdateWindowUI(wxUPDATE_UI_NONE);
            for (wxWindow* control : panel.controls)
                control->UpdateWindowUI(wxUPDATE_UI_NONE);
        }
    }
}

void CRibbonBar::ShowPreviewPage(bool show) {
    // Goes by the hidden mark from the layout, which stays set, so the pages can be shown and
    // hidden again repeatedly. If several are marked, the last one becomes the active page.
    for (std::size_t i = 0; i < m_pages.size(); ++i) {
        if (!m_pages[i].hidden)
            continue;
        ShowPage(i, show);
        if (show)
            SetActivePage(i);
    }
    if (!show)
        SetActivePage(static_cast<size_t>(0));
    Realize();
}

void CRibbonBar::SetMinimized(bool minimized) {
    // Without a change no event goes out, so handlers hear only of real switches.
    if (minimized == IsMinimized())
        return;
    ShowPanels(!minimized);
    // Told as the ribbon's own toggle button tells it.
    wxRibbonBarEvent toggled(wxEVT_RIBBONBAR_TOGGLED, GetId());
    toggled.SetEventObject(this);
    ProcessWindowEvent(toggled);
}

void CRibbonBar::ApplySettings(const RibbonSettingsState& state) {
    // The look is only stored here; nothing is redrawn for it.
    m_nApplicationLook = state.applicationLook;
    SetMinimized(state.isMinimized != 0);
}
