/*
 * Shows a long report in a resizable dialog and saves it to disk. The body waits in m_body until
 * OnInitDialog hands it to one of two children of m_pFrame: the text view made in the constructor,
 * or the line list, which the CLineText overload of SetLongTexts adds for long bodies. A non-null
 * m_pLines decides between them in the focus, Enter and saving code. OnSaveIntoFile asks for a
 * name, then SaveIntoFile picks the source, encodes it and writes the file. OnSize lays out by
 * hand, from the size kept in m_rcClient.
 */
#include "platform/ui/CDlgMessageBig.h"

#include <cerrno>

#include <wx/button.h>
#include <wx/dcbuffer.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/panel.h>
#include <wx/sizer.h>

#include "platform/core/UserInterface.h"
#include "platform/files/CAtomicFile.h"
#include "platform/files/IDocumentFolders.h"
#include "platform/loc/Localization.h"
#include "platform/loc/MessageBoxes.h"
#include "platform/system/SystemHelpers.h"
#include "platform/ui/CLineListView.h"
#include "platform/ui/CRichEditViewDescription.h"
#include "platform/ui/CStaticMY.h"
#include "platform/ui/DialogHelpers.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/PictureResources.h"
#include "platform/ui/Pictures.h"
#include "platform/ui/TextConversions.h"
#include "platform/ui/WxPaths.h"
#include "resources/texts/TextIds.h"

namespace {

const int kSaveButtonId = 193;
const int kViewId = 1034;

} // namespace

CDlgMessageBig::CDlgMessageBig(wxWindow* parent) {
    Create(parent, wxID_ANY, "Message", wxDefaultPosition, wxDefaultSize,
           wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER);
    SetBackgroundColour(DialogFaceColour());
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    if (wxFont* font = GetGlobalFont(0))
        SetFont(*font);

    m_wndPicture =
        new wxWindow(this, 1251, DialogUnitsRect(this, 7, 7, 36, 34).GetPosition(), DialogUnitsRect(this, 7, 7, 36, 34).GetSize());
    m_wndPicture->Hide();
    const wxRect heading = DialogUnitsRect(this, 45, 12, 282, 8);
    m_wndHeading = new CStaticMY(false, *wxWHITE, *wxBLACK);
    m_wndHeading->Create(this, 1252, "Comment", heading.GetPosition(), wxSize(heading.width, -1));
    const wxRect view = DialogUnitsRect(this, 9, 50, 426, 135);
    m_pFrame = new wxPanel(this, wxID_ANY, view.GetPosition(), view.GetSize(), wxBORDER_THEME);
    m_pView = new CRichEditViewDescription(m_pFrame, kViewId);
    // The sizer fills the frame with whichever of the text view and the line list is visible, so
    // OnSize only has to resize the frame.
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_pView, 1, wxEXPAND);
    m_pFrame->SetSizer(sizer);
    const wxRect ok = DialogUnitsRect(this, 385, 190, 50, 14);
    const wxRect save = DialogUnitsRect(this, 8, 190, 76, 14);
    m_btnOK = new wxButton(this, wxID_OK, "OK");
    m_btnSave = new wxButton(this, kSaveButtonId, "Save into file");
    // Buttons keep at least the height the toolkit needs for them.
    const int buttonHeight = std::max(ok.height, m_btnOK->GetBestSize().y);
    const wxSize client = ConvertDialogToPixels(wxSize(447, 210));
    const int extra = buttonHeight - ok.height;
    m_btnOK->SetSize(ok.x, ok.y, std::max(ok.width, m_btnOK->GetBestSize().x), buttonHeight);
    m_btnSave->SetSize(save.x, save.y, std::max(save.width, m_btnSave->GetBestSize().x), buttonHeight);
    SetClientSize(client.x, client.y + extra);
    m_btnOK->SetDefault();
    SetMinClientSize(GetClientSize() / 2);

    Bind(wxEVT_INIT_DIALOG, &CDlgMessageBig::OnInitDialog, this);
    Bind(wxEVT_PAINT, &CDlgMessageBig::OnPaint, this);
    Bind(wxEVT_SIZE, &CDlgMessageBig::OnSize, this);
    Bind(wxEVT_CHAR_HOOK, &CDlgMessageBig::OnCharHook, this);
    Bind(wxEVT_BUTTON, &CDlgMessageBig::OnSaveIntoFile, this, kSaveButtonId);
    // OnSize moves the controls by the difference from this size, so it must match the layout made
    // above.
    m_rcClient = wxRect(GetClientSize());
    CentreOnParent();
}

