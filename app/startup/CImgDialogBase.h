#pragma once
// A dialog whose look is a picture with transparent parts instead of a window frame, which can
// fade out before it ends. Where the display composites windows, the dialog is a top-level
// window with a transparent background, so the picture's transparent parts show what lies
// beneath and the fade lowers the window's opacity. Where it cannot (a plain X server), the
// dialog is a plain window with a thin frame that shows the picture on the dialog's face colour,
// and the fade blends the picture into that colour. The fade runs on a timer of the user
// interface's thread.

#include <memory>

#include <wx/dialog.h>
#include <wx/image.h>
#include <wx/timer.h>

#include "app/startup/SplashLayout.h"

class wxGraphicsContext;

class CImgDialogBase : public wxDialog {
public:
    // picture: the dialog's look, with its alpha; its size, in pixels of the screen, is the
    // window's size unless CalcSkinSize changes it.
    CImgDialogBase(wxWindow* parent, const wxImage& picture);
    ~CImgDialogBase() override;

    // Makes the window: sizes it (CalcSkinSize), centres it on the primary screen and chooses
    // the transparent or the plain form. Call once before showing it.
    void InitSkin();

    // Whether the window is transparent where the picture is (the display composites).
    bool IsLayered() const { return m_bLayered; }
    int GetOpacity() const { return m_nOpacity; }
    bool IsFading() const { return m_fadeTimer.IsRunning(); }
    // The window's size in pixels of the screen.
    int GetSkinWidth() const { return m_nWidth; }
    int GetSkinHeight() const { return m_nHeight; }

    // With the fade flag set, showing the window (or StartFade) fades it out.
    void SetFade(bool fade) { m_bFade = fade; }
    // Starts the fade-out; it ends the dialog with wxID_OK once the window is transparent.
    void StartFade();
    // One step of the fade, as its timer takes it.
    void FadeStep();

    // The look of the window as it would be drawn now: the picture scaled to the window's size,
    // what DrawSkin adds, at the current opacity (blended into the face colour on the plain form).
    wxImage RenderSkin();

    // Ends the dialog with the result; subclasses keep their own books first.
    virtual void EndSkinDialog(int result);

protected:
    // Draws on the picture of the window, in pixels of the screen.
    virtual void DrawSkin(wxGraphicsContext& gc) { (void)gc; }
    // Changes the window's size (m_nWidth, m_nHeight) before it is placed.
    virtual void CalcSkinSize() {}

    wxImage m_picture;
    int m_nWidth = 0;
    int m_nHeight = 0;
    bool m_bDrag = true; // a left button drag moves the window

private:
    void OnPaint(wxPaintEvent& event);
    void OnShow(wxShowEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);
    void UpdateWindowPicture();
    double ContentScale() const;

    bool m_bLayered = false;
    int m_nOpacity = 0;
    bool m_bShown = false;
    bool m_bFade = false;
    bool m_bRendering = false;
    CSplashFade m_fade;
    wxTimer m_fadeTimer;
    wxBitmap m_windowPicture;
    wxPoint m_dragStart;
    bool m_bDragging = false;
};
