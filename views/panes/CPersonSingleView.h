#pragma once
// The individual persons pane ("Einzelpersonen"): the persons that the family knows only as
// witness records, witnesses of events ("Z") and individuals entered on their own ("E"). Here the
// user adds, edits and removes individuals with the witness dialog and takes one into the family
// as a person. Selecting a row does not change the document's selected person.

#include "views/panes/CPersonViewBase.h"

class CIndividualPaneModel;
class CWitness;

class CPersonSingleView : public CPersonViewBase {
public:
    CPersonSingleView(wxWindow* parent, CFamilySession& session, wxWindowID id = wxID_ANY);

    CIndividualPaneModel& GetIndividualModel() const;
    // A person has no row here: nothing (the frame calls it on both panes).
    void SelectPerson(const CPerson* person, bool show) override;
    // Selects the record's row (the document is not told); false when no row shows it.
    bool SelectObject(const CWitness* witness);
    bool SelectRowById(int id);
    // The row of one record as it is now.
    void UpdatePerson(const CWitness* witness);
    const CWitness* GetSelectedRecord() const;

    // The pane's commands.
    void OnEdit();
    void OnNewIndividual();
    void OnRemove();
    void OnAddToFamily();
    wxMenu* CreateContextMenu() override;

protected:
    void FillPersonView(bool createColumns) override;
    void OnListNotify(const LIST_NOTIFY& notify) override;
    wxString GetRowPicture(long itemData) override;
};
