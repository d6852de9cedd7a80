#pragma once
// The ribbon of the main window, built from the ribbon layout and the command table: one page
// per category ("File" first, in place of an application menu), panels, buttons, drop-down
// buttons whose menus are made when they open, check boxes and the typed zoom. A click sends the
// button's command as a wxEVT_MENU command to the frame, so ribbon, menus, toolbar and keys all
// reach the same handlers. The state of the ribbon (look, quick access toolbar, minimised) lives
// in the settings file.

#include <functional>
#include <map>
#include <vector>

#include <wx/ribbon/bar.h>
#include <wx/ribbon/buttonbar.h>

#include "session/commands/RibbonLayout.h"
#include "session/settings/RibbonSettings.h"

class wxCheckBox;
class wxMenu;
class wxTextCtrl;

// A button bar that remembers what it shows, so that its buttons can be read back, and that
// changes a caption only when it differs (a new caption lays the bar out again).
class CRibbonButtonBar : public wxRibbonButtonBar {
public:
    struct ButtonRecord {
        int id = 0;
        wxString label;
        wxString help;
        wxRibbonButtonKind kind = wxRIBBON_BUTTON_NORMAL;
        bool enabled = true; // the command's state
        bool drawnEnabled = true; // as drawn: disabled also while the window takes no input
        bool checked = false;
    };

    explicit CRibbonButtonBar(wxWindow* parent) : wxRibbonButtonBar(parent, wxID_ANY) {}

    void AddCommandButton(int id, const wxString& label, const wxBitmap& large, const wxBitmap& small,
                          const wxString& help, wxRibbonButtonKind kind, bool smallOnly);
    const std::vector<ButtonRecord>& GetButtonRecords() const { return m_buttons; }
    const ButtonRecord* FindRecord(int id) const;

    void EnableButton(int id, bool enable = true) override;
    void ToggleButton(int id, bool checked) override;
    // No button stays drawn under the mouse once the pointer has left the bar (a command that
    // opened a dialog or a menu took the pointer's events away).
    void ForgetHoverWhenLeft();

    // The bar is never narrower than this (its panel's name).
    void SetMinimumWidth(int width) { m_nMinimumWidth = width; }
    wxSize GetMinSize() const override;

protected:
    void UpdateWindowUI(long flags) override;
    wxSize DoGetBestSize() const override;
    wxSize DoGetNextSmallerSize(wxOrientation direction, wxSize relativeTo) const override;
    wxSize DoGetNextLargerSize(wxOrientation direction, wxSize relativeTo) const override;

private:
    ButtonRecord* Record(int id);
    wxSize AtLeastMinimumWidth(wxSize size) const;
    // Draws the button enabled when its command is and the window takes input.
    void ShowButtonState(ButtonRecord& record);
    void ForgetHover();

    int m_nMinimumWidth = 0;
    std::vector<ButtonRecord> m_buttons;
};

class CRibbonBar : public wxRibbonBar {
public:
    // Fills a drop-down's menu before it opens (the frame gives the states and the lists).
    using MenuFiller = std::function<void(wxMenu& menu, const RibbonElement& element)>;

    CRibbonBar(wxWindow* parent, MenuFiller fillMenu);

    // Builds every page from the layout; the print preview's page is added hidden.
    void Build();
    // The captions of disabled buttons are drawn grey in the colours of the current look.
    void GreyDisabledCaptions();

    // The settings file's look and size of the ribbon, applied once after the ribbon exists. A
    // change of its size is told as wxEVT_RIBBONBAR_TOGGLED, also when it is made here; the
    // frame's controller keeps what is written back.
    void ApplySettings(const RibbonSettingsState& state);
    int GetApplicationLook() const { return m_nApplicationLook; }
    void SetApplicationLook(int look) { m_nApplicationLook = look; }

    // Reading the ribbon back (tests and the frame's own look-ups).
    struct PanelInfo {
        wxString label;
        std::vector<CRibbonButtonBar*> bars;
        std::vector<wxWindow*> controls; // check boxes and the edit field
    };
    struct PageInfo {
        wxRibbonPage* page = nullptr;
        wxString label;
        bool hidden = false;
        std::vector<PanelInfo> panels;
    };
    const std::vector<PageInfo>& GetPageInfos() const { return m_pages; }
    // The bar that holds the command's button (the first of them); null when none does.
    CRibbonButtonBar* FindButtonBar(int id) const;
    const RibbonElement* FindElement(int id) const;
    wxTextCtrl* GetZoomEdit() const { return m_pZoomEdit; }
    // The command of a control of the ribbon (a check box or the edit field); 0 for none. Window
    // ids stay below 32767, so the controls have ids of their own.
    int GetControlCommand(wxWindowID windowId) const;
    // The controls of the pages that are not on the screen take the states of their commands (the
    // toolkit updates only what is shown, so a page brought to front would show old states).
    void UpdateHiddenPages();
    // Shows or hides the print preview's page; the first page comes to front when it goes.
    void ShowPreviewPage(bool show);

    // The ribbon's panels are hidden (only the tabs show).
    bool IsMinimized() const { return !ArePanelsShown(); }
    void SetMinimized(bool minimized);

    // Opens the menu of a drop-down button below it (also what a click on it does).
    void OpenDropdown(int id);
    // The menu of a drop-down element, filled by the frame.
    wxMenu* CreateDropdownMenu(int id);

private:
    void AddPanel(wxRibbonPage* page, const RibbonPanel& panel, PageInfo& info);
    void OnButtonClicked(wxRibbonButtonBarEvent& event);
    void OnDropdownClicked(wxRibbonButtonBarEvent& event);
    // The element's command as its control sends it, with the value or text the user gave.
    void SendCommand(int id, int value = 0, const wxString& text = wxString());

    MenuFiller m_fillMenu;
    std::vector<PageInfo> m_pages;
    std::map<int, const RibbonElement*> m_elements;
    std::map<int, CRibbonButtonBar*> m_bars;
    std::map<wxWindowID, int> m_controlCommands;
    wxTextCtrl* m_pZoomEdit = nullptr;
    int m_nApplicationLook = 0;
};
