/*
 * Shows a colour on a button and lets the user change it from a drop-down with an automatic
 * colour, a palette and the colour dialog. A click builds the popup, which closes itself and
 * passes the choice back to the button. The choices meet in ChooseColour, which stores the colour,
 * redraws the swatch and sends a wxColourPickerEvent; SetColour does the same without the event.
 * Colours travel as integers with red in the lowest byte.
 */
#include "dialogs/options/CColourButton.h"

#include <algorithm>
#include <memory>

#include <wx/clrpicker.h>
#include <wx/colordlg.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/graphics.h>
#include <wx/panel.h>
#include <wx/popupwin.h>
#include <wx/sizer.h>

#include "platform/loc/Localization.h"
#include "resources/texts/TextIds.h"

namespace {

// Five rows of eight, from dark to light.
const int kPalette[] = {
    0x000000, 0x003399, 0x003333, 0x003300, 0x663300, 0x800000, 0x993333, 0x333333, 0x000080, 0x0066FF,
    0x008080, 0x008000, 0x808000, 0xFF0000, 0x996666, 0x808080, 0x0000FF, 0x0099FF, 0x00CC99, 0x669933,
    0xCCCC33, 0xFF6633, 0x800080, 0x999999, 0xFF00FF, 0x00CCFF, 0x00FFFF, 0x00FF00, 0xFFFF00, 0xFFCC00,
    0x663399, 0xC0C0C0, 0xCC99FF, 0x99CCFF, 0x99FFFF, 0xCCFFCC, 0xFFFFCC, 0xFFCC99, 0xFF99CC, 0xFFFFFF,
};
// The palette's length has to stay a multiple of this, or the grid's height, counted in whole
// rows, would cut off the last one.
constexpr int kPaletteColumns = 8;

// wxWidgets reads the number as 0xBBGGRR, so 0x0000FF is red and 0x0066FF is an orange with red
// 255 and green 102.
wxColour ToColour(int colour) {
    wxColour result;
    result.SetRGB(static_cast<wxUint32>(colour) & 0xFFFFFF);
    return result;
}

int FromColour(const wxColour& colour) {
    return static_cast<int>(colour.GetRGB() & 0xFFFFFF);
}

// The drop-down of the button: the automatic colour, the palette and the colour dialog.
class CColourPopup : public wxPopupTransientWindow {
public:
    // The popup keeps a plain pointer to the button and asks it for colours and scaling, so the
    // button must outlive it.
    explicit CColourPopup(CColourButton* owner, const wxString& automaticText, const wxString& otherText)
        : wxPopupTransientWindow(owner, wxBORDER_SIMPLE), m_pOwner(owner) {
        auto* panel = new wxPanel(this);
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        auto* automatic =
            new wxButton(panel, wxID_ANY, automaticText, wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
        automatic->SetBitmap(Swatch(owner->GetAutomaticColour()));
        automatic->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Take(m_pOwner->GetAutomaticColour()); });
        sizer->Add(automatic, 0, wxEXPAND | wxALL, 4);

        m_pGrid = new wxWindow(panel, wxID_ANY);
        const wxSize cell = CellSize();
        // Forty colours in rows of eight: cells of 20 x 20 pixels make a grid of 160 x 100.
        m_pGrid->SetMinSize(
            wxSize(cell.x * kPaletteColumns, cell.y * (std::size(kPalette) / kPaletteColumns)));
        m_pGrid->Bind(wxEVT_PAINT, &CColourPopup::OnPaintGrid, this);
        m_pGrid->Bind(wxEVT_LEFT_UP, &CColourPopup::OnClickGrid, this);
        sizer->Add(m_pGrid, 0, wxLEFT | wxRIGHT, 4);

        auto* other =
            new wxButton(panel, wxID_ANY, otherText, wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
        // The owner is copied first so that nothing of the popup is needed after Dismiss, and the
        // popup is closed before the modal dialog opens.
        other->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
            CColourButton* owner = m_pOwner;
            Dismiss();
            owner->ChooseOtherColour();
        });
        sizer->Add(other, 0, wxEXPAND | wxALL, 4);
        panel->SetSizer(sizer);
        sizer->SetSizeHints(panel);
        SetClientSize(panel->GetBestSize());
    }

private:
    wxSize CellSize() const { return m_pOwner->FromDIP(wxSize(20, 20)); }

    wxBitmap Swatch(int colour) const {
        const wxSize size = m_pOwner->FromDIP(wxSize(16, 12));
        wxBitmap bitmap(size);
        wxMemoryDC dc(bitmap);
        dc.SetPen(*wxGREY_PEN);
        dc.SetBrush(wxBrush(ToColour(colour)));
        dc.DrawRectangle(wxPoint(0, 0), size);
        return bitmap;
    }

    void OnPaintGrid(wxPaintEvent&) {
        wxPaintDC dc(m_pGrid);
        const wxSize cell = CellSize();
        for (std::size_t i = 0; i < std::size(kPalette); ++i) {
            const int x = static_cast<int>(i % kPaletteColumns) * cell.x;
            const int y = static_cast<int>(i / kPaletteColumns) * cell.y;
            // A colour that is not in the palette leaves all the cells with the grey frame.
            const bool chosen = kPalette[i] == m_pOwner->GetColour();
            dc.SetPen(chosen ? *wxBLACK_PEN : *wxGREY_PEN);
            dc.SetBrush(wxBrush(ToColour(kPalette[i])));
            dc.DrawRectangle(x + 2, y + 2, cell.x - 4, cell.y - 4);
        }
    }

    // With cells of 20 pixels, a click at (45, 25) falls in column 2 of row 1, index 10, which is
    // 0x008080. The column needs its own test: column 8 of row 0 would otherwise pass as index 8,
    // the first cell of the next row.
    void OnClickGrid(wxMouseEvent& event) {
        const wxSize cell = CellSize();
        const int column = event.GetX() / cell.x;
        const int row = event.GetY() / cell.y;
        const std::size_t index = static_cast<std::size_t>(row * kPaletteColumns + column);
        if (column >= 0 && column < kPaletteColumns && row >= 0 && index < std::size(kPalette))
            Take(kPalette[index]);
    }

    // Closes the popup before the button reports the colour, so the event's handler runs without
    // an open drop-down.
    void Take(int colour) {
        CColourButton* owner = m_pOwner;
        Dismiss();
        owner->ChooseColour(colour);
    }

    CColourButton* m_pOwner;
    wxWindow* m_pGrid = nullptr;
};

} // namespace

