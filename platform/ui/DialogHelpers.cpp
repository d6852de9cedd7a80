/*
 * Supports dialogs with text limits, list searches, icons and click handling. A number kept for a
 * list item is stored in the client data pointer itself, so the setter, the getter and the search
 * depend on the same cast. Length limits go to the toolkit where it enforces them, and otherwise
 * to an edit handler that cuts the surplus out again. The double-click wait registers an event
 * filter for the length of the call and runs the active event loop, so other handlers may run
 * before it returns.
 */
#include "platform/ui/DialogHelpers.h"

#include <chrono>

#include <wx/app.h>
#include <wx/combobox.h>
#include <wx/ctrlsub.h>
#include <wx/evtloop.h>
#include <wx/iconbndl.h>
#include <wx/settings.h>
#include <wx/textctrl.h>
#include <wx/toplevel.h>
#include <wx/utils.h>

#include "platform/core/Registry.h"
#include "platform/loc/Localization.h"
#include "platform/ui/PictureResources.h"

namespace {

wxIcon ProgramIcon(int size) {
    wxImage image;
    // The factor is relative to 32 pixels: size 48 asks for 1.5 and size 16 for 0.5. A result of
    // another width is rescaled below.
    if (!LoadPictureResource(IDR_MAINFRAME, image, size / 32.0))
        return wxIcon();
    if (image.GetWidth() != size)
        image.Rescale(size, size, wxIMAGE_QUALITY_HIGH);
    wxIcon icon;
    icon.CopyFromBitmap(wxBitmap(image));
    return icon;
}

// Swallows the double click on one window and the button release after it.
class CDoubleClickFilter : public wxEventFilter {
public:
    explicit CDoubleClickFilter(wxWindow* control) : m_pControl(control) { wxEvtHandler::AddFilter(this); }
    ~CDoubleClickFilter() override { wxEvtHandler::RemoveFilter(this); }

    int FilterEvent(wxEvent& event) override {
        if (event.GetEventObject() != m_pControl)
            return Event_Skip;
        if (event.GetEventType() == wxEVT_LEFT_DCLICK) {
            m_bSeen = true;
            return Event_Processed;
        }
        // Only a release after the double click is swallowed; the release of an ordinary click
        // still reaches the control.
        if (m_bSeen && event.GetEventType() == wxEVT_LEFT_UP) {
            m_bReleased = true;
            return Event_Processed;
        }
        return Event_Skip;
    }

    bool m_bSeen = false;
    bool m_bReleased = false;

private:
    // Only compared with the source of an event, never dereferenced or owned.
    wxWindow* m_pControl;
};

} // namespace

wxString UiText(int id) {
    return wxString(LoadLocalizedString(id));
}

wxColour DialogFaceColour() {
    return wxColour(240, 240, 240);
}

wxRect DialogUnitsRect(wxWindow* window, int x, int y, int w, int h) {
    return wxRect(window->ConvertDialogToPixels(wxPoint(x, y)), window->ConvertDialogToPixels(wxSize(w, h)));
}

wxWindow* DialogParent(wxWindow* given) {
    if (given)
        return given;
    IDialogParentSource* source = TRegistry<IDialogParentSource>::Get();
    return source ? source->GetDialogParent() : nullptr;
}

bool DDV_MaxLength(wxWindow* control, const wxString& text, int maxLength, bool saving) {
    if (saving && static_cast<int>(text.length()) > maxLength)
        return false;
    // Reached when loading too, whatever the length of the text, so an overlong text is refused
    // only on saving.
    LimitTextLength(control, maxLength);
    return true;
}

void LimitTextLength(wxWindow* control, int maxLength) {
    if (auto* combo = dynamic_cast<wxComboBox*>(control)) {
        combo->SetMaxLength(static_cast<unsigned long>(maxLength));
        return;
    }
    auto* text = dynamic_cast<wxTextCtrl*>(control);
    if (!text)
        return;
    if (!text->IsMultiLine()) {
        text->SetMaxLength(static_cast<unsigned long>(maxLength));
        return;
    }
    // A multi-line field takes back what goes beyond the limit; a text set by the program
    // longer than the limit stays until the user edits it.
    text->Bind(wxEVT_TEXT, [text, maxLength, previous = static_cast<long>(text->GetLastPosition())](
                               wxCommandEvent& event) mutable {
        event.Skip();
        long length = text->GetLastPosition();
        // Growth is the second condition so that an overlong text can still be shortened step by
        // step.
        if (length > maxLength && length > previous) {
            long caret = text->GetInsertionPoint();
            // With limit 10 and 10 characters present, pasting 3 that end at caret 8 gives length
            // 13 and excess 3, so characters 5 to 7 go. If 15 were already there, only growth
            // beyond 15 is cut.
            long excess = length - std::max<long>(maxLength, previous);
            long from = std::max(0L, caret - excess);
            // ChangeValue sends no text event, so the handler does not call itself.
            text->ChangeValue(text->GetRange(0, from) + text->GetRange(caret, length));
            text->SetInsertionPoint(from);
            length = text->GetLastPosition();
            wxBell();
        }
        // Deleting lowers the allowance: an overlong text cut from 15 to 12 cannot grow back to
        // 15.
        previous = length;
    });
}

