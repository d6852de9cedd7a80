#pragma once
// The person list pane ("Familie"): one row for every known person of the open family in the
// columns the options choose. A click makes the person the document's selected person (the main
// frame then shows it in the tree); the pane edits, deletes and re-roles the selected person
// through the document's person commands, shows its picture and summary, finds persons by name
// and shows a hover tooltip with the person's text and picture.

#include "views/panes/CPersonViewBase.h"

class CPersonPaneModel;

class CPersonView : public CPersonViewBase {
public:
    // Window id of the pane as the main frame gives it.
    CPersonView(wxWindow* parent, CFamilySession& session, wxWindowID id = wxID_ANY);

    CPersonPaneModel& GetPersonModel() const;
    void SelectPerson(const CPerson* person, bool show) override;
    // Makes the person's row current: when it was not, the person becomes the document's
    // selected person; then the row is selected, focused and scrolled into view. False for an
    // identifier without a row.
    bool ShowPersonAsCurrent(int personId, bool show);
    // The rows of one person as they are now (after its records changed).
    void UpdatePerson(const CPerson* person);
    // The person of the selected row; null when no row is selected.
    const CPerson* GetSelectedRowPerson() const;

    // Edits the person of the selected row (the toolbar's button, a double click, Return).
    void OnEdit();
    // The person menu for the selected row's person (who becomes the selected person), or the
    // item that adds a person when no row is selected. Its commands are the main window's.
    wxMenu* CreateContextMenu() override;

protected:
    void FillPersonView(bool createColumns) override;
    void OnListNotify(const LIST_NOTIFY& notify) override;
    wxString GetRowPicture(long itemData) override;
    void OnRowSelected(int id) override;

private:
    void SelectInDocument(int personId);
};
