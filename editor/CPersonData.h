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
    // lastPlace: where the sheet before stood; the sheet opens beside it and leaves its own place
    // there (null: the sheet opens where the toolkit puts it).
    CPersonData(wxWindow* parent, CFamilySession& session, CPerson& person,
                const PersonEditorRequest& request, wxRect* lastPlace = nullptr);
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
    // Leaves the sheet's place where the next sheet finds it.
    void RememberPlace();
    void OnPageChanging(wxBookCtrlEvent& event);
    void OnPageChanged(wxBookCtrlEvent& event);
    void FitNewPage();
    void RefreshPages();
    void End(int code);

    CPersonSheetData m_data;
    std::vector<CPersonPage*> m_pages;
    wxRect* m_pLastPlace = nullptr;
};

// The person editor, lent to the document for as long as the object it gives back lives (the
// application holds it for its run); it remembers where the last sheet stood.
[[nodiscard]] std::unique_ptr<TLentService<IPersonEditor>> RegisterPersonEditor();
