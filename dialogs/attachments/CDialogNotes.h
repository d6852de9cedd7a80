#pragma once
// The notes dialog: the note of one owner in a text view, with the name of the submitter who
// recorded it. Resizable; Enter in the text makes a new line and closes the dialog only from the
// OK button.

#include "dialogs/core/attachments/CNotesDialogData.h"

#include <wx/dialog.h>

class CAttachmentHeader;
class CFamily;
class CRichEditViewDescription;
class wxButton;
class wxTextCtrl;

class CDialogNotes : public wxDialog {
public:
    // Control ids, as the program has always numbered them.
    enum { IDC_TEXT = 1034, IDC_SUBMITTER = 1247 };

    // The note belongs to the family (the caller's open family).
    CDialogNotes(wxWindow* parent, CFamily* family);

    // Before SetData: the edit the notes are staged in (null: the family).
    void SetEdit(CFamilyEdit* edit) { m_data.m_pEdit = edit; }
    // Before ShowModal: see CNotesDialogData::SetData. Builds the window's contents.
    void SetData(const std::wstring& caption, const std::wstring& name, const std::wstring& object,
                 int objectType, int objectID, AttachmentArray* notes);

    const CNotesDialogData& GetData() const { return m_data; }
    bool NotesChanged() const { return m_data.m_bNotesChanged != 0; }
    CRichEditViewDescription* GetTextView() const { return m_pText; }
    wxTextCtrl* GetSubmitterField() const { return m_pSubmitter; }
    wxButton* GetOkButton() const { return m_pOk; }

    // OK as the button runs it: the fields go into the note, the dialog ends with wxID_OK.
    void OnOK(wxCommandEvent& event);

private:
    void Build();
    void OnCharHook(wxKeyEvent& event);

    CFamily* m_pFamily;
    CNotesDialogData m_data;
    CAttachmentHeader* m_pHeader = nullptr;
    CRichEditViewDescription* m_pText = nullptr;
    wxTextCtrl* m_pSubmitter = nullptr;
    wxButton* m_pOk = nullptr;
};

// Runs the notes dialog on the family for a request of another attachment dialog; true after OK.
bool RunNotesDialog(wxWindow* parent, CFamily* family, const struct AttachmentDialogRequest& request,
                    bool& changed);
