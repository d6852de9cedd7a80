/*
 * Shows a person as a picture beside two text lines, mirrored on request. The constructor builds
 * and lays out the controls, then calls SetPerson with empty texts so that the labels have their
 * style before real data arrives. SetPerson keeps the picture path and asks for a repaint, and
 * OnPaintPicture later reads that path to draw. The getters read the labels back, so the texts are
 * not stored a second time.
 */
#include "dialogs/children/CPartnerHeader.h"

#include "dialogs/attachments/CAttachmentHeader.h"
#include "platform/ui/CStaticMY.h"
#include "platform/ui/Pictures.h"

#include <wx/dcclient.h>
#include <wx/settings.h>
#include <wx/sizer.h>

namespace {

constexpr int kPictureNone = 231;    // no picture of the person
constexpr int kPictureMissing = 131; // the file cannot be shown

} // namespace

CPartnerHeader::CPartnerHeader(wxWindow* parent, int pictureID, int nameID, int captionID, bool rightAligned)
    : wxPanel(parent, wxID_ANY) {
    SetBackgroundColour(parent->GetBackgroundColour());
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    m_pPicture = new wxPanel(this, pictureID, wxDefaultPosition, FromDIP(wxSize(48, 56)));
    // With this style wxWidgets does not erase the background first, so OnPaintPicture has to
    // cover the whole panel itself.
    m_pPicture->SetBackgroundStyle(wxBG_STYLE_PAINT);
    m_pPicture->Bind(wxEVT_PAINT, &CPartnerHeader::OnPaintPicture, this);
    const long align = rightAligned ? wxALIGN_RIGHT : 0;
    m_pName = new CStaticMY(this, nameID, wxString(), wxDefaultPosition, wxDefaultSize, align);
    m_pCaption = new CStaticMY(this, captionID, wxString(), wxDefaultPosition, wxDefaultSize, align);
    auto* lines = new wxBoxSizer(wxVERTICAL);
    lines->Add(m_pName, 0, (rightAligned ? wxALIGN_RIGHT : 0) | wxBOTTOM, FromDIP(4));
    lines->Add(m_pCaption, 0, rightAligned ? wxALIGN_RIGHT : 0);
    if (rightAligned) {
        row->Add(lines, 1, wxALIGN_CENTER_VERTICAL | wxRIGHT, FromDIP(4));
        row->Add(m_pPicture, 0, wxALL, FromDIP(4));
    } else {
        row->Add(m_pPicture, 0, wxALL, FromDIP(4));
        row->Add(lines, 1, wxALIGN_CENTER_VERTICAL | wxLEFT, FromDIP(4));
    }
    SetSizer(row);
    SetPerson(wxString(), wxString(), wxString());
}

void CPartnerHeader::SetPerson(const wxString& name, const wxString& caption, const wxString& picturePath) {
    m_pName->SetParams(true, wxNullColour, *wxBLACK, true, false, name, 1.0);
    m_pCaption->SetParams(true, wxNullColour, *wxBLACK, false, false, caption, 1.0);
    m_strPicture = picturePath;
    m_pPicture->Refresh();
    // New texts change the size the labels ask for, so the sizers have to run again.
    Layout();
}

wxString CPartnerHeader::GetName() const {
    return m_pName->GetLabel();
}

wxString CPartnerHeader::GetCaption() const {
    return m_pCaption->GetLabel();
}

void CPartnerHeader::OnPaintPicture(wxPaintEvent&) {
    // The event is bound on the picture panel, so the paint DC must belong to that panel and not
    // to this one.
    wxPaintDC dc(m_pPicture);
    DrawPictureInControl(m_pPicture, kPictureNone, kPictureMissing, m_strPicture, dc, true, true,
                         wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW));
}
