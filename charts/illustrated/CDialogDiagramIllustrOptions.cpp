/*
 * Builds the two option dialogs and their preview area, and moves values between the controls and
 * a controller. The constructors fill the lists from the controller, whose lists must therefore be
 * ready by then. wxWidgets calls TransferDataToWindow when a dialog is initialised and
 * TransferDataFromWindow when OK is accepted; in between, the list handlers pass a new position to
 * the controller and, for a picture, read the preview path back. These handlers write to the
 * controller at once, so its values can change even if the dialog is then cancelled. The
 * controller is held by reference and must outlive the dialog.
 */
#include "charts/illustrated/CDialogDiagramIllustrOptions.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/dcbuffer.h>
#include <wx/log.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include "charts/core/IllustratedBoxes.h"
#include "platform/loc/Localization.h"
#include "platform/ui/Fonts.h"
#include "reports/ReportPictures.h"
#include "resources/texts/TextIds.h"
#include "platform/ui/DialogHelpers.h"

namespace {

const wxColour kPageWhite(255, 255, 255);
const wxColour kRuleGrey(0xC0, 0xC0, 0xC0);
const wxColour kPreviewFrame(164, 164, 164);

// The order of the entries fixes the selection indices, which the transfer methods read as 0 and
// 1; reordering a list changes the meaning of the stored values.
wxChoice* NewChoiceList(wxWindow* parent, int id, std::initializer_list<int> entries) {
    auto* list = new wxChoice(parent, id);
    for (int entry : entries)
        list->Append(UiText(entry));
    return list;
}

// Adds exactly two cells, one row of a two-column grid. A grid with another column count would put
// labels and controls in the wrong columns.
void AddGridRow(wxFlexGridSizer* grid, wxWindow* label, wxWindow* control) {
    grid->Add(label, 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(control, 1, wxEXPAND);
}

// The labels of several grids made as wide as the widest, so that their controls line up.
void AlignLabels(std::initializer_list<wxWindow*> labels) {
    // The first pass must finish before the second starts: best widths of 60, 95 and 72 give all
    // three labels a minimum of 95. The height of -1 stays unconstrained. The call has to come
    // before the sizer is fitted, which reads these minimum sizes.
    int width = 0;
    for (wxWindow* label : labels)
        width = std::max(width, label->GetBestSize().x);
    for (wxWindow* label : labels)
        label->SetMinSize(wxSize(width, -1));
}

// The common frame of both dialogs: white, the report sheet and heading at the top, a rule below.
void StartDialog(wxDialog* dialog) {
    dialog->SetBackgroundColour(kPageWhite);
    // Tells wxWidgets that the paint handler draws the whole background, which
    // wxAutoBufferedPaintDC requires. PaintDialog must therefore clear the full area itself.
    dialog->SetBackgroundStyle(wxBG_STYLE_PAINT);
    // Child windows take over the parent's font when they are created, so StartDialog has to run
    // before the first control is made. Without a global font the dialog keeps its default.
    if (wxFont* font = GetGlobalFont(0))
        dialog->SetFont(*font);
}

void PaintDialog(wxDialog* dialog, wxWindow* picture) {
    wxAutoBufferedPaintDC dc(dialog);
    dc.SetBackground(wxBrush(kPageWhite));
    dc.Clear();
    // GetBottom is the last pixel row inside the picture, so one row stays blank above the rule: a
    // picture at 10 with height 40 ends at row 49 and the rule is drawn at 51. The position is
    // read at each paint and so follows the layout.
    const int y = picture->GetRect().GetBottom() + 2;
    dc.SetPen(wxPen(kRuleGrey));
    dc.DrawLine(0, y, dialog->GetClientSize().x, y);
}

// Options... (always disabled), OK and Close.
wxSizer* AddButtons(wxDialog* dialog, int optionsId, int gap) {
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    auto* options = new wxButton(dialog, optionsId, UiText(TextId::OptionsButton));
    options->Disable();
    buttons->Add(options, 0);
    buttons->AddStretchSpacer();
    // The standard ids bring the behaviour of wxDialog with them: wxID_OK validates, calls
    // TransferDataFromWindow and closes, while wxID_CANCEL closes without the transfer.
    auto* ok = new wxButton(dialog, wxID_OK, UiText(TextId::Ok));
    auto* cancel = new wxButton(dialog, wxID_CANCEL, UiText(TextId::Close));
    ok->SetDefault();
    buttons->Add(ok, 0, wxRIGHT, gap);
    buttons->Add(cancel, 0);
    return buttons;
}

} // namespace

// --- Preview area ----------------------------------------------------------------------------------

CIllustratedPreview::CIllustratedPreview(wxWindow* parent, int id)
    : wxWindow(parent, id, wxDefaultPosition, parent->FromDIP(wxSize(160, 135))) {
    // The paint handler covers the whole area, so wxWidgets need not erase it first; the buffered
    // paint context depends on this style.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &CIllustratedPreview::OnPaint, this);
}

void CIllustratedPreview::SetPicture(const std::wstring& path) {
    // The old picture is dropped first, so that an unusable path or a failed load leaves the area
    // white instead of showing the previous choice.
    m_image = wxImage();
    if (IsUsablePictureFile(path)) {
        // Silences the wxWidgets log until the end of the block, so a file that cannot be decoded
        // brings up no error message.
        wxLogNull quiet;
        m_image.LoadFile(wxString(path));
    }
    // No erasing is needed, since OnPaint fills the whole area.
    Refresh(false);
}

void CIllustratedPreview::OnPaint(wxPaintEvent&) {
    wxAutoBufferedPaintDC dc(this);
    const wxSize size = GetClientSize();
    // Drawn before the picture test, so an area without a picture still gets its white ground and
    // grey frame.
    dc.SetBrush(wxBrush(kPageWhite));
    dc.SetPen(wxPen(kPreviewFrame));
    dc.DrawRectangle(0, 0, size.x, size.y);
    // A side of two pixels or less is used up by the frame and leaves no room for a picture.
    if (!m_image.IsOk() || size.x <= 2 || size.y <= 2)
        return;
    // The target starts one pixel in, so that the picture does not cover the frame.
    const gfx::Rect place = gfx::PlacePicture(gfx::Size{m_image.GetWidth(), m_image.GetHeight()},
                                              gfx::Rect{1, 1, size.x - 1, size.y - 1}, true, true);
    // wxImage::Scale needs a width and height above zero.
    if (place.IsEmpty())
        return;
    // Scale returns a new image and leaves m_image at full size, so repeated paints do not wear
    // down the quality.
    dc.DrawBitmap(wxBitmap(m_image.Scale(place.Width(), place.Height(), wxIMAGE_QUALITY_HIGH)), place.left,
                  place.top, true);
}

// --- The A4 graphic's dialog -------------------------------------------------------------------------

CDialogDiagramIllustrOptions::CDialogDiagramIllustrOptions(wxWindow* parent,
                                                           CDiagramIllustrOptionsController& controller)
    : wxDialog(parent, wxID_ANY, UiText(TextId::ReportOptions)), m_controller(controller) {
    // The busy cursor lasts until the constructor returns.
    wxBusyCursor busy;
    StartDialog(this);
    const int gap = FromDIP(7);
    auto* top = new wxBoxSizer(wxVERTICAL);
    // Kept because OnPaint draws the rule relative to this window.
    m_pPicture =
        AddReportDialogHead(this, top, IDC_PICTURE, IDC_HEADING, m_controller.Heading(), gap).picture;

    auto* body = new wxBoxSizer(wxHORIZONTAL);
    auto* grid = new wxFlexGridSizer(2, gap, gap);
    grid->AddGrowableCol(1, 1);
    m_pBackground = new wxChoice(this, IDC_BACKGROUND, wxDefaultPosition, FromDIP(wxSize(200, -1)));
    // The list is not sorted, so an item's position is also the controller's index for it.
    for (const std::wstring& title : m_controller.BackgroundTitles())
        m_pBackground->Append(wxString(title));
    AddGridRow(grid, new wxStaticText(this, wxID_ANY, UiText(TextId::IllustratedBackground)), m_pBackground);
    m_pPhotos = NewChoiceList(this, IDC_PHOTOS, {TextId::ChartNoPictures, TextId::ChartShowPictures});
    AddGridRow(grid, new wxStaticText(this, wxID_ANY, UiText(TextId::ShowPhotos)), m_pPhotos);
    auto* left = new wxBoxSizer(wxVERTICAL);
    left->Add(grid, 0, wxEXPAND);
    m_pPlaceholder = new wxCheckBox(this, IDC_PLACEHOLDER, UiText(TextId::PhotoPlaceholder));
    left->Add(m_pPlaceholder, 0, wxTOP, gap);
    body->Add(left, 1, wxEXPAND | wxRIGHT, 2 * gap);
    m_pPreview = new CIllustratedPreview(this, IDC_PREVIEW);
    body->Add(m_pPreview, 0);
    top->Add(body, 0, wxEXPAND | wxLEFT | wxRIGHT, 2 * gap);
    top->Add(AddButtons(this, IDC_OPTIONS, gap), 0, wxEXPAND | wxALL, 2 * gap);
    SetSizerAndFit(top);
    // Only this list acts at once, because the preview depends on it; the other controls are read
    // when OK is pressed.
    m_pBackground->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { OnBackground(); });
    Bind(wxEVT_PAINT, &CDialogDiagramIllustrOptions::OnPaint, this);
    // Comes after the fit, since centring needs the final size.
    CentreOnParent();
}

