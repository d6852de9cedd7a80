#include "platform/ui/CStaticProgress.h"

#include <chrono>

#include <algorithm>

#include <wx/dcbuffer.h>
#include <wx/settings.h>

CStaticProgress::CStaticProgress(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size) {
    Create(parent, id, pos, size);
}

bool CStaticProgress::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size) {
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    if (!wxControl::Create(parent, id, pos, size, wxBORDER_NONE))
        return false;
    Bind(wxEVT_PAINT, &CStaticProgress::OnPaint, this);
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        m_nBarWidth = -1;
        event.Skip();
    });
    return true;
}

wxSize CStaticProgress::DoGetBestSize() const {
    return FromDIP(wxSize(200, 14));
}

void CStaticProgress::Repaint() {
    Refresh();
    Update();
}

void CStaticProgress::SetRange(int minimum, int maximum) {
    m_nMin = minimum;
    m_nMax = maximum;
    Repaint();
}

int CStaticProgress::SetStep(int step) {
    int previous = m_nStep;
    if (step != 0) {
        m_nStep = step;
        Repaint();
    }
    return previous;
}

int CStaticProgress::SetPos(int position) {
    int previous = m_nPos;
    if (position == m_nPos)
        return previous;
    m_nPos = std::min(std::max(position, m_nMin), m_nMax);
    // Long runs move the bar once per record; only a move the eye can see is painted, and at
    // most some thirty times a second at once (the message pump paints the rest), as a paint
    // per record would cost more than the records.
    if (m_nBarWidth < 0) {
        wxRect bar(GetClientSize());
        bar.Deflate(1);
        m_nBarWidth = bar.IsEmpty() ? 0 : bar.width;
    }
    if (m_nBarWidth > 0 &&
        BarEnd(0, m_nBarWidth, m_nMin, m_nMax, previous) == BarEnd(0, m_nBarWidth, m_nMin, m_nMax, m_nPos))
        return previous;
    const auto now = std::chrono::steady_clock::now();
    if (now - m_lastUpdate < std::chrono::milliseconds(30)) {
        Refresh();
        return previous;
    }
    m_lastUpdate = now;
    Repaint();
    return previous;
}

int CStaticProgress::StepIt() {
    // A bar that ran past its end would show less done than before: it stays at the end.
    long next = static_cast<long>(m_nPos) + m_nStep;
    return SetPos(static_cast<int>(std::clamp<long>(next, m_nMin, std::max(m_nMin, m_nMax))));
}

int CStaticProgress::BarEnd(int left, int width, int minimum, int maximum, int position) {
    if (maximum <= minimum || width <= 0)
        return left;
    double fraction = static_cast<double>(position - minimum) / (static_cast<double>(maximum) - minimum);
    fraction = std::clamp(fraction, 0.0, 1.0);
    return left + static_cast<int>(width * fraction);
}

void CStaticProgress::OnPaint(wxPaintEvent&) {
    ++m_nPaintCount;
    wxAutoBufferedPaintDC dc(this);
    wxRect rect(GetClientSize());
    // A flat sunken edge: one line of the shadow colour around the bar.
    dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW)));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRectangle(rect);
    rect.Deflate(1);
    if (rect.IsEmpty())
        return;
    const int end = BarEnd(rect.x, rect.width, m_nMin, m_nMax, m_nPos);
    const int half = rect.height / 2;
    auto fillBands = [&](const wxRect& part, const wxColour& start, const wxColour& finish) {
        if (part.width <= 0)
            return;
        dc.GradientFillLinear(wxRect(part.x, part.y, part.width, half), start, finish, wxSOUTH);
        wxRect lower(part.x, part.GetBottom() - half, part.width, half + 1);
        dc.GradientFillLinear(lower, finish, start, wxSOUTH);
    };
    fillBands(wxRect(rect.x, rect.y, end - rect.x, rect.height), m_clrBarStart, m_clrBarFinish);
    fillBands(wxRect(end, rect.y, rect.GetRight() + 1 - end, rect.height), m_clrRestStart, m_clrRestFinish);
}
