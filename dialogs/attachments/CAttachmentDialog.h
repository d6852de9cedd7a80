#pragma once
// The frame that the attachment dialogs share: the head, a list with Add, Update and Delete
// beside it, the entry form, and a bottom row of attachment buttons with OK and Cancel. Each
// dialog builds its list and form and hands them in; the buttons call its handlers.

#include "dialogs/core/attachments/AttachmentListKeys.h"

#include <initializer_list>

#include <wx/dialog.h>

class wxButton;
class wxListCtrl;
class wxSizer;

class CAttachmentDialog : public wxDialog {
public:
    enum { IDC_DELETE = 1202, IDC_ADD = 1203, IDC_UPDATE = 1204 };

    virtual void OnAdd() {}
    virtual void OnUpdate() {}
    virtual void OnDelete() {}
    virtual void OnOK(wxCommandEvent& event) { event.Skip(); }
    // Cancel, Escape and the close box (the toolkit sends them all to the Cancel button); skipped,
    // the dialog ends with Cancel.
    virtual void OnCancel(wxCommandEvent& event) { event.Skip(); }

    // Add, Update, Delete and OK by their ids; null for another id.
    wxButton* GetButton(int id) const;

    // The list key of a toolkit key code (the keypad's keys too; Backspace is Delete).
    static EListKey ListKeyOf(int keyCode);

protected:
    CAttachmentDialog(wxWindow* parent, const wxString& title);

    // A part of the dialog's column and how much of the spare height it takes.
    struct Part {
        Part(wxWindow* window, int proportion = 0) : window(window), proportion(proportion) {}
        Part(wxSizer* sizer, int proportion = 0) : sizer(sizer), proportion(proportion) {}
        wxWindow* window = nullptr;
        wxSizer* sizer = nullptr;
        int proportion = 0;
    };

    // The list with Add, Update and Delete (with their tool tips, 0: none) in a column beside it.
    wxSizer* MakeListRow(wxWindow* list, int addTip, int updateTip, int deleteTip);
    // The attachment buttons on the left, OK (the default button) and Cancel on the right.
    wxSizer* MakeBottomRow(std::initializer_list<wxButton*> attachmentButtons);
    // The parts one below the other with the dialog's margins; the dialog takes their size.
    void Arrange(std::initializer_list<Part> parts);
    // Selects the row without the list's selection event reaching the dialog.
    void SelectRow(wxListCtrl* list, int row);
    // After a click or a key in the list: the controller's current row is selected, and its
    // fields are shown when it moved there; else the field that holds the pending entry back
    // gets the focus.
    void FollowCurrentRow(wxListCtrl* list, int current, bool moved);
    virtual void ShowFields() {}
    virtual void FocusBadField() {}

    bool m_bFilling = false;
    wxButton* m_pAdd = nullptr;
    wxButton* m_pUpdate = nullptr;
    wxButton* m_pDelete = nullptr;
    wxButton* m_pOk = nullptr;
};
