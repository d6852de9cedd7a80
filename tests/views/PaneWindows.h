#pragma once
// What the window tests of the panes, the picker, the find dialog, the summary and the extended
// search share: the fixture family in a session, a settings document of their own for the find
// dialog's options and history, and a frame to hold a pane.

#include "platform/core/Registry.h"
#include "platform/ui/SettingsDocument.h"
#include "platform/xml/ISettingsDocument.h"
#include "platform/xml/XMLDocument.h"
#include "tests/platform/ui/UiTestSupport.h"
#include "tests/views/PaneFamily.h"

#include <wx/frame.h>
#include <wx/listctrl.h>

#include <string>
#include <vector>

// The settings document of one test, lent while it lives.
class PaneSettings : public ISettingsDocument {
public:
    PaneSettings() = default;
    PaneSettings(const PaneSettings&) = delete;
    PaneSettings& operator=(const PaneSettings&) = delete;

    XMLDocument* GetSettingsDocument() const override { return &document; }
    XMLNode* Element(const std::wstring& name) const { return document.GetRoot()->FindChild(name); }

    mutable XMLDocument document;

private:
    TScopedRegistration<const ISettingsDocument> m_lent{this};
};

// A frame for a pane, destroyed at once with the test (before the family goes: a frame left to
// the idle time would still draw rows of the family).
class PaneFrame {
public:
    PaneFrame() : frame(new wxFrame(nullptr, wxID_ANY, "Panes", wxPoint(40, 40), wxSize(640, 420))) {}
    ~PaneFrame() { delete frame; }
    PaneFrame(const PaneFrame&) = delete;
    PaneFrame& operator=(const PaneFrame&) = delete;
    wxFrame* frame;
};

// The texts of one column of a list, row by row (a virtual list answers from its rows).
inline std::vector<std::wstring> ListColumn(const wxListCtrl& list, int column) {
    std::vector<std::wstring> texts;
    for (long row = 0; row < list.GetItemCount(); ++row)
        texts.push_back(list.GetItemText(row, column).ToStdWstring());
    return texts;
}
