#pragma once
// The values of the new-family dialog and what the dialog does with them: the family name, the
// name of its folder and the folder it is made in, the folder name taken from the family name,
// and the check before the dialog may close. The wx dialog only moves these between its
// controls.

#include <string>

class CFamilyNewData {
public:
    // Control identifiers the check puts the focus on.
    enum : int { IDC_FAMILY_NAME = 1120, IDC_FOLDER_NAME = 1122, IDC_PARENT_FOLDER = 1123 };

    // Empty name and folder name; the parent folder is the user's folder.
    CFamilyNewData();

    // Leaving the name field: an empty folder name becomes the family name. True when the folder
    // name changed, so the dialog refills its controls.
    bool OnNameFocusLost();
    // The folder the picker of the parent folder starts in: the parent folder, or the user's
    // folder (made when missing) when there is none.
    std::wstring GetBrowseStartFolder() const;
    // The family folder the values name: the folder name joined to the parent folder (an
    // absolute folder name stays as typed).
    std::wstring GetResultingFolder() const;
    // Checks the values in order (name, folder name, the family folder must not exist) and shows
    // the message of the first failure (texts 1175, 1176, 1177). 0 when they are accepted, else
    // the control to put the focus on.
    int CheckValues();

    std::wstring GetFamilyName() const { return m_strName; }
    // The accepted family folder; empty before CheckValues accepted the values.
    std::wstring GetFolder() const { return m_strFolder; }

    std::wstring m_strName;
    std::wstring m_strFolderName;
    std::wstring m_strParentFolder;

private:
    std::wstring m_strFolder;
};
