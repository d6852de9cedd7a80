#pragma once
// The document's person commands that the person panes and the extended search start: editing
// and deleting a person, its picture, and turning a person into an individual (a witness record
// standing alone) and back. The document lends them for its whole life
// (TScopedRegistration<IPersonCommands>); tests lend recording ones. Without one the commands do
// nothing (RunPersonCommands gives null).

#include <string>

class CPerson;
class CWitness;

// The start page of the person editor that shows every page with the first one in front.
inline constexpr int PERSON_EDITOR_ALL_PAGES = 99;

class IPersonCommands {
public:
    virtual ~IPersonCommands() = default;
    // The person editor on the person from the start page; the document merges the changes,
    // renumbers and refreshes the windows.
    virtual void EditPerson(CPerson* person, int startPage) = 0;
    // Asks whether the person is to be deleted and deletes it; true when it was deleted.
    virtual bool DeletePerson(CPerson* person) = 0;
    // Whether the person has a picture whose file exists.
    virtual bool HasPersonPicture(CPerson* person) = 0;
    // The picture viewer on the person's picture.
    virtual void ShowPersonPicture(CPerson* person) = 0;
    // The person becomes an individual of the individual-persons pane; the new record.
    virtual CWitness* AddPersonAsWitness(CPerson* person) = 0;
    // The witness record becomes a person of the family, selected and shown; the new person.
    virtual CPerson* AddWitnessAsPerson(CWitness* witness) = 0;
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
