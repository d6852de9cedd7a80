#pragma once
// The list of the system's font faces, each name drawn in its own face. The field also shows
// a stored face that is not installed here, so that it is kept unless the user picks another.

#include <map>

#include <wx/font.h>
#include <wx/odcombo.h>

class CFontFaceCombo : public wxOwnerDrawnComboBox {
public:
    CFontFaceCombo(wxWindow* parent, wxWindowID id);

    // Fills the list with the installed faces, sorted; once, as enumerating takes a moment.
    void FillFaces();
    // Shows a face: selects it when installed (without regard to case), else shows its name.
    void ShowFace(const wxString& face);
    // The face shown.
    wxString GetFace() const { return GetValue(); }

protected:
    void OnDrawItem(wxDC& dc, const wxRect& rect, int item, int flags) const override;
    wxCoord OnMeasureItem(size_t item) const override;

private:
    const wxFont& FaceFont(int item) const;

    bool m_bFilled = false;
    mutable std::map<int, wxFont> m_fonts; // made as items are drawn
};
