#pragma once
// The person editor: a modal sheet with the list of its pages on the left and OK, Cancel and
// Apply, over CPersonSheetData. The window layer lends it to the document as IPersonEditor.

#include "editor/core/PersonSheetData.h"
#include "platform/core/Registry.h"

#include <memory>
#include <vector>

#include <wx/propdlg.h>

class CPersonPage;
class wxBookCtrlEvent;

class CPersonData : public wxPropertySheetDialog, public IPersonSheetHost {
public:
    CPersonData(wxWindow* parent, CFamilySession& session, CPerson& person,
                const PersonEditorRequest& request);
    ~CPersonData() override;

    CPersonSheetData& GetData() { return m_data; }
    CPersonPage* GetPage(int index) const { return m_pages[static_cast<std::size_t>(index)]; }
    int GetPageCount() const { return static_cast<int>(m_pages.size()); }

    // The buttons, as the user presses them.
    void PressOK();
    void PressCancel();
    void PressApply();

    int GetActivePage() const override;
    void ActivatePage(int index) override;
    void FocusControl(int index, int control) override;

private:
    void OnPageChanging(wxBookCtrlEvent& event);
    void OnPageChanged(wxBookCtrlEvent& event);
    void RefreshPages();
    void End(int code);

    CPersonSheetData m_data;
    std::vector<CPersonPage*> m_pages;
};

// Lends the person editor to the document until the registration it gives back ends (the
// application holds it for its run).
[[nodiscard]] std::unique_ptr<TScopedRegistration<IPersonEditor>> RegisterPersonEditor();