bool CDialogDiagramIllustrOptions::TransferDataToWindow() {
    // Must come first: it settles the background and the preview path that is read further down.
    const int chosen = m_controller.InitSelection();
    if (chosen >= 0)
        m_pBackground->SetSelection(chosen);
    // Any stored value other than 1 shows as "no pictures" and is written back as 0 on OK.
    m_pPhotos->SetSelection(m_controller.m_nPhotos == 1 ? 1 : 0);
    m_pPlaceholder->SetValue(m_controller.m_bPlaceholder != 0);
    // SetSelection sends no wxEVT_CHOICE, so OnBackground does not run here and the preview has to
    // be set directly.
    m_pPreview->SetPicture(m_controller.PreviewPicture());
    return true;
}

bool CDialogDiagramIllustrOptions::TransferDataFromWindow() {
    // An empty list reports wxNOT_FOUND, which is -1; the controller ignores it and the stored
    // background survives.
    m_controller.OnBackgroundChanged(m_pBackground->GetSelection());
    m_controller.m_nPhotos = m_pPhotos->GetSelection() == 1 ? 1 : 0;
    m_controller.m_bPlaceholder = m_pPlaceholder->GetValue() ? 1 : 0;
    return true;
}

void CDialogDiagramIllustrOptions::OnBackground() {
    // The controller must take the new item first, because PreviewPicture returns the path it
    // sets.
    m_controller.OnBackgroundChanged(m_pBackground->GetSelection());
    m_pPreview->SetPicture(m_controller.PreviewPicture());
}