CDlgMessageBig::~CDlgMessageBig() = default;

void CDlgMessageBig::SetTexts(const wxString& title, const wxString& heading, const wxString& body) {
    m_strTitle = title;
    m_strHeading = heading;
    m_body = CLineText(body.ToStdWstring());
}

void CDlgMessageBig::SetLongTexts(const wxString& title, const wxString& heading, std::wstring body) {
    m_strTitle = title;
    m_strHeading = heading;
    m_body = CLineText(std::move(body));
}

void CDlgMessageBig::SetLongTexts(const wxString& title, const wxString& heading, CLineText body) {
    m_strTitle = title;
    m_strHeading = heading;
    m_body = std::move(body);
    // Either limit is enough: 60 short lines make a list, and so do 100000 characters in one line.
    // A list made by an earlier call is kept, even for a short body.
    if (m_pLines || (m_body.Size() < kLineListFrom && m_body.LineCount() < kLineListFromLines))
        return;
    // The list takes the place of the text view, in its frame.
    m_pLines = new CLineListView(m_pFrame, kViewId + 1);
    m_pView->Hide();
    m_pFrame->GetSizer()->Add(m_pLines, 1, wxEXPAND);
    m_pFrame->Layout();
}

void CDlgMessageBig::OnInitDialog(wxInitDialogEvent& event) {
    event.Skip();
    SetDialogIcon(this);
    const wxFont font(wxFontInfo(9).FaceName("Tahoma").Family(wxFONTFAMILY_SWISS));
    if (m_pLines) {
        m_pLines->SetFont(font);
        // The list keeps the body from here on.
        m_pLines->SetLines(std::move(m_body));
        // A moved-from body has no promised content; resetting it makes the Empty test in
        // SaveIntoFile pick the list's lines.
        m_body = CLineText();
    } else {
        m_pView->SetFont(font);
        m_pView->SetPlainText(m_body.Text());
    }
    SetTitle(m_strTitle);
    m_btnOK->SetLabel(LoadLocalizedString(TextId::Ok));
    m_btnSave->SetLabel(LoadLocalizedString(TextId::SaveIntoFile));
    m_wndHeading->SetParams(true, wxNullColour, *wxBLACK, true, false, m_strHeading, 1.0);
    m_btnOK->SetFocus();
}

void CDlgMessageBig::OnPaint(wxPaintEvent&) {
    wxAutoBufferedPaintDC dc(this);
    dc.SetBackground(wxBrush(DialogFaceColour()));
    dc.Clear();
    DrawPictureInControl(m_wndPicture, IDB_MESSAGE_PICTURE, 0, wxString(), dc, false, true, DialogFaceColour());
    const wxSize client = GetClientSize();
    const int y = m_wndPicture->GetRect().GetBottom() + 2;
    dc.SetPen(wxPen(wxColour(192, 192, 192)));
    dc.DrawLine(0, y, client.x, y);
    // The size grip in the lower right corner.
    for (int k = 0; k <= 5; ++k) {
        dc.SetPen(wxPen(k % 2 == 0 ? wxColour(128, 128, 128) : *wxWHITE));
        // The six strokes run from 2 to 12 pixels out from the corner, grey and white in turn: k =
        // 0 starts at client.x - 2, k = 5 at client.x - 12.
        dc.DrawLine(client.x - 2 - 2 * k, client.y, client.x, client.y - 2 - 2 * k);
    }
}

void CDlgMessageBig::OnSize(wxSizeEvent& event) {
    event.Skip();
    const wxSize client = GetClientSize();
    if (m_btnOK && m_pFrame) {
        // Going from 800 x 400 to 850 x 380 gives dW = 50 and dH = -20: the frame becomes 50 wider
        // and 20 shorter, OK follows the right and bottom edges, and the save button only the
        // bottom one.
        const int dW = client.x - m_rcClient.width, dH = client.y - m_rcClient.height;
        const wxRect frame = m_pFrame->GetRect();
        m_pFrame->SetSize(frame.x, frame.y, frame.width + dW, frame.height + dH);
        m_btnOK->Move(m_btnOK->GetPosition() + wxPoint(dW, dH));
        m_btnSave->Move(m_btnSave->GetPosition() + wxPoint(0, dH));
    }
    // Must follow every size event, or the next one would apply the same difference twice.
    m_rcClient = wxRect(client);
    Refresh();
}