CColourButton::CColourButton(wxWindow* parent, wxWindowID id, int colour)
    : wxButton(parent, id, wxString(), wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT), m_crColour(colour) {
    m_strAutomatic = LoadLocalizedString(TextId::AutomaticColour);
    m_strOther = LoadLocalizedString(TextId::MoreColours);
    UpdatePicture();
    Bind(wxEVT_BUTTON, &CColourButton::OnClick, this);
}

// Leaves the shown colour alone. The new texts and the automatic colour appear when the popup is
// next opened, as each click builds a new one.
void CColourButton::SetAutomatic(int colour, const wxString& automaticText, const wxString& otherText) {
    m_crAutomatic = colour;
    m_strAutomatic = automaticText;
    m_strOther = otherText;
}

void CColourButton::SetColour(int colour) {
    m_crColour = colour & 0xFFFFFF;
    UpdatePicture();
}

// Choosing the colour already shown sends no event. The mask comes before the comparison so that
// bits above the 24 of the colour don't count as a change, and the colour is stored before the
// event so that a handler asking the button gets the new one.
void CColourButton::ChooseColour(int colour) {
    colour &= 0xFFFFFF;
    if (colour == m_crColour)
        return;
    SetColour(colour);
    wxColourPickerEvent event(this, GetId(), ToColour(colour));
    ProcessWindowEvent(event);
}

// Cancelling the dialog changes nothing; picking the same colour again sends no event either.
void CColourButton::ChooseOtherColour() {
    wxColourData data;
    data.SetChooseFull(true);
    data.SetColour(ToColour(m_crColour));
    wxColourDialog dialog(wxGetTopLevelParent(this), &data);
    if (dialog.ShowModal() == wxID_OK)
        ChooseColour(FromColour(dialog.GetColourData().GetColour()));
}

// The array is static, so the caller must not free it; count may be null.
const int* CColourButton::PaletteColours(int* count) {
    if (count)
        *count = static_cast<int>(std::size(kPalette));
    return kPalette;
}

void CColourButton::OnClick(wxCommandEvent&) {
    auto* popup = new CColourPopup(this, m_strAutomatic, m_strOther);
    const wxRect rect = GetScreenRect();
    popup->Position(rect.GetBottomLeft(), wxSize(0, 0));
    popup->Popup();
}

void CColourButton::UpdatePicture() {
    // A swatch of the colour and a small arrow that says a list opens, drawn at the display's
    // scale; transparent around them, so the button's own face shows through.
    const double factor = std::max(1.0, GetContentScaleFactor());
    // Drawing is done in these units and scaled by factor: at a factor of 2 a size of 44 x 14
    // gives an image of 88 x 28 pixels.
    const wxSize size = FromDIP(wxSize(44, 14));
    wxImage image(static_cast<int>(size.x * factor), static_cast<int>(size.y * factor));
    image.InitAlpha();
    std::fill_n(image.GetAlpha(), image.GetWidth() * image.GetHeight(), static_cast<unsigned char>(0));
    {
        // The context writes its drawing into the image when it is destroyed, so this block has to
        // end before the bitmap is made from the image.
        std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(image));
        if (gc) {
            gc->Scale(factor, factor);
            const double swatch = size.x - FromDIP(13);
            gc->SetPen(wxPen(wxColour(128, 128, 128)));
            gc->SetBrush(wxBrush(ToColour(m_crColour)));
            // The half-pixel offset puts the one-pixel frame on whole pixels instead of blurring
            // it over two. At a width of 44 the swatch is 31 wide and the arrow spans 36 to 42.
            gc->DrawRectangle(0.5, 0.5, swatch, size.y - 1.0);
            gc->SetPen(*wxTRANSPARENT_PEN);
            gc->SetBrush(wxBrush(GetForegroundColour()));
            const double cx = size.x - FromDIP(5);
            const double cy = size.y / 2.0;
            const double d = FromDIP(3);
            wxGraphicsPath arrow = gc->CreatePath();
            arrow.MoveToPoint(cx - d, cy - d / 2);
            arrow.AddLineToPoint(cx + d, cy - d / 2);
            arrow.AddLineToPoint(cx, cy + d);
            arrow.CloseSubpath();
            gc->FillPath(arrow);
        }
    }
    // Passing the factor makes the bitmap count as 44 x 14 again, so the button does not grow with
    // the finer image.
    SetBitmap(wxBitmap(image, wxBITMAP_SCREEN_DEPTH, factor));
}