void CDialogDiagramIllustrOptions::OnPaint(wxPaintEvent&) {
    PaintDialog(this, m_pPicture);
}

// --- The large graphic's dialog ------------------------------------------------------------------

CDialogDiagramIllustrFullOptions::CDialogDiagramIllustrFullOptions(
    wxWindow* parent, CDiagramIllustrFullOptionsController& controller)
    : wxDialog(parent, wxID_ANY, UiText(TextId::ReportOptions)), m_controller(controller) {
    StartDialog(this);
    const int gap = FromDIP(7);
    auto* top = new wxBoxSizer(wxVERTICAL);
    m_pPicture =
        AddReportDialogHead(this, top, IDC_PICTURE, IDC_HEADING, m_controller.Heading(), gap).picture;

    // Integer division: a gap of 7 pixels gives 3 between the rows.
    auto* grid = new wxFlexGridSizer(2, gap / 2, gap);
    grid->AddGrowableCol(1, 1);
    m_pTitle = new wxTextCtrl(this, IDC_TITLE, wxString(), wxDefaultPosition, FromDIP(wxSize(360, -1)));
    auto* titleLabel = new wxStaticText(this, wxID_ANY, UiText(TextId::Title));
    AddGridRow(grid, titleLabel, m_pTitle);
    m_pType = new wxChoice(this, IDC_TYPE);
    // Only the text goes into the list; OnChartTypeChanged later finds the type again by position,
    // so the order here must stay that of ChartTypes.
    for (const auto& [text, type] : m_controller.ChartTypes())
        m_pType->Append(UiText(text));
    auto* typeLabel = new wxStaticText(this, wxID_ANY, UiText(TextId::IllustratedChartType));
    AddGridRow(grid, typeLabel, m_pType);
    top->Add(grid, 0, wxEXPAND | wxLEFT | wxRIGHT, 2 * gap);
    m_pAll = new wxCheckBox(this, IDC_ALL_GENERATIONS, UiText(TextId::ChartAllGenerations));
    top->Add(m_pAll, 0, wxALL, 2 * gap);

    auto* grid2 = new wxFlexGridSizer(2, gap / 2, gap);
    grid2->AddGrowableCol(1, 1);
    m_pArrangement = NewChoiceList(this, IDC_ARRANGEMENT, {TextId::ChartHorizontal, TextId::ChartVertical});
    auto* arrangementLabel = new wxStaticText(this, wxID_ANY, UiText(TextId::ChartArrangement));
    AddGridRow(grid2, arrangementLabel, m_pArrangement);
    // The label has no text but fills the label cell, without which the list would slip into the
    // first column.
    m_pDirectionLabel = new wxStaticText(this, wxID_ANY, wxString());
    m_pDirection = NewChoiceList(this, IDC_DIRECTION, {TextId::ChartParentLeft, TextId::ChartParentRight});
    AddGridRow(grid2, m_pDirectionLabel, m_pDirection);
    top->Add(grid2, 0, wxEXPAND | wxLEFT | wxRIGHT, 2 * gap);

    auto* body = new wxBoxSizer(wxHORIZONTAL);
    auto* grid3 = new wxFlexGridSizer(2, gap, gap);
    grid3->AddGrowableCol(1, 1);
    m_pBackground = new wxChoice(this, IDC_BACKGROUND, wxDefaultPosition, FromDIP(wxSize(200, -1)));
    for (const auto& tile : m_controller.TileSets())
        m_pBackground->Append(wxString(tile.title));
    auto* backgroundLabel = new wxStaticText(this, wxID_ANY, UiText(TextId::IllustratedBackground));
    AddGridRow(grid3, backgroundLabel, m_pBackground);
    m_pPhotos = NewChoiceList(this, IDC_PHOTOS, {TextId::ChartNoPictures, TextId::ChartShowPictures});
    auto* photosLabel = new wxStaticText(this, wxID_ANY, UiText(TextId::ShowPhotos));
    AddGridRow(grid3, photosLabel, m_pPhotos);
    // The three grids size their columns separately, so the shared minimum width is what lines up
    // their controls. All six labels must exist by now, and the fit must still be to come.
    AlignLabels({titleLabel, typeLabel, arrangementLabel, m_pDirectionLabel, backgroundLabel, photosLabel});
    auto* left = new wxBoxSizer(wxVERTICAL);
    left->Add(grid3, 0, wxEXPAND);
    m_pPlaceholder = new wxCheckBox(this, IDC_PLACEHOLDER, UiText(TextId::PhotoPlaceholder));
    left->Add(m_pPlaceholder, 0, wxTOP, gap);
    body->Add(left, 1, wxEXPAND | wxRIGHT, 2 * gap);
    m_pPreview = new CIllustratedPreview(this, IDC_PREVIEW);
    body->Add(m_pPreview, 0);
    top->Add(body, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 2 * gap);
    top->Add(AddButtons(this, IDC_OPTIONS, gap), 0, wxEXPAND | wxALL, 2 * gap);
    // The parent side row is still visible here, so the fitted size has room for it whenever
    // OnArrangement shows it again.
    SetSizerAndFit(top);
    m_pArrangement->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { OnArrangement(); });
    m_pBackground->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { OnTileSet(); });
    m_pType->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { OnChartType(); });
    Bind(wxEVT_PAINT, &CDialogDiagramIllustrFullOptions::OnPaint, this);
    CentreOnParent();
}