// The hook sees a key before the focused control does; a return without Skip uses the key up, and
// Skip leaves it to the normal handling.
void CDlgMessageBig::OnCharHook(wxKeyEvent& event) {
    wxWindow* focus = FindFocus();
    wxWindow* body = m_pLines ? static_cast<wxWindow*>(m_pLines) : m_pView;
    const bool inView = focus == body;
    if (event.GetKeyCode() == WXK_TAB && !event.ControlDown() && !event.AltDown()) {
        // From OK into the view, from the view on to the save button.
        if (focus == m_btnOK) {
            body->SetFocus();
            return;
        }
        if (inView) {
            m_btnSave->SetFocus();
            return;
        }
    }
    if ((event.GetKeyCode() == WXK_RETURN || event.GetKeyCode() == WXK_NUMPAD_ENTER) && inView) {
        // Enter in the view starts a new line (the list has none to start) and never closes the
        // dialog.
        if (!event.HasAnyModifiers() && !m_pLines)
            m_pView->WriteText("\n");
        // Enter with a modifier, or in the list, is used up as well, so it cannot reach the
        // default button.
        return;
    }
    event.Skip();
}

wxString CDlgMessageBig::FileFilter(const wxString& text) {
    // wxWidgets filters take no closing mark: "Text|*.txt||" becomes "Text|*.txt", and a text
    // without "||" is returned whole.
    const int end = text.Find("||");
    return end == wxNOT_FOUND ? text : text.Left(static_cast<size_t>(end));
}

// For "A" and a line feed the bytes are FF FE 41 00 0D 00 0A 00; an empty text gives just the
// mark.
std::string CDlgMessageBig::TextFileBytes(const wxString& text) {
    std::string bytes = "\xFF\xFE";
    auto put = [&bytes](unsigned unit) {
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>((unit >> 8) & 0xFF);
    };
    for (wxUniChar c : text) {
        unsigned code = c.GetValue();
        // Dropped because each line feed writes its own CR; CR LF input would otherwise become CR
        // CR LF. A lone CR disappears.
        if (code == '\r')
            continue;
        if (code == '\n') {
            put('\r');
            put('\n');
        } else if (code > 0xFFFF) {
            // Codes above 0xFFFF become a surrogate pair: U+1F600 leaves 0xF600, whose top bits
            // give 0xD83D and whose low ten bits give 0xDE00.
            code -= 0x10000;
            put(0xD800 + (code >> 10));
            put(0xDC00 + (code & 0x3FF));
        } else {
            put(code);
        }
    }
    return bytes;
}

bool CDlgMessageBig::SaveIntoFile(const wxString& path, int filterIndex) {
    // The list of a long body writes the body; the text view what the user may have added to it.
    const CLineText& lines = m_pLines && m_body.Empty() ? m_pLines->GetLines() : m_body;
    const wxString text = m_pLines ? wxString(lines.Text()) : m_pView->GetValue();
    std::string bytes;
    if (filterIndex == 0)
        bytes = TextFileBytes(text);
    else if (!text.empty())
        bytes = m_pLines ? PlainTextToRtf(text.ToStdWstring()) : m_pView->GetRtf();
    // Cleared so that an older error is not reported; if the write fails and leaves it zero, EIO
    // stands in.
    errno = 0;
    if (CAtomicFile::WriteWhole(PathFromWx(path), bytes)) {
        if (!m_pLines)
            m_pView->DiscardEdits();
        return true;
    }
    std::wstring message = path.ToStdWstring();
    GetSystemErrorText(errno != 0 ? errno : EIO, message);
    ShowMessageBox(MB_OK | MB_ICONEXCLAMATION, message, TextId::SaveIntoFile);
    return false;
}

void CDlgMessageBig::OnSaveIntoFile(wxCommandEvent&) {
    wxString folder;
    if (const IDocumentFolders* document = GetDocumentFolders())
        folder = document->GetFamilyFolder();
    // Any name may be given: a new file is made, an existing one replaced after asking.
    wxFileDialog dialog(this, LoadLocalizedString(TextId::Save), folder, wxString(),
                        FileFilter(LoadLocalizedString(TextId::TextFileFilter)),
                        wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    if (dialog.ShowModal() != wxID_OK)
        return;
    wxFileName name(dialog.GetPath());
    // The chosen filter decides the format, whatever extension the user typed; an extension is
    // added only when the name has none.
    const int index = dialog.GetFilterIndex();
    if (!name.HasExt())
        name.SetExt(index == 0 ? "txt" : "rtf");
    SaveIntoFile(name.GetFullPath(), index);
}
