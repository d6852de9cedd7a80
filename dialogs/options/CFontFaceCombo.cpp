/*
 * Fills a combo box with the system's font names and paints each list entry in the face it names.
 * Filling keeps the text of the field and hands it to ShowFace, which looks it up in the new list.
 * Fonts are created at their first drawing and kept by item index, which holds because FillFaces
 * sets the list only once.
 */
#include "dialogs/options/CFontFaceCombo.h"

#include <algorithm>

#include <wx/arrstr.h>
#include <wx/dc.h>
#include <wx/fontenum.h>
#include <wx/settings.h>

CFontFaceCombo::CFontFaceCombo(wxWindow* parent, wxWindowID id)
    : wxOwnerDrawnComboBox(parent, id, wxString(), wxDefaultPosition, wxDefaultSize, 0, nullptr, 0) {}

void CFontFaceCombo::FillFaces() {
    if (m_bFilled)
        return;
    m_bFilled = true;
    wxArrayString faces = wxFontEnumerator::GetFacenames();
    // Faces whose names start with "@" are the vertical forms of Asian faces.
    const auto vertical =
        std::remove_if(faces.begin(), faces.end(), [](const wxString& face) { return face.StartsWith("@"); });
    if (vertical != faces.end())
        faces.erase(vertical, faces.end());
    faces.Sort([](const wxString& a, const wxString& b) { return a.CmpNoCase(b); });
    // Set replaces the entries, so the text shown is taken first and put back afterwards.
    const wxString shown = GetValue();
    Set(faces);
    ShowFace(shown);
}

void CFontFaceCombo::ShowFace(const wxString& face) {
    for (unsigned i = 0; i < GetCount(); ++i) {
        if (GetString(i).CmpNoCase(face) == 0) {
            SetSelection(static_cast<int>(i));
            // The stored spelling stays, so that nothing changes until the user picks a face.
            SetValue(face);
            return;
        }
    }
    SetSelection(wxNOT_FOUND);
    SetValue(face);
}

const wxFont& CFontFaceCombo::FaceFont(int item) const {
    auto found = m_fonts.find(item);
    if (found != m_fonts.end())
        return found->second;
    wxFont font = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    font.SetFaceName(GetString(static_cast<unsigned>(item)));
    // A std::map keeps its elements in place, so the returned reference stays valid when more
    // fonts are added.
    return m_fonts.emplace(item, font).first->second;
}

void CFontFaceCombo::OnDrawItem(wxDC& dc, const wxRect& rect, int item, int flags) const {
    if (item == wxNOT_FOUND)
        return;
    const wxString text = GetString(static_cast<unsigned>(item));
    // The field itself is painted in the font the dc already has; list entries get their own.
    if (!(flags & wxODCB_PAINTING_CONTROL))
        dc.SetFont(FaceFont(item));
    const int y = rect.y + (rect.height - dc.GetCharHeight()) / 2;
    dc.DrawText(text, rect.x + FromDIP(3), y);
}

wxCoord CFontFaceCombo::OnMeasureItem(size_t) const {
    return FromDIP(22);
}
