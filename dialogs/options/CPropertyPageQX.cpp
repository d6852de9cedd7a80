/*
 * Lays out the frame shared by the options pages, a painted band above a content sizer, and makes
 * controls that report their changes. Derived constructors fill the content sizer, largely with
 * controls from the Make functions; the events of those end in NotifyModified, which marks the
 * data and then calls the handler set from outside. m_bFilling cuts this path while a page loads
 * its values, so that showing the settings does not count as an edit.
 */
#include "dialogs/options/CPropertyPageQX.h"

#include <wx/checkbox.h>
#include <wx/clrpicker.h>
#include <wx/dcclient.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>
#include <wx/valtext.h>

#include "dialogs/core/options/COptionsPageData.h"
#include "dialogs/core/options/OptionsSheetLayout.h"
#include "dialogs/options/CColourButton.h"
#include "platform/loc/Localization.h"
#include "resources/texts/TextIds.h"

namespace {

// The band above a page: a framed, shadowed strip with the page's description on one line.
class COptionsHeaderBand : public wxWindow {
public:
    COptionsHeaderBand(wxWindow* parent, const wxString& text) : wxWindow(parent, wxID_ANY), m_strText(text) {
        // The system then leaves the background alone, so OnPaint has to cover the whole area
        // itself.
        SetBackgroundStyle(wxBG_STYLE_PAINT);
        SetMinSize(wxSize(-1, FromDIP(30)));
        Bind(wxEVT_PAINT, &COptionsHeaderBand::OnPaint, this);
        Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
            // Asks for a full repaint: the frame's right edge and the shortened text depend on the
            // width, so redrawing only the newly exposed part would leave the old ones on screen.
            Refresh();
            event.Skip();
        });
    }

private:
    void OnPaint(wxPaintEvent&) {
        wxPaintDC dc(this);
        const wxColour face = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
        dc.SetBackground(wxBrush(GetParent()->GetBackgroundColour()));
        dc.Clear();
        wxRect rect = GetClientRect();
        const int shadow = FromDIP(2);
        // Leaves room for the shadow. At 100% scale shadow is 2: in a band 30 high the box starts
        // at row 2 and is 26 high, so rows 28 and 29 stay free below it, and two columns at the
        // right.
        rect.y += shadow;
        rect.height -= 2 * shadow;
        rect.width -= shadow;
        // The shadow, right and below, fading from dark to the face colour.
        for (int step = shadow; step > 0; --step) {
            const unsigned char grey = static_cast<unsigned char>(100 + 50 * (shadow - step) / shadow + 60);
            dc.SetPen(*wxTRANSPARENT_PEN);
            dc.SetBrush(wxBrush(wxColour(grey, grey, grey)));
            dc.DrawRectangle(rect.x + step, rect.GetBottom() + 1, rect.width, step);
            dc.DrawRectangle(rect.GetRight() + 1, rect.y + step, step, rect.height);
        }
        dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW)));
        dc.SetBrush(wxBrush(face));
        dc.DrawRectangle(rect);
        dc.SetFont(GetFont().Bold());
        dc.SetTextForeground(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNTEXT));
        const wxRect textRect = rect.Deflate(FromDIP(10), 0);
        // The text is measured with dc to find where to cut it, so the bold font must be set
        // before this call.
        dc.DrawLabel(wxControl::Ellipsize(m_strText, dc, wxELLIPSIZE_END, textRect.width), textRect,
                     wxALIGN_LEFT | wxALIGN_CENTRE_VERTICAL);
    }

    wxString m_strText;
};

} // namespace

CPropertyPageQX::CPropertyPageQX(wxWindow* parent, int pageIndex, COptionsPageData& data)
    : wxPanel(parent, wxID_ANY), m_nPageIndex(pageIndex), m_data(data) {
    // Labels and check boxes sit on the dialog's face colour.
    SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE));
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    m_pHeader = new COptionsHeaderBand(this, wxString(GetOptionsHeaderText(pageIndex)));
    sizer->Add(m_pHeader, 0, wxEXPAND | wxBOTTOM, FromDIP(8));
    m_pContent = new wxBoxSizer(wxVERTICAL);
    // Proportion 1 gives the content all the height the band leaves.
    sizer->Add(m_pContent, 1, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, FromDIP(8));
    SetSizer(sizer);
}

void CPropertyPageQX::SetHeaderHeight(int height) {
    // A sizer gives a hidden window no room, so with 0 the content moves up once Layout has run.
    m_pHeader->Show(height > 0);
    if (height > 0)
        m_pHeader->SetMinSize(wxSize(-1, FromDIP(height)));
    Layout();
}

void CPropertyPageQX::NotifyModified() {
    if (m_bFilling)
        return;
    // Marked before the handler runs, so that the handler finds the data already modified.
    m_data.SetModified();
    if (m_onModified)
        m_onModified();
}

void CPropertyPageQX::FocusControl(int controlId) {
    // The search goes down through child windows, so controls inside group boxes are found too.
    wxWindow* control = FindWindow(controlId);
    if (!control)
        return;
    control->SetFocus();
    if (auto* text = dynamic_cast<wxTextCtrl*>(control))
        text->SelectAll();
}

wxString CPropertyPageQX::Text(int id) const {
    return wxString(LoadLocalizedString(id));
}

wxCheckBox* CPropertyPageQX::MakeCheckBox(wxWindow* parent, int controlId, int textId) {
    auto* box = new wxCheckBox(parent, controlId, Text(textId));
    box->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { NotifyModified(); });
    return box;
}

wxTextCtrl* CPropertyPageQX::MakeNumberField(wxWindow* parent, int controlId) {
    // The validator filters characters as they are typed; an empty field or too large a number can
    // still reach the data.
    auto* field = new wxTextCtrl(parent, controlId, wxString(), wxDefaultPosition, wxSize(FromDIP(60), -1),
                                 wxTE_RIGHT, wxTextValidator(wxFILTER_DIGITS));
    field->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { NotifyModified(); });
    return field;
}

CColourButton* CPropertyPageQX::MakeColourButton(wxWindow* parent, int controlId, int automatic,
                                                 std::function<void(int colour)> chosen) {
    auto* button = new CColourButton(parent, controlId, automatic);
    button->SetAutomatic(automatic, Text(TextId::AutomaticColour), Text(TextId::MoreColours));
    // chosen is captured by value because the handler outlives this call. It runs before
    // NotifyModified, so the new colour is in place when the page reports the change.
    button->Bind(wxEVT_COLOURPICKER_CHANGED, [this, button, chosen](wxColourPickerEvent&) {
        if (chosen)
            chosen(button->GetColour());
        NotifyModified();
    });
    return button;
}
