#pragma once
// What the main frame asks of the windows it holds and of the document's person commands. The
// tree view and the person panes implement these and hand themselves to the frame when they are
// made (CMainFrame::SetTreeView, SetPersonPane); the document lends IRelativeRemoval through the
// registry. Until a window is there the frame does without it.

#include <string>

class CPerson;
class IFamilyObject;

// The family tree view.
class IFrameTreeView {
public:
    virtual ~IFrameTreeView() = default;
    // Rebuilds the tree and redraws it.
    virtual void UpdateView() = 0;
    // No boxes, zoom 100, five generations.
    virtual void ResetView() = 0;
    // Shows 2 x position + 1 generations, redrawn when update is set; gives that number.
    virtual int SetGenerations(int position, bool update) = 0;
    // The zoom in percent; the layout follows and the view is repainted.
    virtual void SetZoom(int percent) = 0;
    // Whether a box of the tree shows the person.
    virtual bool ContainsPerson(const CPerson* person) = 0;
    // The tree is drawn around the person.
    virtual void SetStartPerson(CPerson* person) = 0;
    // The person's box becomes the selected box.
    virtual void SelectPerson(CPerson* person, bool show) = 0;
    // The person of the selected box; null when none.
    virtual CPerson* GetSelectedPerson() = 0;
    // Redraws the box that shows the object (a person), when one does.
    virtual void RedrawObject(IFamilyObject* object) = 0;
    // The family folder moved (save as): the pictures' paths below the old folder follow.
    virtual void RebasePhotoPaths(const std::wstring& oldFolder, const std::wstring& newFolder) = 0;
    // The tree's own commands (its orientation and density); true when the tree carried it out.
    virtual bool RunTreeCommand(int command) = 0;
};

// One of the two person panes.
class IFramePersonPane {
public:
    virtual ~IFramePersonPane() = default;
    // Fills the list anew from the document.
    virtual void UpdateDocument(bool keepSelection) = 0;
    // Empties the list.
    virtual void ResetList() = 0;
    // Selects the row of the person (or of the individual's record).
    virtual void SelectPerson(const CPerson* person, bool show) = 0;
    // Makes the person's row the current one; true when the row changed.
    virtual bool ShowPersonAsCurrent(int personId, bool show) = 0;
    // Selects and shows the row of the object (a person or a witness record).
    virtual void SelectObject(IFamilyObject* object) = 0;
    // Writes the object's rows anew.
    virtual void UpdateObject(IFamilyObject* object) = 0;
    // The toolbar's commands: the selected row is edited; the search text is looked for.
    virtual void EditSelected() {}
    virtual void Search() {}
    // The individual persons' own commands, on the pane's selected record: remove it, enter a new
    // one, make it a person of the family. The person list has none of them.
    virtual void RemoveSelected() {}
    virtual void NewIndividual() {}
    virtual void AddSelectedToFamily() {}
};

// The document's removal of a relation, asked for by the remove items of the relatives' lists:
// kind 2 a child, 3 a partner, 4 the father, 5 the mother, 6 a sibling. True when the user
// agreed and the relation was removed.
class IRelativeRemoval {
public:
    virtual ~IRelativeRemoval() = default;
    virtual bool RemoveRelative(int personId, int kind) = 0;
};