bool CDialogDiagramIllustrFullOptions::TransferDataToWindow() {
    CDiagramIllustrFullOptionsController& c = m_controller;
    // Must precede the reads below, as it sets m_nTypeIndex and the preview path.
    const int tile = c.InitSelection();
    if (tile >= 0)
        m_pBackground->SetSelection(tile);
    if (c.m_nTypeIndex >= 0)
        m_pType->SetSelection(c.m_nTypeIndex);
    // ChangeValue sets the text without sending a text event, unlike SetValue.
    m_pTitle->ChangeValue(c.m_strTitle);
    m_pAll->SetValue(c.m_bAllGenerations != 0);
    m_pArrangement->SetSelection(c.m_nArrangement ? 1 : 0);
    m_pDirection->SetSelection(c.m_nDirection ? 1 : 0);
    m_pPhotos->SetSelection(c.m_nPhotos == 1 ? 1 : 0);
    m_pPlaceholder->SetValue(c.m_bPlaceholder != 0);
    m_pPreview->SetPicture(c.PreviewPicture());
    // Runs after the arrangement list has its selection, which it reads to show or hide the parent
    // side row.
    OnArrangement();
    return true;
}

bool CDialogDiagramIllustrFullOptions::TransferDataFromWindow() {
    CDiagramIllustrFullOptionsController& c = m_controller;
    c.m_strTitle = m_pTitle->GetValue().ToStdWstring();
    c.m_bAllGenerations = m_pAll->GetValue() ? 1 : 0;
    c.m_nArrangement = m_pArrangement->GetSelection() == 1 ? 1 : 0;
    c.m_nDirection = m_pDirection->GetSelection() == 1 ? 1 : 0;
    c.m_nPhotos = m_pPhotos->GetSelection() == 1 ? 1 : 0;
    c.m_bPlaceholder = m_pPlaceholder->GetValue() ? 1 : 0;
    // These two go through the controller because a position has to be translated: the third of
    // three chart types is stored as 5, and a tile position as the tile set's id. A position of -1
    // changes nothing.
    c.OnTileSetChanged(m_pBackground->GetSelection());
    c.OnChartTypeChanged(m_pType->GetSelection());
    return true;
}

void CDialogDiagramIllustrFullOptions::OnArrangement() {
    // Stored before ShowDirection is asked, since that method reads it: 0, horizontal, shows the
    // row and 1 hides it. A hidden list keeps its selection, which is still saved on OK.
    m_controller.m_nArrangement = m_pArrangement->GetSelection() == 1 ? 1 : 0;
    m_pDirectionLabel->Show(m_controller.ShowDirection());
    m_pDirection->Show(m_controller.ShowDirection());
    // The grid skips hidden items only when it is laid out again; without this call the row would
    // leave a gap or have no place.
    Layout();
}

void CDialogDiagramIllustrFullOptions::OnTileSet() {
    m_controller.OnTileSetChanged(m_pBackground->GetSelection());
    m_pPreview->SetPicture(m_controller.PreviewPicture());
}

void CDialogDiagramIllustrFullOptions::OnChartType() {
    // The preview depends on the tile set alone, so it needs no update here.
    m_controller.OnChartTypeChanged(m_pType->GetSelection());
}

void CDialogDiagramIllustrFullOptions::OnPaint(wxPaintEvent&) {
    PaintDialog(this, m_pPicture);
}