int ComboFindExactText(const wxItemContainer* combo, const wxString& text) {
    if (!combo)
        return -1;
    const int count = static_cast<int>(combo->GetCount());
    // Three items are visited as 1, 2, 0. An empty list skips the loop, so the remainder is never
    // taken by zero.
    for (int step = 1; step <= count; ++step) {
        int index = step % count;
        if (combo->GetString(static_cast<unsigned>(index)).IsSameAs(text, false))
            return index;
    }
    return -1;
}

long ComboGetItemData(const wxItemContainer* combo, int index) {
    // An item of a list without untyped data reads as 0, so a search for 0 can match it.
    if (!combo || index < 0 || index >= static_cast<int>(combo->GetCount()) || !combo->HasClientUntypedData())
        return 0;
    return static_cast<long>(reinterpret_cast<intptr_t>(combo->GetClientData(static_cast<unsigned>(index))));
}

void ComboSetItemData(wxItemContainer* combo, int index, long value) {
    if (combo && index >= 0 && index < static_cast<int>(combo->GetCount()))
        combo->SetClientData(static_cast<unsigned>(index),
                             reinterpret_cast<void*>(static_cast<intptr_t>(value)));
}

int ComboFindItemData(const wxItemContainer* combo, long value) {
    if (!combo)
        return -1;
    const int count = static_cast<int>(combo->GetCount());
    for (int index = 0; index < count; ++index)
        if (ComboGetItemData(combo, index) == value)
            return index;
    // The fallback 0 looks the same as a match on the first item; callers that must know have to
    // compare the item's data.
    return count > 0 ? 0 : -1;
}

int ComboFindOrAddText(const wxString& text, wxItemContainer* combo) {
    if (!combo)
        return -1;
    int index = ComboFindExactText(combo, text);
    if (index != -1)
        return index;
    return combo->Append(text);
}

void SetWindowBigIcon(wxTopLevelWindow* window) {
    if (window)
        window->SetIcon(ProgramIcon(32));
}

void SetDialogIcon(wxTopLevelWindow* window) {
    if (!window)
        return;
    wxIconBundle icons;
    for (int size : {16, 32, 48})
        icons.AddIcon(ProgramIcon(size));
    window->SetIcons(icons);
}

bool WaitForDoubleClick(wxWindow* control) {
    if (!control)
        return false;
    int wait = wxSystemSettings::GetMetric(wxSYS_DCLICK_MSEC);
    // The metric is negative when the system does not report one; half a second is used then.
    if (wait <= 0)
        wait = 500;
    CDoubleClickFilter filter(control);
    const auto start = std::chrono::steady_clock::now();
    // For a wait of 500 ms the deadlines fall 502 and 752 ms after the start.
    const auto deadline = start + std::chrono::milliseconds(wait + 2);
    // After a double click the release follows at once; a release that never comes ends the
    // wait after a further half double-click time.
    const auto releaseDeadline = deadline + std::chrono::milliseconds(wait / 2);
    wxEventLoopBase* loop = wxEventLoopBase::GetActive();
    while (true) {
        const auto now = std::chrono::steady_clock::now();
        // Without a double click the first deadline ends the wait; with one, it goes on until the
        // release or the second deadline.
        if (filter.m_bReleased || (now >= deadline && !filter.m_bSeen) || now >= releaseDeadline)
            break;
        if (loop)
            loop->YieldFor(wxEVT_CATEGORY_UI | wxEVT_CATEGORY_USER_INPUT);
        // Pauses between passes so that the wait does not keep a processor busy.
        wxMilliSleep(5);
    }
    return filter.m_bSeen;
}
