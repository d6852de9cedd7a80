/*
 * Prepares the splash texts and runs the window modally. CreateSplashWindow reads the font
 * setting, tries to register the file, lays out the lines and then blocks in ShowModal. Showing
 * the window starts a one-shot timer whose end begins the base class's fade; clicks, keys and the
 * last fade step all meet in EndSkinDialog, where m_bClosing lets only the first one through.
 */
#include "app/startup/CSplashWindow.h"

#include <wx/graphics.h>

#include "app/startup/CPrivateFontCollection.h"
#include "app/startup/StartupPictures.h"
#include "platform/loc/Localization.h"
#include "platform/ui/DialogHelpers.h"
#include "platform/ui/DisplayScale.h"
#include "platform/ui/Fonts.h"
#include "resources/texts/TextIds.h"

namespace {
CSplashWindow* g_pSplashWindow = nullptr;
}

CSplashWindow::CSplashWindow(std::vector<CSplashText> lines, const CPrivateFontCollection* fonts)
    : CImgDialogBase(nullptr, LoadSplashPicture(DisplayScaleFactor())), m_lines(std::move(lines)),
      m_pFonts(fonts) {
    SetDialogIcon(this);
    m_displayTimer.SetOwner(this);
    Bind(
        wxEVT_TIMER, [this](wxTimerEvent&) { OnDisplayTimer(); }, m_displayTimer.GetId());
    // Bound after the base's OnShow and therefore run before it; the handler skips the event so
    // that the base still gets it.
    Bind(wxEVT_SHOW, &CSplashWindow::OnShowWindow, this);
    // Any mouse button or the wheel inside the window closes it.
    for (const auto type :
         {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_LEFT_DCLICK, wxEVT_RIGHT_DOWN, wxEVT_RIGHT_UP,
          wxEVT_RIGHT_DCLICK, wxEVT_MIDDLE_DOWN, wxEVT_MIDDLE_UP, wxEVT_MIDDLE_DCLICK, wxEVT_MOUSEWHEEL,
          wxEVT_AUX1_DOWN, wxEVT_AUX1_UP, wxEVT_AUX2_DOWN, wxEVT_AUX2_UP})
        Bind(type, &CSplashWindow::OnClick, this);
    Bind(wxEVT_KEY_UP, &CSplashWindow::OnKeyUp, this);
    // The splash never moves: a click closes it.
    m_bDrag = false;
    // Called here rather than in the base constructor, where the virtual CalcSkinSize and DrawSkin
    // would not reach this class and the lines would not exist yet.
    InitSkin();
}

CSplashWindow::~CSplashWindow() {
    m_displayTimer.Stop();
}

void CSplashWindow::CalcSkinSize() {
    const auto [width, height] =
        CalcSplashSize(kSplashPictureWidth, kSplashPictureHeight, DisplayScaleFactor());
    m_nWidth = width;
    m_nHeight = height;
}

void CSplashWindow::OnShowWindow(wxShowEvent& event) {
    event.Skip();
    // A repeated show event while the timer runs does not prolong the display time.
    if (event.IsShown() && !m_displayTimer.IsRunning() && !m_bClosing)
        m_displayTimer.StartOnce(m_nDisplayMs);
}

void CSplashWindow::OnDisplayTimer() {
    m_displayTimer.Stop();
    if (m_bClosing)
        return;
    StartFade();
}

// The event is not skipped, so the base's drag handlers never see the button.
void CSplashWindow::OnClick(wxMouseEvent&) {
    EndSkinDialog(wxID_OK);
}

void CSplashWindow::OnKeyUp(wxKeyEvent&) {
    EndSkinDialog(wxID_OK);
}

void CSplashWindow::EndSkinDialog(int result) {
    // One click sends both a press and a release, so this can be called twice; only the first call
    // may end the dialog.
    if (m_bClosing)
        return;
    m_bClosing = true;
    m_displayTimer.Stop();
    CImgDialogBase::EndSkinDialog(result);
}

void CSplashWindow::DrawSkin(wxGraphicsContext& gc) {
    // Without lines a white rectangle covers the whole picture.
    if (m_lines.empty()) {
        gc.SetPen(*wxTRANSPARENT_PEN);
        gc.SetBrush(*wxWHITE_BRUSH);
        gc.DrawRectangle(0, 0, m_nWidth, m_nHeight);
        return;
    }
    const int dpi = static_cast<int>(96 * DisplayScaleFactor());
    const std::wstring family = m_pFonts ? m_pFonts->GetFirstFamily() : std::wstring();
    for (const CSplashText& line : m_lines) {
        // The size is in tenths of a millimetre, 254 to the inch: 40 at 96 dpi gives about 15.1
        // pixels. The fraction is kept for the font, while the layout truncates it.
        const double pixels = static_cast<double>(dpi) * line.size / 254;
        const int style = line.EffectiveStyle();
        int flags = wxFONTFLAG_ANTIALIASED;
        if (style & 1)
            flags |= wxFONTFLAG_BOLD;
        if (style & 2)
            flags |= wxFONTFLAG_ITALIC;
        // An explicit style has no value for underlining, so the flag counts only when the style
        // comes from the flags.
        if (line.style == -1 && line.underline)
            flags |= wxFONTFLAG_UNDERLINED;
        // Takes the ARGB value apart into red, green, blue and alpha: 0xFF00008B becomes 0, 0,
        // 139, 255.
        const wxColour colour((line.colour >> 16) & 0xFF, (line.colour >> 8) & 0xFF, line.colour & 0xFF,
                              (line.colour >> 24) & 0xFF);
        // The file's own family goes before line.face, which for an added file is merely the name
        // cut from its file name.
        gc.SetFont(gc.CreateFont(pixels, wxString(family.empty() ? line.face : family), flags, colour));
        gc.DrawText(wxString(line.text), line.x, line.y);
    }
}

void CreateSplashWindow() {
    const double scale = DisplayScaleFactor();
    // Declared before the window, so it is destroyed after it; the window keeps a pointer to it.
    CPrivateFontCollection fonts;
    const std::optional<SplashFontFile> fontFile =
        ParseSplashFontFile(LoadLocalizedString(TextId::SplashFontFileText));
    bool added = false;
    std::wstring family;
    if (fontFile) {
        family = fonts.GetFamilyName(fontFile->file);
        added = fonts.AddFontFile(fontFile->file);
    }
    const SplashFont font = MakeSplashFont(fontFile, added, family, fonts.GetAvailableStyle());
    const int dpi = static_cast<int>(96 * scale);
    std::vector<CSplashText> lines = BuildSplashLines(font, scale, dpi, kSplashPictureHeight,
                                                      LoadLocalizedString(TextId::VersionWord) + L" " +
                                                          LoadLocalizedString(TextId::ProgramVersion),
                                                      LoadLocalizedString(TextId::SplashCloseTip));
    CSplashWindow window(std::move(lines), added ? &fonts : nullptr);
    g_pSplashWindow = &window;
    window.ShowModal();
    // The pointer refers to a local object and must be cleared before that object goes.
    g_pSplashWindow = nullptr;
}

bool IsSplashWindowShown() {
    return g_pSplashWindow != nullptr;
}
