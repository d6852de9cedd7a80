#pragma once
// The document's person commands that the tree view, the person panes and the extended search
// start: the person editor, the media dialog, the picture viewer, the person summary, deleting a
// person, the list dialog, and turning a person into an individual (a witness record standing
// alone) and back. The document lends them for its whole life (TScopedRegistration<IPersonCommands>);
// tests lend recording ones. Without one, nothing opens, no person is deleted and no person has a
// picture.

#include "session/family/IPersonEditor.h"

#include <string>
#include <vector>

class CPerson;
class CWitness;

class IPersonCommands {
public:
    virtual ~IPersonCommands() = default;

    // The person editor at the page (PERSON_EDITOR_ALL_PAGES, or 4: the partners); the document
    // merges the changes, renumbers and refreshes the windows. True when it applied changes.
    virtual bool EditPerson(const CPerson* person, int page) = 0;
    // The person's pictures in the media dialog, starting with the picture at photoPath, which
    // receives the link of the person's picture afterwards; true when the dialog changed them.
    virtual bool EditPersonMedia(const CPerson* person, std::wstring& photoPath) = 0;
    // The person has a picture whose file exists.
    virtual bool HasPersonPicture(const CPerson* person) = 0;
    // The person's picture in the picture viewer.
    virtual void ShowPersonPicture(const CPerson* person) = 0;
    // The summary of the person with the identifier.
    virtual void ShowPersonInformation(int personId) = 0;
    // Asks, then marks the person deleted; true when it was deleted.
    virtual bool DeletePerson(const CPerson* person) = 0;
    // Rows of columns texts each (row after row) in the list dialog, modally, with its title,
    // the column headers ("name|name#width|...") and the picture of the number.
    virtual void ShowList(const std::wstring& title, const std::wstring& headers, int picture, int columns,
                          const std::vector<std::wstring>& rows) = 0;
    // The person becomes an individual of the individual-persons pane; the new record.
    virtual const CWitness* AddPersonAsWitness(const CPerson* person) = 0;
    // The witness record becomes a person of the family, selected and shown; the new person.
    virtual const CPerson* AddWitnessAsPerson(const CWitness* witness) = 0;
};

// The dialog of one witness record: given names, surname, alias, date, residence, distinction
// and gender, edited in place. The window layer lends it; without one nothing is edited.
class IWitnessDialog {
public:
    virtual ~IWitnessDialog() = default;
    // Runs the dialog with the caption on the record; true when it ended with OK and changed
    // something.
    virtual bool EditWitness(const std::wstring& caption, CWitness& witness) = 0;
};
