/*
 * Builds the pieces the attachment dialogs share: their background colour and texts, picture
 * buttons, the Add, Update and Delete column, single-row selection in a list, and the head panel.
 * MakeListButtons makes its three buttons through AttachmentButton and only forwards clicks to the
 * callers' functions. The head lays out two labels beside an empty square held free by its sizer,
 * and its paint handler later draws the picture into that square and a line beneath it.
 */
#include "dialogs/attachments/CAttachmentHeader.h"

#include "platform/loc/Localization.h"
#include "platform/ui/CStaticMY.h"
#include "platform/ui/Pictures.h"
#include "resources/texts/TextIds.h"

#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>

wxColour AttachmentDialogColour() {
    return wxColour(0xF0, 0xF0, 0xF0);
}

wxString AttachmentText(int id) {
    return wxString(LoadLocalizedString(id));
}

wxButton* AttachmentButton(wxWindow* parent, int id, int textId, int pictureId, int tipId) {
    auto* button = new wxButton(parent, id, textId ? AttachmentText(textId) : wxString(), wxDefaultPosition,
                                wxDefaultSize, textId ? 0 : wxBU_EXACTFIT);
    // A missing picture is no error: a button with a text keeps it alone, and one with neither
    // text nor picture shows "..." so that it doesn't come up blank.
    const wxBitmap picture = LoadBitmapResource(pictureId, nullptr, nullptr);
    if (picture.IsOk())
        button->SetBitmap(picture);
    else if (!textId)
        button->SetLabel("...");
    if (tipId)
        button->SetToolTip(AttachmentText(tipId));
    return button;
}

ListButtons MakeListButtons(wxWindow* parent, const std::array<int, 3>& ids, const std::array<int, 3>& tips,
                            int gap, bool gapAfterLast, std::function<void()> onAdd,
                            std::function<void()> onUpdate, std::function<void()> onDelete) {
    ListButtons made;
    made.add = AttachmentButton(parent, ids[0], TextId::AttachmentAdd, 197, tips[0]);
    made.update = AttachmentButton(parent, ids[1], TextId::AttachmentUpdate, 233, tips[1]);
    made.remove = AttachmentButton(parent, ids[2], TextId::AttachmentDelete, 198, tips[2]);
    made.add->Bind(wxEVT_BUTTON, [onAdd](wxCommandEvent&) { onAdd(); });
    made.update->Bind(wxEVT_BUTTON, [onUpdate](wxCommandEvent&) { onUpdate(); });
    made.remove->Bind(wxEVT_BUTTON, [onDelete](wxCommandEvent&) { onDelete(); });
    made.column = new wxBoxSizer(wxVERTICAL);
    made.column->Add(made.add, 0, wxEXPAND | wxBOTTOM, gap);
    made.column->Add(made.update, 0, wxEXPAND | wxBOTTOM, gap);
    // The gap after Delete is optional, so a caller can place something of its own below the
    // column at the same distance or end the column flush.
    made.column->Add(made.remove, 0, wxEXPAND | (gapAfterLast ? wxBOTTOM : 0), gap);
    return made;
}

void SelectListRow(wxListCtrl* list, int row) {
    // Other rows lose their selection before the new one is set, and row itself is passed over, so
    // a row already selected isn't cleared and set again. With -1 this loop clears every selected
    // row and the range check below ends the work.
    for (long item = list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED); item != -1;
         item = list->GetNextItem(item, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED))
        if (item != row)
            list->SetItemState(item, 0, wxLIST_STATE_SELECTED);
    if (row >= 0 && row < list->GetItemCount()) {
        list->SetItemState(row, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                           wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
        list->EnsureVisible(row);
    }
}

CAttachmentHeader::CAttachmentHeader(wxWindow* parent, int pictureId, const wxString& name,
                                     const wxString& object)
    : wxPanel(parent, wxID_ANY), m_nPictureId(pictureId) {
    SetBackgroundColour(AttachmentDialogColour());
    m_pName = new CStaticMY(this, wxID_ANY, wxString());
    m_pName->SetParams(true, wxNullColour, *wxBLACK, true, false, name, 1.0);
    m_pObject = new CStaticMY(this, wxID_ANY, wxString());
    m_pObject->SetParams(true, wxNullColour, *wxBLACK, false, false, object, 1.0);

    auto* lines = new wxBoxSizer(wxVERTICAL);
    lines->AddStretchSpacer();
    lines->Add(m_pName, 0, wxBOTTOM, FromDIP(4));
    lines->Add(m_pObject);
    lines->AddStretchSpacer();
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    // No window is created for the picture. The sizer item is kept because its rectangle is known
    // only after layout and changes with it; OnPaint asks for it each time.
    m_pPicture = row->Add(FromDIP(48), FromDIP(48), 0, wxALL, FromDIP(6));
    row->Add(lines, 1, wxEXPAND | wxLEFT | wxRIGHT, FromDIP(6));
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(row, 0, wxEXPAND);
    column->AddSpacer(FromDIP(3));
    SetSizer(column);
    Bind(wxEVT_PAINT, &CAttachmentHeader::OnPaint, this);
}

void CAttachmentHeader::OnPaint(wxPaintEvent&) {
    wxPaintDC dc(this);
    const wxRect picture = m_pPicture->GetRect();
    DrawPngResource(dc, picture, m_nPictureId, true, true);
    // The item's rectangle excludes its border. At 100% scaling the picture covers y 6 to 53, so
    // the line falls at 55, inside the 6 pixel border below it.
    const int y = picture.GetBottom() + FromDIP(2);
    dc.SetPen(wxPen(wxColour(0xC0, 0xC0, 0xC0), 1));
    dc.DrawLine(0, y, GetClientSize().x, y);
}
