#pragma once
// A font made from a face, a size and a style that also carries the angle its texts are drawn
// at; wx fonts have no angle of their own, so callers draw with wxDC::DrawRotatedText.

#include <wx/font.h>

class CAngledFont : public wxFont {
public:
    CAngledFont(const wxFontInfo& info, double angle) : wxFont(info), m_dAngle(angle) {}
    // Degrees, counter-clockwise.
    double GetAngle() const { return m_dAngle; }

private:
    double m_dAngle;
};
