#pragma once
// The progress bar of the wait window: a flat sunken frame with a bar filled in two gradient
// bands, drawn by the program itself.

#include <chrono>

#include <wx/control.h>

class CStaticProgress : public wxControl {
public:
    CStaticProgress() = default;
    CStaticProgress(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                    const wxSize& size = wxDefaultSize);
    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize);

    void SetRange(int minimum, int maximum);
    void GetRange(int& minimum, int& maximum) const {
        minimum = m_nMin;
        maximum = m_nMax;
    }
    // A step of 0 is ignored. Returns the previous step.
    int SetStep(int step);
    int GetStep() const { return m_nStep; }
    // Clamps the position to the range; returns the previous position.
    int SetPos(int position);
    int GetPos() const { return m_nPos; }
    // Advances by the step and stops at the end of the range; returns the previous position.
    int StepIt();

    // Where the bar ends inside a frame of the given left edge and width: 0 to width as the
    // position goes from the minimum to the maximum; an empty range gives an empty bar.
    static int BarEnd(int left, int width, int minimum, int maximum, int position);
    // How many times the bar has been painted (tests).
    int GetPaintCount() const { return m_nPaintCount; }

protected:
    wxSize DoGetBestSize() const override;

private:
    void OnPaint(wxPaintEvent& event);
    void Repaint();

    int m_nMin = 0;
    int m_nMax = 0;
    int m_nStep = 1;
    int m_nPos = 0;
    wxColour m_clrBarStart{148, 185, 249};
    wxColour m_clrBarFinish{220, 234, 253};
    wxColour m_clrRestStart{240, 240, 240};
    wxColour m_clrRestFinish{240, 240, 240};
    int m_nPaintCount = 0;
    // The width of the bar inside its frame (0 when there is no room for one); -1 until it is
    // measured again after a change of size. SetPos runs once per record of a long run.
    int m_nBarWidth = -1;
    // When SetPos last painted at once.
    std::chrono::steady_clock::time_point m_lastUpdate;
};
