#pragma once
// The person commands of the document that open windows: the person editor, the media dialog,
// the picture viewer, the person summary, the confirmation of a deletion and the list dialog.
// The tree view and the person panes call them for the person the user points at; the document
// lends its implementation (TScopedRegistration<IPersonCommands>) and tests lend recording
// ones. Without one, nothing opens, no person is deleted and no person has a picture.

#include <string>
#include <vector>

class CPerson;

class IPersonCommands {
public:
    virtual ~IPersonCommands() = default;

    // The person editor at the page (99: the page last shown, 4: the partners); true when it
    // applied changes.
    virtual bool EditPerson(CPerson* person, int page) = 0;
    // The person's pictures in the media dialog, starting with the picture at photoPath, which
    // receives the link of the person's picture afterwards; true when the dialog changed them.
    virtual bool EditPersonMedia(CPerson* person, std::wstring& photoPath) = 0;
    // The person has a picture whose file exists.
    virtual bool HasPersonPicture(CPerson* person) = 0;
    // The person's picture in the picture viewer.
    virtual void ShowPersonPicture(CPerson* person) = 0;
    // The summary of the person with the identifier.
    virtual void ShowPersonInformation(int personId) = 0;
    // Asks, then marks the person deleted; true when it was deleted.
    virtual bool DeletePerson(CPerson* person) = 0;
    // Rows of columns texts each (row after row) in the list dialog, modally, with its title,
    // the column headers ("name|name#width|...") and the picture of the number.
    virtual void ShowList(const std::wstring& title, const std::wstring& headers, int picture, int columns,
                          const std::vector<std::wstring>& rows) = 0;
};
