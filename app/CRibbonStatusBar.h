#pragma once
// The status bar of the main window: at the left the link to the website and the family's
// information, at the right the page buttons of the print preview (hidden until a preview
// shows), the zoom with its slider and the generations with theirs. Its own menu (right click)
// shows and hides each element; which are hidden is kept in the settings file.
//
// The sliders send their command (a wxEVT_MENU of the slider's identifier) when they move; the
// frame carries it out.

#include <functional>
#include <vector>

#include <wx/panel.h>

#include "session/commands/RibbonLayout.h"
#include "session/commands/Sliders.h"
#include "session/settings/RibbonSettings.h"

class wxSlider;
class wxStaticText;
class wxHyperlinkCtrl;

// A slider with a button at each end that moves it one step; its window id is the command's.
class CStatusSlider : public wxPanel {
public:
    CStatusSlider(wxWindow* parent, int commandId, int width, const wxString& tooltip);
    int GetCommandId() const { return m_nCommandId; }

    void SetState(const Sliders::SliderState& state);
    Sliders::SliderState GetState() const;
    int GetPosition() const;
    void SetPosition(int position);
    void SetRange(int min, int max);
    void SetStep(int step) { m_nStep = step; }
    void SetSliderToolTip(const wxString& tooltip);
    wxSlider* GetSlider() const { return m_pSlider; }

private:
    void Step(int direction);
    void SendCommand();

    int m_nCommandId;
    wxSlider* m_pSlider = nullptr;
    int m_nMin = 0;
    int m_nMax = 0;
    int m_nStep = 1;
};

class CRibbonStatusBar : public wxPanel {
public:
    // The status bar's id as the settings file names it (its window has an id of its own: window
    // ids stay below 32767).
    inline static constexpr int kWindowId = 59393;

    explicit CRibbonStatusBar(wxWindow* parent);

    // The elements in the order they stand, each with its layout entry.
    struct Element {
        const StatusElement* layout;
        wxWindow* window;
    };
    const std::vector<Element>& GetElements() const { return m_elements; }
    wxWindow* FindElement(int id) const;
    // The name of an element in the status bar's menu.
    wxString GetElementLabel(const Element& element) const;

    // Shows or hides an element (what the status bar's menu does).
    void ShowElement(wxWindow* element, bool show);
    bool IsElementShown(wxWindow* element) const;
    // The menu of the elements, with a check mark on the shown ones.
    wxMenu* CreateElementsMenu();

    void SetFamilyInfo(const wxString& text);
    wxString GetFamilyInfo() const;
    void SetPaneText(int id, const wxString& text, const wxString& tooltip = wxString());
    wxString GetPaneText(int id) const;
    void ShowPageButtons(bool show);

    CStatusSlider* GetZoomSlider() const { return m_pZoomSlider; }
    // The command of one of its windows (a slider or a page button); 0 for none.
    int GetControlCommand(wxWindowID windowId) const;
    CStatusSlider* GetGenerationsSlider() const { return m_pGenerationsSlider; }

    // The state kept in the settings file.
    void StoreState(StatusBarState& state) const;
    // Told the state now and whenever an element is shown or hidden, the bar is shown or hidden
    // or it is laid out anew.
    void SetStateListener(std::function<void(const StatusBarState&)> listener);
    void ApplyState(const StatusBarState& state);
    // The element "StatusBar" under the workspace's node, read with the workspace (extraId as the
    // workspace gives it, -1 for none); the main window's controller writes it as it was told.
    bool LoadStatusBarState(const XMLNode* node, int extraId = -1);

private:
    void OnContextMenu(wxContextMenuEvent& event);

    void TellState();

    std::function<void(const StatusBarState&)> m_stateListener;
    std::vector<Element> m_elements;
    std::vector<std::pair<wxWindowID, int>> m_controlCommands;
    wxStaticText* m_pFamilyInfo = nullptr;
    wxWindow* m_pPageButtons = nullptr;
    CStatusSlider* m_pZoomSlider = nullptr;
    CStatusSlider* m_pGenerationsSlider = nullptr;
};
