/*
 * Builds the options dialog as a tree of categories and pages and moves values between the pages
 * and the sheet data. Two numberings meet here: a page index, which addresses m_pages and m_data,
 * and a tree position, which also counts the category nodes; m_treePositions translates between
 * them. Showing a page asks m_data whether its controls must be filled. Apply goes the other way:
 * the shown pages write their controls into m_data, which then applies them or names the page and
 * control that refused.
 */
#include "dialogs/options/COptionsDlg.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/treebook.h>
#include <wx/treectrl.h>

#include "dialogs/options/COptionsPage11.h"
#include "dialogs/options/COptionsPage13.h"
#include "dialogs/options/COptionsPage21.h"
#include "dialogs/options/COptionsPage22.h"
#include "dialogs/options/COptionsPage31.h"
#include "dialogs/options/COptionsPage34.h"
#include "dialogs/options/COptionsPage35.h"
#include "dialogs/options/OptionsPictures.h"
#include "platform/loc/Localization.h"
#include "platform/ui/DialogHelpers.h"
#include "resources/texts/TextIds.h"

namespace {

// The tree's items in the order of their positions in the book.
void CollectTreeItems(wxTreeCtrl* tree, wxTreeItemId parent, std::vector<wxTreeItemId>& items) {
    wxTreeItemIdValue cookie;
    for (wxTreeItemId child = tree->GetFirstChild(parent, cookie); child.IsOk();
         child = tree->GetNextChild(parent, cookie)) {
        items.push_back(child);
        CollectTreeItems(tree, child, items);
    }
}

} // namespace

COptionsDlg::COptionsDlg(const wxString& caption, wxWindow* parent, CFamilySession& session, int initialPage)
    : m_data(session) {
    // The sheet style decides which book control Create makes, so it is set first; GetTreebook
    // relies on it when it casts to wxTreebook.
    SetSheetStyle(wxPROPSHEET_TREEBOOK);
    SetSheetInnerBorder(0);
    SetSheetOuterBorder(FromDIP(8));
    Create(parent, wxID_ANY, caption, wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE);
    SetDialogIcon(this);
    CreateButtons(wxOK | wxCANCEL | wxAPPLY);

    wxTreebook* book = GetTreebook();
    book->SetImages(LoadOptionsIcons());
    wxWindow* pageParent = book;
    // The order is the page index: m_pages, the calls to m_data and GetOptionsPageInfo must all
    // mean the same page by one number. The pages are children of the book, which destroys them.
    m_pages = {
        new COptionsPage11(pageParent, m_data.General()),
        new COptionsPage13(pageParent, m_data.View(), m_data.GetOptions()),
        new COptionsPage21(pageParent, m_data.Report()),
        new COptionsPage22(pageParent, m_data.ReportFonts()),
        new COptionsPage31(pageParent, m_data.Chart()),
        new COptionsPage33(pageParent, m_data.ChartFonts()),
        new COptionsPage34(pageParent, m_data.PersonCard()),
        new COptionsPage35(pageParent, m_data.Tree()),
    };
    int position = 0;
    for (const OptionsCategoryInfo& category : GetOptionsCategories()) {
        // A category is a node of its own, without a page.
        book->AddPage(nullptr, wxString(LoadLocalizedString(category.textId)), false, category.icon);
        ++position;
        for (int page = category.firstPage; page < category.firstPage + category.pageCount; ++page) {
            const OptionsPageInfo& info = GetOptionsPageInfo(page);
            book->AddSubPage(m_pages[static_cast<std::size_t>(page)],
                             wxString(LoadLocalizedString(info.textId)), false, info.icon);
            m_treePositions[static_cast<std::size_t>(page)] = position++;
        }
        // position already points past the last page, so the category lies pageCount + 1 back: a
        // category at 0 with two pages leaves position at 3, and 3 - 2 - 1 = 0 is expanded.
        book->ExpandNode(position - category.pageCount - 1);
    }
    // The selected item shows the lighter icon of its pair.
    wxTreeCtrl* tree = book->GetTreeCtrl();
    std::vector<wxTreeItemId> items;
    CollectTreeItems(tree, tree->GetRootItem(), items);
    position = 0;
    for (const OptionsCategoryInfo& category : GetOptionsCategories()) {
        if (position < static_cast<int>(items.size()))
            tree->SetItemImage(items[static_cast<std::size_t>(position)], category.selectedIcon,
                               wxTreeItemIcon_Selected);
        ++position;
        for (int page = category.firstPage; page < category.firstPage + category.pageCount;
             ++page, ++position)
            if (position < static_cast<int>(items.size()))
                tree->SetItemImage(items[static_cast<std::size_t>(position)],
                                   GetOptionsPageInfo(page).selectedIcon, wxTreeItemIcon_Selected);
    }
    tree->SetMinSize(wxSize(FromDIP(200), -1));

    for (CPropertyPageQX* page : m_pages)
        page->SetModifiedHandler([this]() { UpdateApplyButton(); });

    if (wxWindow* ok = FindWindow(wxID_OK))
        static_cast<wxButton*>(ok)->SetLabel(wxString(LoadLocalizedString(TextId::Ok)));
    if (wxWindow* cancel = FindWindow(wxID_CANCEL))
        static_cast<wxButton*>(cancel)->SetLabel(wxString(LoadLocalizedString(TextId::Cancel)));
    if (wxWindow* apply = FindWindow(wxID_APPLY)) {
        static_cast<wxButton*>(apply)->SetLabel(wxString(LoadLocalizedString(TextId::Apply)));
        apply->Disable();
    }
    // Neither handler skips its event, so wxDialog's own closing on OK does not run and a refused
    // value can keep the dialog open.
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { PressOK(); }, wxID_OK);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { ApplyChanges(); }, wxID_APPLY);
    book->Bind(wxEVT_TREEBOOK_PAGE_CHANGED, &COptionsDlg::OnPageChanged, this);

    LayoutDialog();
    SelectOptionsPage(ClampOptionsPage(initialPage));
}

