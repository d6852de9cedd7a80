#pragma once
// The splash window: the splash picture with the program's version and a hint that a click
// closes it. A click into it or a released key closes it at once; left alone, it fades out after
// its display time.

#include <vector>

#include "app/startup/CImgDialogBase.h"
#include "app/startup/SplashLayout.h"

class CPrivateFontCollection;

class CSplashWindow : public CImgDialogBase {
public:
    // lines: the text lines, in pixels of the screen; fonts: the font file's collection the
    // lines are drawn in, or null (not owned).
    CSplashWindow(std::vector<CSplashText> lines, const CPrivateFontCollection* fonts);
    ~CSplashWindow() override;

    // How long the window stays before it fades (5 seconds; tests take less).
    void SetDisplayTime(int milliseconds) { m_nDisplayMs = milliseconds; }
    bool IsClosing() const { return m_bClosing; }
    const std::vector<CSplashText>& GetLines() const { return m_lines; }

    void EndSkinDialog(int result) override;
    // The display time is over: the fade begins, unless the window is closing already.
    void OnDisplayTimer();

protected:
    void DrawSkin(wxGraphicsContext& gc) override;
    void CalcSkinSize() override;

private:
    void OnShowWindow(wxShowEvent& event);
    void OnClick(wxMouseEvent& event);
    void OnKeyUp(wxKeyEvent& event);

    std::vector<CSplashText> m_lines;
    const CPrivateFontCollection* m_pFonts;
    int m_nDisplayMs = kSplashDisplaySeconds * 1000;
    bool m_bClosing = false;
    wxTimer m_displayTimer;
};

// The splash window of the program's start, made for the display: it reads the localised text
// 87 for a font file of the program folder, builds the version and the hint line, and runs the
// window modally on this thread until a click, a key or its timer and fade end it.
void CreateSplashWindow();
// True while that window is up; the main window and the tree view swallow keys and mouse
// buttons meanwhile.
bool IsSplashWindowShown();
