/*
 * Builds and runs a modal dialog for editing one text. The constructor creates the controls from
 * dialog-unit rectangles, and SetTexts stores the caller's strings without touching the controls.
 * When the dialog opens, OnInitDialog fills the captions and wxWidgets then calls
 * TransferDataToWindow to load the text. OK calls TransferDataFromWindow, which copies the edited
 * text back to m_strText, where GetText reads it; Cancel leaves that string as it was.
 */
#include "platform/ui/CDialogMultilineText.h"

#include <wx/button.h>
#include <wx/dcbuffer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include "platform/loc/Localization.h"
#include "platform/ui/CStaticMY.h"
#include "platform/ui/DialogHelpers.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/PictureResources.h"
#include "platform/ui/Pictures.h"
#include "resources/texts/TextIds.h"

CDialogMultilineText::CDialogMultilineText(wxWindow* parent)
    : m_strTitle(LoadLocalizedString(TextId::Notes)) {
    Create(parent, wxID_ANY, "Text", wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE);
    SetBackgroundColour(DialogFaceColour());
    // wxAutoBufferedPaintDC needs this style: OnPaint fills the whole background itself, so
    // nothing may erase it first.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    if (wxFont* font = GetGlobalFont(0))
        SetFont(*font);
    const wxRect picture = DialogUnitsRect(this, 7, 7, 36, 34);
    m_wndPicture = new wxWindow(this, 1251, picture.GetPosition(), picture.GetSize());
    // Stays hidden as a placeholder: OnPaint hands it to DrawPictureInControl and takes the
    // separator's height from its rectangle.
    m_wndPicture->Hide();
    const wxRect label = DialogUnitsRect(this, 45, 12, 282, 13);
    m_wndLabel = new CStaticMY(false, *wxWHITE, *wxBLACK);
    m_wndLabel->Create(this, 1252, "Name", label.GetPosition(), label.GetSize(), wxST_ELLIPSIZE_END);
    const wxRect description = DialogUnitsRect(this, 45, 25, 282, 13);
    m_wndDescription = new CStaticMY(false, *wxWHITE, *wxBLACK);
    m_wndDescription->Create(this, 1407, "", description.GetPosition(), description.GetSize(),
                             wxST_ELLIPSIZE_END);
    const wxRect caption = DialogUnitsRect(this, 7, 53, 180, 8);
    m_wndEditCaption = new wxStaticText(this, 1248, "Text:", caption.GetPosition());
    const wxRect edit = DialogUnitsRect(this, 7, 66, 324, 119);
    m_wndEdit = new wxTextCtrl(this, 1249, wxString(), edit.GetPosition(), edit.GetSize(),
                               wxTE_MULTILINE | wxTE_PROCESS_ENTER);
    const wxRect ok = DialogUnitsRect(this, 227, 190, 50, 14);
    const wxRect cancel = DialogUnitsRect(this, 281, 190, 50, 14);
    m_btnOK = new wxButton(this, wxID_OK, "OK");
    m_btnCancel = new wxButton(this, wxID_CANCEL, "Cancel");
    const int height = std::max(ok.height, m_btnOK->GetBestSize().y);
    const int width = std::max({ok.width, m_btnOK->GetBestSize().x, m_btnCancel->GetBestSize().x});
    // The buttons keep their right edges where the template has them.
    m_btnCancel->SetSize(cancel.GetRight() + 1 - width, cancel.y, width, height);
    // With one pixel per unit, OK spans 227 to 276 and Cancel starts at 281, so the gap is 281 -
    // 276 - 1 = 4. If the labels need a width of 60, Cancel starts at 331 - 60 = 271 and OK at 331
    // - 120 - 4 = 207: both widen to the left and the gap stays 4.
    m_btnOK->SetSize(cancel.GetRight() + 1 - 2 * width - (cancel.x - ok.GetRight() - 1), ok.y, width, height);
    m_btnOK->SetDefault();
    const wxSize client = ConvertDialogToPixels(wxSize(338, 211));
    // Taller buttons push the lower edge down, which keeps a margin of about 7 units beneath them.
    SetClientSize(client.x,
                  std::max(client.y, m_btnOK->GetRect().GetBottom() + DialogUnitsRect(this, 0, 0, 0, 7).height));
    LimitTextLength(m_wndEdit, kMaxLength);

    Bind(wxEVT_INIT_DIALOG, &CDialogMultilineText::OnInitDialog, this);
    Bind(wxEVT_PAINT, &CDialogMultilineText::OnPaint, this);
    CentreOnParent();
}

CDialogMultilineText::~CDialogMultilineText() = default;

void CDialogMultilineText::SetTexts(const wxString& title, const wxString& label, const wxString& description,
                                    const wxString& text) {
    m_strTitle = title;
    m_strLabel = label;
    m_strDescription = description;
    m_strText = text;
}

void CDialogMultilineText::OnInitDialog(wxInitDialogEvent& event) {
    // Skip lets wxWidgets' own handler run after this one returns; that handler calls
    // TransferDataToWindow.
    event.Skip(); // exchanges the data
    SetDialogIcon(this);
    m_wndEditCaption->SetLabel(LoadLocalizedString(TextId::NotesTextLabel));
    m_btnOK->SetLabel(LoadLocalizedString(TextId::Ok));
    m_btnCancel->SetLabel(LoadLocalizedString(TextId::Cancel));
    SetTitle(m_strTitle);
    m_wndLabel->SetParams(true, wxNullColour, *wxBLACK, true, false, m_strLabel, 1.0);
    m_wndDescription->SetParams(true, wxNullColour, *wxBLACK, false, false, m_strDescription, 1.0);
    m_strToolTip = LoadLocalizedString(TextId::NoteText);
    m_wndEdit->SetToolTip(m_strToolTip);
    m_wndEdit->SetFocus();
    m_wndEdit->SetSelection(0, 0);
    m_wndEdit->SetInsertionPoint(0);
}

bool CDialogMultilineText::TransferDataToWindow() {
    // ChangeValue, unlike SetValue, sends no text event, so loading is not taken for typing.
    m_wndEdit->ChangeValue(m_strText);
    return true;
}

bool CDialogMultilineText::TransferDataFromWindow() {
    const wxString text = m_wndEdit->GetValue();
    // The limit is inclusive: 255 characters pass, while 256 are refused and the last one gets
    // selected.
    if (static_cast<int>(text.length()) > kMaxLength) {
        // The user sees what goes beyond the limit instead of an OK that does nothing.
        m_wndEdit->SetFocus();
        m_wndEdit->SetSelection(kMaxLength, m_wndEdit->GetLastPosition());
        wxBell();
        // False keeps the dialog open, and m_strText still holds the text from before.
        return false;
    }
    m_strText = text;
    return true;
}

void CDialogMultilineText::OnPaint(wxPaintEvent&) {
    wxAutoBufferedPaintDC dc(this);
    dc.SetBackground(wxBrush(DialogFaceColour()));
    dc.Clear();
    DrawPictureInControl(m_wndPicture, IDB_MESSAGE_PICTURE, 0, wxString(), dc, false, true, DialogFaceColour());
    // GetBottom is the last row inside the rectangle, so adding 2 leaves one empty row above the
    // line.
    const int y = m_wndPicture->GetRect().GetBottom() + 2;
    dc.SetPen(wxPen(wxColour(192, 192, 192)));
    dc.DrawLine(0, y, GetClientSize().x, y);
}