COptionsDlg::~COptionsDlg() = default;

wxTreebook* COptionsDlg::GetTreebook() const {
    return static_cast<wxTreebook*>(GetBookCtrl());
}

void COptionsDlg::EnablePageHeader(int height) {
    m_nHeaderHeight = height;
    for (CPropertyPageQX* page : m_pages)
        page->SetHeaderHeight(height);
}

int COptionsDlg::TreePosition(int page) const {
    return m_treePositions[static_cast<std::size_t>(ClampOptionsPage(page))];
}

// Looks up the page whose tree position is selected; a category node matches none and gives -1.
int COptionsDlg::GetActiveOptionsPage() const {
    const int selection = GetTreebook()->GetSelection();
    for (int page = 0; page < OPTIONS_PAGE_COUNT; ++page)
        if (m_treePositions[static_cast<std::size_t>(page)] == selection)
            return page;
    return -1;
}

void COptionsDlg::SelectOptionsPage(int page) {
    page = ClampOptionsPage(page);
    m_nLastPagePosition = TreePosition(page);
    // ChangeSelection sends no page event, unlike SetSelection, so the page is filled by the
    // direct call below.
    GetTreebook()->ChangeSelection(static_cast<size_t>(m_nLastPagePosition));
    PageShown(page);
}

void COptionsDlg::OnPageChanged(wxBookCtrlEvent& event) {
    event.Skip();
    const int selection = event.GetSelection();
    if (selection == wxNOT_FOUND)
        return;
    if (GetTreebook()->GetPage(static_cast<size_t>(selection))) {
        m_nLastPagePosition = selection;
        if (const int page = GetActiveOptionsPage(); page >= 0)
            PageShown(page);
        return;
    }
    // A category holds no page of its own: its first page is shown. Coming up from that first
    // page (the Up key), the page before the category is shown instead, so the keys can leave it.
    for (const OptionsCategoryInfo& category : GetOptionsCategories()) {
        // The first page follows its category directly, so selection + 1 identifies the category.
        // With a category at 3 and its first page at 4, arriving from 4 leads to the page before
        // the category, and arriving from elsewhere leads to 4. When the first page is page 0
        // there is no earlier one, so it is shown again.
        if (TreePosition(category.firstPage) != selection + 1)
            continue;
        int target = category.firstPage;
        if (m_nLastPagePosition == selection + 1 && category.firstPage > 0)
            target = category.firstPage - 1;
        // Deferred until this event is finished, so that one selection change does not run inside
        // another.
        CallAfter([this, target]() { SelectOptionsPage(target); });
        return;
    }
}

void COptionsDlg::PageShown(int page) {
    // Edits stay in the controls until ReadValues, so filling them again on a later visit would
    // overwrite what the user entered.
    if (!m_data.ShowPage(page))
        return;
    CPropertyPageQX* window = m_pages[static_cast<std::size_t>(page)];
    window->ShowValues();
    window->Layout();
}

void COptionsDlg::UpdateApplyButton() {
    if (wxWindow* apply = FindWindow(wxID_APPLY))
        apply->Enable(m_data.IsAnyModified());
}

bool COptionsDlg::ApplyChanges() {
    // A page never shown still has the controls as they were built; reading them would replace
    // stored settings with blanks.
    for (int page = 0; page < OPTIONS_PAGE_COUNT; ++page)
        if (m_data.WasShown(page))
            m_pages[static_cast<std::size_t>(page)]->ReadValues();
    const COptionsSheetData::ApplyResult result = m_data.ApplyAndReport();
    if (!result.applied) {
        // The page is brought up before the focus moves, as a hidden control cannot take it.
        SelectOptionsPage(result.page);
        m_pages[static_cast<std::size_t>(result.page)]->FocusControl(result.error.controlId);
        return false;
    }
    UpdateApplyButton();
    return true;
}

void COptionsDlg::PressOK() {
    if (!ApplyChanges())
        return;
    // EndModal is valid only while ShowModal runs; a dialog opened with Show is hidden instead and
    // keeps its return code for the caller.
    if (IsModal()) {
        EndModal(wxID_OK);
    } else {
        SetReturnCode(wxID_OK);
        Hide();
    }
}

int ShowOptionsDialog(wxWindow* parent, CFamilySession& session, int initialPage) {
    COptionsDlg dialog(wxString(LoadLocalizedString(TextId::OptionsCaption)), parent, session, initialPage);
    dialog.EnablePageHeader(30);
    return dialog.ShowModal();
}
