/*
 * Supplies the parts that attachment dialogs have in common: key mapping, button rows, vertical
 * layout and row selection. MakeListRow and MakeBottomRow create the buttons, wire them to the
 * dialog's handlers and store the pointers that GetButton hands out. Arrange comes after them,
 * because it stacks the finished rows and fits the dialog to them.
 */
#include "dialogs/attachments/CAttachmentDialog.h"

#include "dialogs/attachments/CAttachmentHeader.h"
#include "resources/texts/TextIds.h"

#include <wx/button.h>
#include <wx/sizer.h>

CAttachmentDialog::CAttachmentDialog(wxWindow* parent, const wxString& title)
    : wxDialog(parent, wxID_ANY, title) {
    SetBackgroundColour(AttachmentDialogColour());
}

// wxWidgets gives the numeric keypad its own key codes, so each stands beside its main-block twin;
// without them those keys would end up as Other. Backspace counts as Delete.
EListKey CAttachmentDialog::ListKeyOf(int keyCode) {
    switch (keyCode) {
    case WXK_DELETE:
    case WXK_NUMPAD_DELETE:
    case WXK_BACK:
        return EListKey::Delete;
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER:
        return EListKey::Enter;
    case WXK_PAGEUP:
    case WXK_NUMPAD_PAGEUP:
        return EListKey::PageUp;
    case WXK_PAGEDOWN:
    case WXK_NUMPAD_PAGEDOWN:
        return EListKey::PageDown;
    case WXK_HOME:
    case WXK_NUMPAD_HOME:
        return EListKey::Home;
    case WXK_END:
    case WXK_NUMPAD_END:
        return EListKey::End;
    case WXK_LEFT:
    case WXK_UP:
    case WXK_NUMPAD_LEFT:
    case WXK_NUMPAD_UP:
        return EListKey::Previous;
    case WXK_RIGHT:
    case WXK_DOWN:
    case WXK_NUMPAD_RIGHT:
    case WXK_NUMPAD_DOWN:
        return EListKey::Next;
    default:
        return EListKey::Other;
    }
}

wxSizer* CAttachmentDialog::MakeListRow(wxWindow* list, int addTip, int updateTip, int deleteTip) {
    // Ids, tips and handlers are matched by position, so all three must keep the order add,
    // update, delete.
    const ListButtons buttons = MakeListButtons(
        this, {IDC_ADD, IDC_UPDATE, IDC_DELETE}, {addTip, updateTip, deleteTip}, FromDIP(4), false,
        [this] { OnAdd(); }, [this] { OnUpdate(); }, [this] { OnDelete(); });
    m_pAdd = buttons.add;
    m_pUpdate = buttons.update;
    m_pDelete = buttons.remove;
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(list, 1, wxEXPAND | wxRIGHT, FromDIP(8));
    row->Add(buttons.column, 0);
    return row;
}

wxSizer* CAttachmentDialog::MakeBottomRow(std::initializer_list<wxButton*> attachmentButtons) {
    m_pOk = new wxButton(this, wxID_OK, AttachmentText(TextId::Ok));
    auto* cancel = new wxButton(this, wxID_CANCEL, AttachmentText(TextId::Cancel));
    m_pOk->SetDefault();
    // A handler bound to the button runs before the dialog's own handling of wxID_OK, which
    // follows only if the event is skipped. The same holds for Cancel.
    m_pOk->Bind(wxEVT_BUTTON, [this](wxCommandEvent& event) { OnOK(event); });
    cancel->Bind(wxEVT_BUTTON, [this](wxCommandEvent& event) { OnCancel(event); });
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    const std::size_t count = attachmentButtons.size();
    std::size_t index = 0;
    // The gap goes to the right of every button but the last: with three buttons, the first two
    // get 4 and the third 0.
    for (wxButton* button : attachmentButtons)
        row->Add(button, 0, ++index < count ? wxRIGHT : 0, FromDIP(4));
    row->AddStretchSpacer();
    row->Add(m_pOk, 0, wxRIGHT, FromDIP(8));
    row->Add(cancel);
    return row;
}

void CAttachmentDialog::Arrange(std::initializer_list<Part> parts) {
    const int gap = FromDIP(8);
    auto* column = new wxBoxSizer(wxVERTICAL);
    const std::size_t count = parts.size();
    std::size_t index = 0;
    for (const Part& part : parts) {
        // Counting from 1 makes index equal to count at the last part. A single part is treated as
        // the head and gets no margin.
        ++index;
        // The head runs to the edges; the last part (the buttons) has a margin all round.
        const int flags = index == 1       ? wxEXPAND
                          : index == count ? wxEXPAND | wxALL
                                           : wxEXPAND | wxLEFT | wxRIGHT | wxTOP;
        const int border = index == 1 ? 0 : gap;
        // A part carries a window or a sizer; the window is used when it is set.
        if (part.window)
            column->Add(part.window, part.proportion, flags, border);
        else
            column->Add(part.sizer, part.proportion, flags, border);
    }
    SetSizerAndFit(column);
}

void CAttachmentDialog::SelectRow(wxListCtrl* list, int row) {
    // Raised only around the call, so that code reached through the list's events can tell this
    // selection from a user's. It ends as false whatever it was before, so a caller that raised it
    // itself must raise it again.
    m_bFilling = true;
    SelectListRow(list, row);
    m_bFilling = false;
}

void CAttachmentDialog::FollowCurrentRow(wxListCtrl* list, int current, bool moved) {
    // The selection returns to the current row in both cases. Only after a real move are the
    // fields shown anew; otherwise the focus goes to the field at fault.
    SelectRow(list, current);
    if (moved)
        ShowFields();
    else
        FocusBadField();
}

wxButton* CAttachmentDialog::GetButton(int id) const {
    switch (id) {
    case IDC_ADD:
        return m_pAdd;
    case IDC_UPDATE:
        return m_pUpdate;
    case IDC_DELETE:
        return m_pDelete;
    case wxID_OK:
        return m_pOk;
    // Cancel is not stored, so wxID_CANCEL gives null like any unknown id.
    default:
        return nullptr;
    }
}
