#pragma once
// The options dialog: the program's settings on eight pages in a tree of three categories, with
// a description band above each page and the buttons OK, Cancel and Apply. Apply and OK change the
// session's settings and save the settings file; a page takes its values when
// it is first shown, and pages never shown write nothing.

#include <array>
#include <memory>

#include <wx/propdlg.h>

#include "dialogs/core/options/COptionsSheetData.h"

class CPropertyPageQX;
class CFamilySession;
class wxBookCtrlEvent;
class wxTreebook;

class COptionsDlg : public wxPropertySheetDialog {
public:
    // caption: the localised text 1188 for every caller; initialPage: an OptionsPageIndex.
    COptionsDlg(const wxString& caption, wxWindow* parent, CFamilySession& session, int initialPage);
    ~COptionsDlg() override;

    // The height of the description band above the pages (30 for every caller); 0 hides it.
    void EnablePageHeader(int height);

    COptionsSheetData& GetSheetData() { return m_data; }
    CPropertyPageQX* GetOptionsPage(int page) const { return m_pages[static_cast<std::size_t>(page)]; }
    // The page shown, as an OptionsPageIndex.
    int GetActiveOptionsPage() const;
    // Shows a page (as the tree does when the user picks it).
    void SelectOptionsPage(int page);
    wxTreebook* GetTreebook() const;

    // What the buttons do: Apply keeps the dialog open; OK closes it with wxID_OK when every
    // shown page took its values. False when a page refused a value (that page is shown, the
    // field has the focus and the user was told why).
    bool ApplyChanges();
    void PressOK();

private:
    void OnPageChanged(wxBookCtrlEvent& event);
    void PageShown(int page);
    void UpdateApplyButton();
    int TreePosition(int page) const;

    COptionsSheetData m_data;
    std::array<CPropertyPageQX*, OPTIONS_PAGE_COUNT> m_pages{};
    std::array<int, OPTIONS_PAGE_COUNT> m_treePositions{};
    int m_nHeaderHeight = 30;
    int m_nLastPagePosition = 0; // the tree position of the page shown last
};

// Runs the options dialog modally at a page with the usual caption and a header band of 30
// pixels; returns wxID_OK or wxID_CANCEL.
int ShowOptionsDialog(wxWindow* parent, CFamilySession& session, int initialPage);
